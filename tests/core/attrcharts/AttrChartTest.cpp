#include <gtest/gtest.h>

#include "core/app/Workspace.h"
#include "core/attrcharts/AttrChart.h"
#include "core/common/UserPrompts.h"
#include "core/data/AnalysisData.h"
#include "core/data/TableFixture.h"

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
  ASSERT_TRUE(ValidateAttrSetup(ws, m));
  EXPECT_EQ(ws.attrChart.Run.Afirst, 1);
  EXPECT_EQ(ws.attrChart.Run.Alast, 4);
  BuildAttrRunList(ws);
  EXPECT_EQ(ws.attrChart.RunNames, std::vector<std::string>{"Defects"});
  EXPECT_EQ(ws.attrChart.RunNumbers, std::vector<std::string>{"1"});

  CollectAttrRun(ws, 1);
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
  ws.filters.Missing.Sign1 = 4;  // <
  ws.filters.Missing.X1 = 0;
  ASSERT_TRUE(ValidateAttrSetup(ws, m));
  const auto& a = ws.attrChart;
  EXPECT_EQ(a.Run.ColRefRun, 20);
  EXPECT_EQ(a.Settings.SetColumn, 3);
  BuildAttrRunList(ws);
  EXPECT_EQ(a.RunNames, (std::vector<std::string>{"A", "B"}));

  SetupIndex(ws, ws.attrChart.Run);
  ASSERT_TRUE(NextAttrRun(ws));
  EXPECT_EQ(a.Run.CurrentName, "A");
  // Run A: cases 1, 2, 6 labelled by row; sets 1, 3 (2.6 rounds to 3), 3.
  EXPECT_EQ(Row(ws, AttrRow::Label), (std::vector<double>{1, 2, 6}));
  EXPECT_EQ(Row(ws, AttrRow::Set), (std::vector<double>{1, 3, 3}));
  EXPECT_EQ(a.Settings.FirstSet, 1);
  EXPECT_EQ(a.Settings.LastSet, 3);
  // Each set's centre from its own counts: 3; (4 + 5) / 2.
  EXPECT_EQ(Row(ws, AttrRow::CL), (std::vector<double>{3, 4.5, 4.5}));
  ASSERT_TRUE(NextAttrRun(ws));
  EXPECT_EQ(a.Run.CurrentName, "B");
  EXPECT_EQ(Row(ws, AttrRow::Count), (std::vector<double>{7, 9}));
  EXPECT_FALSE(NextAttrRun(ws));
}

TEST_F(AttrChartTest, NoCodesWithoutLimitsAndLabelsSurviveRecollecting) {
  // Nine rising counts would mark a trend against any centre line.
  FillTable(ws, {{"Defects", "1", "2", "3", "4", "5", "6", "7", "8", "30"}, {"Lot", "1", "1", "1", "1", "1", "2", "2", "2", ""}});
  m.Reset(ws.data.ColumnNames());
  m.IncludeMeasure(1);
  m.SelectType(AttrType::C);
  m.SelectCalc(AttrCalc::None);
  ASSERT_TRUE(ValidateAttrSetup(ws, m));
  BuildAttrRunList(ws);
  ASSERT_TRUE(NextAttrRun(ws));
  auto& a = ws.attrChart;
  for (int i = 1; i <= a.N; ++i) EXPECT_EQ(GetPointCodes(a.Codes, 0, i), "") << i;
  // The same points against a centre line alone are marked.
  m.SelectCalc(AttrCalc::CenterlineOnly);
  ASSERT_TRUE(ValidateAttrSetup(ws, m));
  SetupIndex(ws, a.Run);
  ASSERT_TRUE(NextAttrRun(ws));
  EXPECT_NE(GetPointCodes(a.Codes, 0, 8), "");

  m.SelectCalc(AttrCalc::Exact);
  m.ChooseSets(0, 2);
  ASSERT_TRUE(ValidateAttrSetup(ws, m));
  SetupIndex(ws, a.Run);
  ASSERT_TRUE(NextAttrRun(ws));
  // A blank set cell is a set of its own, numbered by the missing-value marker.
  EXPECT_EQ(a.Table[AttrRow::Set][9], -2147483647.0);
  a.PointLabels[1] = "first";
  a.PointLabels[9] = "last";
  EXPECT_TRUE(AnyAttrPointLabel(a));
  RecollectAttrRun(ws, a.Run.v);  // Enter in the run list
  EXPECT_EQ(a.PointLabels[1], "first");
  EXPECT_EQ(a.PointLabels[9], "last");
  ClearAttrPointLabels(a);
  EXPECT_FALSE(AnyAttrPointLabel(a));
  a.PointLabels[9] = "again";
  CollectAttrRun(ws, a.Run.v);  // a fresh collection starts without labels
  EXPECT_FALSE(AnyAttrPointLabel(a));
}

}  // namespace
}  // namespace dorove
