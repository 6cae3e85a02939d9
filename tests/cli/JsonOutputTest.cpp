// The --json output: one streaming writer for every command, numbers as the shortest
// text that reads back to the same double, null for missing and non-finite values, and
// valid JSON that a real parser reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliCapture.h"
#include "cli/JsonWriter.h"
#include "core/common/Constants.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

using nlohmann::json;

TEST(JsonWriter, NumbersAreShortestAndReadBackExactly) {
  struct Case {
    double x;
    const char* text;  // nullptr: only read back
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.1, "0.1"},  // 0.10000000000000001 to 17 digits
      {73.95, "73.95"},
      {-2.5, "-2.5"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {-0.0, "0"},
      {123456789012345678.0, "123456789012345680"},  // the nearest double, 18 digits shown
      {1.0 / 3.0, "0.3333333333333333"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::nextafter(1.0, 2.0), "1.0000000000000002"},
      {0.021213203435596427, nullptr},
      {MissingValue, "null"},
      {inf, "null"},
      {-inf, "null"},
      {std::nan(""), "null"},
  };
  for (const Case& c : cases) {
    const std::string text = JsonWriter::NumberText(c.x);
    if (c.text) {
      EXPECT_EQ(text, c.text);
    }
    const json read = json::parse(text);
    if (text == "null") {
      EXPECT_TRUE(read.is_null());
    } else {
      EXPECT_EQ(read.get<double>(), c.x) << text;
    }
  }
}

TEST(JsonWriter, NestingAndEscapesMakeValidJson) {
  std::ostringstream out;
  {
    JsonWriter w(out);
    w.BeginObject();
    w.Field("text", std::string("quote \" backslash \\ tab \t line\nbell \x07 \xc2\xb1 \xe2\x80\xa6"));
    w.Key("list");
    w.BeginArray();
    w.Number(1.5);
    w.Null();
    w.BeginArray();
    w.EndArray();
    w.BeginObject();
    w.EndObject();
    w.Bool(false);
    w.Integer(-7);
    w.EndArray();
    w.Field("n", 3);
    w.EndObject();
  }
  const std::string text = out.str();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const json read = json::parse(text);
  EXPECT_EQ(read["text"], "quote \" backslash \\ tab \t line\nbell \x07 \xc2\xb1 \xe2\x80\xa6");
  EXPECT_EQ(read["list"], json::parse(R"([1.5, null, [], {}, false, -7])"));
  EXPECT_EQ(read["n"], 3);
}

// Counts what reaches the stream before the document is closed.
class CountingBuffer : public std::streambuf {
 public:
  size_t written = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += static_cast<size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++written;
    return c;
  }
};

// A large document goes out while it is written: the writer holds only a small buffer.
TEST(JsonWriter, StreamsWhileWriting) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  JsonWriter w(out);
  w.BeginArray();
  for (int i = 0; i < 200000; ++i) w.Number(i + 0.25);
  const size_t before = buffer.written;
  EXPECT_GT(before, 1000000u);  // about 1.6 MB written
  w.EndArray();
  EXPECT_LT(buffer.written - before, 100000u);  // only the tail was left
}

// Every command's --json output is one valid JSON document.
TEST(JsonOutput, EveryCommandWritesValidJson) {
  testing::TempDir dir;
  const std::string data = dir.Write("d.txt",
                                     "Diameter\tDefects\nUSL:\t74.05\nLSL:\t73.95\n74.03\t20\n73.995\t18\n"
                                     "74.012\t22\n74.001\t20\n73.992\t16\n74.009\t24\n73.998\t20\n74.024\t45\n");
  const std::vector<std::vector<std::string>> commands = {
      {"info", data},
      {"stats", "--var", "Diameter", data},
      {"varchart", "--vars", "Diameter", "--sample-size", "2", data},
      {"attrchart", "--measures", "Defects", "--sample-size", "200", data},
      {"capability", "--measures", "Diameter", "--dist", "Normal", "--calc", "Proportion Below=74.01", data},
      {"limits", "--chart", "c", "--statistic", "4"},
  };
  for (std::vector<std::string> args : commands) {
    args.push_back("--json");
    const CliOutcome r = RunCaptured(args);
    ASSERT_EQ(r.status, ExitOk) << args[0] << "\n" << r.err;
    json read;
    EXPECT_NO_THROW(read = json::parse(r.out)) << args[0] << "\n" << r.out;
    EXPECT_TRUE(read.is_object()) << args[0];
  }
  // A value read back is the double the data file holds.
  const json info = json::parse(RunCaptured({"info", "--json", data}).out);
  EXPECT_EQ(info["variables"][0]["usl"].get<double>(), 74.05);
  EXPECT_EQ(info["variables"][0]["high"].get<double>(), 74.03);
}

}  // namespace
}  // namespace dorove::cli
