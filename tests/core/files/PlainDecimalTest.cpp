#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/common/FieldSplit.h"
#include "core/files/PlainDecimal.h"
#include "core/table/TDataList.h"

namespace dorove {
namespace {

// The one-pass reading of plain lines must split and read exactly as the general
// splitter and CellTextValue do; lines it cannot read must be left to them. The line is
// followed by a random tail it may read ahead into (as a line inside a file block is) but
// must never take a field from.
TEST(PlainTabLine, SplitsAndReadsAsTheGeneralPath) {
  std::mt19937 rng(20261213);
  const std::string alphabet = "0123456789..--++\t\t\t\t e,$:x";
  std::vector<PlainField> plain;
  std::vector<std::string_view> general;
  int taken = 0;
  for (int trial = 0; trial < 200000; ++trial) {
    std::string line;
    const int length = static_cast<int>(rng() % 40);
    for (int i = 0; i < length; ++i) {
      // Mostly digits, so that long digit runs (past 19 digits, past 2^53) occur.
      line += rng() % 3 ? static_cast<char>('0' + rng() % 10) : alphabet[rng() % alphabet.size()];
    }
    const size_t maxFields = 1 + rng() % 8;
    std::string block = line;
    const int tail = static_cast<int>(rng() % 48);
    for (int i = 0; i < tail; ++i) block += rng() % 2 ? static_cast<char>('0' + rng() % 10) : alphabet[rng() % alphabet.size()];
    if (!SplitPlainTabLine(std::string_view(block.data(), line.size()), maxFields, plain, block.data() + block.size())) {
      EXPECT_TRUE(line.find_first_not_of("0123456789.+-\t") != std::string::npos ||
                  SplitDataLineViews(line, general, 512) > maxFields)
          << "a plain line was refused: " << line;
      continue;
    }
    ++taken;
    const size_t count = SplitDataLineViews(line, general, 512);
    ASSERT_EQ(plain.size(), count) << line;
    for (size_t i = 0; i < count; ++i) {
      ASSERT_EQ(plain[i].text, general[i]) << line;
      bool isText = false;
      const double v = CellTextValue(general[i], isText);
      if (plain[i].number) {
        ASSERT_FALSE(isText) << general[i];
        ASSERT_EQ(std::memcmp(&plain[i].value, &v, sizeof v), 0) << general[i];
      }
    }
  }
  EXPECT_GT(taken, 20000);  // the plain path was exercised, not only refused
}

// Reading a plain line where it starts in a block of lines must take exactly the lines
// that finding the LF, dropping a CR before it and splitting the rest take: not empty, no
// other CR, and far enough from the end of what may be read.
TEST(PlainTabLine, LinesReadInPlaceAsOneAtATime) {
  std::mt19937 rng(1314);
  const std::string alphabet = "0123456789.-+\t\t\t\r\n\n x";
  std::vector<PlainField> inPlace, alone;
  int taken = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::string block;
    const int length = 40 + static_cast<int>(rng() % 400);
    for (int i = 0; i < length; ++i)
      block += rng() % 2 ? static_cast<char>('0' + rng() % 10) : alphabet[rng() % alphabet.size()];
    const char* end = block.data() + block.size();
    for (size_t start = 0; start < block.size(); ++start) {
      const size_t maxFields = 1 + rng() % 8;
      const size_t used = ReadPlainLine(block.data() + start, end, maxFields, inPlace);
      const size_t lf = block.find('\n', start);
      std::string_view line(block.data() + start, (lf == std::string::npos ? block.size() : lf) - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const bool farEnough = lf != std::string::npos && end - (line.data() + line.size()) >= 32;
      const bool plain = farEnough && !line.empty() && line.find('\r') == std::string_view::npos &&
                         SplitPlainTabLine(line, maxFields, alone, end);
      ASSERT_EQ(used != 0, plain) << block.substr(start, 50);
      if (!plain) continue;
      ++taken;
      ASSERT_EQ(used, lf - start + 1);
      ASSERT_EQ(inPlace.size(), alone.size());
      for (size_t i = 0; i < alone.size(); ++i) {
        ASSERT_EQ(inPlace[i].text, alone[i].text);
        ASSERT_EQ(inPlace[i].number, alone[i].number);
        if (alone[i].number) {
          ASSERT_EQ(std::memcmp(&inPlace[i].value, &alone[i].value, sizeof(double)), 0);
        }
      }
    }
  }
  EXPECT_GT(taken, 5000);
}

TEST(PlainTabLine, FieldsAndValues) {
  std::vector<PlainField> f;
  ASSERT_TRUE(SplitPlainTabLine("73.988\t-1\t\t+5\t", 8, f));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].value, 73.988);
  EXPECT_EQ(f[1].value, -1);
  EXPECT_FALSE(f[2].number);  // empty: missing, read by the general path
  EXPECT_EQ(f[3].value, 5);
  ASSERT_TRUE(SplitPlainTabLine("1-2\t12345678901234567890\t1.2.3\t-", 8, f));
  for (const PlainField& x : f) EXPECT_FALSE(x.number) << x.text;
  EXPECT_FALSE(SplitPlainTabLine("1\t2\t3", 2, f));   // wider than the columns
  EXPECT_FALSE(SplitPlainTabLine("1,5\t2", 8, f));    // a comma: general path
  EXPECT_FALSE(SplitPlainTabLine("USL:\t5", 8, f));   // a description line
}

}  // namespace
}  // namespace dorove
