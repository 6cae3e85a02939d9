#pragma once
// The control charts' own drawing as QCustomPlot plottables: polylines (step lines and
// connections), filled bands (zones) and set separators. Each draws only what lies in
// the visible key range (found by binary search), and thins polylines to a few vertices
// per pixel column, so a repaint costs what is on screen, not the whole chart.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <qcustomplot.h>
#include <cstdint>
#include <vector>

namespace dorove::charting {

// Unbroken polylines in plot coordinates, each with its own pen. Pieces are in key order
// and the keys within a piece never decrease.
class PolylinePlottable : public QCPAbstractPlottable {
 public:
  struct Piece {
    QPen Pen;
    std::vector<QPointF> Points;
  };
  PolylinePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis);
  void SetPieces(std::vector<Piece> pieces);
  const std::vector<Piece>& Pieces() const { return pieces_; }
  // Vertices (or, for a dense solid line, column shapes) handed to the painter by the
  // last draw: what a repaint costs.
  int LastDrawnVertices() const { return lastDrawn_; }

  double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
  QCPRange getKeyRange(bool& found, QCP::SignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& found, QCP::SignDomain = QCP::sdBoth, const QCPRange& = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

 private:
  std::vector<Piece> pieces_;
  std::vector<double> runningMaxKey_;  // largest key of pieces 0..i
  int lastDrawn_ = 0;
};

// Filled rectangles with an outline of their own colour (zone bands).
class BandPlottable : public QCPAbstractPlottable {
 public:
  struct Band {
    double X1, X2, Y1, Y2;
    std::uint32_t Rgb;  // 0xRRGGBB
  };
  BandPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis);
  // Bands in the order of their left edges.
  void SetBands(std::vector<Band> bands);
  const std::vector<Band>& Bands() const { return bands_; }

  double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
  QCPRange getKeyRange(bool& found, QCP::SignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& found, QCP::SignDomain = QCP::sdBoth, const QCPRange& = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

 private:
  std::vector<Band> bands_;
  std::vector<double> runningMaxKey_;
};

// Circles of one look at points in key order. On screen each distinct pixel gets one
// stamped circle (a cached picture), so a chart of many points paints what can be seen
// rather than every point; vector output (pictures, printing) gets real circles.
class PointPlottable : public QCPAbstractPlottable {
 public:
  PointPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis);
  void SetPoints(std::vector<QPointF> points, const QColor& outline, const QBrush& fill, double diameter);
  const std::vector<QPointF>& Points() const { return points_; }
  QColor Outline() const { return outline_; }
  QBrush Fill() const { return fill_; }
  double Diameter() const { return diameter_; }
  // Circles handed to the painter by the last draw.
  int LastDrawnPoints() const { return lastDrawn_; }

  double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
  QCPRange getKeyRange(bool& found, QCP::SignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& found, QCP::SignDomain = QCP::sdBoth, const QCPRange& = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

 private:
  std::vector<QPointF> points_;
  QColor outline_;
  QBrush fill_;
  double diameter_ = 7;
  int lastDrawn_ = 0;
  QPixmap stamp_;
  qreal stampRatio_ = 0;
};

// Set separators: thick black lines across every pane at a set change, each labelled at
// the top in white on a black box; the first set's label sits at the plot's left edge.
class SeparatorPlottable : public QCPAbstractPlottable {
 public:
  struct Separator {
    double X;
    QString Label;
    bool AtLeftEdge;
  };
  // keyAxis/valueAxis: the upper pane's; panes: every pane shown, top first.
  SeparatorPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, std::vector<QCPAxisRect*> panes);
  void SetSeparators(std::vector<Separator> separators, double leftKey, int lineWidth, const QFont& font);
  const std::vector<Separator>& Separators() const { return separators_; }
  int LineWidth() const { return lineWidth_; }
  QFont Font() const { return font_; }
  void SetFont(const QFont& font) { font_ = font; }

  double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
  QCPRange getKeyRange(bool& found, QCP::SignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& found, QCP::SignDomain = QCP::sdBoth, const QCPRange& = QCPRange()) const override;

 protected:
  QRect clipRect() const override;
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

 private:
  QRect PlotArea() const;
  void DrawLabel(QCPPainter* painter, double left, int top, const QString& text) const;
  std::vector<QCPAxisRect*> panes_;
  std::vector<Separator> separators_;
  double leftKey_ = 0;
  int lineWidth_ = 3;
  QFont font_;
};

}  // namespace dorove::charting
