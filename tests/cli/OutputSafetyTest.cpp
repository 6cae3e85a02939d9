// Nothing dorove-cli does may write the data file, and a failed write says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliCapture.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

namespace fs = std::filesystem;

// Each output option is pointed at four paths that reach the data file: the file itself, a
// symbolic link, a hard link and a path through sub/..; each must be refused.
TEST(OutputSafety, NoOutputOptionWritesTheDataFile) {
  testing::TempDir dir;
  const std::string data = "X\tY\n1\t2\n3\t5\n2\t4\n6\t1\n4\t3\n";
  const std::string file = dir.Write("data.kivs", data);
  fs::create_symlink(file, dir.File("sym.kivs"));
  fs::create_hard_link(file, dir.File("hard.kivs"));
  struct Case {
    std::vector<std::string> before;  // the command and its options up to the output option
    std::string option;
  };
  const std::vector<Case> cases = {
      {{"varchart", "--vars", "X"}, "--report"},
      {{"capability", "--measures", "X"}, "--image"},
  };
  for (const Case& c : cases) {
    for (const std::string& out : {file, dir.File("sym.kivs"), dir.File("hard.kivs"), dir.File("sub/../data.kivs")}) {
      // sub must exist for sub/../data.kivs to resolve; create_directories does nothing once it
      // does.
      fs::create_directories(dir.File("sub"));
      // Output option before or after the data file: the same refusal.
      for (bool optionFirst : {true, false}) {
        std::vector<std::string> args = c.before;
        // Both orders are tried, so the refusal cannot depend on the data file having been seen
        // before the output option.
        if (optionFirst) args.insert(args.end(), {c.option, out, file});
        else args.insert(args.end(), {file, c.option, out});
        const CliOutcome r = RunCaptured(args);
        EXPECT_EQ(r.status, ExitBadCommandLine) << c.before[0] << " " << c.option << " " << out;
        EXPECT_NE(r.err.find("the data file is never written"), std::string::npos) << r.err;
        // After every refusal the data file still holds its original bytes.
        EXPECT_EQ(testing::ReadAll(file), data);
      }
    }
  }
  // convert's output through either kind of link.
  for (const std::string& out : {dir.File("sym.kivs"), dir.File("hard.kivs")}) {
    // convert refuses an output reached through either link, and the file is left as it was.
    EXPECT_EQ(RunCaptured({"convert", file, out}).status, ExitBadCommandLine);
    EXPECT_EQ(testing::ReadAll(file), data);
  }
  // Another file is written as before.
  const CliOutcome ok = RunCaptured({"varchart", "--vars", "X", "--report", dir.File("r.txt"), file});
  EXPECT_EQ(ok.status, ExitOk) << ok.err;
  EXPECT_FALSE(testing::ReadAll(dir.File("r.txt")).empty());
}

TEST(OutputSafety, AFailedWriteSaysWhy) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  testing::TempDir dir;
  const std::string file = dir.Write("data.kivs", "X\n1\n2\n3\n");
  // The write to /dev/full fails with no space left; the message names the path and the system's
  // reason.
  auto r = testing::RunCliBinary({"convert", file, "/dev/full"});
  EXPECT_EQ(r.exit, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "Error Writing File: /dev/full: No space left on device\n");
  // A report in a folder that does not exist fails with the path and No such file or directory.
  r = testing::RunCliBinary({"varchart", "--vars", "X", "--report", dir.File("no-dir/r.rtf"), file});
  EXPECT_EQ(r.exit, ExitAnalysisFailed);
  EXPECT_EQ(r.err, "Error Writing File: " + dir.File("no-dir/r.rtf") + ": No such file or directory\n");
}

}  // namespace
}  // namespace dorove::cli
