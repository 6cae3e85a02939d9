/*
 * Exercises the stats command end to end. Each test writes a small tab-separated file into a
 * temporary directory, runs the command through RunCaptured, and checks the exit status and
 * fragments of the captured output or error text. The cases cover grouping by a rounded number or
 * by text, JSON and plain-text output, cells that cannot become a finite number, and a table of
 * command-line and file errors with their exit statuses.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliCapture.h"
#include "cli/CliArgs.h"
#include "support/TempDir.h"

namespace dorove::cli {

namespace {
using Outcome = CliOutcome;
}  // namespace

TEST(StatsCommand, GroupsByRoundedLevelAndWritesJson) {
  testing::TempDir dir;
  // Group values round half to even: 0.6 and 1.4 -> 1; 1.5, 2.5 and 2.4 -> 2.
  const std::string path = dir.Write("g.kivs",
                                     "Lot\tX\n"
                                     "0.6\t1\n"
                                     "1.4\t3\n"
                                     "1.5\t10\n"
                                     "2.5\t20\n"
                                     "2.4\t60\n"
                                     "\t5\n");
  // Options may follow the data path, and --group 1 picks Lot by its 1-based column number; the
  // last case has a blank Lot, so it falls into neither level.
  const Outcome o = RunCaptured({"stats", "--json", path, "--var", "X", "--group", "1"});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  // Level 1: values 1, 3 (mean 2); level 2: 10, 20, 60 (mean 30, median 20);
  // n < 8 leaves the skewness p-value at 999 and the kurtosis band "999.000".
  EXPECT_NE(o.out.find("{\"runs\":[{\"name\":\"1\",\"n\":2,\"mean\":2,\"median\":2,"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("{\"name\":\"2\",\"n\":3,\"mean\":30,\"median\":20,"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\"skewness_p\":999,\"kurtosis_band\":\"999.000\""), std::string::npos);
  // No statistic of groups this small may reach the JSON as NaN.
  EXPECT_EQ(o.out.find("NaN"), std::string::npos);

  // Without --group there is one run of every X value, so the blank-Lot case holding 5 counts
  // here; --var 2 names X by its column number.
  const Outcome text = RunCaptured({"stats", "--var", "2", path});
  ASSERT_EQ(text.status, ExitOk);
  // All six values: 1, 3, 10, 20, 60, 5 -> mean 99/6 = 16.5, median (5 + 10)/2.
  EXPECT_NE(text.out.find("X\n  n                     6\n  Mean                  16.5\n"
                          "  Median                7.5\n"),
            std::string::npos)
      << text.out;
}

TEST(StatsCommand, UnreadableCellsNeverReachTheStatistics) {
  testing::TempDir dir;
  // 1e999 is beyond the double range: the reader makes it missing, never infinite.
  const std::string path = dir.Write("x.kivs", "X\n1\n2\n1e999\n4\n-1e-999\n");
  // 1e999 drops out while -1e-999 underflows to zero and stays, so four values remain: (1 + 2 + 4
  // + 0) / 4 = 1.75.
  const Outcome o = RunCaptured({"stats", "--var", "X", "--json", path});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  EXPECT_NE(o.out.find("\"n\":4,\"mean\":1.75,"), std::string::npos) << o.out;  // 1,2,4,0
  EXPECT_EQ(o.out.find("inf"), std::string::npos);
  EXPECT_EQ(o.out.find("nan"), std::string::npos);
}

TEST(StatsCommand, CommandLineAndFileErrors) {
  testing::TempDir dir;
  const std::string path = dir.Write("x.kivs", "X\tName\n1\ta\n2\tb\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Each case gives the arguments, the exit status and a fragment the error text must hold. --var
  // 3 fails because the file has only two columns. A missing file passes the command-line checks
  // and fails as an analysis.
  const Case cases[] = {
      {{"stats", path}, ExitBadCommandLine, "--var is required"},
      {{"stats", "--var", "Y", path}, ExitBadCommandLine, "unknown variable Y"},
      {{"stats", "--var", "3", path}, ExitBadCommandLine, "unknown variable 3"},
      {{"stats", "--var", "X", "--group", "Z", path}, ExitBadCommandLine, "unknown variable Z"},
      {{"stats", "--var", "Name", path}, ExitBadCommandLine, "holds text"},
      {{"stats", "--var", "X", "--bogus", path}, ExitBadCommandLine, "unknown option --bogus"},
      {{"stats", "--var", "X"}, ExitBadCommandLine, "one data file"},
      {{"stats", "--var", "X", dir.File("missing.kivs")}, ExitAnalysisFailed, "File Error"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunCaptured(c.args);
    EXPECT_EQ(o.status, c.status) << c.err;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
  }
  // A text grouping variable names its runs by their text levels, in order of appearance.
  const Outcome o = RunCaptured({"stats", "--var", "X", "--group", "Name", "--json", path});
  ASSERT_EQ(o.status, ExitOk);
  EXPECT_NE(o.out.find("\"name\":\"a\",\"n\":1"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"name\":\"b\",\"n\":1"), std::string::npos) << o.out;
}

}  // namespace dorove::cli
