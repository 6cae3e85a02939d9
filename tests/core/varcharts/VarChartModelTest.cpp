#include <gtest/gtest.h>

#include <cmath>

#include "core/app/Workspace.h"
#include "core/varcharts/VarChartModel.h"

namespace dorove {
namespace {

namespace Row = VarRow;
constexpr double M = MissingValue;

// A point table written row by row (the numbers are the test's own, not computed), with
// the data table that names the columns: 1 "Width" (USL 12, Target 10, LSL 8), 2 "Lot".
struct Fixture {
  Workspace ws;
  VarChartData d;
  VarChartSettings s;
  VarChartView v;

  explicit Fixture(int P) {
    ws.data.table.Resize(2, 4);
    ws.data.SetColumnName(1, "Width");
    ws.data.SetColumnName(2, "Lot");
    for (int r = 1; r <= 4; ++r) ws.data.table.SetText(2, r, r <= 2 ? "A" : "B");
    ws.data.table.SetDesc(1, DescUSL, "12");
    ws.data.table.SetDesc(1, DescTarget, "10");
    ws.data.table.SetDesc(1, DescLSL, "8");
    ws.data.UpdateData();
    d.P = P;
    d.Table.Ensure(Row::Count, P + 3);
    for (int i = 1; i <= P; ++i) {
      d.Table[Row::N][i] = 3;
      d.Table[Row::X][i] = i;
      d.Table[Row::Set][i] = 0;
      d.Table[Row::Break][i] = 0;
    }
    s.LocChartType = ChartType::Mean;
    s.DispChartType = ChartType::Range;
    s.LocLimitCalc = s.DispLimitCalc = LimitCalc::AverageRange;
    s.LocCenter = Center::Average;
    s.DispCenter = Center::DispAverage;
    s.CurrentColumn = 1;
    d.Codes.Reset(0, P + 1);
    d.Codes.Reset(1, P + 1);
    for (auto& l : d.Labels) l.Resize(P + 1);
  }
  void RowValues(int row, std::vector<double> values) {
    for (size_t i = 0; i < values.size(); ++i) d.Table[row][i + 1] = values[i];
  }
  // Row extremes in columns P + 1 and P + 2, as the point table stores them.
  void Extremes() {
    for (int r = Row::Loc; r <= Row::DispUCL; ++r) {
      double lo = M, hi = M;
      for (int i = 1; i <= d.P; ++i) {
        const double x = d.Table[r][i];
        if (x == M) continue;
        if (lo == M || x < lo) lo = x;
        if (hi == M || x > hi) hi = x;
      }
      d.Table[r][d.P + 1] = lo;
      d.Table[r][d.P + 2] = hi;
    }
  }
  ControlChartModel Build() {
    Extremes();
    d.Breaks = 0;
    for (int i = 1; i <= d.P; ++i) d.Breaks += d.Table[Row::Break][i] > 0;
    return BuildVarChartModel({d, s, ws.data, ws.filters, "", v});
  }
};

// Five Mean/Range points with constant limits: CL 10 +- 3, range CL 2, UCL 5.
struct MeanRange : Fixture {
  MeanRange() : Fixture(5) {
    RowValues(Row::Loc, {10, 11, 9, 14, 10});
    RowValues(Row::Disp, {2, 1, 3, 2, 2});
    RowValues(Row::LocLCL, {7, 7, 7, 7, 7});
    RowValues(Row::LocCL, {10, 10, 10, 10, 10});
    RowValues(Row::LocUCL, {13, 13, 13, 13, 13});
    RowValues(Row::DispLCL, {M, M, M, M, M});
    RowValues(Row::DispCL, {2, 2, 2, 2, 2});
    RowValues(Row::DispUCL, {5, 5, 5, 5, 5});
    RowValues(Row::LocSE, {1, 1, 1, 1, 1});
    RowValues(Row::DispSE, {1, 1, 1, 1, 1});
    RowValues(Row::Sigma, {1.7, 1.7, 1.7, 1.7, 1.7});
    RowValues(Row::GrandMean, {10, 10, 10, 10, 10});
  }
};

const ChartSeries& S(const ControlChartModel& m, const char* name) {
  const int k = m.FindSeries(name);
  EXPECT_GE(k, 0) << name;
  return m.Series[k];
}

std::vector<double> Values(const ChartSeries& s) {
  std::vector<double> v;
  for (const auto& e : s.Entries) v.push_back(e.Gap ? std::nan("") : e.Value);
  return v;
}

TEST(VarChartModel, SizingSliderDecidesWhichChartsAreShown) {
  struct Case {
    int loc, disp, sizing;
    bool locShown, dispShown;
  } cases[] = {
      {ChartType::Mean, ChartType::Range, 60, true, true},
      {ChartType::Mean, ChartType::Range, 10, false, true},
      {ChartType::Mean, ChartType::Range, 90, true, false},
      // A chart type chosen alone is shown wherever the slider stands.
      {ChartType::Mean, ChartType::None, 10, true, false},
      {ChartType::None, ChartType::Range, 90, false, true},
  };
  for (const Case& c : cases) {
    MeanRange f;
    f.s.LocChartType = c.loc;
    f.s.DispChartType = c.disp;
    f.v.SizingPercent = c.sizing;
    const auto m = f.Build();
    ASSERT_FALSE(m.Empty) << c.sizing;
    EXPECT_EQ(m.Panes[1].Shown, c.locShown && c.dispShown) << c.sizing;
    const ChartSeries& loc = S(m, "Series_Loc");
    // Dispersion alone: its statistic and limits take the location series.
    EXPECT_EQ(Values(loc).front(), c.locShown ? 10 : 2) << c.sizing;
    EXPECT_EQ(S(m, "Series_Disp").Entries.size(), c.locShown && c.dispShown ? 5u : 0u);
    EXPECT_EQ(S(m, "Series_UCL").Entries.front().Value, c.locShown ? 13 : 5);
    if (!c.locShown) {
      std::string title, values;
      ASSERT_TRUE(ChartReadOut(m, m.FindSeries("Series_UCL"), 0, true, title, values));
      EXPECT_EQ(title, "Dispersion UCL");
      EXPECT_EQ(m.Panes[0].AxisTitle, "R");
      EXPECT_EQ(m.Title[0], "Range Chart: Width");
    }
  }
  EXPECT_FALSE(SizingChangesCharts(15, 85));
  EXPECT_TRUE(SizingChangesCharts(15, 10));
  EXPECT_TRUE(SizingChangesCharts(90, 85));
  EXPECT_EQ(SizingHint(60), "Location/Dispersion Chart Sizing (60%/40%)");
  EXPECT_EQ(SizingHint(10), "Location/Dispersion Chart Sizing (0%/100%)");
  EXPECT_EQ(SizingHint(90), "Location/Dispersion Chart Sizing (100%/0%)");
}

TEST(VarChartModel, BreakLeavesOneEmptyPositionAndNoConnection) {
  MeanRange f;
  f.d.Table[Row::Break][2] = 1;
  f.v.ShowCodes = true;
  f.d.Codes.Add(0, 4, 1);  // point 4 beyond the limit: code "O"
  const auto m = f.Build();
  ASSERT_EQ(m.PositionLabels, (std::vector<std::string>{"1", "2", " ", "3", "4", "5"}));
  EXPECT_EQ(m.XUpper, 5.5);
  // Every limit line has a hole at position 2; later points moved on by one.
  const auto ucl = Values(S(m, "Series_UCL"));
  ASSERT_EQ(ucl.size(), 6u);
  EXPECT_TRUE(std::isnan(ucl[2]));
  const auto& loc = S(m, "Series_Loc").Entries;
  ASSERT_EQ(loc.size(), 5u);
  EXPECT_EQ(loc[2].X, 3);
  // The code texts stay above their points; the gap's text is a blank.
  EXPECT_EQ(m.PositionCodes, (std::vector<std::string>{" ", " ", " ", " ", "O", " "}));
  EXPECT_EQ(loc[3].Colour, ChartColour::Red);
  EXPECT_TRUE(loc[3].Violation);
  // No connection across the gap (points 2 -> 3), all others joined.
  for (const auto& c : m.Connections) EXPECT_FALSE(c.From.X == 1 && c.To.X == 3);
  EXPECT_EQ(m.Connections.size(), 6u);  // 3 location + 3 dispersion joins
  // The limit line breaks: two pieces per limit line on each pane.
  int uclPieces = 0;
  for (const auto& p : m.StepLines) uclPieces += p.Series == m.FindSeries("Series_UCL");
  EXPECT_EQ(uclPieces, 2);
}

TEST(VarChartModel, MovingRangeStartsLateAndConnectsWithinSets) {
  MeanRange f;
  f.s.LocChartType = ChartType::X;
  f.s.DispChartType = ChartType::MovingRange;
  f.RowValues(Row::Disp, {M, 1, 2, M, 4});  // a set change before point 4
  f.RowValues(Row::Set, {1, 1, 1, 2, 2});
  f.s.SetColumn = 2;
  const auto m = f.Build();
  const auto& disp = S(m, "Series_Disp").Entries;
  ASSERT_EQ(disp.size(), 3u);
  EXPECT_EQ(S(m, "Series_Loc").Entries.size(), 5u);
  // Points 2-3 joined; 3 -> 5 crosses the set change and is not.
  int dispJoins = 0;
  for (const auto& c : m.Connections) dispJoins += c.Pane == 1;
  EXPECT_EQ(dispJoins, 1);
  ASSERT_EQ(m.Separators.size(), 2u);
  EXPECT_TRUE(m.Separators[0].AtLeftEdge);
  EXPECT_EQ(m.Separators[0].Label, " Lot=A ");
  EXPECT_EQ(m.Separators[1].X, 2.5);
  EXPECT_EQ(m.Separators[1].Label, " Lot=B ");
}

TEST(VarChartModel, PositiveLimitsOnlyAndSigmaLineGaps) {
  MeanRange f;
  f.RowValues(Row::Loc, {1, 2, 1, 2, 1});
  f.RowValues(Row::LocLCL, {0, 0, 0, 0, 0});
  f.RowValues(Row::LocCL, {1.5, 1.5, 1.5, 1.5, 1.5});
  f.RowValues(Row::LocUCL, {3, 3, 3, 3, 3});
  f.RowValues(Row::GrandMean, {1.5, 1.5, 1.5, 1.5, 1.5});
  f.RowValues(Row::Sigma, {1, 1, M, 1, 1});  // no estimate at point 3
  f.s.PositiveLimitsOnly = true;
  f.v.ShowSigmaLines = true;
  const auto m = f.Build();
  const auto minus = Values(S(m, "Series_Minus3Sigma"));
  for (double x : minus) EXPECT_TRUE(std::isnan(x));  // 1.5 - 3 < 0: a gap everywhere
  const auto plus = Values(S(m, "Series_Plus3Sigma"));
  ASSERT_EQ(plus.size(), 5u);
  EXPECT_TRUE(std::isnan(plus[2]));
  EXPECT_EQ(plus[0], 4.5);
  // The range-fixing entries: the lower edge is raised to 0.
  const auto& h = S(m, "Series_LocHeight").Entries;
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[1].Value, 0);
  EXPECT_GE(m.Panes[0].Lower, 0);
  EXPECT_GE(m.Panes[1].Lower, 0);
}

TEST(VarChartModel, BlackAndWhiteColoursAndReadOut) {
  MeanRange f;
  f.v.BlackAndWhite = true;
  f.d.Codes.Add(0, 4, 1);
  const auto m = f.Build();
  const int loc = m.FindSeries("Series_Loc");
  EXPECT_EQ(m.Series[loc].Entries[0].Colour, 0u);
  EXPECT_EQ(m.Series[loc].Entries[3].Colour, ChartColour::ViolationBW);
  EXPECT_EQ(S(m, "Series_UCL").Entries[0].Colour, 0u);
  EXPECT_EQ(S(m, "Series_UCL").LineColour, 0u);
  std::string title, values;
  EXPECT_FALSE(ChartReadOut(m, loc, 0, false, title, values));
  ASSERT_TRUE(ChartReadOut(m, loc, 3, false, title, values));
  EXPECT_EQ(values, "X=4  Y=14");
}

TEST(VarChartModel, LimitInformationAlignsTheBrackets) {
  MeanRange f;
  f.s.DispChartType = ChartType::MovingRange;
  f.s.DispLimitCalc = LimitCalc::AverageMR;
  f.s.LocLimitCalc = LimitCalc::AverageMR;
  f.v.LimitInfo = true;
  const auto m = f.Build();
  // Five significant digits of the last point's values (FormatSignificant).
  ASSERT_EQ(m.Foot.size(), 4u);
  EXPECT_EQ(m.Foot[0], std::string(15, ' ') + "Centerline [2.0000] using Average Moving Range");
  EXPECT_EQ(m.Foot[1], "  MR Chart Control Limits [5.0000, None] from Average MR");
  EXPECT_EQ(m.Foot[2], std::string(15, ' ') + "Centerline [10.000] using Average Mean");
  EXPECT_EQ(m.Foot[3], "Mean Chart Control Limits [13.000, 7.0000] from Average MR");
  for (const auto& line : m.Foot) EXPECT_EQ(line.find('['), 26u) << line;
}

TEST(VarChartModel, ConstantDataAndOnePointKeepTheirLimits) {
  Fixture f(1);
  f.RowValues(Row::Loc, {74});
  f.RowValues(Row::LocLCL, {74});
  f.RowValues(Row::LocCL, {74});
  f.RowValues(Row::LocUCL, {74});
  f.s.DispChartType = ChartType::None;
  const auto m = f.Build();
  for (const char* name : {"Series_LCL", "Series_CL", "Series_UCL"}) {
    const auto v = Values(S(m, name));
    ASSERT_EQ(v.size(), 1u) << name;
    EXPECT_EQ(v[0], 74) << name;  // equal to the upper edge, still a limit
  }
  EXPECT_LT(m.Panes[0].Lower, 74);
  EXPECT_GT(m.Panes[0].Upper, 74);
  EXPECT_EQ(m.StepLines.size(), 3u);
}

TEST(VarChartModel, ZoneBandsStayInsideTheLimits) {
  MeanRange f;
  f.RowValues(Row::LocSE, {2, 1, 1, 1, 1});  // point 1: CL + 2 SE = 14 beyond UCL 13
  f.v.ShowZones = true;
  const auto m = f.Build();
  ASSERT_FALSE(m.Zones.empty());
  for (const auto& z : m.Zones) {
    if (z.Pane == 0) {
      EXPECT_GE(z.Y1, 7);
      EXPECT_LE(z.Y2, 13);
    } else {
      EXPECT_GE(z.Y1, 0);  // dispersion bands never go below zero
      EXPECT_LE(z.Y2, 5);
    }
    EXPECT_LT(z.X1, z.X2);
  }
  // Point 1's C band is [8, 12]; its B bands reach the limits.
  bool found = false;
  for (const auto& z : m.Zones)
    if (z.Pane == 0 && z.X1 == -0.5 && z.Colour == ChartColour::ZoneC) found = z.Y1 == 8 && z.Y2 == 12;
  EXPECT_TRUE(found);
}

TEST(VarChartModel, SetLabelsAndPointLabelsByPoint) {
  MeanRange f;
  f.s.SetColumn = 1;  // a number column
  f.RowValues(Row::Set, {M, M, 3e12, 3e12, 3e12});
  f.d.Labels[0].Set(4, "adjusted");
  f.d.Labels[1].Set(2, "new gauge");
  auto m = f.Build();
  ASSERT_EQ(m.Separators.size(), 2u);
  EXPECT_EQ(m.Separators[0].Label, " Width= ");  // a blank set cell: an empty value
  EXPECT_EQ(m.Separators[1].Label, " Width=3000000000000 ");
  ASSERT_EQ(m.Marks.size(), 2u);
  EXPECT_EQ(m.Marks[0].Text, "adjusted");
  EXPECT_EQ(m.Series[m.Marks[0].Series].Name, "Series_Loc");
  EXPECT_EQ(m.Series[m.Marks[0].Series].Entries[m.Marks[0].Entry].Point, 4);
  // Dispersion alone: its label stays on its point, now drawn in the upper series.
  f.v.SizingPercent = 10;
  m = f.Build();
  ASSERT_EQ(m.Marks.size(), 1u);
  EXPECT_EQ(m.Marks[0].Text, "new gauge");
  EXPECT_EQ(m.Series[m.Marks[0].Series].Entries[m.Marks[0].Entry].Point, 2);
}

TEST(VarChartModel, SpecificationLinesAndAllPoints) {
  MeanRange f;
  f.v.ShowSpecs = true;
  f.v.ShowAllPoints = true;
  f.d.ValueTexts = {"", "9 10 11", "11", "8 9 10", "13 14 15", "10 10 10"};
  const auto m = f.Build();
  EXPECT_EQ(Values(S(m, "Series_USL")), (std::vector<double>{12, 12}));
  EXPECT_EQ(S(m, "Series_LSL").Entries[1].X, 4);
  EXPECT_EQ(S(m, "Series_AllPoints").Entries.size(), 12u);  // point 2 has one value: none
  EXPECT_EQ(S(m, "Series_AllPoints").Entries[0].Colour, 0u);
}

}  // namespace
}  // namespace dorove
