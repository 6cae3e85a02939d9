/*
 * Builds the names shown for centre lines and limit calculations by putting a chart type's caption
 * in place of the "@" in the name, and turns five layout facts into a layout code.
 */
#include <string>

#include "core/varcharts/VarChartSettings.h"

namespace dorove {

namespace {

// An out-of-range type yields an empty caption, so the name keeps only its text before "@".
std::string Caption(int type) {
  return type >= 0 && type < static_cast<int>(ChartTypeNames.size()) ? ChartTypeNames[type] : "";
}

// Everything from the first "@" on is dropped.
std::string WithoutAt(const std::string& s) {
  const auto at = s.find('@');
  return at == std::string::npos ? s : s.substr(0, at);
}

}  // namespace

std::string CenterDisplayName(int center, int locChartType, int dispChartType) {
  if (center < 0 || center >= static_cast<int>(CenterNames.size())) return std::string();
  const std::string name = CenterNames[center];
  if (name.find('@') == std::string::npos) return name;
  if (center <= Center::KnownMean) {
    std::string r = WithoutAt(name) + Caption(locChartType);
    // For example, "Median of @" with the Mean chart gives "Median of Mean" and then "Median of
    // Means"; a result already ending in "s" is left as it is.
    if (r.find("of") != std::string::npos && (r.empty() || r.back() != 's')) r += 's';
    return r;
  }
  return WithoutAt(name) + Caption(dispChartType);
}

std::string LimitCalcDisplayName(int calc, int dispChartType) {
  if (calc < 0 || calc >= static_cast<int>(LimitCalcNames.size())) return std::string();
  const std::string name = LimitCalcNames[calc];
  if (name.find('@') == std::string::npos) return name;
  std::string r = WithoutAt(name) + Caption(dispChartType);
  const auto paren = r.find('(');
  // For example, "Std Dev of @" with the Std Dev chart gives "Std Dev of Std Dev (s)", which is
  // cut to "Std Dev of Std Dev ".
  if (paren != std::string::npos) r.erase(paren);
  return r;
}

int ComputeLayoutKind(bool groups, bool several, bool sample, bool constantSize, bool rows) {
  // Each fact becomes one decimal digit. For example, groups with a Sample Variable give 10100,
  // which maps to layout 10.
  const int code = 10000 * groups + 1000 * several + 100 * sample + 10 * constantSize + rows;
  switch (code) {
    case 0: return 1;
    case 10: return 4;
    case 100: return 3;
    case 1000: return 5;
    case 1001: return 2;
    case 1010: return 7;
    case 1100: return 6;
    case 10000: return 8;
    case 10010: return 11;
    case 10100: return 10;
    case 11000: return 12;
    case 11001: return 9;
    case 11010: return 14;
    case 11100: return 13;
    default: return 0;
  }
}

}  // namespace dorove
