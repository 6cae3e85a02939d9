/*
 * Checks that the case filter options of dorove-cli (missing values, Process If, transform) build
 * the same filters and panel texts as the desktop dialogs, and that bad values are refused. The
 * fixture parses words with the filter option spec into arguments and then applies them to a
 * workspace. A last test runs the stats command to show how groups and filters decide which runs
 * are reported.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "CliCapture.h"
#include "cli/CliFilters.h"
#include "core/filters/FilterTexts.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

// Holds one workspace with three variables, Lot, Machine Type and Width, each with three values.
// The workspace lives for the whole test, so later Apply calls build on it.
class CliFiltersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dorove::testing::FillTable(ws, {{"Lot", "1", "2", "3"}, {"Machine Type", "A", "B", "A"}, {"Width", "4", "5", "6"}});
    // Options that take a value go into withValue and the others into flags, so ParseArgs knows
    // which words consume the next word.
    for (const CliOption& o : CaseFilterOptions()) (o.value ? spec.withValue : spec.flags).insert(o.name);
  }
  // Returns false with the message in error, whether parsing or applying failed.
  bool Apply(const std::vector<std::string>& words) {
    error.clear();
    auto args = ParseArgs(words, spec, error);
    if (!args) return false;
    return ApplyFilterOptions(*args, ws, error);
  }
  Workspace ws;
  OptionSpec spec;
  std::string error;
};

TEST_F(CliFiltersTest, OptionsBuildTheFiltersAsTheDialogsDo) {
  ASSERT_TRUE(Apply({"--missing", "= 0", "--missing", ">100", "--process-if", "Lot in 1,3,5", "--process-if",
                     "Machine Type <> 2", "--or", "--transform", "linear", "--a", "2", "--b", "-3"}))
      << error;
  EXPECT_EQ(MissingPanelText(ws.filters), "Missing: X = 0, X > 100");
  // The list after "in" is shown in brackets, and --or joins the two conditions.
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot in [1,3,5] or Machine Type <> 2");
  EXPECT_EQ(TransformPanelText(ws.filters), "Transform: 2X -3");
  EXPECT_EQ(ws.filters.Transform.A, 2.0L);
  EXPECT_EQ(ws.filters.Transform.B, -3.0L);
  // A second Apply replaces the Process If and the transform, and a bare 3 names the third
  // variable, Width.
  ASSERT_TRUE(Apply({"--process-if", "3 Not in 4", "--transform", "LOG"}));
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Width Not in [4]");
  EXPECT_EQ(TransformPanelText(ws.filters), "Transform: LN(X)");
}

TEST_F(CliFiltersTest, BadValuesAreCommandLineErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--missing", "<> 3"},          {"--missing", "= x"},
      {"--process-if", "Height = 1"}, {"--process-if", "Lot = abc"},
      {"--process-if", "Lot 3"},      {"--transform", "SQRT"},
      {"--transform", "LOG", "--a", "1,0"},
      {"--missing", "=1", "--missing", "=2", "--missing", "=3"},
      {"--blank-commas", "maybe"},    {"--seed", "-1"},
  };
  for (const auto& words : bad) {
    // Every bad list has at least two words, so words[1] is always present.
    SCOPED_TRACE(words[0] + " " + words[1]);
    EXPECT_FALSE(Apply(words));
    EXPECT_FALSE(error.empty());
  }
}


TEST(StatsThroughFilters, GroupsAndFiltersDecideTheRuns) {
  testing::TempDir dir;
  const std::string path = dir.Write("f.kivs",
                                     "G\tX\n"
                                     "10\t1\n10\t3\n20\t100\n30\t4\n30\t8\n30\t0\n");
  // Missing "= 0" drops the 0; Process If "G <> 20" drops level 20; the levels are the
  // grouping values 10 and 30 themselves.
  CliOutcome c = RunCaptured({"stats", path, "--var", "X", "--group", "G", "--json", "--missing", "= 0", "--process-if",
                    "G <> 20"});
  ASSERT_EQ(c.status, ExitOk) << c.err;
  // Group 10 keeps 1 and 3, mean 2. Group 30 keeps 4 and 8 after "= 0" drops the 0, mean 6.
  EXPECT_NE(c.out.find("{\"runs\":[{\"name\":\"10\",\"n\":2,\"mean\":2,"), std::string::npos) << c.out;
  EXPECT_NE(c.out.find("{\"name\":\"30\",\"n\":2,\"mean\":6,"), std::string::npos) << c.out;
  EXPECT_EQ(c.out.find("\"name\":\"20\""), std::string::npos);

  // LOG fails on 0: the transform turns off with its message, and the transformed
  // analysis that was asked for did not run.
  c = RunCaptured({"stats", path, "--var", "X", "--json", "--transform", "LOG"});
  EXPECT_EQ(c.status, ExitAnalysisFailed);
  EXPECT_NE(c.err.find("Transform Error - Turning Off Transform!"), std::string::npos);
  EXPECT_EQ(c.out, "");

  // An unknown variable in a condition is a command-line error, not an analysis failure.
  c = RunCaptured({"stats", path, "--var", "X", "--process-if", "Lot = 1"});
  EXPECT_EQ(c.status, ExitBadCommandLine);
  EXPECT_NE(c.err.find("unknown variable: Lot"), std::string::npos);
}

}  // namespace
}  // namespace dorove::cli
