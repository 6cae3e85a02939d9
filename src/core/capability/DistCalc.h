#pragma once
// The distribution calculator: the fitted family evaluated at a value or a proportion,
// beside what the sorted sample itself shows.

#include <array>
#include <string>

#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"

namespace dorove {

enum CalcWant : int {
  WantProportionBelow = 0,
  WantProportionAbove = 1,
  WantValueGivenUpper = 2,
  WantValueGivenLower = 3,
};
enum CalcDisplay : int { DisplayPercent = 0, DisplayProportion = 1, DisplayPpm = 2, DisplayPpb = 3 };

inline constexpr std::array<const char*, 4> CalcWantTexts = {
    "Proportion Below", "Proportion Above", "Value (Given Upper-Proportion)",
    "Value (Given Lower-Proportion)"};
inline constexpr std::array<const char*, 4> CalcDisplayTexts = {"Percent", "Proportion", "ppm",
                                                                "ppb"};

struct DistCalcLabels {
  std::string Value, Result, Observed;
  std::string Dtype;  // unit beside a given proportion; empty for the proportion choices
};
DistCalcLabels DistCalcLabelsFor(int want, int display);

// The value entry takes the probability key filter for a proportion given as a plain
// proportion, the real-number filter otherwise.
bool DistCalcUsesProbabilityFilter(int want, int display);

struct DistCalcAnswer {
  std::string Result = "0", Observed = "0";
};

// The Action: valueText read as x, g = x / factor. The two "Value" choices need
// 0 < g < 1; outside that (or for a text that is no number, or no sample) both boxes
// read "Error". s holds the sorted sample of the last redraw.
DistCalcAnswer DistCalcAction(SampleStats& s, DistributionState& d, const JohnsonO& j,
                              int want, int display, const std::string& valueText,
                              int decimals);

// "Distribution: " + the family's list text; "Analysis: " + the analysis title.
std::string DistCalcDistTitle(int distKind);
std::string DistCalcAnalysisTitle(const std::string& analysisTitle);

}  // namespace dorove
