// Student t tail and quantile.
//  - TTail, whole nu <= 30: the exact finite series of Abramowitz and Stegun 26.7.3-4.
//  - TTail, nu > 30 or fractional: Fisher's asymptotic expansion (A&S 26.7.5 inverted),
//    five terms in 1/nu; |error| < 1e-6 at nu = 31.
//  - TQuantile: Cornish-Fisher start (A&S 26.7.5) refined by SolveQuantile.
#include <cmath>
#include <numbers>

#include "core/common/Constants.h"
#include "core/stats/Distributions.h"

namespace dorove {

namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;

// P(|T| > |t|).
long double TTwoSided(long double nu, long double t) {
  const long double at = std::fabs(t);
  if (nu > 30 || nu != std::trunc(nu)) {
    const long double u = t * t;
    // Beyond |t| = sqrt(1000), about 31.6, the two-sided tail counts as 0, and below 5e-5 it
    // counts as 1.
    if (u > 1000) return 0;
    if (at < 5e-5L) return 1;
    const long double u2 = u * u, u3 = u2 * u, u4 = u3 * u, u5 = u4 * u, u6 = u5 * u,
                      u7 = u6 * u, u8 = u7 * u, u9 = u8 * u;
    const long double n2 = nu * nu, n3 = n2 * nu, n4 = n3 * nu, n5 = n4 * nu;
    const long double S =
        (u + 1) / (4 * nu) + (3 * u3 - 7 * u2 - 5 * u - 3) / (96 * n2) +
        (u5 - 11 * u4 + 14 * u3 + 6 * u2 - 3 * u - 15) / (384 * n3) +
        (15 * u7 - 375 * u6 + 2225 * u5 - 2141 * u4 - 939 * u3 - 213 * u2 - 915 * u + 945) /
            (92160 * n4) +
        (3 * u9 - 133 * u8 + 1764 * u7 - 7516 * u6 + 5994 * u5 + 2490 * u4 + 1140 * u3 +
         180 * u2 + 5355 * u + 17955) /
            (368640 * n5);
    const long double phi = std::exp(-u / 2) / std::sqrt(2 * kPi);
    // The tail is twice the sum of the normal tail at |t| and the density phi times |t| times the
    // correction S in powers of 1/nu.
    return 2 * (NormalTail(1, at) + phi * at * S);
  }
  const int n = static_cast<int>(nu);
  // A is P(|T| < |t|); for n = 1 and t = 1, theta = pi/4, so A = 0.5 and P2 = 0.5.
  const long double theta = std::atan(at / std::sqrt(nu));
  const long double c = std::cos(theta), s = std::sin(theta), c2 = c * c;
  long double A;
  if (n == 1) {
    A = 2 * theta / kPi;
  } else if (n % 2 == 1) {
    // c + (2/3)c^3 + (2*4)/(3*5)c^5 + ... up to c^(n-2)
    long double term = c, sum = c;
    // For n = 3 the loop does not run and the sum is just c.
    for (int k = 3; k <= n - 2; k += 2) {
      term *= c2 * (k - 1) / k;
      sum += term;
    }
    A = (2 / kPi) * (theta + s * sum);
  } else {
    // 1 + (1/2)c^2 + (1*3)/(2*4)c^4 + ... up to c^(n-2)
    long double term = 1, sum = 1;
    // For n = 2 the sum stays 1, so A = sin theta.
    for (int k = 2; k <= n - 2; k += 2) {
      term *= c2 * (k - 1) / k;
      sum += term;
    }
    A = s * sum;
  }
  const long double P2 = 1 - A;
  // Rounding can push 1 - A slightly below 0; it is clamped.
  return P2 > 0 ? P2 : 0;
}
}  // namespace

long double TTail(int TailMode, long double nu, long double t) {
  // Written as !(nu > 0) so NaN also gives MissingStat.
  if (!(nu > 0)) return MissingStat;
  return ApplyTailMode(TailMode, TTwoSided(nu, t) / 2);
}

long double TQuantile(int /*TailMode*/, long double nu, long double p) {
  if (nu < 1) return 0;
  if (p == 0.5L) return 0;
  if (p <= 0) p = 1e-9L;
  if (p >= 1) p = 0.999999999L;
  // The start works on the smaller tail q and sigma restores the sign: p = 0.975 gives q = 0.025
  // and sigma = -1.
  const long double sigma = p > 0.5L ? -1 : 1;
  const long double q = p < 1 - p ? p : 1 - p;
  const long double x = NormalQuantile(1, q);
  const long double x2 = x * x, x3 = x2 * x, x5 = x3 * x2, x7 = x5 * x2, x9 = x7 * x2;
  // The Cornish-Fisher terms, added to x in powers of 1/nu to form t0.
  const long double g1 = (x3 + x) / 4;
  const long double g2 = (5 * x5 + 16 * x3 + 3 * x) / 96;
  const long double g3 = (3 * x7 + 19 * x5 + 17 * x3 - 15 * x) / 384;
  const long double g4 = (79 * x9 + 776 * x7 + 1482 * x5 - 1920 * x3 - 945 * x) / 92160;
  const long double t0 = x + g1 / nu + g2 / (nu * nu) + g3 / (nu * nu * nu) + g4 / (nu * nu * nu * nu);
  return sigma * SolveQuantile(QuantileKind::T, nu, q, t0);
}

}  // namespace dorove
