#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliCapture.h"
#include "cli/CliArgs.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

CliOutcome Cli(const std::vector<std::string>& args) { return RunCaptured(args); }

TEST(AttrChartCommandTest, CalculatorAttributePages) {
  // Exact binomial limits for p = 0.1, n = 200: counts 35 and 8 (tails summed with
  // 40-digit arithmetic), 34.5 / 200 and 7.5 / 200; SE = sqrt(0.09 / 200) = 0.02121.
  auto r = Cli({"limits", "--chart", "p", "--method", "Exact Binomial", "--statistic", "0.1", "--n", "200"});
  EXPECT_EQ(r.status, ExitOk) << r.err;
  EXPECT_NE(r.out.find("       UCL = 0.1725            SE = 0.0212\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       LCL = 0.0375\n"), std::string::npos) << r.out;
  // c = 4: UCL 11.5, no lower limit since P(X = 0) = 0.018 is not below 0.00135.
  r = Cli({"limits", "--json", "--chart", "c", "--method", "Exact Poisson", "--statistic", "4"});
  EXPECT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("{\"status\":0,\"ucl\":11.5,\"cl\":4,\"lcl\":null,\"sigma\":2,\"no_lower\":true", 0), 0u)
      << r.out;
  // np with n = 1: the calculator reports the status.
  r = Cli({"limits", "--chart", "np", "--statistic", "0.5", "--n", "1"});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_NE(r.out.find("Sample size must be larger than 1"), std::string::npos) << r.out;
}


// Ten samples of 200 with 200 defectives in all: p = 0.1 exactly, exact limits 0.1725
// and 0.0375 (binomial tails summed with 40-digit arithmetic: counts 35 and 8).
const char* kData =
    "Defects\tSize\tShift\n"
    "20\t200\t1\n18\t200\t1\n22\t200\t1\n20\t200\t1\n16\t200\t2\n"
    "24\t200\t2\n20\t200\t2\n45\t200\t2\n15\t200\t2\n0\t200\t2\n";

TEST(AttrChartCommandTest, PChartJsonAndText) {
  dorove::testing::TempDir dir;
  const std::string file = dir.Write("p.txt", kData);
  auto r = Cli({"attrchart", "--json", "--measures", "Defects", "--sample-size-var", "Size", file});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("{\"charts\":[{\"name\":\"Defects\",\"first_set\":0,\"last_set\":0,\"points\":[", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("{\"count\":20,\"n\":200,\"stat\":0.1,\"lcl\":0.0375,\"cl\":0.1,"
                       "\"ucl\":0.1725,\"x\":1,\"set\":0,\"sigma\":0.021213203435596427,\"break\":0,"
                       "\"codes\":\"\"}"),
            std::string::npos)
      << r.out;
  // 45 / 200 above the UCL and 0 / 200 below the LCL.
  EXPECT_NE(r.out.find("\"count\":45,\"n\":200,\"stat\":0.225,"), std::string::npos);
  EXPECT_EQ(r.out.find("\"codes\":\"O\"") != std::string::npos, true);
  EXPECT_NE(r.out.find("\"summary\":[\"       UCL = 0.1725         Exact Binomial Limits\""), std::string::npos) << r.out;

  // Text: the title, a row per point with its codes, the summary. Per shift (sets) the
  // centres differ: 80 / 800 and 120 / 1200 are both 0.1, so the limits are equal.
  r = Cli({"attrchart", "--measures", "1", "--sample-size-var", "Size", "--sets", "Shift", "--limits",
           "normal approximation", file});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("p Chart: Defects\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("     8          45         200         0.225     0.0363604           0.1       0.16364  O\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("       LCL = 0.03636        (3) Sigma Limits\n"), std::string::npos) << r.out;
}

TEST(AttrChartCommandTest, FiltersAndFailures) {
  dorove::testing::TempDir dir;
  const std::string file = dir.Write("p.txt", kData);
  // The missing-value rule drops the zero count: nine points.
  auto r = Cli({"attrchart", "--json", "--type", "np", "--measures", "Defects", "--sample-size", "200",
                "--missing", "= 0", file});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  size_t points = 0;
  for (size_t at = r.out.find("\"count\""); at != std::string::npos; at = r.out.find("\"count\"", at + 1)) ++points;
  EXPECT_EQ(points, 9u);
  // The desktop program's messages, and bad command lines.
  r = Cli({"attrchart", "--measures", "Defects", file});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "Sample size not given!\n");
  r = Cli({"attrchart", "--measures", "Defects", "--sample-size", "200", "--center", "known parameter", file});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "Known Parameter Not Valid!\n");
  // Filters that leave no point in any run: a failure, not an empty success.
  for (const char* json : {"--json", "--show-breaks"}) {
    r = Cli({"attrchart", json, "--measures", "Defects", "--sample-size", "200", "--process-if", "Defects > 1000", file});
    EXPECT_EQ(r.status, ExitAnalysisFailed) << json;
    EXPECT_EQ(r.err, "dorove-cli attrchart: no run has points\n") << json;
    EXPECT_EQ(r.out, "") << json;
  }
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"attrchart", "--measures", "Nope", "--sample-size", "5", file},
           {"attrchart", "--measures", "Defects", "--sample-size", "five", file},
           {"attrchart", "--type", "q", "--measures", "Defects", file},
           {"attrchart", "--measures", "Defects", "--measure", "Size", "--groups", "Shift", file}}) {
    r = Cli(bad);
    EXPECT_EQ(r.status, ExitBadCommandLine) << bad[2];
  }
}

// Impossible points: no statistic, named on standard error and in the summary; exit 0
// while a point is left, 1 when none is.
TEST(AttrChartCommandTest, ImpossibleCountsAreLeftOutAndNamed) {
  dorove::testing::TempDir dir;
  const std::string file =
      dir.Write("bad.txt", "Defects\tSize\n20\t200\n250\t200\n18\t200\n-1\t200\n22\t0\n");
  auto r = Cli({"attrchart", "--json", "--measures", "Defects", "--sample-size-var", "Size", file});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.err,
            "Defects: Counts Above the Sample Size or Below Zero Left Out of the Limits and Drawn as Gaps: Rows 2, 4\n"
            "Defects: Sample Sizes of Zero or Below Left Out of the Limits and Drawn as Gaps: Row 5\n");
  EXPECT_NE(r.out.find("{\"count\":250,\"n\":200,\"stat\":null,\"lcl\":null,\"cl\":null,\"ucl\":null"),
            std::string::npos)
      << r.out;
  // p-bar of the two possible points: 38 / 400.
  EXPECT_NE(r.out.find("\"cl\":0.095,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"Sample Sizes of Zero or Below Left Out of the Limits and Drawn as Gaps: Row 5\"]"),
            std::string::npos)
      << r.out;

  const std::string none = dir.Write("none.txt", "Defects\tSize\n300\t200\n-4\t200\n");
  r = Cli({"attrchart", "--measures", "Defects", "--sample-size-var", "Size", none});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_EQ(r.err,
            "Defects: Counts Above the Sample Size or Below Zero Left Out of the Limits and Drawn as Gaps: Rows 1, 2\n"
            "dorove-cli attrchart: no point is left to chart\n");
  EXPECT_EQ(r.out, "");
}

#ifdef DOROVE_CLI_WITH_CHARTING
TEST(AttrChartCommandTest, PictureOfARun) {
  dorove::testing::TempDir dir;
  const std::string file = dir.Write("p.txt", kData);
  const std::string png = dir.File("p.png");
  auto r = Cli({"attrchart", "--measures", "Defects", "--sample-size-var", "Size", "--sets", "Shift", "--zones",
                "--codes", "--limit-info", "--image", png, "--size", "500x320", "--chart", "Defects", file});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // The data file is never the picture, under its own name or through a link.
  const auto before = std::filesystem::file_size(file);
  std::filesystem::create_symlink(file, dir.File("link.png"));
  std::filesystem::create_hard_link(file, dir.File("hard.png"));
  for (const std::string& target : {file, dir.File("link.png"), dir.File("hard.png")}) {
    r = Cli({"attrchart", "--measures", "Defects", "--sample-size", "200", "--image", target, file});
    EXPECT_EQ(r.status, ExitBadCommandLine) << target;
  }
  EXPECT_EQ(std::filesystem::file_size(file), before);
  r = Cli({"attrchart", "--measures", "Defects", "--sample-size", "200", "--image", png, "--chart", "Nope", file});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--size", "10x10"}, {"--zones"}, {"--image", dir.File("p.wmf")},
        {"--image", png, "--codes", "--no-violations"}}) {
    std::vector<std::string> words{"attrchart", "--measures", "Defects", "--sample-size", "200"};
    words.insert(words.end(), extra.begin(), extra.end());
    words.push_back(file);
    r = Cli(words);
    EXPECT_EQ(r.status, ExitBadCommandLine) << extra.front();
  }
}
#endif

}  // namespace
}  // namespace dorove::cli
