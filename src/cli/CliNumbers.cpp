#include "cli/CliNumbers.h"

#include <cmath>

#include "core/common/NumberText.h"

namespace dorove::cli {

bool ReadOptionNumber(const std::string& text, double& value) {
  double v = 0.0;
  if (ScanNumber(text, v) != 0 || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool CheckNumberOptions(const ParsedArgs& args, std::initializer_list<NumberRule> rules, std::string& error) {
  for (const NumberRule& rule : rules) {
    for (const std::string& text : args.All(rule.option)) {
      double v = 0.0;
      const bool ok = ReadOptionNumber(text, v) && (rule.lowOpen ? v > rule.low : v >= rule.low) && v <= rule.high &&
                      (!rule.whole || v == std::floor(v));
      if (!ok) {
        error = std::string(rule.option) + " must be " + rule.says + ": " + (text.empty() ? "(empty)" : text);
        return false;
      }
    }
  }
  return true;
}

}  // namespace dorove::cli
