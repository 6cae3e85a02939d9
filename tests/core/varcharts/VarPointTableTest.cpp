#include <gtest/gtest.h>

#include <cmath>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarSetupModel.h"
#include "core/varcharts/VarChartFixture.h"

namespace dorove {
namespace {

namespace Row = VarRow;
using test::Cols;
using test::Numbers;
// The setup as the window would leave it, then the Action.
using Chart = test::VarChartFixture;

TEST(VarPointTable, IndividualValuesMovingRangeOfThreeAndSets) {
  Chart c({Numbers("X", {1, 4, 2, 8, 5, 6, 9}), Numbers("Set", {1, 1, 1, 1, 2, 2, 2})});
  c.m.IncludeChartVariable(1);
  c.m.ChooseSets(2);
  c.m.MRCountText = "3";
  const auto& d = c.First();
  ASSERT_EQ(d.P, 7);
  EXPECT_EQ(c.At(Row::Disp, 1), MissingValue);
  EXPECT_EQ(c.At(Row::Disp, 2), MissingValue);
  EXPECT_EQ(c.At(Row::Disp, 3), 3);  // range of 1, 4, 2
  EXPECT_EQ(c.At(Row::Disp, 4), 6);  // range of 4, 2, 8
  // A set change between points 4 and 5: no moving range spans it.
  EXPECT_EQ(c.At(Row::Disp, 5), MissingValue);
  EXPECT_EQ(c.At(Row::Disp, 6), MissingValue);
  EXPECT_EQ(c.At(Row::Disp, 7), 4);  // 5, 6, 9
  EXPECT_NEAR(c.At(Row::PointSigma, 7), 4 / 1.69257, 1e-12);  // d2(3), published table
  EXPECT_EQ(c.At(Row::Set, 4), 1);
  EXPECT_EQ(c.At(Row::Set, 5), 2);
  EXPECT_EQ(c.ws.varChart.FirstSet, 1);
  EXPECT_EQ(c.ws.varChart.LastSet, 2);
  // Row extremes in columns P + 1 and P + 2.
  EXPECT_EQ(c.At(Row::Loc, 8), 1);
  EXPECT_EQ(c.At(Row::Loc, 9), 9);
  EXPECT_EQ(c.At(Row::Disp, 8), 3);
  EXPECT_EQ(c.At(Row::Disp, 9), 6);
}

// A trend of seven rising values marks points under every limit calculation but None:
// a chart without limits is not tested at all, so no code reaches the picture or the JSON.
TEST(VarPointTable, NoCodesWithoutLimitCalculation) {
  Chart c({Numbers("X", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
  c.m.IncludeChartVariable(1);
  c.First();
  bool any = false;
  for (int i = 1; i <= 10; ++i) any = any || !c.session.Chart.Codes.Get(0, i).empty();
  ASSERT_TRUE(any);  // the trend test marks the run with limits
  int none = -1;
  for (size_t i = 0; i < c.m.LocCalc.Items.size(); ++i)
    if (c.m.LocCalc.Items[i] == "None") none = static_cast<int>(i);
  ASSERT_GE(none, 0);
  c.m.SelectLocCalc(none);
  c.First();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(c.session.Chart.Codes.Get(0, i), "") << i;
}

TEST(VarPointTable, SampleVariableGapsAndConstantSize) {
  // Sample values 1, 2, 5: subgroups 3 and 4 are empty and mark a break after point 2.
  Chart c({Numbers("X", {1, 2, 3, 4, 5, 6}), Numbers("S", {1, 1, 2, 2, 5, 5})});
  c.m.IncludeChartVariable(1);
  c.m.ChooseSampleVariable(2);
  c.session.Options.ShowBreaks = true;
  c.session.Options.ShowAllPoints = true;
  const auto& d = c.First();
  ASSERT_EQ(d.P, 3);
  EXPECT_EQ(c.At(Row::Break, 1), 0);
  EXPECT_EQ(c.At(Row::Break, 2), 1);
  EXPECT_EQ(c.At(Row::Break, 3), 0);
  EXPECT_EQ(d.Breaks, 1);
  EXPECT_EQ(d.Labels[0].Size(), 5);  // P + breaks + 1
  EXPECT_EQ(d.ValueTexts, (std::vector<std::string>{"", "1 2", "3 4", "5 6"}));
  EXPECT_EQ(c.At(Row::Loc, 3), 5.5);
  EXPECT_EQ(c.At(Row::Disp, 3), 1);  // range

  // Constant size 5 with 12 cases: subgroups of 5, 5 and 2.
  std::vector<double> x;
  for (int i = 1; i <= 12; ++i) x.push_back(i);
  Chart k({Numbers("X", x)});
  k.m.IncludeChartVariable(1);
  k.m.SetConstantSize(true);
  const auto& e = k.First();
  ASSERT_EQ(e.P, 3);
  EXPECT_EQ(k.At(Row::N, 1), 5);
  EXPECT_EQ(k.At(Row::N, 3), 2);
  EXPECT_EQ(k.At(Row::Loc, 2), 8);
  EXPECT_EQ(k.At(Row::X, 3), 3);
}

TEST(VarPointTable, ConstantSizeWithinGroupRuns) {
  // Runs A and B interleaved; a blank value in run A makes its subgroup smaller.
  Chart c({{"X", "1", "10", "2", "20", "", "30", "4", "40"}, {"G", "A", "B", "A", "B", "A", "B", "A", "B"}});
  c.m.IncludeChartVariable(1);
  c.m.IncludeChartGroup(2);
  c.m.SetConstantSize(true);
  c.m.ConstantSize = 2;
  auto list = c.Action();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Name, "A");
  EXPECT_EQ(list[1].Name, "B");
  c.session.RebuildChart(list[0]);
  ASSERT_EQ(c.session.Chart.P, 2);
  EXPECT_EQ(c.At(Row::N, 1), 2);  // cases 1, 3
  EXPECT_EQ(c.At(Row::N, 2), 1);  // cases 5 (blank), 7
  EXPECT_EQ(c.At(Row::Loc, 2), 4);
  EXPECT_EQ(c.At(Row::Disp, 2), MissingValue);  // one value of a constant-size subgroup
  c.session.RebuildChart(list[1]);
  EXPECT_EQ(c.At(Row::Loc, 1), 15);
  EXPECT_EQ(c.At(Row::Loc, 2), 35);
}

// A subgroup of one value has no range, s or variance: its dispersion point and the
// dispersion centre line and limits at it are missing (a gap), whatever the calculation,
// while the other subgroups keep theirs.
TEST(VarPointTable, OneValueSubgroupIsADispersionGap) {
  const struct {
    const char* type;
    const char* calc;  // empty: the preset
  } cases[] = {{"Range", ""}, {"Std Dev (s)", ""}, {"Variance (s\u00b2)", ""}, {"Range", "User Defined"}};
  for (const auto& k : cases) {
    // Sample values 1, 2, 3, 4: subgroup 3 holds the one value 15.
    Chart c({Numbers("X", {10, 12, 11, 13, 15, 11, 14}), Numbers("S", {1, 1, 2, 2, 3, 4, 4})});
    c.m.IncludeChartVariable(1);
    c.m.ChooseSampleVariable(2);
    c.m.SelectDispType(Chart::Index(c.m.DispType, k.type));
    if (*k.calc) {
      c.m.SelectDispCalc(Chart::Index(c.m.DispCalc, k.calc));
      c.m.DispUserText = {"5", "2", "0.5"};
      c.m.LocUserText = {"16", "12.5", "9"};  // the location list follows to User Defined
    }
    const auto& d = c.First();
    ASSERT_EQ(d.P, 4) << k.type;
    EXPECT_EQ(c.At(Row::N, 3), 1);
    EXPECT_EQ(c.At(Row::Loc, 3), 15) << k.type;
    for (int row : {Row::Disp, Row::DispCL, Row::DispUCL, Row::DispLCL, Row::DispSE})
      EXPECT_EQ(c.At(row, 3), MissingValue) << k.type << " row " << row;
    for (int i : {1, 2, 4}) {
      EXPECT_NE(c.At(Row::Disp, i), MissingValue) << k.type << " point " << i;
      EXPECT_NE(c.At(Row::DispCL, i), MissingValue) << k.type << " point " << i;
      EXPECT_NE(c.At(Row::DispUCL, i), MissingValue) << k.type << " point " << i;
    }
  }
}

TEST(VarPointTable, ChartWalkAndNames) {
  // Chart variables 2 and 5: charts for those columns only; column 4 has no value at all
  // and is skipped.
  Chart c({Numbers("A", {1, 2}), Numbers("B", {3, 4}), Numbers("C", {5, 6}), {"D", "", ""}, Numbers("E", {7, 9})});
  for (int col : {2, 4, 5}) c.m.IncludeChartVariable(col);
  auto list = c.Action();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Name, "B");
  EXPECT_EQ(list[0].Key(), "2 0");
  EXPECT_EQ(list[1].Name, "E");
  EXPECT_EQ(list[1].Key(), "5 0");
  EXPECT_EQ(c.ws.varChart.LayoutKind, 5);

  // Subgroups in rows: one chart named first..last variable.
  Chart r({Numbers("A", {1, 2}), Numbers("B", {3, 5}), Numbers("C", {5, 9})});
  for (int col : {1, 3}) r.m.IncludeChartVariable(col);
  r.m.SetSubgroupsInRows(true);
  auto rows = r.Action();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "A..C");
  r.session.RebuildChart(rows[0]);
  EXPECT_EQ(r.At(Row::N, 1), 2);
  EXPECT_EQ(r.At(Row::Loc, 2), 5.5);  // mean of 2 and 9
}

// 25 subgroups of 5 from a fixed sequence, Average Range: the limits are
// xbarbar +- 3 Rbar / (d2(5) sqrt 5), the range chart's Rbar (D4, D3 form) and a point far
// out gets the code "O".
TEST(VarPointTable, MeanRangeChartEndToEnd) {
  std::vector<double> x;
  for (int g = 0; g < 25; ++g)
    for (int j = 0; j < 5; ++j) x.push_back(10 + ((g * 7 + j * 3) % 11) * 0.1 + (g == 20 ? 3 : 0));
  Chart c({Numbers("X", x)});
  c.m.IncludeChartVariable(1);
  c.m.SetConstantSize(true);
  const auto& d = c.First();
  ASSERT_EQ(d.P, 25);
  // Independent computation of the grand mean and the mean range.
  double sum = 0, rsum = 0;
  for (int g = 0; g < 25; ++g) {
    double lo = 1e9, hi = -1e9;
    for (int j = 0; j < 5; ++j) {
      const double v = x[g * 5 + j];
      sum += v;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    rsum += hi - lo;
  }
  const double gm = sum / 125, rbar = rsum / 25, d2_5 = 2.32593, d3_5 = 0.8641;
  for (int i = 1; i <= 25; ++i) {
    EXPECT_NEAR(c.At(Row::LocCL, i), gm, 1e-12 * gm);
    EXPECT_NEAR(c.At(Row::LocUCL, i), gm + 3 * rbar / (d2_5 * std::sqrt(5.0)), 1e-12 * gm);
    EXPECT_NEAR(c.At(Row::LocLCL, i), gm - 3 * rbar / (d2_5 * std::sqrt(5.0)), 1e-12 * gm);
    EXPECT_NEAR(c.At(Row::DispCL, i), rbar, 1e-12 * rbar);
    EXPECT_NEAR(c.At(Row::DispUCL, i), rbar * (1 + 3 * d3_5 / d2_5), 1e-12 * rbar);
    EXPECT_EQ(c.At(Row::DispLCL, i), MissingValue);  // 1 - 3 d3/d2 < 0
  }
  EXPECT_EQ(GetPointCodes(d.Codes, 0, 21), "O");
  EXPECT_EQ(c.ws.varChart.SigmaMethodUsed, LimitCalc::AverageRange);
  EXPECT_NEAR(c.At(Row::Sigma, 1), rbar / d2_5, 1e-12);
}

// The Action refuses settings that chart nothing: "No Charts Found!" instead of an empty
// chart window.
TEST(VarPointTable, ActionWithoutPointsFindsNoCharts) {
  Chart c({Numbers("X", {1, 2, 3}), Numbers("S", {1, 1, 2})});
  c.m.IncludeChartVariable(1);
  ScopedPrompts scope(c.prompts);
  ASSERT_EQ(VarSetupAction(c.m, c.session, c.prompts), VarActionResult::Charts);
  EXPECT_EQ(c.session.BuildChartList().size(), 1u);
  // Every value text unreadable: no chart has points.
  for (int r = 1; r <= 3; ++r) c.ws.data.table.SetText(1, r, "");
  c.ws.data.UpdateData();
  EXPECT_EQ(VarSetupAction(c.m, c.session, c.prompts), VarActionResult::NoCharts);
  EXPECT_EQ(c.prompts.Texts("error"), (std::vector<std::string>{"No Charts Found!"}));
}

// Point labels last through rebuilds of one chart list (F9 keeps them); the next Action's
// chart list starts without them.
TEST(VarPointTable, PointLabelsLastForOneChartList) {
  Chart c({Numbers("X", {1, 2, 3, 4, 5, 6})});
  c.m.IncludeChartVariable(1);
  c.First();
  c.session.Chart.Labels[0].Set(4, "adjusted");
  c.session.Chart.Labels[1].Set(2, "new gauge");
  c.session.BuildPointTable();
  EXPECT_EQ(c.session.Chart.Labels[0].Get(4), "adjusted");
  EXPECT_EQ(c.session.Chart.Labels[1].Get(2), "new gauge");
  c.First();
  EXPECT_EQ(c.session.Chart.Labels[0].Get(4), "");
  EXPECT_EQ(c.session.Chart.Labels[1].Get(2), "");
  EXPECT_EQ(c.session.Chart.Labels[0].Size(), 7);  // sized for the new list's chart
}

}  // namespace
}  // namespace dorove
