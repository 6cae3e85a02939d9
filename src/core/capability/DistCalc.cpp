/*
 * Turns one distribution-calculator request into two display strings: the answer from the fitted
 * family and the matching answer read from the sample itself. DistCalcLabelsFor picks the captions
 * for the chosen question. DistCalcAction reads the entered text and rescales it by the display
 * unit. It then evaluates the CDF or a quantile of the DistributionState and Johnson fit, while
 * the SampleStats supply the observed count or percentile. The two title helpers only prefix fixed
 * captions.
 */
#include "core/capability/DistCalc.h"

#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/stats/DistributionFit.h"

namespace dorove {

namespace {

// factor turns a proportion into the shown unit; unit is appended to results and label sits beside
// an entered proportion.
struct Scale {
  double factor;
  const char* unit;   // after a proportion
  const char* label;  // beside a given proportion
};

// The order of kScales matches CalcDisplay: percent, proportion, ppm, ppb.
constexpr std::array<Scale, 4> kScales = {{
    {100, "%", "%"},
    {1, "", ""},
    {1000000, " ppm", "ppm"},
    {1000000000, " ppb", "ppb"},
}};

// A display code outside 0..3 falls back to row 0, the percent scale.
const Scale& ScaleOf(int display) { return kScales[display >= 0 && display <= 3 ? display : 0]; }

bool WantsValue(int want) { return want == WantValueGivenUpper || want == WantValueGivenLower; }

}  // namespace

DistCalcLabels DistCalcLabelsFor(int want, int display) {
  DistCalcLabels l;
  switch (want) {
    case WantProportionAbove:
      l = {"Value:", "Est. Proportion Above:", "Observed Above:", ""};
      break;
    case WantValueGivenUpper:
      l = {"Proportion Above:", "Est. Value:", "Actual Value:", ""};
      break;
    case WantValueGivenLower:
      l = {"Proportion Below:", "Est. Value:", "Actual Value:", ""};
      break;
    default:
      l = {"Value:", "Est. Proportion Below:", "Observed Below:", ""};
      break;
  }
  // Only the two value choices take a proportion as input, so only they show a unit label beside
  // the entry.
  if (WantsValue(want)) l.Dtype = ScaleOf(display).label;
  return l;
}

bool DistCalcUsesProbabilityFilter(int want, int display) {
  return WantsValue(want) && display == DisplayProportion;
}

DistCalcAnswer DistCalcAction(SampleStats& s, DistributionState& d, const JohnsonO& j,
                              int want, int display, const std::string& valueText,
                              int decimals) {
  const DistCalcAnswer error{"Error", "Error"};
  double x = 0;
  // The s.N < 1 test also keeps the observed proportions below from dividing by zero.
  if (!ReadNumber(valueText, x) || !std::isfinite(x) || s.N < 1) return error;
  const Scale& sc = ScaleOf(display);
  const double F = sc.factor;
  // Example: display percent, text "2.5" gives g = 2.5 / 100 = 0.025.
  const double g = x / F;
  DistCalcAnswer a;
  switch (want) {
    case WantProportionAbove:
      // The proportion above is the complement of the CDF, scaled. Example: CDF 0.975 in ppm gives
      // 1000000 * 0.025 = 25000 ppm.
      a.Result = FormatDecimals(F * (1 - DistCDF(d, j, x)), decimals) + sc.unit;
      a.Observed =
          FormatDecimals(F * static_cast<double>(s.CountAbove(x)) / s.N, decimals) + sc.unit;
      break;
    case WantValueGivenUpper:
    case WantValueGivenLower: {
      // Quantiles need g strictly inside (0, 1). For example, "100" in percent gives g = 1 and
      // returns Error.
      if (!(g > 0 && g < 1)) return error;
      // An upper proportion g is the lower-tail probability 1 - g for the sample percentile; g =
      // 0.05 gives p = 0.95.
      const double p = want == WantValueGivenUpper ? 1 - g : g;
      // For the upper choice the fitted value comes from DistUpperQuantile with g itself, not from
      // DistQuantile at p.
      a.Result = FormatDecimals(want == WantValueGivenUpper ? DistUpperQuantile(d, j, g) : DistQuantile(d, j, p),
                                decimals);
      a.Observed = FormatDecimals(static_cast<double>(s.SamplePercentile(p)), decimals);
      break;
    }
    default:
      a.Result = FormatDecimals(F * DistCDF(d, j, x), decimals) + sc.unit;
      a.Observed =
          FormatDecimals(F * static_cast<double>(s.CountBelow(x)) / s.N, decimals) + sc.unit;
      break;
  }
  return a;
}

std::string DistCalcDistTitle(int distKind) {
  // A distKind outside 0..11 shows entry 0 of DistKindTexts.
  return std::string("Distribution: ") +
         DistKindTexts[distKind >= 0 && distKind <= 11 ? distKind : 0];
}

std::string DistCalcAnalysisTitle(const std::string& analysisTitle) {
  return "Analysis: " + analysisTitle;
}

}  // namespace dorove
