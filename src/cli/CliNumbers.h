#pragma once
// Numeric options of dorove-cli. A value that does not read as a number, or lies outside
// the range the setup window lets a user type for it, is a bad command line (exit 2) in
// every command alike, with a one-line reason such as
//   "--std-err must be a positive number: -1".
// The rule is checked on the value read as a double, before anything converts it to a
// narrower type: "--decimals 1e10" is out of range, never an int overflow.
#include <limits>
#include <string>

namespace dorove::cli {

struct NumberRule {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool lowOpen = false;  // low itself is outside
  bool whole = false;    // digits only in the window
  const char* says = "a number";  // the range in words, for the message
};

// The rules the windows share.
inline constexpr NumberRule PositiveNumber() {
  return {0.0, std::numeric_limits<double>::infinity(), true, false, "a positive number"};
}
inline constexpr NumberRule NonNegativeNumber() {
  return {0.0, std::numeric_limits<double>::infinity(), false, false, "a number not below 0"};
}
inline constexpr NumberRule AnyNumber() { return {}; }
inline constexpr NumberRule WholeNumber(double low, double high, const char* says) {
  return {low, high, false, true, says};
}

// Reads text as the program reads a typed number (the whole text, "." as the decimal
// mark); false for anything else, an infinity or NaN included.
bool ReadOptionNumber(const std::string& text, double& value);

// True when text reads as a number that keeps the rule.
bool KeepsNumberRule(const NumberRule& rule, const std::string& text);

// The value of a whole-number option whose rule (with a range inside int) was checked.
int WholeOptionValue(const std::string& text);

}  // namespace dorove::cli
