// Chi-square and F tails, chi-square quantile.
//  - ChiSquareTail, whole nu <= 30: the exact finite sums of Abramowitz and Stegun
//    26.4.4-5; nu = 1 through the error-function series; nu > 30: the Peizer-Pratt
//    normal approximation (about 1e-4 absolute at nu = 31, better as nu grows).
//  - ChiSquareQuantile: the Wilson-Hilferty start (A&S 26.4.17), or for an upper tail
//    too close to 1 for it the small-x form x0 = 2((1-p)Gamma(nu/2+1))^(2/nu); refined
//    by SolveQuantile.
//  - FTail: through the t tail for one degree of freedom, else I_x(nu2/2, nu1/2)
//    (A&S 26.6.2), accurate to the 3e-7 of the beta continued fraction.
#include <cmath>
#include <numbers>

#include "core/common/Constants.h"
#include "core/stats/Distributions.h"
#include "core/stats/SpecialFunctions.h"

namespace dorove {

namespace {
// r - ln(1 + r), exact also for tiny r where the difference cancels.
long double RMinusLog1p(long double r) {
  if (std::fabs(r) < 1e-2L) {
    long double sum = 0, power = r;
    for (int k = 2; k <= 14; ++k) {
      power *= -r;                // (-1)^(k+1) r^k with alternating sign built in
      sum -= power / k;           // r^2/2 - r^3/3 + r^4/4 - ...
    }
    return sum;
  }
  return r - std::log1p(r);
}

long double ChiSquareUpper(long double nu, long double x) {
  if (x <= 0 || nu < 1) return 1;
  if (nu == 1) return 2 * NormalTailSeries(1, std::sqrt(x));
  if (nu > 30) {
    const long double m = nu - 1;
    long double z;
    if (x == m) {
      z = -(1.0L / 3 + 0.08L / nu) / std::sqrt(2 * nu - 2);
    } else {
      // x + m ln(m/x) - m = m((x-m)/m - ln(x/m))
      const long double g = m * RMinusLog1p((x - m) / m);
      z = (x - nu + 2.0L / 3 - 0.08L / nu) / std::fabs(x - m) * std::sqrt(g > 0 ? g : 0);
    }
    return NormalTail(1, z);
  }
  const int k = static_cast<int>(std::trunc(nu));
  if (k % 2 == 1) {
    long double term = std::sqrt(x), sum = term;  // x^(r-1/2) / (1*3*...*(2r-1))
    for (int r = 2; r <= (k - 1) / 2; ++r) {
      term *= x / (2 * r - 1);
      sum += term;
    }
    return 2 * NormalTailSeries(1, std::sqrt(x)) +
           std::sqrt(2 / std::numbers::pi_v<long double>) * std::exp(-x / 2) * sum;
  }
  long double term = 1, sum = 1;  // (x/2)^r / r!
  for (int r = 1; r <= k / 2 - 1; ++r) {
    term *= (x / 2) / r;
    sum += term;
  }
  return std::exp(-x / 2) * sum;
}
}  // namespace

long double ChiSquareTail(int TailMode, long double nu, long double x) {
  long double U = ChiSquareUpper(nu, x);
  if (TailMode == 2 && U > 0.5L) U = 1 - U;
  return ApplyTailMode(TailMode, U);
}

long double ChiSquareQuantile(int /*TailMode*/, long double nu, long double p) {
  if (p <= 0) p = 1e-9L;
  if (p >= 1) p = 0.999999999L;
  if (nu == 1) {
    const long double z = NormalQuantile(1, p / 2);
    return z * z;
  }
  if (nu < 1) return 0;
  const long double z = NormalQuantile(1, p);
  const long double c = 2 / (9 * nu);
  const long double w = 1 - c + z * std::sqrt(c);
  long double x0 = nu * w * w * w;
  if (!(x0 > 0)) {
    // Upper tail close to 1: the lower tail is about (x/2)^(nu/2) / Gamma(nu/2 + 1).
    x0 = 2 * std::pow((1 - p) * std::exp(LnGamma(nu / 2 + 1)), 2 / nu);
  }
  return SolveQuantile(QuantileKind::ChiSquare, nu, p, x0);
}

long double FTail(int TailMode, long double nu1, long double nu2, long double F) {
  if (!(nu1 > 0) || !(nu2 > 0)) return MissingStat;
  long double U;
  if (nu1 == 1) {
    U = TTail(2, nu2, std::sqrt(std::fabs(F)));
  } else if (nu2 == 1 && nu1 > 1) {
    U = 1 - TTail(2, nu1, std::sqrt(std::fabs(1 / F)));
  } else {
    U = IncompleteBeta(nu2 / 2, nu1 / 2, nu2 / (nu2 + nu1 * F)).value;
  }
  if (U < 0) U = 0;
  if (TailMode == 2 && U > 0.5L) U = 1 - U;
  return ApplyTailMode(TailMode, U);
}

}  // namespace dorove
