/*
 * Runs the capability command in process on a small tab-separated file and checks its text and
 * JSON reports, its refusals and, when charting is built in, its picture. The file's first row
 * names the variables, the USL: and LSL: rows give the limits for X, and the five data rows hold X
 * and the grouping variable S. Each test writes its own copy into a temporary folder and reads the
 * captured exit status, standard output and standard error.
 */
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
using Outcome = CliOutcome;

const char* kFile = "X\tS\nUSL:\t13\nLSL:\t7\n9\t1\n10\t1\n11\t2\n10\t2\n10\t1\n";
}  // namespace

TEST(CapabilityCommand, TableJsonAndCalculator) {
  testing::TempDir dir;
  const std::string path = dir.Write("c.kivs", kFile);
  // 9, 10, 11, 10, 10 with LSL 7 and USL 13: Cp = Cpk = 6/(6 sqrt(0.5)) = 1.414; the
  // normal F at the mean is one half.
  Outcome o = RunCaptured({"capability", path, "--measures", "X", "--dist", "normal",
                           "--calc", "Proportion Below=10", "--display", "percent", "--json"});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  EXPECT_NE(o.out.find("[\"Cpk\",\"1.414\"],[\"Cp\",\"1.414\"]"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"dist\":{\"kind\":\"Normal\",\"type\":\"\",\"params\":{}"),
            std::string::npos);
  // The observed share is 20% because only the 9, one of the five values, lies below 10.
  EXPECT_NE(o.out.find("\"want\":\"Proportion Below\",\"value\":\"10\",\"result\":\"50.0000%\","
                       "\"observed\":\"20.0000%\""),
            std::string::npos);

  // Groups as streams: "(All)" first, then each stream; --run picks one.
  o = RunCaptured({"capability", path, "--measures", "X", "--groups", "S", "--run", "2"});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  // With --run the output starts with the chosen stream's name, 2, and then its table.
  EXPECT_EQ(o.out.rfind("2\n  n ", 0), 0u) << o.out;
  o = RunCaptured({"capability", path, "--measures", "X", "--groups", "S"});
  // Without --run every run is printed, the "(All)" run first.
  EXPECT_EQ(o.out.rfind("(All)\n", 0), 0u) << o.out;
  EXPECT_NE(o.out.find("\n1\n"), std::string::npos);
}

TEST(CapabilityCommand, RefusesWhatTheWindowRefuses) {
  testing::TempDir dir;
  const std::string path = dir.Write("c.kivs", kFile);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Each case gives the words after the path, the expected exit status and a piece of the expected
  // error text. With S holding only 1 and 2, --run 7 has no entry to pick.
  const Case cases[] = {
      {{"--measures", "Nope"}, ExitBadCommandLine, "unknown variable Nope"},
      {{"--measures", "X", "--dist", "Lognormal"}, ExitBadCommandLine, "unknown distribution"},
      {{"--measures", "X", "--calc", "Proportion Below=1"}, ExitBadCommandLine, "--calc needs"},
      {{"--measures", "X", "--fixed", "Beta", "--params", "2,1,0,1"}, ExitAnalysisFailed,
       "Gamma must be greater than Zero!"},
      {{"--measures", "X", "--run", "7", "--groups", "S"}, ExitBadCommandLine, "no selection entry"},
  };
  for (const Case& c : cases) {
    // The command word and the data path always come first, and the case's options follow.
    std::vector<std::string> args = {"capability", path};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = RunCaptured(args);
    EXPECT_EQ(o.status, c.status) << c.err;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
  }
}

TEST(CapabilityCommand, FixedParametersAndPicture) {
  testing::TempDir dir;
  const std::string path = dir.Write("c.kivs", kFile);
  // Fixed normal, mean 10 and SD 1: LPL 7, UPL 13, Cpk(E) from the tails = 1 (closed form).
  Outcome o = RunCaptured({"capability", path, "--measures", "X", "--fixed", "Normal",
                           "--params", "10,1", "--json"});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  // The fixed parameters come back with four decimals, and the distribution is marked "Set".
  EXPECT_NE(o.out.find("[\"Normal\",\"Set\"],[\"Mean\",\"10.0000\"],[\"Std Deviation\",\"1.0000\"]"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\"lpl\":7,\"upl\":13"), std::string::npos);
#ifdef DOROVE_CLI_WITH_CHARTING
  const std::string png = dir.File("h.png");
  o = RunCaptured({"capability", path, "--measures", "X", "--dist", "Normal", "--image", png,
                   "--size", "400x300"});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  // More than 1000 bytes shows that a real picture was drawn, not an empty file.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // An unsupported picture type is refused as a command-line error, with the picture export's own
  // message.
  o = RunCaptured({"capability", path, "--measures", "X", "--image", dir.File("h.wmf")});
  EXPECT_EQ(o.status, ExitBadCommandLine);
  EXPECT_NE(o.err.find("File Extension Not Valid!"), std::string::npos);
#endif
}

}  // namespace dorove::cli
