/*
 * Runs the built dorove-cli binary as a separate process for the info and convert commands and
 * checks its exit code, standard output and standard error. Example and Data build paths into the
 * example and test-data folders that the build defines, and TempDir holds the files a test writes
 * for itself. info is checked in text and JSON on examples, small generated files and edge files.
 * convert is checked for the text it writes, for giving the same bytes when run on its own output,
 * and for its failures. A last test sends standard output to /dev/full to show that a failed write
 * there is a failure for three commands.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/CliArgs.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

using testing::RunCliBinary;

// Paths are the macro's directory joined with the name by a slash, so the tests see the same
// absolute paths the binary prints back.
std::string Example(const std::string& name) { return std::string(DOROVE_EXAMPLES_DIR) + "/" + name; }
std::string Data(const std::string& name) { return std::string(DOROVE_TEST_DATA_DIR) + "/" + name; }

TEST(InfoCommand, TextAndJsonOfTheExamples) {
  auto r = RunCliBinary({"info", Example("piston-rings.kivs")});
  ASSERT_EQ(r.exit, ExitOk) << r.err;
  EXPECT_NE(r.out.find("Cases: 125\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Variables: 2\n"), std::string::npos) << r.out;
  // Extremes and limits as the file holds them (125 diameters, 25 subgroups of 5).
  EXPECT_NE(r.out.find("2       Diameter  Piston Ring Inside Diameter (mm)  74.03  74      73.97  number  125    73.977  74.025\n"),
            std::string::npos)
      << r.out;

  r = RunCliBinary({"info", "--json", Example("defectives.kivs")});
  ASSERT_EQ(r.exit, ExitOk) << r.err;
  // rfind at position 0 tests for a prefix: the output must begin with the file path exactly as
  // given, the case count and the opening of the variables array.
  EXPECT_EQ(r.out.rfind("{\"file\":\"" + Example("defectives.kivs") + "\",\"cases\":30,\"variables\":[", 0), 0u)
      << r.out;
  // Inspected: 80..120 units a day; no specification limits: null.
  EXPECT_NE(r.out.find("{\"column\":2,\"name\":\"Inspected\",\"title\":\"Units Inspected\",\"usl\":null,"
                       "\"target\":null,\"lsl\":null,\"text\":false,\"count\":30,\"low\":80,\"high\":120}"),
            std::string::npos)
      << r.out;
  // The document ends with the truncated flag and a newline; it is false because this example is
  // far narrower than the column limit.
  EXPECT_NE(r.out.find("\"truncated\":false}\n"), std::string::npos) << r.out;
}

TEST(InfoCommand, NumbersAreShortestAndTextColumnsCountLevels) {
  testing::TempDir dir;
  // The USL line puts 0.1 under the second column (Size), so Part has no limits; row B leaves its
  // Size cell empty; the lines end in CR LF.
  const std::string f = dir.Write("t.kivs", "Part\tSize\r\nUSL:\t\t0.1\r\nA\t1.5\r\nB\t\r\nA\t2\r\n");
  auto r = RunCliBinary({"info", f, "--json"});
  ASSERT_EQ(r.exit, ExitOk) << r.err;
  // 0.1 as typed: the shortest text that reads back to the nearest double.
  EXPECT_NE(r.out.find("\"usl\":0.1,"), std::string::npos) << r.out;
  // A text column: levels A=1, B=2; one empty cell is not counted.
  EXPECT_NE(r.out.find("\"name\":\"Part\",\"title\":\"\",\"usl\":null,\"target\":null,\"lsl\":null,"
                       "\"text\":true,\"count\":3,\"low\":1,\"high\":2}"),
            std::string::npos)
      << r.out;
  // Size holds 1.5 and 2; B's empty cell is skipped, so the count is 2, not 3.
  EXPECT_NE(r.out.find("\"count\":2,\"low\":1.5,\"high\":2}"), std::string::npos) << r.out;
}

TEST(InfoCommand, EdgeFiles) {
  // A file wider than the column limit still exits Ok: the warning goes to standard error, columns
  // 1..512 are kept, 513 is dropped and truncated is set.
  auto r = RunCliBinary({"info", Data("wide-600.kivs"), "--json"});
  EXPECT_EQ(r.exit, ExitOk);
  EXPECT_EQ(r.err, "The Maximum Number of Columns was Exceeded. Columns Truncated.\n");
  EXPECT_NE(r.out.find("\"truncated\":true}"), std::string::npos);
  EXPECT_NE(r.out.find("{\"column\":512,"), std::string::npos);
  EXPECT_EQ(r.out.find("{\"column\":513,"), std::string::npos);

  r = RunCliBinary({"info", Data("empty.kivs")});
  EXPECT_EQ(r.exit, ExitOk);
  EXPECT_NE(r.out.find("Cases: 0\n"), std::string::npos);

  r = RunCliBinary({"info", "--json", Data("nul-bytes.kivs")});
  EXPECT_EQ(r.exit, ExitOk);
  EXPECT_NE(r.out.find("\"cases\":2"), std::string::npos);

  // A missing file and a directory fail alike: File Error on standard error, exit
  // ExitAnalysisFailed and nothing on standard output.
  for (const auto& bad : {Data("no-such-file.kivs"), std::string(DOROVE_TEST_DATA_DIR)}) {
    r = RunCliBinary({"info", bad});
    EXPECT_EQ(r.exit, ExitAnalysisFailed) << bad;
    EXPECT_EQ(r.err, "File Error\n") << bad;
    EXPECT_EQ(r.out, "") << bad;
  }
  // No file, two files and an unknown option are each a bad command line with some message on
  // standard error.
  for (const auto& args : std::vector<std::vector<std::string>>{{"info"}, {"info", "a", "b"}, {"info", "--bogus", "a"}}) {
    r = RunCliBinary(args);
    EXPECT_EQ(r.exit, ExitBadCommandLine);
    EXPECT_NE(r.err, "");
  }
  EXPECT_EQ(RunCliBinary({"info", "--help"}).exit, ExitOk);
}

TEST(ConvertCommand, WritesWhatTheProgramSavesAndReadsBackTheSame) {
  testing::TempDir dir;
  // Commas and spaces in, tabs and CR LF out; default names give no names line; the one
  // description line that has text is kept.
  const std::string in = dir.Write("in.txt", "1,2,3\nLSL: 0.5\n4  5  6\n");
  const std::string out = dir.File("out.kivs");
  auto r = RunCliBinary({"convert", in, out});
  ASSERT_EQ(r.exit, ExitOk) << r.err;
  EXPECT_EQ(r.out, "");
  // The description line comes first, padded with tabs out to the three data columns, then each
  // row, all ending in CR LF.
  EXPECT_EQ(testing::ReadAll(out), "LSL:\t0.5\t\t\r\n1\t2\t3\r\n4\t5\t6\r\n");

  // Converting the result again changes nothing; the input is left alone.
  const std::string out2 = dir.File("out2.kivs");
  ASSERT_EQ(RunCliBinary({"convert", out, out2}).exit, ExitOk);
  EXPECT_EQ(testing::ReadAll(out2), testing::ReadAll(out));
  EXPECT_EQ(testing::ReadAll(in), "1,2,3\nLSL: 0.5\n4  5  6\n");

  // The example reads back field for field.
  ASSERT_EQ(RunCliBinary({"convert", Example("piston-rings.kivs"), out}).exit, ExitOk);
  // Both outputs begin {"file":" (9 characters), then the path, then ", (2 more), so skipping the
  // path's length plus 11 compares everything after the file name.
  EXPECT_EQ(RunCliBinary({"info", "--json", out}).out.substr(out.size() + 11),
            RunCliBinary({"info", "--json", Example("piston-rings.kivs")})
                .out.substr(Example("piston-rings.kivs").size() + 11));
}

TEST(ConvertCommand, Failures) {
  testing::TempDir dir;
  const std::string in = dir.Write("in.kivs", "1\t2\n");
  auto r = RunCliBinary({"convert", Data("no-such-file.kivs"), dir.File("x.kivs")});
  EXPECT_EQ(r.exit, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "File Error\n");
  r = RunCliBinary({"convert", in, dir.File("no-dir/x.kivs")});
  EXPECT_EQ(r.exit, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "Error Writing File: " + dir.File("no-dir/x.kivs") + ": No such file or directory\n");
  // Output and input being one path is refused as a bad command line, and the input keeps its
  // bytes.
  r = RunCliBinary({"convert", in, in});  // the data file is never written
  EXPECT_EQ(r.exit, ExitBadCommandLine);
  EXPECT_EQ(testing::ReadAll(in), "1\t2\n");
  EXPECT_EQ(RunCliBinary({"convert", in}).exit, ExitBadCommandLine);
}

TEST(CliOutput, UnwritableStandardOutputIsAFailure) {
  // /dev/full opens but fails each write with no space left; without it the test cannot force a
  // failed write.
  if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  testing::TempDir dir;
  const std::string in = dir.Write("in.kivs", "X\n1\n2\n3\n");
  for (const std::string cmd : {"info", "stats --var X", "varchart --vars X --json"}) {
    // Run through the shell so that standard output can go to /dev/full and standard error to a
    // file read afterwards.
    const std::string line = testing::ShellQuote(DOROVE_CLI_PATH) + " " + cmd + " " + testing::ShellQuote(in) +
                             " >/dev/full 2>" + testing::ShellQuote(dir.File("err"));
    const int status = std::system(line.c_str());
    // std::system returns a wait status; the exit code is read only after WIFEXITED confirms the
    // process exited normally.
    ASSERT_TRUE(WIFEXITED(status)) << cmd;
    EXPECT_EQ(WEXITSTATUS(status), ExitAnalysisFailed) << cmd;
    EXPECT_EQ(testing::ReadAll(dir.File("err")), "dorove-cli: cannot write the output\n") << cmd;
  }
}

}  // namespace
}  // namespace dorove::cli
