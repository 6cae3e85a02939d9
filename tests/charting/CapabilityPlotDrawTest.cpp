#include "charting/CapabilityPlotDraw.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include "core/stats/DistributionFit.h"

namespace dorove {
namespace {

TEST(CapabilityPlotDraw, PagesBecomeSeriesAndLines) {
  SampleStats s;
  s.LoadValues(std::vector<double>{9, 10, 11, 10, 10, 12, 8});
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistNormal;
  EstimateDistribution(s, d, j);
  s.SampleMeanSD();
  SpecLimits spec;
  SetSpecLimits(spec, 14, 10, 6);
  const HistogramData h = ComputeHistogram(s, spec, {d, j}, PlotOptions{}, "(All)", "X");
  QCustomPlot plot;
  plot.resize(600, 400);
  charting::DrawCapabilityHistogram(plot, h, false, false, "footer");
  // Bars and the fitted curve; three specification limit lines, each a line and a mark, plus
  // the n= label.
  EXPECT_EQ(plot.plottableCount(), 2);
  EXPECT_EQ(plot.itemCount(), 3 * 2 + 1);
  EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, h.AxisMin);
  // Drawing again replaces everything, titles included.
  charting::DrawCapabilityHistogram(plot, h, false, true);
  EXPECT_EQ(plot.plottableCount(), 2);
  EXPECT_EQ(plot.plotLayout()->rowCount(), 2);  // title and axis rect

  const ProbabilityPlotData p = ComputeProbabilityPlot(s, spec, {d, j}, PlotOptions{}, "(All)", "X");
  charting::DrawCapabilityProbabilityPlot(plot, p, false);
  EXPECT_EQ(plot.plottableCount(), 2);  // points and the fitted curve
  EXPECT_EQ(plot.graph(0)->dataCount(), 7);
}

}  // namespace
}  // namespace dorove
