/*
 * Reads numeric option values as the program reads typed numbers and tests them against a
 * NumberRule.
 */
#include "cli/CliNumbers.h"

#include <cmath>

#include "core/common/NumberText.h"

namespace dorove::cli {

bool ReadOptionNumber(const std::string& text, double& value) {
  double v = 0.0;
  // A nonzero ScanNumber result means the text did not read whole.
  if (ScanNumber(text, v) != 0 || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool KeepsNumberRule(const NumberRule& rule, const std::string& text) {
  double v = 0.0;
  // For example, PositiveNumber refuses "0" because its low end is open, and a whole rule refuses
  // "2.5".
  return ReadOptionNumber(text, v) && (rule.lowOpen ? v > rule.low : v >= rule.low) && v <= rule.high &&
         (!rule.whole || v == std::floor(v));
}

int WholeOptionValue(const std::string& text) {
  double v = 0.0;
  ReadOptionNumber(text, v);
  return static_cast<int>(v);
}

}  // namespace dorove::cli
