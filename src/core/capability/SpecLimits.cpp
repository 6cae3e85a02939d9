// Capability indices. Cp = width/(6 sigma) and Cpk = min distance/(3 sigma) for a
// normal process; for another fitted family the spread is the 0.135 %..99.865 % process
// range NT and Cpk(E) is the normal z of the larger expected tail beyond the limits,
// divided by 3, so that a tail of 0.00135 gives 1 as for a normal process. Cpm follows
// Chan, Cheng and Spiring (1988) with the n/(n - 1) bias correction of the squared offset.

#include "core/capability/SpecLimits.h"

#include <algorithm>
#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/stats/DistributionFit.h"
#include "core/stats/Distributions.h"

namespace dorove {

void SetSpecLimits(SpecLimits& s, double USL, double Target, double LSL) {
  s = SpecLimits{};
  s.USL = USL;
  s.Target = Target;
  s.LSL = LSL;
  s.HasUSL = IsPresent(USL);
  s.HasLSL = IsPresent(LSL);
  s.HasTarget = IsPresent(Target);
  s.BothLimits = s.HasUSL && s.HasLSL;
  s.AnyLimit = s.HasUSL || s.HasLSL;
  s.AnySpec = s.AnyLimit || s.HasTarget;
  if (s.BothLimits) s.SpecWidth = USL - LSL;
  if (s.HasUSL) s.USLText = FormatGeneral(USL);
  if (s.HasLSL) s.LSLText = FormatGeneral(LSL);
  if (s.HasTarget) s.TargetText = FormatGeneral(Target);
  bool ordered = s.AnyLimit;
  if (s.BothLimits && !(LSL < USL)) ordered = false;
  if (s.HasLSL && s.HasTarget && !(LSL < Target)) ordered = false;
  if (s.HasUSL && s.HasTarget && !(Target < USL)) ordered = false;
  s.SpecOrderOK = ordered;
  s.LimitsInOrder = !s.BothLimits || LSL < USL;
}

namespace {

bool UsableFit(const FittedFamily* fit) {
  return fit != nullptr && fit->d.FitFailCode == 0;
}

}  // namespace

long double ProcessSpreadFor(int Kind, long double SD, const FittedFamily* fit) {
  if (Kind <= DistNormal) return 6 * SD;
  if (!UsableFit(fit) || IsMissing(fit->d.NT)) return 0;
  return fit->d.NT;
}

double CpIndex(const SpecLimits& s, int Kind, long double SD, long double Center,
               const FittedFamily* fit) {
  const long double spread = ProcessSpreadFor(Kind, SD, fit);
  if (!s.AnyLimit || SD <= 0 || !(spread > 0)) return 0;
  if (s.BothLimits) return static_cast<double>(s.SpecWidth / spread);
  if (s.HasUSL) return static_cast<double>(2 * (s.USL - Center) / spread);
  return static_cast<double>(2 * (Center - s.LSL) / spread);
}

double CpkIndex(const SpecLimits& s, int Kind, long double SD, long double Center,
                const FittedFamily* fit) {
  if (!s.AnyLimit || SD <= 0) return 0;
  if (Kind <= DistNormal) {
    const long double above = (s.USL - Center) / (3 * SD);
    const long double below = (Center - s.LSL) / (3 * SD);
    if (s.BothLimits) return static_cast<double>(std::min(above, below));
    return static_cast<double>(s.HasUSL ? above : below);
  }
  if (!UsableFit(fit)) return 0;
  const long double pAbove = s.HasUSL ? 1 - DistCDF(fit->d, fit->j, s.USL) : 0;
  const long double pBelow = s.HasLSL ? DistCDF(fit->d, fit->j, s.LSL) : 0;
  return static_cast<double>(NormalQuantile(1, std::max(pAbove, pBelow)) / 3);
}

double CpmIndex(const SpecLimits& s, int n, long double SD, long double Center) {
  if (!s.AnyLimit || !s.HasTarget || SD <= 0 || n == 0 || n == 1) return 0;
  const long double off = Center - s.Target;
  const long double weight = n > 1 ? static_cast<long double>(n) / (n - 1) : 1.0L;
  const long double tau = std::sqrt(SD * SD + off * off * weight);
  if (s.BothLimits) return static_cast<double>(s.SpecWidth / (6 * tau));
  if (s.HasUSL) return static_cast<double>((s.USL - Center) / (3 * tau));
  return static_cast<double>((Center - s.LSL) / (3 * tau));
}

double OffTargetPercent(const SpecLimits& s, long double Center) {
  if (s.SpecWidth == 0) return MissingStat;
  return static_cast<double>(std::fabs(Center - s.Target) * 100 / s.SpecWidth);
}

}  // namespace dorove
