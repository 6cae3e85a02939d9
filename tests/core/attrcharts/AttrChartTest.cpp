#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/Workspace.h"
#include "core/attrcharts/AttrChart.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "support/TableFixture.h"

namespace dorove {
namespace {

using dorove::testing::FillTable;


std::vector<double> Row(const Workspace& ws, int row) {
  const auto& a = ws.attrChart;
  return std::vector<double>(a.Table[row].begin() + 1, a.Table[row].begin() + 1 + a.N);
}

class AttrChartTest : public ::testing::Test {
 protected:
  ScriptedPrompts prompts;
  ScopedPrompts scoped{prompts};
  Workspace ws;
  AttrSetupModel m;
};

TEST_F(AttrChartTest, ColumnsBreaksAndCodes) {
  // Column "Gap" sits between the two measures and is not one of them; "Empty" has no
  // count at all: both give no run.
  FillTable(ws, {{"Defects", "5", "8", "", "30", "6"},
                 {"Gap", "1", "1", "1", "1", "1"},
                 {"Size", "100", "100", "100", "100", "0"},
                 {"Empty", "", "", "", "", ""}});
  m.Reset(ws.data.ColumnNames());
  m.IncludeMeasure(1);
  m.IncludeMeasure(4);
  m.ChooseSampleSize(0, 3);
  ws.attrChart.ShowBreaks = true;
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  EXPECT_EQ(ws.attrChart.Run.Afirst, 1);
  EXPECT_EQ(ws.attrChart.Run.Alast, 4);
  BuildAttrRunList(ws.AttrCharts(), prompts);
  EXPECT_EQ(ws.attrChart.RunNames, std::vector<std::string>{"Defects"});
  EXPECT_EQ(ws.attrChart.RunNumbers, std::vector<std::string>{"1"});

  CollectAttrRun(ws.AttrCharts(), 1);
  const auto& a = ws.attrChart;
  ASSERT_EQ(a.N, 4);
  EXPECT_EQ(Row(ws, AttrRow::Count), (std::vector<double>{5, 8, 30, 6}));
  EXPECT_EQ(Row(ws, AttrRow::Label), (std::vector<double>{1, 2, 3, 4}));
  // The missing count of case 3 breaks the line after point 2.
  EXPECT_EQ(Row(ws, AttrRow::Break), (std::vector<double>{0, 1, 0, 0}));
  EXPECT_EQ(a.PointLabels.size(), 5u);  // by point number, entry 0 unused
  // n = 0: no statistic and no limits. p = 43 / 300; 0.3 lies above the exact UCL
  // (normal approximation 0.248 for n = 100).
  EXPECT_EQ(a.Table[AttrRow::Stat][4], MissingValue);
  EXPECT_EQ(a.Table[AttrRow::CL][4], MissingValue);
  EXPECT_DOUBLE_EQ(a.Table[AttrRow::CL][1], 43.0 / 300);
  EXPECT_EQ(GetPointCodes(a.Codes, 0, 3), "O");
  EXPECT_EQ(GetPointCodes(a.Codes, 0, 1), "");
}

TEST_F(AttrChartTest, ReferenceRunsSetsAndFilters) {
  FillTable(ws, {{"Line", "A", "A", "B", "B", "B", "A"},
                 {"Count", "3", "4", "7", "9", "-1", "5"},
                 {"Week", "1", "2.6", "1", "1", "2", "3"}});
  m.Reset(ws.data.ColumnNames());
  m.SelectType(AttrType::C);  // sample size: the constant 1
  m.SelectPage(1);
  m.IncludeGroup(1);
  m.ChooseRefMeasure(2);
  m.ChooseSets(1, 3);
  m.AxisLabelIndex = 1;
  // The missing-value rule rejects the negative count of case 5.
  ws.filters.Missing.Active = true;
  ws.filters.Missing.Sign1 = Relation::Less;  // <
  ws.filters.Missing.X1 = 0;
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  const auto& a = ws.attrChart;
  EXPECT_EQ(a.Run.ColRefRun, 20);
  EXPECT_EQ(a.Settings.SetColumn, 3);
  BuildAttrRunList(ws.AttrCharts(), prompts);
  EXPECT_EQ(a.RunNames, (std::vector<std::string>{"A", "B"}));

  SetupIndex(ws.Analysis(), ws.attrChart.Run);
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  EXPECT_EQ(a.Run.CurrentName, "A");
  // Run A: cases 1, 2, 6 labelled by row; sets 1, 3 (2.6 rounds to 3), 3.
  EXPECT_EQ(Row(ws, AttrRow::Label), (std::vector<double>{1, 2, 6}));
  EXPECT_EQ(Row(ws, AttrRow::Set), (std::vector<double>{1, 3, 3}));
  EXPECT_EQ(a.Settings.FirstSet, 1);
  EXPECT_EQ(a.Settings.LastSet, 3);
  // Each set's centre from its own counts: 3; (4 + 5) / 2.
  EXPECT_EQ(Row(ws, AttrRow::CL), (std::vector<double>{3, 4.5, 4.5}));
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  EXPECT_EQ(a.Run.CurrentName, "B");
  EXPECT_EQ(Row(ws, AttrRow::Count), (std::vector<double>{7, 9}));
  EXPECT_FALSE(NextAttrRun(ws.AttrCharts()));
}

TEST_F(AttrChartTest, NoCodesWithoutLimitsAndLabelsSurviveRecollecting) {
  // Nine rising counts would mark a trend against any centre line.
  FillTable(ws, {{"Defects", "1", "2", "3", "4", "5", "6", "7", "8", "30"}, {"Lot", "1", "1", "1", "1", "1", "2", "2", "2", ""}});
  m.Reset(ws.data.ColumnNames());
  m.IncludeMeasure(1);
  m.SelectType(AttrType::C);
  m.SelectCalc(AttrCalc::None);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  BuildAttrRunList(ws.AttrCharts(), prompts);
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  auto& a = ws.attrChart;
  for (int i = 1; i <= a.N; ++i) EXPECT_EQ(GetPointCodes(a.Codes, 0, i), "") << i;
  // The same points against a centre line alone are marked.
  m.SelectCalc(AttrCalc::CenterlineOnly);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  SetupIndex(ws.Analysis(), a.Run);
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  EXPECT_NE(GetPointCodes(a.Codes, 0, 8), "");

  m.SelectCalc(AttrCalc::Exact);
  m.ChooseSets(0, 2);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  SetupIndex(ws.Analysis(), a.Run);
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  // A blank set cell is a set of its own, numbered by the missing-value marker.
  EXPECT_EQ(a.Table[AttrRow::Set][9], -2147483647.0);
  a.PointLabels[1] = "first";
  a.PointLabels[9] = "last";
  EXPECT_TRUE(AnyAttrPointLabel(a));
  RecollectAttrRun(ws.AttrCharts(), a.Run.v);  // Enter in the run list
  EXPECT_EQ(a.PointLabels[1], "first");
  EXPECT_EQ(a.PointLabels[9], "last");
  ClearAttrPointLabels(a);
  EXPECT_FALSE(AnyAttrPointLabel(a));
  a.PointLabels[9] = "again";
  CollectAttrRun(ws.AttrCharts(), a.Run.v);  // a fresh collection starts without labels
  EXPECT_FALSE(AnyAttrPointLabel(a));
}

// Impossible points keep no statistic, so they stay out of the centre line and limits and
// are drawn as gaps; one warning after the run list names their rows. Rows 4 (60 of 50)
// and 7 (-2) are impossible counts on a p or np chart, only row 7 on c and u charts (60
// defects in 50 units may happen); rows 6 (n = 0) and 10 (n = -5) impossible sizes. The
// other six rows hold 18 defectives in 300: p = 0.06, np = 3.
TEST_F(AttrChartTest, ImpossibleCountsAndSizesAreLeftOutAndNamed) {
  const struct {
    int type;
    std::vector<int> badCounts;
    double centre;  // at point 1
  } cases[] = {{AttrType::P, {4, 7}, 0.06}, {AttrType::Np, {4, 7}, 3}, {AttrType::C, {7}, 78.0 / 7},
               {AttrType::U, {7}, 78.0 / 350}};
  for (const auto& k : cases) {
    SCOPED_TRACE(AttrTypeNames[k.type]);
    FillTable(ws, {{"Defects", "3", "2", "4", "60", "3", "3", "-2", "4", "2", "3"},
                   {"Size", "50", "50", "50", "50", "50", "0", "50", "50", "50", "-5"}});
    m.Reset(ws.data.ColumnNames());
    m.SelectType(k.type);
    m.IncludeMeasure(1);
    m.SetConstantSampleSize(0, false);  // c and u charts start with the constant 1
    m.ChooseSampleSize(0, 2);
    prompts.log.clear();
    ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
    BuildAttrRunList(ws.AttrCharts(), prompts);
    const bool binomial = k.type == AttrType::P || k.type == AttrType::Np;
    const std::string counts = binomial ? "Defects: Counts Above the Sample Size or Below Zero Left Out of the "
                                          "Limits and Drawn as Gaps: Rows 4, 7"
                                        : "Defects: Counts Below Zero Left Out of the Limits and Drawn as Gaps: Row 7";
    EXPECT_EQ(prompts.Texts("warning"),
              std::vector<std::string>{counts + "\n\nDefects: Sample Sizes of Zero or Below Left Out of the Limits "
                                                "and Drawn as Gaps: Rows 6, 10"});

    SetupIndex(ws.Analysis(), ws.attrChart.Run);
    ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
    const auto& a = ws.attrChart;
    ASSERT_EQ(a.N, 10);
    EXPECT_EQ(a.BadCountRows, k.badCounts);
    EXPECT_EQ(a.BadSizeRows, (std::vector<int>{6, 10}));
    for (int i = 1; i <= 10; ++i) {
      const bool bad = i == 6 || i == 10 || std::count(k.badCounts.begin(), k.badCounts.end(), i);
      EXPECT_EQ(a.Table[AttrRow::Stat][i] == MissingValue, bad) << i;
      EXPECT_EQ(a.Table[AttrRow::CL][i] == MissingValue, bad) << i;
    }
    EXPECT_DOUBLE_EQ(a.Table[AttrRow::CL][1], k.centre);
    // On the p and np charts no point of the six is out of control against their limits.
    for (int i = 1; binomial && i <= 10; ++i) EXPECT_EQ(GetPointCodes(a.Codes, 0, i), "") << i;
    // The report below the chart ends with the same lines, without the run's name.
    const std::vector<std::string> report = AttrReportLines(a);
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ("Defects: " + report[report.size() - 2], counts);
  }
}

// Many impossible rows: the first ten are named, then how many more.
TEST_F(AttrChartTest, LongRowListsAreCut) {
  FillTable(ws, {{"Defects", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "1"}});
  m.Reset(ws.data.ColumnNames());
  m.SelectType(AttrType::C);
  m.IncludeMeasure(1);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  SetupIndex(ws.Analysis(), ws.attrChart.Run);
  ASSERT_TRUE(NextAttrRun(ws.AttrCharts()));
  EXPECT_EQ(AttrLeftOutLines(ws.attrChart),
            std::vector<std::string>{"Counts Below Zero Left Out of the Limits and Drawn as Gaps: Rows 1, 2, 3, 4, 5, 6, "
                                     "7, 8, 9, 10 and 2 More"});
}

// A count or size column with a text cell holds level codes: the Action warns, naming the
// column, the first text cell and its row, and goes on.
TEST_F(AttrChartTest, TextInACountOrSizeColumnIsNamedAtAction) {
  FillTable(ws, {{"Defects", "3", "2", "n/a", "4"}, {"Size", "50", "50", "50", "fifty"}, {"Lot", "A", "A", "B", "B"}});
  m.Reset(ws.data.ColumnNames());
  m.IncludeMeasure(1);
  m.ChooseSampleSize(0, 2);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  EXPECT_EQ(prompts.Texts("warning"),
            std::vector<std::string>{
                "Column \"Defects\" Holds Text (\"n/a\" in Row 3): Its Values Are Taken as Level Codes 1, 2, "
                "3\u2026 of Its Texts, Not as Numbers.\nColumn \"Size\" Holds Text (\"fifty\" in Row 4): Its "
                "Values Are Taken as Level Codes 1, 2, 3\u2026 of Its Texts, Not as Numbers."});
  // A text grouping column is what the Reference page is for: no warning.
  prompts.log.clear();
  FillTable(ws, {{"Defects", "3", "2", "5", "4"}, {"Lot", "A", "A", "B", "B"}});
  m.Reset(ws.data.ColumnNames());
  m.SelectType(AttrType::C);
  m.SelectPage(1);
  m.IncludeGroup(2);
  m.ChooseRefMeasure(1);
  ASSERT_TRUE(ValidateAttrSetup(ws.AttrCharts(), m, prompts));
  EXPECT_TRUE(prompts.Texts("warning").empty());
}

}  // namespace
}  // namespace dorove
