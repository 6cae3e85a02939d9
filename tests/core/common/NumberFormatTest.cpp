#include <gtest/gtest.h>

#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"

namespace dorove {
namespace {

TEST(FormatDecimals, GroupsRoundsHalfAwayAndKeeps18Digits) {
  struct Case { double x; int d; const char* out; } cases[] = {
      {1234567.891, 2, "1,234,567.89"},
      {-1234.5, 0, "-1,235"},        // half away from zero
      {0.125, 2, "0.13"},            // 0.125 is exact in binary: a true half
      {2.675, 2, "2.67"},            // stored as 2.67499999999999982...
      {-0.001, 2, "0.00"},           // rounds to zero: no sign
      {999.996, 2, "1,000.00"},      // carry into a new digit
      {0.0, 3, "0.000"},
      {123.0, 0, "123"},
      // 0.1 is stored as 0.1000000000000000055511...; 18 significant digits give
      // 0.100000000000000006 and the decimals beyond show as zeros.
      {0.1, 20, "0.10000000000000000600"},
      {100000000000000000.0, 0, "100,000,000,000,000,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.x, c.d), c.out) << c.x << " d=" << c.d;
}

TEST(FormatDecimals, UsesTheSeparatorsGiven) {
  SetNumberSeparators(".", ",");
  EXPECT_EQ(FormatDecimals(1234567.5, 1), "1.234.567,5");
  EXPECT_EQ(FormatGeneral(2.5), "2.5");  // cells and files always use "."
  SetNumberSeparators(",", ".");
}

TEST(FormatSignificant, ChoosesDecimalsForSignificantDigits) {
  // The decimals follow d = s - Trunc(log10|x|) - 1 (at least 0) above 1, and
  // s - Trunc(log10|x|) below, s - log10|x| - 1 at exact powers of ten below 1.
  struct Case { double x; int s; const char* out; } cases[] = {
      {1234.7, 3, "1,235"}, {0.012345, 3, "0.0123"}, {0.001, 3, "0.00100"},
      {1, 3, "1.00"},       {0, 3, "0.000"},         {-25.25, 3, "-25.3"},
      {100, 2, "100"},      {0.5, 2, "0.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatSignificant(c.x, c.s), c.out) << c.x;
}

// The shortest text that reads back to the same double, in fixed form for decimal
// exponents -5..17. Expected texts: the shortest round-trip digits of each double
// (e.g. 0.1 + 0.2 is 0.3000000000000000444, which 17 digits tell from 0.3).
TEST(FormatGeneral, ShortestTextThatReadsBack) {
  struct Case { double x; const char* out; } cases[] = {
      {0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {74.5, "74.5"}, {1e17, "100000000000000000"},
      {1e18, "1E18"}, {0.00000011920928955078125, "1.1920928955078125E-7"},  // 2^-23, exact
      {1.5e-7, "1.5E-7"}, {0.0001, "0.0001"}, {0.00001, "0.00001"}, {0.000001, "1E-6"},
      {0.1, "0.1"}, {73.95, "73.95"}, {74.0102, "74.0102"}, {0.0114171243596286, "0.0114171243596286"},
      {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3, "0.3333333333333333"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is stored as 2^53
      {123456789012345678.0, "123456789012345680"}, {1e-300, "1E-300"},
      {5e-324, "5E-324"}, {2.2250738585072014e-308, "2.2250738585072014E-308"},
      {1.7976931348623157e308, "1.7976931348623157E308"}, {-2147483647.0, "-2147483647"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneral(c.x), c.out) << c.out;
    double back = 0;
    ASSERT_TRUE(ReadNumber(FormatGeneral(c.x), back)) << c.out;
    EXPECT_EQ(back, c.x) << c.out;
  }
  EXPECT_EQ(FormatGeneralOrFixed(1234.5, -1), "1234.5");
  EXPECT_EQ(FormatGeneralOrFixed(1234.5, 2), "1234.50");
}

TEST(GroupThousands, RegroupsTheIntegerPart) {
  EXPECT_EQ(GroupThousands("1234567.891"), "1,234,567.891");
  EXPECT_EQ(GroupThousands("12,34"), "1,234");
  EXPECT_EQ(GroupThousands("-1000"), "-1,000");
  EXPECT_EQ(GroupThousands("999"), "999");
}

}  // namespace
}  // namespace dorove
