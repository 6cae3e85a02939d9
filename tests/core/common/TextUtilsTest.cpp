/*
 * Checks the text helpers used when reading data: which values count as text rather than numbers,
 * trimming and padding by character count, column codes, integer scraping, splitting data and
 * field lines, and decoding bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "core/common/FieldSplit.h"
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"

namespace dorove {
namespace {

using V = std::vector<std::string>;

TEST(IsTextValue, NumberCharacterSet) {
  EXPECT_FALSE(IsTextValue(""));
  // Every character here can occur in a number, so even this jumble is not text.
  EXPECT_FALSE(IsTextValue("\t $+,-.0123456789Ee"));
  EXPECT_TRUE(IsTextValue("abc"));
  EXPECT_TRUE(IsTextValue("12:30"));
  EXPECT_TRUE(IsTextValue("1\x01"));
  EXPECT_TRUE(IsTextValue("\xC2\xB5"));  // any non-ASCII character
}

TEST(TextUtils, TrimPadAndCodes) {
  EXPECT_EQ(TrimSpaces("  a  b  "), "a  b");
  EXPECT_EQ(CollapseSpaces("  a   b  c "), "a b c");
  EXPECT_EQ(PadLeft("ab", 4), "  ab");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadLeft("abcde", 4), "abcde");
  EXPECT_EQ(PadRight("ab", 0), "ab");
  EXPECT_EQ(PadLeft("\xC2\xB5", 3), "  \xC2\xB5");  // widths count characters
  EXPECT_EQ(EncodeColumnCode(1), "AB");
  EXPECT_EQ(EncodeColumnCode(25), "BA");
  EXPECT_EQ(DecodeColumnCode("BA"), 25);
  // The round trip holds for 0 to 512 even with text after the code, so decoding reads only the
  // leading code letters.
  for (int n = 0; n <= 512; ++n) ASSERT_EQ(DecodeColumnCode(EncodeColumnCode(n) + "name"), n);
}

TEST(TextUtils, IntegerLists) {
  EXPECT_EQ(ParseIntegerList("a12b,003 4"), (std::vector<std::int64_t>{12, 3, 4}));
  EXPECT_TRUE(ParseIntegerList("none").empty());
  EXPECT_EQ(ParseFirstInteger(""), -1);
  EXPECT_EQ(ParseFirstInteger("0 00 7 9"), 7);
  EXPECT_EQ(ParseFirstInteger("0,0"), 0);
  EXPECT_EQ(ParseFirstInteger("x"), 0);
  // 70000 comes back as 4464.
  EXPECT_EQ(ParseFirstInteger("70000"), 70000 - 65536);  // read as 16-bit unsigned
}

TEST(SplitDataLine, TabsCommasOrSpaces) {
  struct Case { const char* line; V fields; } cases[] = {
      {"1,,3", {"1", "", "3"}},
      {"1  2   3", {"1", "2", "3"}},
      {"1\t2\t", {"1", "2"}},
      {" a b \t c ", {"a b", "c"}},  // with a tab, spaces stay inside fields
      {"1,2,", {"1", "2"}},
      {"\t", {""}},
      {"   ", {}},
      {"", {}},
      {"\x01x\x02,y", {"x", "y"}},  // control characters are trimmed
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDataLine(c.line), c.fields) << c.line;
  std::string wide;
  // 600 tab-ended fields exceed the limit, so the split keeps the first 512 and sets the truncated
  // flag.
  for (int i = 0; i < 600; ++i) wide += "x\t";
  bool truncated = false;
  EXPECT_EQ(SplitDataLine(wide, &truncated).size(), 512u);
  EXPECT_TRUE(truncated);
}

TEST(SplitFieldLine, EmptyFieldsAndTrailingTab) {
  // With the second argument true, an empty tab field is named Col plus its one-based position, so
  // the empty second field becomes Col2; with it false the field stays empty.
  EXPECT_EQ(SplitFieldLine("X\t\tZ", true, true), (V{"X", "Col2", "Z"}));
  EXPECT_EQ(SplitFieldLine("X\tY\t", true, true), (V{"X", "Y", "Col3"}));
  EXPECT_EQ(SplitFieldLine("X\tY\t", false, true), (V{"X", "Y", ""}));
  EXPECT_EQ(SplitFieldLine("\tY", true, true), (V{"Col1", "Y"}));
  // With the third argument false, commas and spaces also separate fields, and runs of them make
  // no empty fields.
  EXPECT_EQ(SplitFieldLine("A,B C", true, false), (V{"A", "B", "C"}));
  EXPECT_EQ(SplitFieldLine("A,,B  ", true, false), (V{"A", "B"}));  // spaces/commas make no empty fields
  EXPECT_EQ(SplitFieldLine("Part A\tPart B", true, true), (V{"Part A", "Part B"}));
}

TEST(TextEncoding, Utf8KeptInvalidBytesAsWindows1252) {
  EXPECT_EQ(DecodeUtf8OrWindows1252("\xC2\xB5m"), "\xC2\xB5m");        // valid UTF-8 kept
  EXPECT_EQ(DecodeUtf8OrWindows1252("\xB5m"), "\xC2\xB5m");            // 0xB5 = U+00B5
  EXPECT_EQ(DecodeUtf8OrWindows1252("\x80"), "\xE2\x82\xAC");          // 0x80 = euro sign
  EXPECT_EQ(DecodeUtf8OrWindows1252("\x81"), "\xC2\x81");              // undefined: C1 control
  EXPECT_EQ(DecodeUtf8OrWindows1252("\xC0\xAF"), "\xC3\x80\xC2\xAF");  // overlong: two bytes
  EXPECT_EQ(DecodeUtf8OrWindows1252("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // surrogate
  EXPECT_TRUE(IsAscii("plain text 123"));
  // The non-ASCII bytes come after eight ASCII ones, so the check has to look at the whole string.
  EXPECT_FALSE(IsAscii("12345678\xC2\xB5"));
}

}  // namespace
}  // namespace dorove
