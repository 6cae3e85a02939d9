// What dorove-cli refuses instead of computing on: transforms that fail part-way,
// specification limits out of order, numeric options outside the window's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliCapture.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

using V = std::vector<std::string>;

// LN fails on -1: the analysis asked for (of the logarithms) did not run, in every
// command alike; nothing mixing ln 10, ln 100, ln 1000 with -1 and 5 is printed.
TEST(RefusedInput, ATransformFailingPartWayIsAFailure) {
  testing::TempDir dir;
  const std::string path = dir.Write("t.kivs", "X\n10\n100\n1000\n-1\n5\n");
  const std::vector<V> commands = {
      {"stats", "--var", "X"},
      {"stats", "--var", "X", "--json"},
      {"varchart", "--vars", "X"},
      {"capability", "--measures", "X", "--dist", "normal"},
  };
  for (V args : commands) {
    args.insert(args.end(), {"--transform", "LOG", path});
    const CliOutcome r = RunCaptured(args);
    EXPECT_EQ(r.status, ExitAnalysisFailed) << args[0];
    EXPECT_NE(r.err.find("Transform Error - Turning Off Transform!\nTransform: LN(X)\nError: X <= 0"),
              std::string::npos)
        << args[0] << ": " << r.err;
    EXPECT_EQ(r.out, "") << args[0];
  }
  // Where every value is in the domain the transform runs as before: ln 10 .. ln 1000.
  const CliOutcome ok = RunCaptured({"stats", "--var", "X", "--json", "--transform", "LOG", "--process-if", "X > 0", path});
  ASSERT_EQ(ok.status, ExitOk) << ok.err;
  EXPECT_NE(ok.out.find("\"n\":4,"), std::string::npos) << ok.out;
}

TEST(RefusedInput, SpecificationLimitsOutOfOrderLeaveTheirFiguresEmpty) {
  testing::TempDir dir;
  // USL below LSL: "% Out Spec" would read 200 and Cp -1.414.
  const std::string swapped = dir.Write("s.kivs", "X\nUSL:\t7\nTarget:\t10\nLSL:\t13\n9\n10\n11\n10\n10\n");
  CliOutcome r = RunCaptured({"capability", "--measures", "X", "--dist", "normal", "--json", swapped});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.err, "Specification limits out of order\n");
  for (const char* label : {"n Out Spec", "% Out Spec", "Est %Out Spec", "Cpm", "Cpk", "Cp", "% Off-Target"})
    EXPECT_NE(r.out.find("[\"" + std::string(label) + "\",\"\"]"), std::string::npos) << label << "\n" << r.out;
  // The figures of one limit each stay: all five values lie below 13 and above 7.
  EXPECT_NE(r.out.find("[\"n Below Spec\",\"5\"],[\"n Above Spec\",\"5\"]"), std::string::npos) << r.out;
  r = RunCaptured({"capability", "--measures", "X", "--performance", "--json", swapped});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  for (const char* label : {"Ppk", "Ppm", "Pp"})
    EXPECT_NE(r.out.find("[\"" + std::string(label) + "\",\"\"]"), std::string::npos) << label << "\n" << r.out;

  // A target outside limits in order changes nothing: Cpm and % Off-Target as computed.
  // Mean 10, s = sqrt(0.5), target 14, n 5: tau^2 = 0.5 + 16 * 5/4 = 20.5,
  // Cpm = 6 / (6 sqrt 20.5) = 0.221; off target 4 * 100 / 6 = 66.67 %.
  const std::string target = dir.Write("t.kivs", "X\nUSL:\t13\nTarget:\t14\nLSL:\t7\n9\n10\n11\n10\n10\n");
  r = RunCaptured({"capability", "--measures", "X", "--dist", "normal", "--json", target});
  ASSERT_EQ(r.status, ExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("[\"Cpm\",\"0.221\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[\"Cp\",\"1.414\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[\"% Off-Target\",\"66.67\"]"), std::string::npos) << r.out;
}

// A number the window would not let a user type is a bad command line (exit 2, one
// line saying why) in every command alike, never a silent default.
TEST(RefusedInput, NumbersOutsideTheWindowsRangesAreBadCommandLines) {
  testing::TempDir dir;
  const std::string path = dir.Write("n.kivs", "X\n1\n3\n2\n4\n6\n5\n");
  struct Case {
    V args;
    std::string reason;
  };
  std::vector<Case> cases;
  for (const char* v : {"abc", "", "nan", "2,5", "-1", "0", "1e400", "inf"}) {
    cases.push_back({{"varchart", "--vars", "X", "--std-err", v, path}, "--std-err must be a positive number"});
    cases.push_back({{"attrchart", "--type", "c", "--measures", "X", "--std-err", v, path},
                     "--std-err must be a positive number"});
    cases.push_back({{"limits", "--chart", "R", "--statistic", "2", "--n", "5", "--std-err", v},
                     "--std-err must be a positive number"});
  }
  for (const char* v : {"-1", "0", "1", "31", "74", "2.5", "x"})
    cases.push_back({{"varchart", "--vars", "X", "--disp-limits", "Average MR", "--mr-count", v, path},
                     "--mr-count must be a whole number 2..30"});
  cases.push_back({{"varchart", "--vars", "X", "--sigma", "-2", path}, "--sigma must be a number not below 0"});
  cases.push_back({{"varchart", "--vars", "X", "--mu", "1x", path}, "--mu must be a number"});
  cases.push_back({{"attrchart", "--type", "p", "--measures", "X", "--sample-size", "-10", path},
                   "--sample-size must be a number not below 0"});
  cases.push_back({{"limits", "--chart", "R", "--statistic", "-2", "--n", "5"}, "--statistic must be a number not below 0"});
  cases.push_back({{"limits", "--chart", "R", "--statistic", "2", "--n", "5", "--decimals", "12"},
                   "--decimals must be a whole number 0..9"});
  // Checked as read, before any conversion to a whole number: 1e10 is out of range, not
  // an int overflow.
  for (const char* v : {"1e10", "-1e300", "0", "10", "2.5", "x"})
    cases.push_back({{"capability", "--measures", "X", "--decimals", v, path}, "--decimals must be a whole number 1..9"});
  cases.push_back({{"varchart", "--vars", "X", "--sample-size", "1e10", path},
                   "--sample-size must be a whole number 2..999"});
  cases.push_back({{"varchart", "--vars", "X", "--image", "v.png", "--sizing", "1e10", path},
                   "--sizing must be a whole number 10..90"});
  for (const Case& c : cases) {
    const CliOutcome r = RunCaptured(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(r.status, ExitBadCommandLine) << line;
    EXPECT_EQ(r.err.rfind("dorove-cli " + c.args[0] + ": " + c.reason + ": ", 0), 0u) << line << "\n" << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "") << line;
  }
  // The ends of the ranges are taken.
  for (const V& args : std::vector<V>{{"varchart", "--vars", "X", "--disp-limits", "Average MR", "--mr-count", "30", path},
                                      {"varchart", "--vars", "X", "--std-err", "0.5", path}}) {
    const CliOutcome r = RunCaptured(args);
    EXPECT_EQ(r.status, ExitOk) << r.err;
  }
}

TEST(RefusedInput, StatsGroupsWithNoValuesLeftAreAFailure) {
  testing::TempDir dir;
  const std::string path = dir.Write("g.kivs", "G\tX\n1\t5\n2\t6\n");
  const CliOutcome r = RunCaptured({"stats", "--var", "X", "--group", "G", "--process-if", "X > 100", path});
  EXPECT_EQ(r.status, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "dorove-cli stats: no group has values\n");
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace dorove::cli
