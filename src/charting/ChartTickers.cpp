#include "charting/ChartTickers.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/charts/ChartModel.h"

namespace dorove::charting {

void ThinnedTextTicker::SetLabels(std::vector<double> keys, std::vector<QString> texts, const QFont& font,
                                  double rotation) {
  keys_ = std::move(keys);
  texts_ = std::move(texts);
  spacing_ = 1;
  if (keys_.size() >= 2) {
    // The smallest positive distance of the first few neighbours: the labels' pitch.
    double best = 0;
    for (size_t i = 1; i < keys_.size() && i < 64; ++i) {
      const double d = keys_[i] - keys_[i - 1];
      if (d > 0 && (best == 0 || d < best)) best = d;
    }
    if (best > 0) spacing_ = best;
  }
  // The widest labels are among the longest texts: measure those only (hundreds of
  // thousands of labels would take long to measure one by one).
  std::vector<size_t> order(texts_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const size_t measured = std::min<size_t>(order.size(), 24);
  std::partial_sort(order.begin(), order.begin() + measured, order.end(),
                    [&](size_t a, size_t b) { return texts_[a].size() > texts_[b].size(); });
  const QFontMetrics fm(font);
  double w = 0;
  for (size_t i = 0; i < measured; ++i) {
    for (const QString& line : texts_[order[i]].split(QLatin1Char('\n')))
      w = std::max<double>(w, fm.horizontalAdvance(line));
  }
  const double h = fm.height();
  const double a = std::abs(rotation) * std::numbers::pi / 180;
  if (std::sin(a) < 1e-3) {
    reach_[0] = reach_[1] = w / 2;
  } else {
    // The text runs from near its tick down to one side; the line's height is centred
    // on the tick.
    const double along = w * std::cos(a) + h * std::sin(a) / 2, across = h * std::sin(a) / 2;
    reach_[0] = rotation > 0 ? across : along;
    reach_[1] = rotation > 0 ? along : across;
  }
  if (texts_.empty()) reach_[0] = reach_[1] = 0;
  if (std::sin(a) < 1e-3) {
    needPx_ = w + 6;
  } else {
    // Turned labels lie side by side: they overlap when their distance across the
    // writing direction is below the line height.
    needPx_ = std::min(w * std::cos(a) + h * std::sin(a), h / std::sin(a)) + 2;
  }
}

int ThinnedTextTicker::Stride(const QCPRange& range) const {
  if (!axis_ || range.size() <= 0) return 1;
  const bool horizontal = axis_->orientation() == Qt::Horizontal;
  double length = horizontal ? axis_->axisRect()->width() : axis_->axisRect()->height();
  // Before the first layout the pane has no size yet: the plot's is near enough.
  if (length <= 1) length = horizontal ? axis_->parentPlot()->viewport().width() : axis_->parentPlot()->viewport().height();
  if (length <= 1) return 1;
  const double pxPerLabel = spacing_ * length / range.size();
  if (pxPerLabel >= needPx_) return 1;
  return static_cast<int>(std::ceil(needPx_ / pxPerLabel));
}

QVector<double> ThinnedTextTicker::createTickVector(double, const QCPRange& range) {
  QVector<double> ticks;
  const auto lo = std::lower_bound(keys_.begin(), keys_.end(), range.lower);
  const auto hi = std::upper_bound(keys_.begin(), keys_.end(), range.upper);
  const int stride = Stride(range);
  // Labels keep their place while the chart scrolls: every stride-th of the whole list.
  for (auto it = lo; it != hi; ++it) {
    const long index = it - keys_.begin();
    if (index % stride == 0) ticks.push_back(*it);
  }
  return ticks;
}

QVector<QString> ThinnedTextTicker::createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) {
  QVector<QString> labels;
  labels.reserve(ticks.size());
  for (double t : ticks) {
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), t);
    labels.push_back(it != keys_.end() && *it == t ? texts_[static_cast<size_t>(it - keys_.begin())] : QString());
  }
  return labels;
}

double AxisNumberTicker::getTickStep(const QCPRange& range) {
  step_ = QCPAxisTicker::getTickStep(range);
  return step_;
}

QString AxisNumberTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
  // Ticks near zero come out of the tick arithmetic as tiny remainders.
  if (std::abs(tick) < 1e-9 * std::abs(step_)) tick = 0;
  return QString::fromStdString(FormatAxisNumber(tick, decimals_));
}

}  // namespace dorove::charting
