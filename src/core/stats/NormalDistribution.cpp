// Normal tail and quantile, and the safeguarded Newton solver behind every quantile.
//  - NormalTail: Abramowitz and Stegun 26.2.17, |error| < 7.5e-8; 0 beyond |z| = 8.
//  - NormalTailSeries: Taylor series of the error function (A&S 26.2.10 form), terms
//    added down to 1e-20; about 1e-19 absolute in extended precision.
//  - NormalQuantile: the start of A&S 26.2.23 (|error| < 4.5e-4), refined by
//    SolveQuantile so that it inverts NormalTail to 1e-10.
//  - SolveQuantile: Newton's method on Target - U(x) inside a shrinking bracket; stops
//    when |Target - U(x)| < 1e-10, the bracket is narrower than 1e-10 or after 1000 steps.
#include <cmath>
#include <numbers>

#include "core/stats/Distributions.h"
#include "core/stats/SpecialFunctions.h"

namespace dorove {

namespace {
constexpr long double kInvSqrt2Pi = 0.398942280401432677939946059934L;
constexpr long double kSolverTol = 1e-10L;
constexpr int kSolverMaxIter = 1000;

long double NormalDensity(long double z) { return kInvSqrt2Pi * std::exp(-z * z / 2); }

long double TDensity(long double nu, long double x) {
  return std::exp(LnGamma((nu + 1) / 2) - LnGamma(nu / 2) -
                  0.5L * std::log(nu * std::numbers::pi_v<long double>) -
                  ((nu + 1) / 2) * std::log(1 + x * x / nu));
}

long double ChiSquareDensity(long double nu, long double x) {
  return std::exp(-(nu / 2) * std::log(2.0L) - LnGamma(nu / 2) + ((nu - 2) / 2) * std::log(x) -
                  x / 2);
}
}  // namespace

long double ApplyTailMode(int TailMode, long double U) {
  if (TailMode == 2) return U <= 0.5L ? 2 * U : 2 * (1 - U);
  return U;
}

long double NormalTail(int TailMode, long double z) {
  long double Q = 0;
  const long double az = std::fabs(z);
  if (!(az > 8)) {
    const long double t = 1 / (1 + 0.2316419L * az);
    Q = 0.3989422804L * std::exp(-z * z / 2) * t *
        (0.319381530L +
         t * (-0.356563782L + t * (1.781477937L + t * (-1.821255978L + t * 1.330274429L))));
  }
  if (TailMode == 2) return 2 * Q;
  return z > 0 ? Q : 1 - Q;
}

long double NormalTailSeries(int TailMode, long double z) {
  if (TailMode == 1 && z < -8.6L) return 1;
  if (std::fabs(z) > 8.6L) return 0;
  if (z == 0) return ApplyTailMode(TailMode, 0.5L);
  const long double z2 = z * z;
  long double term = z, sum = z;
  for (int j = 1; j < 1000; ++j) {
    term *= z2 / (2 * j + 1);
    sum += term;
    if (std::fabs(term) < 1e-20L) break;
  }
  return ApplyTailMode(TailMode, 0.5L - NormalDensity(z) * sum);
}

long double NormalQuantile(int /*TailMode*/, long double p) {
  if (p == 0.5L) return 0;
  if (p <= 0) p = 1e-9L;
  if (p >= 1) p = 0.999999999L;
  const long double q = p < 1 - p ? p : 1 - p;
  const long double t = std::sqrt(std::log(1 / (q * q)));
  long double z0 = t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                           (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t);
  if (p >= 0.5L) z0 = -z0;
  return SolveQuantile(QuantileKind::Normal, 0, p, z0);
}

long double SolveQuantile(QuantileKind Kind, long double nu, long double Target, long double x) {
  bool haveLo = false, haveHi = false;
  long double lo = 0, hi = 0;
  for (int iter = 0; iter < kSolverMaxIter; ++iter) {
    long double H = 0, D = 0;
    switch (Kind) {
      case QuantileKind::Normal:
        H = Target - NormalTail(1, x);
        D = NormalDensity(x);
        break;
      case QuantileKind::T:
        H = Target - TTail(1, nu, x);
        D = TDensity(nu, x);
        break;
      case QuantileKind::ChiSquare:
        if (x <= 0) {
          x = 0;
        } else {
          H = Target - ChiSquareTail(1, nu, x);
          D = ChiSquareDensity(nu, x);
        }
        break;
    }
    // Already on the solution: a Newton step of zero length must not be mistaken for a
    // step outside the bracket.
    if (std::fabs(H) < kSolverTol) return x;
    long double next = D != 0 ? x - H / D : x;
    if (H > 0) {
      if (!haveHi || x < hi) hi = x, haveHi = true;
    } else if (H < 0) {
      if (!haveLo || x > lo) lo = x, haveLo = true;
    }
    if (haveLo && next <= lo) next = haveHi ? (lo + hi) / 2 : (lo + x) / 2;
    if (haveHi && next >= hi) next = haveLo ? (lo + hi) / 2 : (hi + x) / 2;
    x = next;
    if (haveLo && haveHi && hi - lo < kSolverTol) break;
  }
  return x;
}

}  // namespace dorove
