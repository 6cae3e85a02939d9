#pragma once
// Axis tickers of the control charts: text labels at given keys, thinned so that the
// labels drawn never overlap however many there are, and value labels in the chart's
// "#,##0.#########" style with a chosen number of decimals.

#include <QFont>
#include <QPointer>
#include <QString>
#include <qcustomplot.h>
#include <vector>

namespace dorove::charting {

class ThinnedTextTicker : public QCPAxisTicker {
 public:
  // keys ascending; rotation in degrees clockwise as the axis draws its labels.
  void SetLabels(std::vector<double> keys, std::vector<QString> texts, const QFont& font, double rotation);
  void SetAxis(QCPAxis* axis) { axis_ = axis; }
  // Every how many labels one is drawn at the axis's present width and range.
  int Stride(const QCPRange& range) const;
  const std::vector<double>& Keys() const { return keys_; }
  // How far the widest label reaches left and right of its tick, in pixels, as QCustomPlot
  // places labels under a horizontal axis (turned clockwise, a label hangs from its tick
  // down to the right). QCustomPlot leaves out a label that would cross the plot's border,
  // so the panes keep this much room beside them.
  double ReachLeft() const { return reach_[0]; }
  double ReachRight() const { return reach_[1]; }

 protected:
  double getTickStep(const QCPRange&) override { return 1; }
  int getSubTickCount(double) override { return 0; }
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
  QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) override;

 private:
  std::vector<double> keys_;
  std::vector<QString> texts_;
  double spacing_ = 1;   // the usual key distance of neighbouring labels
  double needPx_ = 10;   // the pixels one label needs along the axis
  double reach_[2] = {0, 0};
  QPointer<QCPAxis> axis_;
};

class AxisNumberTicker : public QCPAxisTicker {
 public:
  explicit AxisNumberTicker(int decimals) : decimals_(decimals) {}

 protected:
  double getTickStep(const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale&, QChar, int) override;

 private:
  int decimals_;
  double step_ = 1;
};

}  // namespace dorove::charting
