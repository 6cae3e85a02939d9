#include <gtest/gtest.h>

#include "cli/CliFilters.h"
#include "core/data/FilterTexts.h"
#include "core/data/TableFixture.h"

namespace dorove::cli {
namespace {

class CliFiltersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dorove::testing::FillTable(ws, {{"Lot", "1", "2", "3"}, {"Machine Type", "A", "B", "A"}, {"Width", "4", "5", "6"}});
    AddFilterOptions(spec);
  }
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
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot in [1,3,5] or Machine Type <> 2");
  EXPECT_EQ(TransformPanelText(ws.filters), "Transform: 2X -3");
  EXPECT_EQ(ws.filters.Transform.A, 2.0L);
  EXPECT_EQ(ws.filters.Transform.B, -3.0L);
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
    SCOPED_TRACE(words[0] + " " + words[1]);
    EXPECT_FALSE(Apply(words));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace dorove::cli
