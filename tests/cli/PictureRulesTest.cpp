// The picture rules every chart command shares (varchart, attrchart, capability): a bad
// --image extension, a --size that is not two whole numbers of pixels, and --size or a
// view option without --image are bad command lines found before the data file is read;
// pictures need no display and leave standard error to the program's own messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliCapture.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

using Words = std::vector<std::string>;

// Diameters with specification limits, defect counts of samples of 200.
const char* kData =
    "Diameter\tDefects\nUSL:\t74.05\nLSL:\t73.95\n"
    "74.03\t20\n73.995\t18\n74.012\t22\n74.001\t20\n73.992\t16\n74.009\t24\n73.998\t20\n74.024\t45\n";

struct ChartCommand {
  Words start;       // the command and its required options
  Words viewOption;  // one of its view options (applies to the picture only)
};

const std::vector<ChartCommand>& ChartCommands() {
  static const std::vector<ChartCommand> commands = {
      {{"varchart", "--vars", "Diameter", "--sample-size", "2"}, {"--sizing", "40"}},
      {{"attrchart", "--measures", "Defects", "--sample-size", "200"}, {"--chart", "Defects"}},
      {{"capability", "--measures", "Diameter"}, {"--chart", "polygon"}},
  };
  return commands;
}

// Width and height of a PNG file from its IHDR chunk (big-endian at bytes 16 and 20).
std::pair<int, int> PngSize(const std::string& bytes) {
  const auto at = [&](size_t i) {
    return (static_cast<unsigned char>(bytes[i]) << 24) | (static_cast<unsigned char>(bytes[i + 1]) << 16) |
           (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
  };
  return bytes.size() < 24 ? std::pair{0, 0} : std::pair{at(16), at(20)};
}

TEST(PictureRules, RefusedBeforeTheDataFileIsRead) {
  testing::TempDir dir;
  // The data file does not exist: reading it would be "File Error" and exit 1, so exit 2
  // shows the refusal came first.
  const std::string absent = dir.File("absent.txt");
  const std::string png = dir.File("p.png");
  struct Case {
    Words options;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {{"--image", dir.File("p.gif")}, "File Extension Not Valid!"},
      {{"--image", dir.File("p.emf")}, "File Extension Not Valid!"},
      {{"--image", dir.File("p")}, "File Extension Not Valid!"},
      {{"--image", png, "--size", "100.5x80.5"}, "--size takes WxH"},
      {{"--image", png, "--size", "0x10"}, "--size takes WxH"},
      {{"--image", png, "--size", "x"}, "--size takes WxH"},
      {{"--image", png, "--size", "800"}, "--size takes WxH"},
      {{"--image", png, "--size", "20001x10"}, "--size takes WxH"},
      {{"--image", png, "--size", "99999999999999999999x10"}, "--size takes WxH"},
      {{"--image", png, "--size", "1e3x10"}, "--size takes WxH"},
      {{"--image", png, "--size", "-5x10"}, "--size takes WxH"},
      {{"--image", png, "--size", "10x10x10"}, "--size takes WxH"},
      {{"--size", "100x80"}, "--size applies to --image only"},
      {{"--image", png, "--image", png}, "--image is given more than once"},
  };
  for (const ChartCommand& command : ChartCommands()) {
    std::vector<Case> all = cases;
    all.push_back({command.viewOption, "applies to --image only"});
    for (const Case& c : all) {
      Words args = command.start;
      args.insert(args.end(), c.options.begin(), c.options.end());
      args.push_back(absent);
      std::string line;
      for (const auto& a : args) line += a + " ";
      const CliOutcome r = RunCaptured(args);
      EXPECT_EQ(r.status, ExitBadCommandLine) << line << "\n" << r.err;
      EXPECT_EQ(r.err.rfind("dorove-cli " + args[0] + ": ", 0), 0u) << line << "\n" << r.err;
      EXPECT_NE(r.err.find(c.reason), std::string::npos) << line << "\n" << r.err;
      EXPECT_EQ(r.out, "") << line;
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

#ifdef DOROVE_CLI_WITH_CHARTING
// Whole-number sizes are taken, at the size asked for, without a display and without
// anything from Qt on standard error.
TEST(PictureRules, SizesAreWholePixelsAndNoDisplayIsNeeded) {
  testing::TempDir dir;
  const std::string data = dir.Write("d.txt", kData);
  struct Size {
    const char* text;
    int width, height;
  };
  const Size sizes[] = {{"100x80", 100, 80}, {"1x1", 1, 1}, {"0640x480", 640, 480}};
  // No display of any kind, no platform chosen, no runtime directory.
  const Words noDisplay = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR="};
  for (const ChartCommand& command : ChartCommands()) {
    for (const Size& size : sizes) {
      const std::string png = dir.File(command.start[0] + "-" + size.text + ".png");
      Words args = command.start;
      args.insert(args.end(), command.viewOption.begin(), command.viewOption.end());
      args.insert(args.end(), {"--image", png, "--size", size.text, data});
      const testing::CliResult r = testing::RunCliBinary(args, noDisplay);
      EXPECT_EQ(r.exit, ExitOk) << command.start[0] << " " << size.text << "\n" << r.err;
      EXPECT_EQ(r.err, "") << command.start[0] << " " << size.text;
      EXPECT_EQ(PngSize(testing::ReadAll(png)), std::pair(size.width, size.height)) << command.start[0];
      EXPECT_FALSE(r.out.empty()) << command.start[0];  // the report as without --image
    }
  }
}
#endif

}  // namespace
}  // namespace dorove::cli
