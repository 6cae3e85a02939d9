// Cumulative probability, quantile and density of the fitted family. Closed forms where
// they exist; the gamma and beta quantiles invert the regularised incomplete gamma and
// beta functions by bisection, which ends when the probability is within 1e-12 of the
// target or when the bracket no longer shrinks in double precision (the incomplete
// functions are only accurate to about 3e-10 and 3e-7, so the first test may be out of
// reach).

#include <algorithm>
#include <cmath>

#include "core/stats/DistributionFit.h"

namespace dorove {

namespace {

constexpr long double kSqrt2Pi = 2.5066282746310005024L;
constexpr int kMaxSteps = 2000;

// Lower-tail normal probability, taken as the complement of the upper tail that NormalTail returns
// in mode 1.
long double Phi(long double w) { return 1 - NormalTail(1, w); }

// Inverts GAMMP(nu, y) in y = (x - L) lambda. For nu = 2, P = 0.5 the start is hi = 2, where F = 1
// - 3e^-2 = 0.594 already exceeds P, so there is no doubling; F(1) = 0.264 is not above P, so
// there is no halving; bisection of [0, 2] then ends near y = 1.678.
double GammaQuantile(const DistributionState& d, double P) {
  const long double nu = d.DistNu;
  // Once an evaluation fails, every later step stops at its first evaluation.
  int status = 0;
  auto gammp = [&](long double x) {
    const StatValue g = GAMMP(nu, x);
    if (!g.ok()) status = g.status;
    return g.value;
  };
  // Bracket [c, hi] in y = (x - L)*lambda, starting from the mean of y (the shape).
  double c = 0;
  double hi = static_cast<double>(std::max<long double>(nu, 1));
  bool doubled = false;
  for (int k = 0; k < kMaxSteps && std::isfinite(hi); ++k) {
    // Doubling moves c up to each hi whose probability is still below P, so [c, hi] keeps the
    // target inside.
    if (!(P > gammp(hi)) || status != 0) break;
    c = hi;
    hi = 2 * hi;
    doubled = true;
  }
  // Only when the first hi already lies above the target is it halved towards 0; c stays 0
  // meanwhile.
  if (!doubled) {
    for (int k = 0; k < kMaxSteps && hi > 0; ++k) {
      if (!(gammp(hi / 2) > P) || status != 0) break;
      hi = hi / 2;
    }
  }
  double y = (c + hi) / 2;
  for (int k = 0; k < kMaxSteps; ++k) {
    y = (c + hi) / 2;
    // A midpoint equal to an end means c and hi are adjacent doubles, so no more precision is
    // possible.
    if (!(y > c && y < hi)) break;
    const long double g = gammp(y);
    if (status != 0) break;
    if (P >= g) {
      c = y;
    } else {
      hi = y;
    }
    if (std::fabs(g - P) < 1e-12L) break;
  }
  // Converts from the standard scale back to x; after a failed evaluation this is the midpoint
  // reached so far.
  return static_cast<double>(y / d.DistLambda + d.DistLow);
}

// Bisects directly in x over [DistLow, DistHigh], where the beta CDF is I_u(gamma, nu) with u = (x
// - L)/width clamped to [0, 1]; it returns the last midpoint, also when the loop stops on a failed
// fraction.
double BetaQuantile(const DistributionState& d, double P) {
  double lo = static_cast<double>(d.DistLow);
  double hi = static_cast<double>(d.DistHigh);
  double x = (lo + hi) / 2;
  for (int k = 0; k < kMaxSteps; ++k) {
    x = (lo + hi) / 2;
    if (!(x > lo && x < hi)) break;
    const long double u = std::clamp<long double>((x - d.DistLow) / d.DistWidth, 0, 1);
    const StatValue g = IncompleteBeta(d.DistGamma, d.DistNu, u);
    // A failing continued fraction would warn at every further step.
    if (!g.ok()) break;
    if (P >= g.value) {
      lo = x;
    } else {
      hi = x;
    }
    if (std::fabs(g.value - P) < 1e-12L) break;
  }
  return x;
}

}  // namespace

// d is not const because the gamma case stores the GAMMP status in FitFailCode: after a failure,
// this and the other curve functions return their fallbacks until a new fit clears the code.
double DistCDF(DistributionState& d, const JohnsonO& j, double x) {
  if (d.FitFailCode != 0) return 0;
  const long double L = d.DistLow;
  const long double H = d.DistHigh;
  switch (d.DistKind) {
    case DistNormal:
      // A zero spread is treated as a step at the mean.
      if (!(d.DistSigma > 0)) return x < d.DistMu ? 0 : 1;
      return static_cast<double>(Phi((x - d.DistMu) / d.DistSigma));
    case DistExponential0:
    case DistExponentialLow:
      if (x < L) return 0;
      return static_cast<double>(1 - std::exp(-(x - L) / (d.DistMu - L)));
    case DistWeibull:
      return static_cast<double>(
          1 - std::exp(-std::pow(std::max<long double>(0, x) / d.DistEta, d.DistBeta)));
    case DistUniform:
      if (x < L) return 0;
      // A uniform whose H is not above L puts all its mass at L.
      if (x > H || !(H > L)) return 1;
      return static_cast<double>((x - L) / (H - L));
    case DistJohnson:
      return static_cast<double>(JohnsonCDF(j, d.DistMu, d.DistSigma, x));
    case DistGamma0:
    case DistGammaLow: {
      const double y = static_cast<double>((x - L) * d.DistLambda);
      // At or below the start the probability is 0 without calling GAMMP.
      const StatValue F = y > 0 ? GAMMP(d.DistNu, y) : StatValue{};
      d.FitFailCode = F.status;
      return static_cast<double>(F.value);
    }
    case DistBetaKind:
      if (x < L) return 0;
      if (x >= H) return 1;
      return static_cast<double>(IncompleteBeta(d.DistGamma, d.DistNu, (x - L) / d.DistWidth).value);
    case DistRayleigh0:
    case DistRayleighLow: {
      if (x < L) return 0;
      const long double r = (x - L) / d.DistBeta;
      return static_cast<double>(1 - std::exp(-0.5L * r * r));
    }
    default:
      return 0;
  }
}

double DistQuantile(const DistributionState& d, const JohnsonO& j, double P) {
  if (d.FitFailCode != 0) return static_cast<double>(d.DistMu);
  // Probabilities outside [0, 1] give 0, not an error.
  if (P < 0 || P > 1) return 0;
  const long double L = d.DistLow;
  switch (d.DistKind) {
    case DistNone:
    case DistNormal:
      // The lower half by symmetry, so that a tiny P is not lost in 1 - P.
      if (P < 0.5) return static_cast<double>(d.DistMu - d.DistSigma * NormalQuantile(1, P));
      // For P >= 0.5 the value 1 - P is exact in floating point; NormalQuantile(1, q) is the
      // upper-tail point, hence mu + sigma z.
      return static_cast<double>(d.DistMu + d.DistSigma * NormalQuantile(1, 1 - static_cast<long double>(P)));
    case DistExponential0:
    case DistExponentialLow:
      // log1p keeps small P precise in x = L - (mean - L) ln(1 - P): P = 0.5 with L = 0 and mean 1
      // gives 0.693, and P = 1 gives infinity.
      return static_cast<double>(L - std::log1p(-static_cast<long double>(P)) * (d.DistMu - L));
    case DistWeibull:
      return static_cast<double>(
          d.DistEta * std::pow(-std::log1p(-static_cast<long double>(P)), 1 / d.DistBeta));
    case DistUniform:
      return static_cast<double>(L + P * (d.DistHigh - L));
    case DistJohnson:
      return static_cast<double>(JohnsonQuantile(j, d.DistMu, d.DistSigma, P));
    case DistGamma0:
    case DistGammaLow:
      return GammaQuantile(d, P);
    case DistBetaKind:
      return BetaQuantile(d, P);
    case DistRayleigh0:
    case DistRayleighLow:
      // Inverts 1 - exp(-r^2/2), so r = sqrt(-2 ln(1 - P)).
      return static_cast<double>(
          L + d.DistBeta * std::sqrt(-2 * std::log1p(-static_cast<long double>(P))));
    default:
      return 0;
  }
}

double DistUpperQuantile(const DistributionState& d, const JohnsonO& j, double Q) {
  if (d.FitFailCode != 0) return static_cast<double>(d.DistMu);
  if (!(Q > 0 && Q < 1)) return DistQuantile(d, j, 1 - Q);
  const long double L = d.DistLow;
  const long double q = Q;
  switch (d.DistKind) {
    case DistNone:
    case DistNormal:
      return static_cast<double>(d.DistMu + d.DistSigma * NormalQuantile(1, q));
    case DistExponential0:
    case DistExponentialLow:
      // Uses ln q rather than ln(1 - P): Q = 1e-20 still gives x = L + 46.05 (mean - L).
      return static_cast<double>(L - std::log(q) * (d.DistMu - L));
    case DistWeibull:
      return static_cast<double>(d.DistEta * std::pow(-std::log(q), 1 / d.DistBeta));
    case DistUniform:
      // Counts down from the top: Q = 0.25 sits a quarter of the width below H.
      return static_cast<double>(d.DistHigh - q * (d.DistHigh - L));
    case DistRayleigh0:
    case DistRayleighLow:
      return static_cast<double>(L + d.DistBeta * std::sqrt(-2 * std::log(q)));
    default:
      return DistQuantile(d, j, 1 - Q);
  }
}

double DistDensity(const DistributionState& d, const JohnsonO& j, double x) {
  if (d.FitFailCode != 0) return 0;
  const long double L = d.DistLow;
  const long double H = d.DistHigh;
  switch (d.DistKind) {
    case DistNormal: {
      if (!(d.DistSigma > 0)) return 0;
      const long double t = (x - d.DistMu) / d.DistSigma;
      return static_cast<double>(std::exp(-0.5L * t * t) / (d.DistSigma * kSqrt2Pi));
    }
    case DistExponential0:
    case DistExponentialLow: {
      if (x < L) return 0;
      const long double scale = d.DistMu - L;
      return static_cast<double>(std::exp(-(x - L) / scale) / scale);
    }
    case DistWeibull: {
      if (!(d.DistEta > 0 && d.DistBeta > 0 && x > 0)) return 0;
      const long double r = x / d.DistEta;
      return static_cast<double>((d.DistBeta / d.DistEta) * std::pow(r, d.DistBeta - 1) *
                                 std::exp(-std::pow(r, d.DistBeta)));
    }
    case DistUniform:
      if (x < L || x > H || !(H > L)) return 0;
      return static_cast<double>(1 / (H - L));
    case DistJohnson:
      return static_cast<double>(JohnsonDensity(j, d.DistMu, d.DistSigma, x));
    case DistGamma0:
    case DistGammaLow: {
      const long double u = x - L;
      if (!(u > 0)) return 0;
      // The gamma density lambda^nu u^(nu-1) e^(-lambda u) / Gamma(nu) is formed in logs, so a
      // large nu does not overflow the power or Gamma(nu) before they cancel.
      return static_cast<double>(std::exp(d.DistNu * std::log(d.DistLambda) +
                                          (d.DistNu - 1) * std::log(u) - u * d.DistLambda -
                                          LnGamma(d.DistNu)));
    }
    case DistBetaKind: {
      // Open interval: at the bounds the density is 0 (its limit when both shapes exceed 1).
      if (!(x > L && x < H)) return 0;
      const long double u = (x - L) / d.DistWidth;
      if (!(u > 0 && u < 1)) return 0;
      // The standard beta density on u is divided by the width to give a density in x; the log
      // form keeps the Gamma ratios in range.
      return static_cast<double>(
          std::exp(LnGamma(d.DistGamma + d.DistNu) - LnGamma(d.DistGamma) - LnGamma(d.DistNu) +
                   (d.DistGamma - 1) * std::log(u) + (d.DistNu - 1) * std::log(1 - u)) /
          d.DistWidth);
    }
    case DistRayleigh0:
    case DistRayleighLow: {
      if (!(x > L)) return 0;
      const long double r = (x - L) / d.DistBeta;
      // f = (x - L)/beta^2 exp(-r^2/2), the derivative of the Rayleigh CDF above.
      return static_cast<double>(std::exp(-0.5L * r * r) * (x - L) / (d.DistBeta * d.DistBeta));
    }
    default:
      return 0;
  }
}

}  // namespace dorove
