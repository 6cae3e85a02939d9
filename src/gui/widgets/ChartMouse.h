#pragma once
// The mouse on a chart window's plot, the same in every chart window: a left drag draws
// a box and zooms into it (a drag shorter than MinBoxPixels across or down is no zoom),
// a right or middle drag pans the pane under the mouse, the wheel zooms about the mouse,
// and a left press released in place is a click. The ranges of the last draw are kept,
// so "Zoom Out" gives them back; ZoomChanged says when the view leaves or regains them,
// which is when "Zoom Out" is enabled.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <vector>

#include <qcustomplot.h>

namespace dorove::gui {

class ChartMouse : public QObject {
  Q_OBJECT
 public:
  static constexpr int MinBoxPixels = 5;

  explicit ChartMouse(QCustomPlot* plot);

  // After a draw that starts the view afresh: its ranges are what Zoom Out gives back.
  void Drawn();
  // Draws again through draw (the same chart with other point sizes, line widths or
  // decimals) and keeps the user's zoom, when there is one and the panes are the same.
  void Redraw(const std::function<void()>& draw);
  // The ranges of the last draw again.
  void ZoomOut();
  bool Zoomed() const { return zoomed_; }

 signals:
  void ZoomChanged(bool zoomed);
  // A left press released within MinBoxPixels of where it started.
  void Clicked(QPointF pixel);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct AxisRange {
    QPointer<QCPAxis> Axis;
    QCPRange Range;
  };
  std::vector<AxisRange> Ranges() const;
  void SetZoomed(bool on);
  void Pan(QPointF to);

  QCustomPlot* plot_;
  std::vector<AxisRange> drawn_;
  bool zoomed_ = false;
  QPointF pressAt_;
  QPointer<QCPAxisRect> panRect_;
  QPointF panFrom_;
};

}  // namespace dorove::gui
