/*
 * Tests BuildAttrChartModel, which turns an attribute-chart state into a chart model. The state is
 * a row table of per-point statistic, limits, sample size, set and break, together with point
 * codes and point labels. The model holds series, step lines, a pane value range, connections
 * between points, zone bands, set separators, marks and summary text. State builds the table from
 * a hand-written Points struct. Pieces reduces each step line of a named series to its corners, so
 * the expected shapes stay short.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/attrcharts/AttrChartModel.h"
#include "core/attrcharts/AttrSummary.h"

namespace dorove {
namespace {

// Short name for the missing-value marker used in the hand-written point tables.
constexpr double M = MissingValue;

// A point table written by hand: one entry per point for each row given; rows left
// empty hold their defaults (n 100, no limits, set 0, no break).
struct Points {
  // Rows are listed in this order when a Points is brace-initialised, so positional initialisers
  // such as {{stat}, {}, {cl}, {ucl}} skip lcl with an empty vector.
  std::vector<double> stat{}, lcl{}, cl{}, ucl{}, sigma{}, n{}, set{}, brk{};
};

// Table columns are 1-based with column 0 unused, hence N + 1 columns. Count copies the
// statistics, or 0 where none are given. Label numbers the points 1..N, and PointLabels has N + 1
// entries with entry 0 unused.
AttrChartState State(const Points& p, int calc = AttrCalc::Exact) {
  AttrChartState a;
  a.Settings.LimitCalc = calc;
  // N comes from stat, so every non-empty row must hold exactly N values.
  a.N = static_cast<int>(p.stat.size());
  a.Table.Ensure(AttrRow::Rows, a.N + 1);
  auto fill = [&](int row, const std::vector<double>& v, double def) {
    for (int i = 1; i <= a.N; ++i) a.Table[row][i] = v.empty() ? def : v[i - 1];
  };
  fill(AttrRow::Stat, p.stat, M);
  fill(AttrRow::Count, p.stat, 0);
  fill(AttrRow::N, p.n, 100);
  fill(AttrRow::LCL, p.lcl, M);
  fill(AttrRow::CL, p.cl, M);
  fill(AttrRow::UCL, p.ucl, M);
  fill(AttrRow::Sigma, p.sigma, M);
  fill(AttrRow::Set, p.set, 0);
  fill(AttrRow::Break, p.brk, 0);
  for (int i = 1; i <= a.N; ++i) a.Table[AttrRow::Label][i] = i;
  a.Codes.Reset(0, a.N + 1);
  a.PointLabels.assign(static_cast<size_t>(a.N) + 1, "");
  return a;
}

using Piece = std::vector<ChartXY>;

// A series' step line with the corners only (points inside a straight stretch dropped).
std::vector<Piece> Pieces(const ControlChartModel& m, const std::string& series) {
  // Step lines name their series by index, so a series with no step line yields an empty vector,
  // as the cases with {} expect.
  const int k = m.FindSeries(series);
  std::vector<Piece> out;
  for (const auto& line : m.StepLines) {
    if (line.Series != k) continue;
    Piece p;
    for (const ChartXY& q : line.Points) {
      // When the last two kept points and q share a Y, the middle one is dropped, so each level
      // keeps only its ends. For example, (-0.5,0.2),(0.5,0.2),(1.5,0.2),(1.5,0.3) becomes
      // (-0.5,0.2),(1.5,0.2),(1.5,0.3).
      if (p.size() >= 2 && p[p.size() - 2].Y == q.Y && p.back().Y == q.Y) p.pop_back();
      p.push_back(q);
    }
    out.push_back(p);
  }
  return out;
}

TEST(AttrChartModel, StepLinesRangesAndConnections) {
  struct Case {
    const char* what;
    Points points;
    std::vector<Piece> ucl;  // the UCL's step line
    double lower, upper;     // the value range
    int connections;
  };
  // Points sit at x = 0, 1, ... The expected range is padded by 5% of its span: 0.2 gives 0.01 and
  // 0.1 gives 0.005. A flat run of 5 is padded by 5% of its value (0.25), and a flat zero run or
  // no statistic gives 0 to 1. Four points have three possible connections; a break removes one,
  // and a missing n removes both next to it.
  const Case cases[] = {
      {"variable n: each level starts half a spacing before its point, no hole after a step",
       {{0.1, 0.1, 0.1, 0.1}, {}, {0.1, 0.1, 0.1, 0.1}, {0.2, 0.2, 0.3, 0.3}},
       {{{-0.5, 0.2}, {1.5, 0.2}, {1.5, 0.3}, {3.5, 0.3}}},
       0.1 - 0.01, 0.3 + 0.01, 3},
      {"a missing limit and a break: the line stops a quarter spacing on, never drops to 0",
       {{0.1, 0.1, 0.1, 0.1}, {}, {}, {0.2, M, 0.2, 0.2}, {}, {}, {}, {0, 0, 1, 0}},
       {{{-0.5, 0.2}, {0.25, 0.2}}, {{1.5, 0.2}, {2.25, 0.2}}, {{3.5, 0.2}, {4.5, 0.2}}},
       0.1 - 0.005, 0.2 + 0.005, 2},
      {"a missing n mid-run: no point, no limits and no connection at it",
       {{0.1, M, 0.2}, {}, {}, {0.3, M, 0.3}, {}, {100, M, 100}},
       {{{-0.5, 0.3}, {0.25, 0.3}}, {{1.5, 0.3}, {2.5, 0.3}}},
       0.1 - 0.01, 0.3 + 0.01, 0},
      {"all zeros: a flat range is padded, not left to the previous run",
       {{0, 0, 0}, {}, {0, 0, 0}, {}},
       {},
       0, 1, 2},
      {"all sample sizes blank: no statistic gives the default range",
       {{M, M}, {}, {}, {}, {}, {M, M}},
       {},
       0, 1, 0},
      {"a flat non-zero run is padded around its value",
       {{5, 5}, {}, {}, {}},
       {},
       5 - 0.25, 5 + 0.25, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AttrChartState a = State(c.points);
    const auto pic = BuildAttrChartModel(a, {}, {});
    const ControlChartModel& m = pic.Model;
    // Compares the corner points exactly, so the expected X values must be exact halves and
    // quarters.
    EXPECT_EQ(Pieces(m, "Series_UCL"), c.ucl);
    EXPECT_NEAR(m.Panes[0].Lower, c.lower, 1e-12);
    EXPECT_NEAR(m.Panes[0].Upper, c.upper, 1e-12);
    EXPECT_EQ(static_cast<int>(m.Connections.size()), c.connections);
    // A missing limit must end the line, never be plotted as Y = 0.
    for (const auto& piece : Pieces(m, "Series_UCL"))
      for (const auto& p : piece) EXPECT_NE(p.Y, 0.0) << "a line dived to 0";
  }
}

TEST(AttrChartModel, BreakMovesLaterPointsAndGapsTheStatistic) {
  // Point 2 has n = 0 and no statistic. The break on point 3 shifts point 4 one position right, so
  // it sits at x = 4 and XUpper is 4.5. A blank label " " fills the empty position.
  Points p{{0.1, M, 0.2, 0.3}, {}, {}, {}, {}, {100, 0, 100, 100}, {}, {0, 0, 1, 0}};
  AttrChartTexts texts;
  texts.AxisLabels = {"", "1", "2", "3", "4"};
  const auto m = BuildAttrChartModel(State(p), texts, {}).Model;
  const auto& stat = m.Series[m.FindSeries("Series_Stat")].Entries;
  ASSERT_EQ(stat.size(), 4u);
  EXPECT_TRUE(stat[1].Gap);
  EXPECT_EQ(stat[3].X, 4);  // one more position after the break
  EXPECT_EQ(m.XUpper, 4.5);
  EXPECT_EQ(m.PositionLabels, (std::vector<std::string>{"1", "2", "3", " ", "4"}));
  ASSERT_EQ(m.Connections.size(), 0u);  // 1-2 missing, 2-3 missing, 3-4 broken
}

TEST(AttrChartModel, UserDefinedLclAtZeroIsDrawn) {
  Points p{{1, 2, 3}, {0, 0, 0}, {2, 2, 2}, {5, 5, 5}};
  // Here 0 is a user-defined limit, not a missing one, so the LCL is drawn at Y 0 and the pane's
  // lower bound reaches it.
  const auto m = BuildAttrChartModel(State(p, AttrCalc::UserDefined), {}, {}).Model;
  const std::vector<Piece> lcl{{{-0.5, 0}, {2.5, 0}}};
  EXPECT_EQ(Pieces(m, "Series_LCL"), lcl);
  EXPECT_EQ(m.Panes[0].Lower, 0);
}

TEST(AttrChartModel, CodesOnPointOneAndPointLabelsKeptApart) {
  AttrChartState a = State({{0.5, 0.1, 0.1}, {}, {0.1, 0.1, 0.1}, {0.3, 0.3, 0.3}});
  a.Codes.Add(0, 1, 1);  // test 1 ("O") marks point 1
  a.PointLabels[1] = "new lot";
  AttrChartView v;
  v.Codes = true;
  auto m = BuildAttrChartModel(a, {}, v).Model;
  // PositionCodes has one text per point. Marks point at a series and its 0-based entry, so point
  // 1 is entry 0.
  EXPECT_EQ(m.PositionCodes, (std::vector<std::string>{"O", "", ""}));
  const int statSeries = m.FindSeries("Series_Stat");
  const auto& stat = m.Series[statSeries].Entries;
  ASSERT_EQ(m.Marks.size(), 1u);
  EXPECT_EQ(m.Marks[0].Series, statSeries);
  EXPECT_EQ(m.Marks[0].Entry, 0);
  EXPECT_EQ(m.Marks[0].Text, "new lot");
  EXPECT_EQ(stat[0].Colour, ChartColour::Red);
  EXPECT_TRUE(stat[0].Violation);
  // The range-fixing entries at X = 0 give no read-out.
  const auto& codes = m.Series[m.FindSeries("Series_Codes")].Entries;
  EXPECT_EQ(codes.back().Colour, 0u);

  // "Centerline Only": the point stays red, its code text is not shown; violations off:
  // neither.
  a.Settings.LimitCalc = AttrCalc::CenterlineOnly;
  // With Centerline Only the codes stay on the point but their texts are not listed. Only
  // switching Violations off turns the point back to blue.
  m = BuildAttrChartModel(a, {}, v).Model;
  EXPECT_TRUE(m.PositionCodes.empty());
  EXPECT_EQ(m.Series[m.FindSeries("Series_Stat")].Entries[0].Colour, ChartColour::Red);
  v.Violations = false;
  m = BuildAttrChartModel(a, {}, v).Model;
  EXPECT_EQ(m.Series[m.FindSeries("Series_Stat")].Entries[0].Colour, ChartColour::Blue);
}

TEST(AttrChartModel, ZoneBandsStayInsideTheLimits) {
  // CL 0.1, sigma 0.05: UCL 0.18 cuts zone B short and leaves no upper zone A; without an
  // LCL the lower bands stop at 0.
  AttrChartState a = State({{0.1}, {}, {0.1}, {0.18}, {0.05}});
  AttrChartView v;
  v.Zones = true;
  auto m = BuildAttrChartModel(a, {}, v).Model;
  std::vector<std::array<double, 3>> got;
  for (const auto& b : m.Zones) got.push_back({b.Y1, b.Y2, static_cast<double>(b.Colour)});
  // CL ± sigma gives zone C from 0.05 to 0.15. Upper zone B would reach 0.2 but stops at the UCL
  // of 0.18. Lower zone B runs from 0.05 down to 0, and no zone A band is drawn.
  const std::vector<std::array<double, 3>> expected{
      {0.05, 0.15, double(ChartColour::ZoneC)}, {0.15, 0.18, double(ChartColour::ZoneB)},
      {0.0, 0.05, double(ChartColour::ZoneB)}};
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], expected[i][k], 1e-12) << i;
  // A single point's strip spans half a spacing on either side of it.
  EXPECT_EQ(m.Zones[0].X1, -0.5);
  EXPECT_EQ(m.Zones[0].X2, 0.5);
  // Before a point without zone values the strip stops with the limit lines.
  AttrChartState gap = State({{0.1, M, 0.1}, {}, {0.1, M, 0.1}, {0.18, M, 0.18}, {0.05, M, 0.05}});
  const auto g = BuildAttrChartModel(gap, {}, v).Model;
  // The strip ends a quarter spacing after point 1 and resumes half a spacing before point 3, like
  // the limit lines.
  EXPECT_EQ(g.Zones.front().X2, 0.25);
  EXPECT_EQ(g.Zones.back().X1, 1.5);
  v.BlackAndWhite = true;
  m = BuildAttrChartModel(a, {}, v).Model;
  // In black and white only two bands are left, both in the single ZoneBW colour.
  ASSERT_EQ(m.Zones.size(), 2u);
  for (const auto& b : m.Zones) EXPECT_EQ(b.Colour, ChartColour::ZoneBW);
}

TEST(AttrChartModel, SetSeparatorsWithABlankSetCell) {
  // Column 3 holds the sets, and -2147483647 is the blank-cell marker, shown with an empty set
  // text.
  AttrChartState a = State({{0.1, 0.2, 0.3, 0.4}, {}, {}, {}, {}, {}, {1, 1, 2, -2147483647.0}});
  a.Settings.SetColumn = 3;
  AttrChartTexts t;
  t.SetName = "Lot";
  t.SetValues = {{1, "A"}, {2, "B"}, {-2147483647, ""}};
  const auto m = BuildAttrChartModel(a, t, {}).Model;
  // A separator sits at the left edge and at each change of set. The first change is at 1.5,
  // between the second set-1 point (x = 1) and the set-2 point (x = 2).
  ASSERT_EQ(m.Separators.size(), 3u);
  EXPECT_TRUE(m.Separators[0].AtLeftEdge);
  EXPECT_EQ(m.Separators[0].Label, " Lot=A ");
  EXPECT_EQ(m.Separators[1].X, 1.5);
  EXPECT_EQ(m.Separators[1].Label, " Lot=B ");
  EXPECT_EQ(m.Separators[2].Label, " Lot= ");
  // A change of set also ends connections, so only the pair inside set 1 is joined.
  EXPECT_EQ(m.Connections.size(), 1u);  // only within set 1
}

TEST(AttrChartModel, SummaryTakesTheLastPointWithAStatistic) {
  // Point 3 has no statistic, so the summary takes point 2's limits, a UCL of 0.25 and an LCL of
  // 0.02.
  AttrChartState a = State({{0.1, 0.2, M}, {0.01, 0.02, M}, {0.1, 0.1, M}, {0.2, 0.25, M}, {}, {100, 50, M}});
  a.Settings.LimitCalc = AttrCalc::Exact;
  a.Settings.TypeText = "p";
  AttrChartView v;
  v.AddLimitInfo = true;
  const auto pic = BuildAttrChartModel(a, {}, v);
  ASSERT_EQ(pic.Summary.size(), 3u);
  EXPECT_EQ(pic.Summary[0], "       UCL = 0.2500         Exact Binomial Limits");
  EXPECT_EQ(pic.Summary[2], "       LCL = 0.02000        (3) Sigma Limits");
  // The foot lists them from the LCL line up.
  ASSERT_EQ(pic.Model.Foot.size(), 3u);
  EXPECT_EQ(pic.Model.Foot[0], pic.Summary[2]);
}

}  // namespace
}  // namespace dorove
