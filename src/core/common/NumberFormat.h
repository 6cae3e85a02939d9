#pragma once
#include <string>
#include <string_view>

namespace dorove {

// Numbers shown with a fixed count of decimals use the locale's separators with
// thousands grouping. Core starts with "," and "."; the desktop program passes the
// user's locale at start. Numbers in cells and files always use "." (FormatGeneral).
void SetNumberSeparators(std::string thousands, std::string decimal);
const std::string& DecimalSeparator();

// Fixed notation with d decimals, thousands grouped, at most 18 significant digits
// (digits beyond the 18th show as zeros), halves rounded away from zero.
std::string FormatDecimals(double x, int d);
// FormatDecimals with the decimals chosen to show s significant digits.
std::string FormatSignificant(double x, int s);
// Shortest general notation with "." as decimal mark: the fewest significant digits
// (never more than 17) that read back to the same double, so a typed 73.95 shows as
// "73.95"; fixed notation for decimal exponents -5..17, else mantissa, "E" and the
// exponent ("1.5E-7", "2E20"). Negative zero shows as "0".
std::string FormatGeneral(double x);
// printf's "%.{digits}g" as the C locale writes it, whatever the locale: at most digits
// significant digits (1..17), trailing zeros dropped, an exponent ("1.5e-07") below 1e-4
// and from 10^digits on.
std::string FormatGeneralDigits(double x, int digits);
// d = -1: FormatGeneral; otherwise fixed notation with d decimals, no grouping.
std::string FormatGeneralOrFixed(double x, int d);
// Removes every "," from a number text, then puts "," between the groups of three digits
// of its integer part, counted from the decimal point (or the end).
std::string GroupThousands(std::string_view s);

}  // namespace dorove
