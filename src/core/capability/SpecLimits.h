#pragma once
// Specification limits of the analysed column and the capability indices computed
// against them: Cp, Cpk (also the equivalent-tail Cpk(E) of a fitted family) and the
// Taguchi index Cpm. Shared by the capability statistics table and the chart report.

#include <string>

#include "core/common/Constants.h"

namespace dorove {

struct DistributionState;
class JohnsonO;

struct SpecLimits {
  double USL = MissingValue, Target = MissingValue, LSL = MissingValue;
  bool HasUSL = false, HasLSL = false, HasTarget = false;
  bool BothLimits = false;  // HasUSL and HasLSL
  bool AnyLimit = false;    // HasUSL or HasLSL
  bool AnySpec = false;     // any of the three
  double SpecWidth = 0;     // USL - LSL, set only with BothLimits
  std::string USLText, LSLText, TargetText;  // FormatGeneral; empty when absent
  // At least one limit present and every present pair in order:
  // LSL < USL, LSL < Target, Target < USL.
  bool SpecOrderOK = false;
  // False when both limits are present and USL <= LSL: the width between them has no
  // meaning, and neither has any figure computed from both (Cp, Cpk, % Out Spec, ...).
  // A target outside the limits does not count here.
  bool LimitsInOrder = true;
};

// dorove-cli's warning for limits out of order (the figures that need them stay empty).
inline constexpr const char* SpecOrderWarning = "Specification limits out of order";

// Fills s from the three description values (MissingValue when absent).
void SetSpecLimits(SpecLimits& s, double USL, double Target, double LSL);

// The fitted family the indices of kind >= 2 read (cumulative probability and the
// process limits LPL/UPL/NT).
struct FittedFamily {
  DistributionState& d;
  const JohnsonO& j;
};

// Process spread that Cp divides by: 6*SD for Kind 0 and 1 (no family, normal), the
// fitted family's NT = UPL - LPL otherwise (0 when there is none).
long double ProcessSpreadFor(int Kind, long double SD, const FittedFamily* fit);

// Cp: the width between the specification limits (or twice the distance from Center to the one limit)
// over the process spread. 0 without a limit, with SD <= 0 or without a process spread.
double CpIndex(const SpecLimits& s, int Kind, long double SD, long double Center,
               const FittedFamily* fit = nullptr);
// Cpk: Kind 0, 1 the nearer limit's distance over 3*SD; Kind >= 2 the normal quantile of
// the larger expected tail beyond the limits, over 3 ("Cpk(E)"). 0 without a limit, with
// SD <= 0, or for Kind >= 2 without a fitted family.
double CpkIndex(const SpecLimits& s, int Kind, long double SD, long double Center,
                const FittedFamily* fit = nullptr);
// Cpm with tau = sqrt(SD^2 + (Center - Target)^2 * n/(n - 1)) for n > 1, the population
// form sqrt(SD^2 + (Center - Target)^2) for a negative n. 0 without a limit or target,
// with SD <= 0, or for n = 0 or 1.
double CpmIndex(const SpecLimits& s, int n, long double SD, long double Center);

// |Center - Target| * 100 / (USL - LSL); MissingStat when the two limits coincide, where
// the percentage has no value (the division would give an infinity, or NaN on target).
double OffTargetPercent(const SpecLimits& s, long double Center);

}  // namespace dorove
