#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliCapture.h"
#include "cli/CliArgs.h"

namespace dorove::cli {
namespace {

CliOutcome Limits(const std::vector<std::string>& words) {
  std::vector<std::string> args{"limits"};
  args.insert(args.end(), words.begin(), words.end());
  return RunCaptured(args);
}

TEST(LimitsCommandTest, TextAndJson) {
  // sigma = 2.32593 / d2(5) = 1; limits 10 -+ 3 / sqrt(5) = 11.341640786..., 8.658359213...
  auto r = Limits({"--chart", "x-bar", "--statistic-used", "average range", "--center", "10", "--statistic",
                   "2.32593", "--n", "5", "--std-err", "3"});
  EXPECT_EQ(r.status, ExitOk) << r.err;
  EXPECT_NE(r.out.find("       UCL = 11.3416        sigma = 1.0000\n"), std::string::npos) << r.out;

  r = Limits({"--json", "--chart", "R", "--statistic", "2.32593", "--n", "5", "--decimals", "2"});
  EXPECT_EQ(r.status, ExitOk) << r.err;
  // UCL = 2.32593 + 3 * 0.8641 (table d3(5)) = 4.91823; no lower limit.
  EXPECT_EQ(r.out.rfind("{\"status\":0,\"ucl\":4.9182", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"lcl\":null"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"no_lower\":true,\"no_upper\":false"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       LCL = none\\n\"}"), std::string::npos) << r.out;
}

TEST(LimitsCommandTest, FailuresAndBadCommandLines) {
  // A sample size of one is reported in the text and makes the command fail.
  auto r = Limits({"--chart", "s²", "--statistic", "1", "--n", "1"});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_NE(r.out.find("Sample size must be larger than 1"), std::string::npos) << r.out;
  // The entry checks: nothing on standard output, the message on standard error.
  r = Limits({"--chart", "X", "--statistic", "1"});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "n must be greater then 0!\n");
  // Known Std Dev on the X page needs no n.
  r = Limits({"--chart", "X", "--statistic-used", "Known Std Dev", "--statistic", "1"});
  EXPECT_EQ(r.status, ExitOk) << r.err;

  const std::vector<std::vector<std::string>> bad = {
      {"--chart", "Q"}, {"--statistic-used", "Average MR"}, {"--n", "five"}, {"--statistic", "-2"},
      {"--decimals", "12"}, {"--bogus"}, {"data.txt"}};
  for (const auto& words : bad) {
    r = Limits(words);
    EXPECT_EQ(r.status, ExitBadCommandLine) << words[0];
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace dorove::cli
