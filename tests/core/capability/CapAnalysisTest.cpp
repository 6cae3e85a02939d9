#include "core/capability/CapAnalysis.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/app/Workspace.h"
#include "core/files/LoadText.h"

namespace dorove {
namespace {

std::string Value(const StatsTable& t, const std::string& label) {
  for (const StatsRow& r : t)
    if (r.Label == label) return r.Value;
  return "<absent>";
}

struct Analysis {
  Workspace ws;
  CapSetupModel setup;
  CapAnalysis cap;

  explicit Analysis(const std::string& file) {
    testing::LoadText(ws.data, file);
    setup.Reset(ws.data.ColumnNames());
  }
  void Open() {
    ASSERT_TRUE(CapabilityAction(ws.Capability(), setup, cap));
    BuildSelectionList(ws.Capability(), cap);
  }
};

// The 25 normal values of the statistics table test, in this data order.
const char* kNormal25File =
    "X\nUSL:\t56\nTarget:\t50.5\nLSL:\t46\n"
    "53.95\n50.83\n51.46\n49.32\n49.49\n52.86\n48.0\n49.17\n48.86\n53.71\n48.21\n48.79\n"
    "50.17\n47.52\n47.33\n47.09\n48.98\n53.67\n54.51\n51.46\n49.88\n45.21\n52.97\n48.19\n"
    "51.18\n";

TEST(CapAnalysis, PotentialSigmaUsesDataOrder) {
  Analysis a(kNormal25File);
  a.Open();
  ASSERT_EQ(a.cap.SelectionList, std::vector<std::string>{"X"});
  a.ws.dist.DistKind = DistNormal;
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  // Median moving range of the values in file order, 2.395, over 0.954 (computed
  // independently); moving ranges of the sorted values would give about a tenth of it.
  EXPECT_NEAR(a.cap.SigmaPot, 2.395 / 0.954, 1e-9);
  EXPECT_EQ(Value(a.cap.Table, "Std Dev(pot)"), "2.5105");
  EXPECT_EQ(Value(a.cap.Table, "Cp(potential)"), "0.664");
  EXPECT_EQ(Value(a.cap.Table, "USL"), "56");
  EXPECT_EQ(a.cap.AnalysisTitle, "X");
}

TEST(CapAnalysis, TwoStreamsPoolTheirVariances) {
  // Stream 1: 10.2 9.8 10.5 10.1 9.6 10.4 10.0; stream 2: 11.1 11.6 10.9 11.3 11.8,
  // interleaved in the file.
  Analysis a(
      "X\tS\n10.2\t1\n11.1\t2\n9.8\t1\n11.6\t2\n10.5\t1\n10.9\t2\n10.1\t1\n11.3\t2\n9.6\t1\n"
      "11.8\t2\n10.4\t1\n10.0\t1\n");
  a.setup.IncludeMeasure(1);
  a.setup.IncludeGroup(2);
  a.setup.SetGroupsIndex(1);
  a.Open();
  ASSERT_EQ(a.cap.SelectionList, (std::vector<std::string>{"(All)", "1", "2"}));
  SetCapabilityMode(a.ws.dist, a.cap, false);
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  // sqrt((6 s1^2 + 4 s2^2)/10) = 0.337723; Var(Stream) = s^2 - that^2 = 0.406776;
  // potential sigma: MR estimates of each stream in its own case order weighted 6 and 4
  // = 0.492662 (independent computation).
  EXPECT_NEAR(a.cap.SigmaStream, 0.337723, 1e-6);
  EXPECT_NEAR(a.cap.SigmaPot, 0.492662, 1e-6);
  EXPECT_EQ(Value(a.cap.Table, "Std Dev(pot)"), "0.4927");
  EXPECT_EQ(Value(a.cap.Table, "Var(Total)"), "<absent>");  // no limits: no section

  // A single stream chosen: no stream sigma.
  a.cap.Selection = 1;
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  EXPECT_EQ(a.cap.SigmaStream, MissingValue);
  EXPECT_EQ(a.cap.AnalysisTitle, "1");  // one group column: the run title alone
  EXPECT_EQ(Value(a.cap.Table, "n"), "7");
}

TEST(CapAnalysis, SubgroupsInRowsUseMedianCaseDeviation) {
  std::string file = "A\tB\tC\tD\tE\n";
  const double rows[20][5] = {
      {9.7, 10.5, 9.8, 9.7, 9.1},   {9.8, 11.1, 10.4, 11.0, 10.2}, {10.4, 10.2, 8.3, 10.9, 10.5},
      {10.5, 8.3, 8.3, 9.1, 9.5},   {10.3, 10.0, 10.5, 9.4, 10.3}, {10.4, 9.3, 11.7, 10.6, 11.2},
      {9.4, 9.3, 9.7, 9.9, 10.6},   {10.2, 9.6, 9.0, 9.5, 11.2},   {9.2, 10.2, 10.4, 8.5, 10.0},
      {11.3, 8.0, 9.7, 9.9, 9.2},   {10.5, 9.9, 8.5, 10.8, 10.7},  {10.9, 11.4, 10.4, 10.1, 8.7},
      {10.6, 9.4, 9.5, 8.7, 9.0},   {9.5, 11.3, 8.0, 8.5, 10.2},   {11.4, 10.6, 8.1, 7.5, 10.4},
      {9.3, 8.9, 11.0, 11.1, 10.2}, {10.2, 10.4, 11.6, 10.6, 10.5}, {10.5, 8.4, 11.3, 11.0, 10.5},
      {8.0, 9.4, 10.8, 8.2, 9.8},   {11.0, 8.7, 11.6, 10.6, 9.8}};
  for (const auto& r : rows) {
    for (int c = 0; c < 5; ++c) file += (c ? "\t" : "") + std::to_string(r[c]);
    file += "\n";
  }
  Analysis a(file);
  for (int c = 1; c <= 5; ++c) a.setup.IncludeMeasure(c);
  a.setup.SetLayoutIndex(1);
  a.Open();
  EXPECT_EQ(a.cap.Run.ColRefRun, 5);
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  // Median of the 20 case SDs 0.935303 times sqrt(4/3.356694) (chi-square median, 4 df).
  EXPECT_NEAR(a.cap.SigmaPot, 1.021002, 1e-5);
  EXPECT_EQ(Value(a.cap.Table, "n"), "100");
}

TEST(CapAnalysis, RepeatedMeasuresLoadCaseMeans) {
  Analysis a("A\tB\tL\n1\t3\t1\n2\t6\t1\n5\t7\t2\n4\t\t2\n");
  a.setup.IncludeMeasure(1);
  a.setup.IncludeMeasure(2);
  a.setup.IncludeGroup(3);
  a.setup.SetLayoutIndex(3);
  a.Open();
  EXPECT_EQ(a.cap.Run.ColRefRun, 9);
  ASSERT_EQ(a.cap.SelectionList.size(), 3u);
  // Level 2: case means 6 and 4 (the blank B is skipped).
  a.cap.Selection = 2;
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  EXPECT_EQ(Value(a.cap.Table, "n"), "2");
  EXPECT_EQ(Value(a.cap.Table, "Mean"), "5.0000");
  EXPECT_EQ(a.cap.AnalysisTitle, "L (2)");
  a.cap.Selection = 0;
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  EXPECT_EQ(Value(a.cap.Table, "Mean"), "4.0000");  // means 2, 4, 6, 4
}

TEST(CapAnalysis, SampleVariableSubgroups) {
  // Subgroups by the sample column: {10, 12}, {11, 15}, {9, 10}: SDs 1.414, 2.828, 0.707,
  // median 1.414 with n 2: sigma = 1.414 sqrt(1/0.454936) (chi-square median, 1 df).
  Analysis a("X\tSub\n10\t1\n11\t2\n12\t1\n9\t3\n15\t2\n10\t3\n");
  a.setup.IncludeMeasure(1);
  a.setup.ChooseSampleVariable(2);
  a.Open();
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  EXPECT_EQ(SigmaPotCode(a.cap.Settings), 10001);
  EXPECT_NEAR(a.cap.SigmaPot, std::sqrt(2.0) / std::sqrt(0.45493642311957), 1e-6);
}

TEST(CapAnalysis, LevelLayoutsKeepTheGroupValues) {
  // Group values 10 and 20 are the runs of "Subgroups in Rows" by one group column; run
  // numbering must not turn them into 1..2 (no case has the level 1 or 2).
  Analysis a("A\tB\tG\n1\t2\t10\n3\t5\t10\n7\t8\t20\n9\t12\t20\n");
  a.setup.IncludeMeasure(1);
  a.setup.IncludeMeasure(2);
  a.setup.IncludeGroup(3);
  a.setup.SetLayoutIndex(1);
  a.Open();
  EXPECT_EQ(a.cap.Run.ColRefRun, 6);
  ASSERT_EQ(a.cap.SelectionList, (std::vector<std::string>{"(All)", "10", "20"}));
  a.cap.Selection = 2;
  ASSERT_TRUE(BuildStatsTable(a.ws.Capability(), a.cap));
  EXPECT_EQ(Value(a.cap.Table, "Mean"), "9.0000");  // 7, 8, 9, 12
  // Two cases of two values: SDs 0.7071 and 2.1213, median 1.4142 with n 2 (closed form).
  EXPECT_NEAR(a.cap.SigmaPot, std::sqrt(2.0) / std::sqrt(0.45493642311957), 1e-6);
}

}  // namespace
}  // namespace dorove
