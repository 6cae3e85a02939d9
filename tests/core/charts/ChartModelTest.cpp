/*
 * Tests for the chart model helpers: step-line pieces built from chart entries, fitting a pane's
 * value range, the read-out title and text for one point, and number formatting for read-outs and
 * axes. Each test builds entries with Entries, puts one series into a ControlChartModel where a
 * model is needed, and compares the returned pieces, range or strings with hand-worked
 * expectations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/ChartModel.h"
#include "core/common/NumberFormat.h"

namespace dorove {
namespace {

// Entries at X = 0, 1, 2, ...; NaN marks a gap.
std::vector<ChartEntry> Entries(std::vector<double> values) {
  std::vector<ChartEntry> e;
  for (size_t i = 0; i < values.size(); ++i) {
    ChartEntry x;
    x.X = static_cast<double>(i);
    x.Gap = std::isnan(values[i]);
    // A gap keeps Value 0, so the helpers must go by the Gap flag rather than by the value.
    x.Value = x.Gap ? 0 : values[i];
    e.push_back(x);
  }
  return e;
}

using Piece = std::vector<ChartXY>;

TEST(StepLinePieces, LevelsChangeHalfwayAndBreakAtGaps) {
  const double gap = std::nan("");
  struct Case {
    const char* what;
    std::vector<double> values;
    std::vector<Piece> expected;
  };
  // Entries places X at 0, 1, 2, so a spacing is 1. For {5, gap, 6} the first piece runs from -0.5
  // to 0.25 and the second restarts at 2 - 0.5 = 1.5.
  const Case cases[] = {
      {"one entry: half a spacing each side", {5}, {{{-0.5, 5}, {0.5, 5}}}},
      {"a step halfway between points, half a spacing beyond the ends",
       {5, 7},
       {{{-0.5, 5}, {0.5, 5}, {0.5, 7}, {1.5, 7}}}},
      {"equal levels run straight on", {5, 5, 5}, {{{-0.5, 5}, {0.5, 5}, {1.5, 5}, {2.5, 5}}}},
      {"a gap inside: a quarter spacing past the point, restart half a spacing before the next",
       {5, gap, 6},
       {{{-0.5, 5}, {0.25, 5}}, {{1.5, 6}, {2.5, 6}}}},
      {"a gap at the end: the level ends half a spacing past its point", {5, gap}, {{{-0.5, 5}, {0.5, 5}}}},
      {"a gap at the start", {gap, 4}, {{{0.5, 4}, {1.5, 4}}}},
      {"only gaps", {gap, gap}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(StepLinePieces(Entries(c.values)), c.expected) << c.what;
}

TEST(ChartModel, PaneRangeIsPaddedWhenFlatAndFallsBackWhenEmpty) {
  ControlChartModel m;
  ChartSeries s;
  s.Pane = 0;
  s.Entries = Entries({74, 74, std::nan("")});
  m.Series.push_back(s);
  double lo = 0, hi = 0;
  // The trailing NaN is a gap and must not widen the range. The flat 74, 74 must still come back
  // with lo below hi.
  FitPaneRange(m, 0, 0, 1, lo, hi);
  EXPECT_LT(lo, 74);  // a flat range is padded (a zero-height range would be ignored)
  EXPECT_GT(hi, 74);
  FitPaneRange(m, 1, 0, 1, lo, hi);  // nothing in pane 1
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 1);
  // An all-zero flat series is padded to -1..1, around zero.
  m.Series[0].Entries = Entries({0, 0});
  FitPaneRange(m, 0, 0, 1, lo, hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 1);
}

TEST(ChartModel, ReadOutSkipsColourZeroAndNamesDispersionOnlySeries) {
  ControlChartModel m;
  m.PositionLabels = {"1", "2", "3", "Lot 7"};
  ChartSeries s;
  s.Title = "Location LCL";
  s.Entries = Entries({1.5, 1.5, 1.5, 1.5});
  m.Series.push_back(s);
  std::string title, values;
  // The default entry colour is 0, so no read-out is given.
  EXPECT_FALSE(ChartReadOut(m, 0, 2, false, title, values));  // colour 0
  m.Series[0].Entries[2].Colour = m.Series[0].Entries[3].Colour = ChartColour::Red;
  // With the fourth argument true, the title's "Location" reads "Dispersion".
  ASSERT_TRUE(ChartReadOut(m, 0, 2, true, title, values));
  EXPECT_EQ(title, "Dispersion LCL");
  EXPECT_EQ(values, "X=3  Y=1.5");
  // X shows the position label ("Lot 7" for index 3), not the numeric X.
  ASSERT_TRUE(ChartReadOut(m, 0, 3, false, title, values));
  EXPECT_EQ(title, "Location LCL");
  EXPECT_EQ(values, "X=Lot 7  Y=1.5");
  // A position past the last entry gives no read-out.
  EXPECT_FALSE(ChartReadOut(m, 0, 9, false, title, values));
}

// Read-outs show no binary noise of computed values: the floating axis's rounding (at
// most 9 decimals and 15 significant digits), or the chart's decimals.
TEST(ChartModel, ReadOutNumbersAreRoundedAsTheAxisIs) {
  // Sample 10 of examples/piston-rings.kivs: its mean is 74.0148 and the range of sample
  // 1 is 74.020 - 73.992 = 0.028 by hand; in double both miss the decimal value.
  const double mean = (74.022 + 74.018 + 74.001 + 74.019 + 74.014) / 5;
  const double range = 74.020 - 73.992;
  // These assertions pin the binary noise the read-out must hide: the mean's plain text carries a
  // trailing ...0001.
  ASSERT_EQ(FormatGeneral(mean), "74.01480000000001");
  ASSERT_NE(FormatGeneral(range), "0.028");
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {mean, -1, "74.0148"},   {range, -1, "0.028"},  {73.95, -1, "73.95"},  {-0.5, -1, "-0.5"},
      {1.5e-7, -1, "1.5E-7"},  {123456789.123456789, -1, "123456789.123457"}, {2e20, -1, "2E20"},
      {0, -1, "0"},            {mean, 2, "74.01"},    {mean, 0, "74"},       {-0.001, 2, "0.00"},
      {1234.56, 1, "1234.6"},
  };
  // Decimals -1 selects the general rounding. Non-negative decimals fix the places, and -0.001 at
  // 2 places shows 0.00 with no minus sign.
  for (const Case& c : cases) EXPECT_EQ(ReadOutNumber(c.v, c.decimals), c.text) << c.v << " " << c.decimals;

  ControlChartModel m;
  m.PositionLabels = {"10"};
  ChartSeries s;
  s.Title = "Location Statistic";
  s.Entries = Entries({mean});
  s.Entries[0].Colour = ChartColour::Blue;
  m.Series.push_back(s);
  std::string title, values;
  ASSERT_TRUE(ChartReadOut(m, 0, 0, false, title, values));
  EXPECT_EQ(values, "X=10  Y=74.0148");
  // The extra trailing argument sets 3 decimals, so 74.0148 reads 74.015.
  ASSERT_TRUE(ChartReadOut(m, 0, 0, false, title, values, 3));
  EXPECT_EQ(values, "X=10  Y=74.015");
}

TEST(ChartModel, AxisNumbersFollowTheGroupedFormat) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {1234567.25, -1, "1,234,567.25"}, {74.0, -1, "74"},    {-0.5, -1, "-0.5"}, {0.123456789, -1, "0.123456789"},
      {1234.5, 0, "1,234"},             {1234.5, 2, "1,234.50"}, {-0.001, 2, "0.00"}, {999.999, 2, "1,000.00"},
  };
  // Axis numbers group thousands with commas. 1234.5 at 0 decimals shows 1,234, and 999.999 at 2
  // decimals carries over to 1,000.00.
  for (const Case& c : cases) EXPECT_EQ(FormatAxisNumber(c.v, c.decimals), c.text) << c.v << " " << c.decimals;
}

}  // namespace
}  // namespace dorove
