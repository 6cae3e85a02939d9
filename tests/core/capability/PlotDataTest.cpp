#include "core/capability/PlotData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <gtest/gtest.h>

#include "core/stats/DistributionFit.h"

namespace dorove {
namespace {

constexpr double M = MissingValue;

void Load(SampleStats& s, std::vector<double> v) {
  s.LoadValues(v);
  s.SampleMeanSD();
  s.SampleOrderStats();
}

TEST(ClassIntervals, NiceWidthsExponentsAndMidpoints) {
  SampleStats s;
  Load(s, {0, 100});  // spread, no gap below the raw widths used
  s.MinGap = 0;
  // Raw width -> nice width (thresholds on the two leading digits h).
  const std::pair<double, double> widths[] = {
      {0.35, 0.3}, {0.5, 0.5}, {0.8, 1.0}, {2.6, 2.0}, {2.7, 3.0}, {14, 10}, {0.952, 1.0}};
  for (auto [raw, nice] : widths) EXPECT_NEAR(NiceIntervalSize(s, 0, 1, raw), nice, 1e-12 * nice) << raw;
  // 50 values over 0..10: Classes = 50/100 + 10 = 10.5, f = 0.952, width 1.
  EXPECT_NEAR(NiceIntervalSize(s, 0, 10.5, 10), 1.0, 1e-15);
  // The smallest gap raises the raw width: gap 0.8 over raw 0.35 gives 1.
  s.MinGap = 0.8;
  EXPECT_NEAR(NiceIntervalSize(s, 1, 1, 0.35), 1.0, 1e-15);
  Load(s, {4, 4});
  EXPECT_EQ(NiceIntervalSize(s, 1, 10, 5), 1);  // no spread

  EXPECT_EQ(DecimalExponent(0.952), 1);
  EXPECT_EQ(DecimalExponent(2.6), 0);
  EXPECT_EQ(DecimalExponent(14), -1);
  EXPECT_EQ(DecimalExponent(1), 0);
  // 0.5 * Trunc((3.26 + 0.25)/0.5) = 3.5, and symmetric below zero.
  EXPECT_DOUBLE_EQ(FirstMidpoint(10, 0.5, 3.26), 3.5);
  EXPECT_DOUBLE_EQ(FirstMidpoint(10, 0.5, -3.26), -3.5);
  EXPECT_DOUBLE_EQ(FirstMidpoint(1, 0.5, 3.26), 3.26);

  EXPECT_EQ(TrimmedNumberText(0.3), "0.3");
  EXPECT_EQ(TrimmedNumberText(10), "10");
  EXPECT_EQ(TrimmedNumberText(1234.5), "1,234.5");
  EXPECT_EQ(TrimmedNumberText(-0.002), "-0.002");
}

TEST(ClassIntervals, HugeValues) {
  // Values of any magnitude get a nice width and are all counted. Spans beyond 1e21 got
  // the width 100 (and more classes than an int holds); 2e308 also overflowed as a double.
  struct Case {
    std::vector<double> values;
    double width;  // two leading digits of max(span/classes, smallest gap) -> 1, 2, 3, 5
  };
  std::vector<double> ends(40, 1e308);
  std::fill(ends.begin(), ends.begin() + 20, -1e308);
  const Case cases[] = {
      // span 8e29 / 10.03 classes = 7.98e28, below the gap 4e29: digits 40 -> 3e29
      {{1e29, 5e29, 9e29}, 3e29},
      // span 2e308 / 10.4 classes = 1.92e307 (the gap is the span): digits 19 -> 2e307
      {ends, 2e307},
  };
  for (const Case& k : cases) {
    SampleStats s;
    Load(s, k.values);
    const ClassIntervals c = ComputeClassIntervals(s, SpecLimits{}, ClassOptions{});
    EXPECT_NEAR(c.Width / k.width, 1, 1e-15) << k.width;
    EXPECT_EQ(c.Counted, static_cast<int>(k.values.size())) << k.width;
    EXPECT_LE(c.K, 20) << k.width;
    EXPECT_TRUE(std::isfinite(c.FirstMid)) << k.width;
  }
  EXPECT_EQ(DecimalExponent(std::numeric_limits<long double>::infinity()), 0);
}

TEST(ClassIntervals, CountsOnBoundariesAndEnteredMidpoints) {
  SampleStats s;
  Load(s, {0, 1, 1.5, 2, 3});
  SpecLimits none;
  ClassOptions opt;
  opt.UseIntervalSize = true;
  opt.IntervalSizeText = "1";
  ClassIntervals c = ComputeClassIntervals(s, none, opt);
  // Classes around 0, 1, 2, 3; K = Round((3 + 1 + 0.5)/1) + 1 = 5 (4.5 rounds to even).
  EXPECT_EQ(c.SizeUsedText, "Size Used: (1)");
  EXPECT_EQ(c.FirstUsedText, "First Used: (0)");
  ASSERT_EQ(c.K, 5);
  // 1.5 sits on the upper edge of the class around 1 and counts there.
  EXPECT_EQ(std::vector<int>(c.Counts.begin() + 1, c.Counts.end()),
            (std::vector<int>{1, 2, 1, 1, 0}));
  EXPECT_EQ(c.ModalClass, 2);
  EXPECT_EQ(c.ModalMid, 1);

  // A first midpoint far above the data is lowered by whole widths to the lowest value.
  opt.UseFirstMidpoint = true;
  opt.FirstMidpointText = "1000000000";
  c = ComputeClassIntervals(s, none, opt);
  EXPECT_DOUBLE_EQ(c.FirstMid, 0);
  // One far below stays and leaves empty classes.
  opt.FirstMidpointText = "-5";
  c = ComputeClassIntervals(s, none, opt);
  EXPECT_DOUBLE_EQ(c.FirstMid, -5);
  EXPECT_EQ(c.Counts[1] + c.Counts[2] + c.Counts[3] + c.Counts[4], 0);
  EXPECT_EQ(c.Counted, 5);
  // A width that would need millions of classes falls back to the automatic one.
  opt = ClassOptions{};
  opt.UseIntervalSize = true;
  opt.IntervalSizeText = "1e-9";
  c = ComputeClassIntervals(s, none, opt);
  // 3/10.05 = 0.2985, raised to the smallest gap 0.5.
  EXPECT_EQ(c.SizeUsedText, "Size Used: (0.5)");
  // Entered 0: the automatic width.
  opt.IntervalSizeText = "0";
  EXPECT_EQ(ComputeClassIntervals(s, none, opt).Width, c.Width);

  // One value: width 1 and the value itself as the first midpoint.
  Load(s, {3.7});
  c = ComputeClassIntervals(s, none, ClassOptions{});
  EXPECT_EQ(c.Width, 1);
  EXPECT_DOUBLE_EQ(c.FirstMid, 3.7);
  EXPECT_EQ(c.Counts[1], 1);
}

TEST(HistogramData, BarsLinesAndRelativeFrequencies) {
  SampleStats s;
  Load(s, {9, 10, 11, 10, 10});
  DistributionState d;
  JohnsonO j;
  SpecLimits spec;
  SetSpecLimits(spec, 13, 10, 7);
  PlotOptions opt;
  opt.Relative = true;
  opt.ProcessLimits = true;
  d.DistKind = DistNone;
  EstimateDistribution(s, d, j);
  s.SampleMeanSD();
  HistogramData h = ComputeHistogram(s, spec, {d, j}, opt, "(All)", "Width");
  EXPECT_EQ(h.Texts.Title, "Histogram: (All)");
  EXPECT_EQ(h.Texts.LeftTitle, "Relative Frequency");
  EXPECT_EQ(h.Texts.CountLabel, "n=5");
  // Range widened to 7..13 by the limits: raw width 6/10.05 = 0.597, raised to the
  // smallest gap 1, nice width 1; classes around 7..13 and an empty one at 14.
  EXPECT_DOUBLE_EQ(h.Classes.Width, 1);
  EXPECT_DOUBLE_EQ(h.Bars.front().X, 7);
  EXPECT_DOUBLE_EQ(h.Bars.back().X, 14);
  double sum = 0;
  for (const PlotPoint& b : h.Bars) sum += b.Y;
  EXPECT_NEAR(sum, 1.0, 1e-12);  // every value counted
  // Peak 3 (three tens): spec lines at 1.1 * 3/5, process lines at 1.05 * 3/5.
  EXPECT_EQ(h.Peak, 3);
  ASSERT_EQ(h.Lines.size(), 6u);
  EXPECT_EQ(h.Lines[0].Label, "LSL");
  EXPECT_EQ(h.Lines[2].Label, "Target");
  EXPECT_NEAR(h.Lines[0].Height, 0.66, 1e-12);
  EXPECT_EQ(h.Lines[3].Label, "Mean");
  EXPECT_NEAR(h.Lines[4].X, 10 - 3 * std::sqrt(0.5), 1e-9);  // LPL = mean - 3 SD
  EXPECT_NEAR(h.Lines[4].Height, 0.63, 1e-12);
  EXPECT_TRUE(h.Curve.empty());  // no family
  // The last bar is the empty one after the last class; the axis ends there.
  EXPECT_EQ(h.Bars.back().Y, 0);
  EXPECT_DOUBLE_EQ(h.AxisMax, h.Bars.back().X);
  EXPECT_DOUBLE_EQ(h.AxisMin, h.Classes.FirstMid - 1);

  opt.Polygon = true;
  h = ComputeHistogram(s, spec, {d, j}, opt, "A", "Width");
  EXPECT_EQ(h.Texts.Title, "Frequency Polygon: A");
  EXPECT_EQ(h.Polygon.front().Y, 0);
  EXPECT_DOUBLE_EQ(h.Polygon.front().X, 6);
  EXPECT_EQ(h.Polygon.back().Y, 0);
}

TEST(HistogramData, UniformCurveHasVerticalStartAndEnd) {
  SampleStats s;
  std::vector<double> v;
  for (int i = 0; i <= 40; ++i) v.push_back(1 + 0.2 * i);  // 1..9
  Load(s, v);
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistUniform;
  EstimateDistribution(s, d, j);
  s.SampleMeanSD();
  SpecLimits none;
  HistogramData h = ComputeHistogram(s, none, {d, j}, PlotOptions{}, "x", "x");
  ASSERT_FALSE(h.Curve.empty());
  // Density 1/8 as expected counts: 41 values * width * 1/8.
  const double height = 41 * h.Classes.Width / 8;
  auto at = [&](double x, double y) {
    for (size_t k = 0; k < h.Curve.size(); ++k)
      if (h.Curve[k].X == x && std::fabs(h.Curve[k].Y - y) < 1e-9) return static_cast<int>(k);
    return -1;
  };
  const int up0 = at(1, 0), up1 = at(1, height), down0 = at(9, height), down1 = at(9, 0);
  ASSERT_GE(up0, 0);
  EXPECT_EQ(up1, up0 + 1);
  ASSERT_GE(down0, 0);
  EXPECT_EQ(down1, down0 + 1);
  EXPECT_NEAR(h.RangePoints.back().Y, 1.05 * height, 1e-9);
  EXPECT_DOUBLE_EQ(h.RangePoints.back().X, 1);
}

TEST(ProbabilityPlotData, PointsAndFittedLines) {
  SampleStats s;
  Load(s, {2, 3, 4, 5, 6});
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistExponentialLow;
  EstimateDistribution(s, d, j);
  s.SampleMeanSD();
  SpecLimits spec;
  SetSpecLimits(spec, 20, M, 1);
  PlotOptions opt;
  ProbabilityPlotData p = ComputeProbabilityPlot(s, spec, {d, j}, opt, "(All)", "Len");
  EXPECT_EQ(p.Texts.Title, "Probability Plot: (All)");
  EXPECT_EQ(p.Texts.Subtitle, "Exponential (Low)");
  EXPECT_EQ(p.Texts.LeftTitle, "Proportion");
  ASSERT_EQ(p.Points.size(), 5u);
  EXPECT_NEAR(p.Points[0].Y, 0.7 / 5.4, 1e-15);  // (1 - 0.3)/(5 + 0.4)
  // Span from the LSL 1 (below LPL 2) to the USL 20 (above UPL 15.215).
  EXPECT_EQ(p.SpanLow, 1);
  EXPECT_EQ(p.SpanHigh, 20);
  ASSERT_EQ(p.FittedLine.size(), 1001u);
  EXPECT_NEAR(p.FittedLine[1000].Y, 1 - std::exp(-18.0 / 2), 1e-12);  // F(20), mean 4, low 2

  opt.Linear = true;
  p = ComputeProbabilityPlot(s, spec, {d, j}, opt, "(All)", "Len");
  EXPECT_EQ(p.Texts.LeftTitle, "Predicted Len");
  // Predicted value of the first point: 2 - ln(1 - 0.7/5.4) * 2.
  EXPECT_NEAR(p.Points[0].Y, 2 - std::log(1 - 0.7 / 5.4) * 2, 1e-12);
  ASSERT_EQ(p.FittedLine.size(), 2u);
  EXPECT_EQ(p.FittedLine[1].X, 20);
  EXPECT_EQ(p.FittedLine[1].Y, 20);
  EXPECT_FALSE(p.LeftAutoMin);
  EXPECT_EQ(p.LeftMin, 1);
  // T: the larger of Max 6 and the predicted value of the last point.
  EXPECT_NEAR(p.LineHeight, 2 - std::log(1 - 4.7 / 5.4) * 2, 1e-12);
}

}  // namespace
}  // namespace dorove
