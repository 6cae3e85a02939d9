#pragma once
// Numeric options of dorove-cli. A value that does not read as a number, or lies outside
// the range the setup window lets a user type for it, is a bad command line (exit 2) in
// every command alike, with a one-line reason such as
//   "--std-err must be a positive number: -1".
#include <initializer_list>
#include <limits>
#include <string>

#include "cli/CliArgs.h"

namespace dorove::cli {

struct NumberRule {
  const char* option;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool lowOpen = false;  // low itself is outside
  bool whole = false;    // digits only in the window
  const char* says = "a number";  // the range in words, for the message
};

// The rules the windows share.
inline constexpr NumberRule PositiveNumber(const char* option) {
  return {option, 0.0, std::numeric_limits<double>::infinity(), true, false, "a positive number"};
}
inline constexpr NumberRule NonNegativeNumber(const char* option) {
  return {option, 0.0, std::numeric_limits<double>::infinity(), false, false, "a number not below 0"};
}
inline constexpr NumberRule AnyNumber(const char* option) {
  return {option, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), false, false,
          "a number"};
}
inline constexpr NumberRule WholeNumber(const char* option, double low, double high, const char* says) {
  return {option, low, high, false, true, says};
}

// Reads text as the program reads a typed number (the whole text, "." as the decimal
// mark); false for anything else, an infinity or NaN included. StatusCode is untouched.
bool ReadOptionNumber(const std::string& text, double& value);

// Checks every given option against its rule; false with the reason for the first bad one.
bool CheckNumberOptions(const ParsedArgs& args, std::initializer_list<NumberRule> rules, std::string& error);

}  // namespace dorove::cli
