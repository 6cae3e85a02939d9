/*
 * Tests the computed-variable commands: statistics by groups of independent variables, each
 * written as a new column, and statistics across the columns of each row. A helper builds the
 * by-groups request with clock seeding off so SeedRandom fixes any random values. Results are
 * checked against hand-worked numbers, with Process If excluding cases and scripted prompts
 * answering the minimum-range and subgroup questions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/editing/SampleDataVariables.h"
#include "core/stats/RandomNumbers.h"
#include "support/TableFixture.h"

namespace dorove {
namespace {

using testing::FillTable;
using testing::Texts;
using Strings = std::vector<std::string>;

ComputeOutcome ByGroups(UserPrompts& prompts, Workspace& ws, int option, int dependent, std::vector<int> independents) {
  ByGroupsRequest q;
  q.option = option;
  q.dependent = dependent;
  q.independents = std::move(independents);
  q.seedFromClock = false;
  return ComputeByIndependentVariables(ws.Analysis(), q, prompts);
}

std::vector<double> Numbers(const Workspace& ws, int col) {
  std::vector<double> out;
  // Empty cells become NaN so a test can tell a missing result from zero.
  for (const std::string& t : Texts(ws, col)) out.push_back(t.empty() ? NAN : std::stod(t));
  return out;
}

class ComputeTest : public ::testing::Test {
 protected:
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  Workspace ws;
};

TEST_F(ComputeTest, AbsoluteDeviationsFromTheMedian) {
  FillTable(ws, {{"D", "3", "1", "4", "1", "5"}});
  // Median of 1, 1, 3, 4, 5 is 3; without the midpoint the first case holding 3 stays empty.
  ComputeOutcome o = ByGroups(prompts, ws, 0, 1, {});
  ASSERT_TRUE(o.added);
  EXPECT_EQ(ws.data.ColumnName(2), "D_ADM");
  EXPECT_EQ(Texts(ws, 2), (Strings{"", "2", "1", "2", "2"}));
  EXPECT_EQ(o.log, (Strings{"D_ADM added to Data Editor", "\t* Abs. Dev From Median w/o Midpoint", "\t* D", ""}));
  // Option 1 keeps the midpoint case, so the first row gets its deviation 0.
  ByGroups(prompts, ws, 1, 1, {});
  EXPECT_EQ(Texts(ws, 3), (Strings{"0", "2", "1", "2", "2"}));
}

TEST_F(ComputeTest, RunStatisticsGoIntoEachRunsFirstSelectedRow) {
  FillTable(ws, {{"G", "1", "2", "1", "2", "2"}, {"D", "2", "10", "4", "20", "60"}, {"Keep", "1", "0", "1", "1", "1"}});
  // Process If keeps the cases where Keep equals 1, which excludes row 2 from every computation
  // below.
  BeginProcessIfEdit(ws.filters);
  ProcessIfTakeVariable(ws.filters, 1, 3, "Keep");
  ProcessIfSetRelation(ws.filters, 1, Relation::Equal);
  int changes = 0;
  ApplyProcessIfEdit(ws.filters, 0, "1", "0", changes);
  ComputeOutcome o = ByGroups(prompts, ws, 8, 2, {1});  // Mean
  // Run 1: rows 1, 3 -> 3; run 2 without the excluded row 2: rows 4, 5 -> 40.
  EXPECT_EQ(Texts(ws, 4), (Strings{"3", "", "", "40", ""}));
  EXPECT_EQ(o.log[2], "\t* D by G");
  // Two valid values in each run: rows 1 and 3, then rows 4 and 5.
  ByGroups(prompts, ws, 17, 2, {1});  // Count
  EXPECT_EQ(Texts(ws, 5), (Strings{"2", "", "", "2", ""}));
  // Each value minus its run mean: 2 - 3, 4 - 3, 20 - 40 and 60 - 40.
  ByGroups(prompts, ws, 6, 2, {1});  // Deviations from Mean: the excluded row stays empty
  EXPECT_EQ(Texts(ws, 6), (Strings{"-1", "", "1", "-20", "20"}));
  ByGroups(prompts, ws, 16, 2, {});  // Ranks of 2, 4, 20, 60
  EXPECT_EQ(Texts(ws, 7), (Strings{"1", "", "2", "3", "4"}));
}

TEST_F(ComputeTest, TiedRanksShareTheirAveragePosition) {
  FillTable(ws, {{"D", "5", "3", "5", "1"}});
  ByGroups(prompts, ws, 16, 1, {});
  EXPECT_EQ(Texts(ws, 2), (Strings{"3.5", "2", "3.5", "1"}));  // positions 3 and 4 of 1, 3, 5, 5
}

TEST_F(ComputeTest, BartlettKendallAsksOnceForAMinimumRange) {
  FillTable(ws, {{"G", "1", "1", "1", "2", "2", "2", "3", "3"}, {"D", "5", "5", "5", "1", "2", "4", "7", "7"}});
  // Run 1 (5, 5, 5) and run 3 (7, 7) have zero variance; the range 0.5 answers the one question.
  prompts.QueueMinimumRange(0.5);
  ComputeOutcome o = ByGroups(prompts, ws, 3, 2, {1});
  ASSERT_TRUE(o.added);
  EXPECT_EQ(prompts.Texts("minrange"), (Strings{"Zero Variance in Run 1"}));
  // Two beeps match the two zero-variance runs, though only the first asks for a range.
  EXPECT_EQ(prompts.Count("beep"), 2);
  const std::vector<double> v = Numbers(ws, 3);
  EXPECT_NEAR(v[0], std::log(0.25 / 3), 1e-14);  // ln(R²/m), m = 3
  EXPECT_NEAR(v[3], std::log(7.0 / 3), 1e-14);   // variance of 1, 2, 4 is 7/3
  EXPECT_NEAR(v[6], std::log(0.25 / 2), 1e-14);  // the same range, not asked again
  // Each run's value goes only into its first row, so the other rows stay NaN.
  EXPECT_TRUE(std::isnan(v[1]));

  const int cols = ws.data.MaxCol();
  ByGroups(prompts, ws, 3, 2, {1});  // no answer queued: the question is cancelled
  EXPECT_EQ(ws.data.MaxCol(), cols);
}

TEST_F(ComputeTest, BartlettKendallBoxFormsExactlyKSubgroups) {
  FillTable(ws, {{"D", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4"}});
  // With no grouping variable, the command asks how many subgroups to form; 3 is queued, then a
  // range for the constant data.
  prompts.QueueSubgroupCount(3);
  prompts.QueueMinimumRange(1.0);
  SeedRandom(1);
  ComputeOutcome o = ByGroups(prompts, ws, 4, 1, {});
  ASSERT_TRUE(o.added);
  EXPECT_EQ(prompts.Texts("subgroups"),
            (Strings{"Avg Sample Size per Run = 10.0\nMin Sample Size per Run = 10\nMax Sample Size per Run = 10"}));
  // Subgroups of 10 values with s = round(10/3) = 3: 1-3, 4-6, 7-10; a constant
  // subgroup has variance exactly 0 and takes ln(R²/s).
  const std::vector<double> v = Numbers(ws, 2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], std::log(1.0 / 3), 1e-14);
  for (int i = 3; i < 10; ++i) EXPECT_TRUE(std::isnan(v[i]));
}

TEST_F(ComputeTest, CombinableDistributionsKeepTheGrandTotal) {
  FillTable(ws, {{"G", "1", "1", "1", "2", "2", "3", "3", "3"}, {"D", "1", "2", "6", "10", "14", "3", "3", "9"}});
  SeedRandom(99);
  // Option 7 by G, seeded so the random offsets repeat.
  ByGroups(prompts, ws, 7, 2, {1});
  // Σ (x - meanᵢ + aᵢ) = Σ nᵢ·aᵢ = Σ nᵢ·rᵢ - N·q = T, the total of the values (48).
  double total = 0;
  for (double x : Numbers(ws, 3)) total += x;
  // 1 + 2 + 6 + 10 + 14 + 3 + 3 + 9 is 48; the relative tolerance allows only rounding error.
  EXPECT_NEAR(total, 48.0, 1e-12 * 48);
}

TEST_F(ComputeTest, AcrossRowsUsesEachRowsValidValues) {
  FillTable(ws, {{"X", "2", "", ""}, {"Y", "4", "5", ""}});
  // A single column gets no default name; two columns give Std_Dev1.
  EXPECT_EQ(DefaultAcrossRowsName(ws.computedCounters, 2, 1), "");
  EXPECT_EQ(DefaultAcrossRowsName(ws.computedCounters, 2, 2), "Std_Dev1");
  ComputeOutcome o = ComputeAcrossRows(ws.Analysis(), ws.computedCounters, 2, {1, 2}, "", prompts);
  ASSERT_TRUE(o.added);
  EXPECT_EQ(o.name, "Std_Dev1");
  const std::vector<double> v = Numbers(ws, 3);
  EXPECT_NEAR(v[0], std::sqrt(2.0), 1e-15);  // sd of 2, 4
  // A row with one valid value gets a standard deviation of 0; a row with none stays empty.
  EXPECT_EQ(v[1], 0.0);                      // a single value
  EXPECT_TRUE(std::isnan(v[2]));
  EXPECT_EQ(o.log, (Strings{"Std_Dev1 added to Data Editor", "\t* Standard Deviation of X, Y", ""}));
  // The counter advances only after a column is added, and option 0 keeps its own counter,
  // starting at Mean1.
  EXPECT_EQ(DefaultAcrossRowsName(ws.computedCounters, 2, 2), "Std_Dev2");
  EXPECT_EQ(DefaultAcrossRowsName(ws.computedCounters, 0, 2), "Mean1");
  // Spaces become underscores.
  EXPECT_EQ(NewVariableNameFromField("my name"), "my_name");
}

}  // namespace
}  // namespace dorove
