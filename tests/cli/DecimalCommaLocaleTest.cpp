// dorove-cli under a decimal-comma locale writes exactly what it writes under C: the
// chart commands start Qt for a picture, and Qt sets the C library's locale from the
// environment before the report is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/DecimalCommaLocale.h"
#include "support/TempDir.h"

namespace dorove::testing {
namespace {

// Diameters with decimals (USL/LSL for the capability table), counts and sample sizes.
const char* kData =
    "Diameter\tDefects\tSize\nUSL:\t74.05\nLSL:\t73.95\n"
    "74.03\t20\t200\n73.995\t18\t200\n74.012\t22\t200\n74.001\t20\t200\n73.992\t16\t200\n"
    "74.009\t24\t200\n73.998\t20\t200\n74.024\t45\t200\n74.005\t15\t200\n73.987\t7\t200\n";

TEST(DecimalCommaLocaleCli, OutputAndPicturesAreThoseOfTheCLocale) {
  if (DecimalCommaLocale().path.empty()) GTEST_SKIP() << "no decimal-comma locale: " << DecimalCommaLocale().reason;
  TempDir dir;
  const std::string data = dir.Write("d.txt", kData);
  struct Command {
    std::vector<std::string> args;
    std::string picture;  // the --image file, compared byte for byte
  };
  const std::vector<Command> commands = {
      {{"varchart", "--json", "--vars", "Diameter", "--sample-size", "2", "--sigma-lines", "--limit-info"}, "v.png"},
      {{"attrchart", "--measures", "Defects", "--sample-size-var", "Size", "--limit-info"}, "a.png"},
      {{"attrchart", "--json", "--type", "np", "--measures", "Defects", "--sample-size", "200"}, "b.svg"},
      {{"capability", "--measures", "Diameter", "--dist", "Normal", "--calc", "Proportion Below=74.01"}, "c.png"},
      {{"capability", "--json", "--measures", "Diameter"}, "d.svg"},
      {{"stats", "--var", "Diameter"}, ""},
      {{"stats", "--json", "--var", "Diameter"}, ""},
  };
  for (const Command& c : commands) {
    const auto run = [&](const std::string& locale) {
      std::vector<std::string> args = c.args;
      if (!c.picture.empty()) args.insert(args.end(), {"--image", dir.File(locale + "-" + c.picture)});
      args.push_back(data);
      return RunCliBinary(args, {"LC_ALL=" + locale, "LOCPATH=" + DecimalCommaLocale().path});
    };
    const CliResult plain = run("C"), comma = run(DecimalCommaLocaleName);
    const std::string what = c.args.front() + " " + c.args[1] + " " + c.picture;
    ASSERT_EQ(plain.exit, 0) << what << plain.err;
    EXPECT_EQ(comma.exit, plain.exit) << what;
    EXPECT_EQ(comma.out, plain.out) << what;
    EXPECT_EQ(comma.err, plain.err) << what;
    if (!c.picture.empty()) {
      const std::string a = ReadAll(dir.File("C-" + c.picture));
      EXPECT_GT(a.size(), 500u) << what;
      EXPECT_TRUE(a == ReadAll(dir.File(std::string(DecimalCommaLocaleName) + "-" + c.picture))) << what;
    }
  }
}

}  // namespace
}  // namespace dorove::testing
