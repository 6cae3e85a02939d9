#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "cli/CliCapture.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

const std::string Example = DOROVE_EXAMPLES_DIR "/piston-rings.kivs";

// The picture of the first chart in each format, with view options; what a picture
// option is given without --image, and a picture path that is the data file, are refused.
TEST(VarChartImage, WritesEveryFormatAndRefusesTheDataFile) {
  testing::TempDir dir;
  const std::vector<std::string> base = {"varchart", "--vars", "Diameter", "--sample", "Sample"};
  struct Case {
    const char* file;
    std::vector<std::string> options;
    const char* start;
  };
  const Case cases[] = {{"a.png", {"--zones", "--codes", "--specs", "--limit-info"}, "\x89PNG"},
                        {"b.svg", {"--bw", "--sizing", "90", "--no-connect"}, "<?xml"},
                        {"c.pdf", {"--size", "800x600", "--sigma-lines", "--no-violations"}, "%PDF"},
                        {"d.jpg", {"--show-breaks", "--show-all-points"}, "\xFF\xD8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> args = base;
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), {"--image", dir.File(c.file), Example});
    const CliOutcome o = RunCaptured(args);
    EXPECT_EQ(o.status, ExitOk) << o.err;
    EXPECT_EQ(testing::ReadAll(dir.File(c.file)).substr(0, std::strlen(c.start)), c.start);
    EXPECT_NE(o.out.find("Limit Calculations"), std::string::npos);  // the report still printed
  }
  // The data file itself, through a symbolic or a hard link, is never written.
  const std::string copy = dir.Write("rings.kivs", testing::ReadAll(Example));
  std::filesystem::create_symlink(copy, dir.File("soft.png"));
  ASSERT_EQ(link(copy.c_str(), dir.File("hard.png").c_str()), 0);
  for (const std::string& target : {copy, dir.File("soft.png"), dir.File("hard.png")}) {
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--image", target, copy});
    EXPECT_EQ(RunCaptured(args).status, ExitBadCommandLine) << target;
  }
  EXPECT_EQ(testing::ReadAll(copy), testing::ReadAll(Example));
  struct Bad {
    std::vector<std::string> options;
  };
  for (const Bad& b : {Bad{{"--image", dir.File("x.emf")}}, Bad{{"--zones"}}, Bad{{"--image", dir.File("y.png"), "--sizing", "95"}},
                       Bad{{"--image", dir.File("z.png"), "--size", "800"}}}) {
    std::vector<std::string> args = base;
    args.insert(args.end(), b.options.begin(), b.options.end());
    args.push_back(Example);
    EXPECT_EQ(RunCaptured(args).status, ExitBadCommandLine) << b.options.front();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.emf")));
}

}  // namespace
}  // namespace dorove::cli
