// Numbers are read and written with "." whatever the C library's locale says: the
// desktop program runs under the user's locale (Qt sets it from the environment).
#include <gtest/gtest.h>

#include "core/charts/ChartModel.h"
#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/SettingsStore.h"
#include "support/DecimalCommaLocale.h"

namespace dorove {
namespace {

TEST(DecimalCommaLocale, NumbersAreWrittenAndReadWithAPoint) {
  DOROVE_USE_DECIMAL_COMMA_LOCALE(locale);
  struct Case {
    std::string got, want;
  };
  // The expected texts are what each routine gives under the C locale (printf's "%.17g",
  // "%.6g", "%.9f" there, and the decimal expansions of the doubles).
  const Case cases[] = {
      {FormatGeneral(74.03), "74.03"},
      {FormatGeneral(-1.5e-7), "-1.5E-7"},
      {FormatDecimals(74050000.125, 3), "74,050,000.125"},
      {FormatSignificant(0.0123456, 3), "0.0123"},
      {FormatGeneralOrFixed(2.5, 2), "2.50"},
      {FormatGeneralDigits(0.1, 17), "0.10000000000000001"},
      {FormatGeneralDigits(0.0363604121, 6), "0.0363604"},
      {FormatGeneralDigits(1.5e-7, 10), "1.5e-07"},
      // The value axis of a chart: shortest decimals up to nine, or the fixed count.
      {FormatAxisNumber(74.05, -1), "74.05"},
      {FormatAxisNumber(74050000000.0, -1), "74,050,000,000"},
      {FormatAxisNumber(-1234.5, 2), "-1,234.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  double x = 0;
  EXPECT_TRUE(ReadNumber("74.03", x));
  EXPECT_EQ(x, 74.03);
  EXPECT_FALSE(ReadNumber("74,03", x));

  // The settings store keeps a date-time as a day count with its fraction.
  InMemorySettingsStore s;
  EXPECT_EQ(ReadSettingDateDefault(s, "Settings", "When", 45000.25), 45000.25);
  EXPECT_EQ(s.keys["Settings"]["When"], "45000.25");
  EXPECT_EQ(ReadSettingDateDefault(s, "Settings", "When", 1), 45000.25);
}

}  // namespace
}  // namespace dorove
