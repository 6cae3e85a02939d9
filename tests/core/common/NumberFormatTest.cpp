#include <gtest/gtest.h>

#include "core/common/NumberFormat.h"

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

TEST(FormatGeneral, ShortestFormTo18Digits) {
  struct Case { double x; const char* out; } cases[] = {
      {0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {74.5, "74.5"}, {1e17, "100000000000000000"},
      {1e18, "1E18"}, {0.00000011920928955078125, "1.1920928955078125E-7"},  // 2^-23, exact
      {1.5e-7, "1.49999999999999993E-7"},  // exact binary value 1.499999999999999933e-7 {0.0001, "0.000100000000000000005"},
      {0.1, "0.100000000000000006"},  // the stored double to 18 digits
      {-2147483647.0, "-2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.x), c.out) << c.x;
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
