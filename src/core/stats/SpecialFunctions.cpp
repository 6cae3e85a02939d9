// Special functions after Numerical Recipes (Press et al., first edition):
//  - LnGamma: the six-term Lanczos series of gammln, |error| < 2e-10 for x > 0.
//  - GSER / GCF / GAMMP: series and Legendre continued fraction for the incomplete gamma
//    function, relative tolerance 3e-10. The term cap grows with the shape a (the series
//    needs about 6.6*sqrt(a) terms near x = a), so large shapes converge too.
//  - BETACF / IncompleteBeta: the even/odd continued fraction of betacf/betai with
//    relative tolerance 3e-7 and at most 10000 iterations.
#include "core/stats/SpecialFunctions.h"

#include <array>
#include <cmath>

#include "core/stats/StatUtil.h"

namespace dorove {

namespace {
// GSER stops when a term falls below kGammaEps of the sum, GCF when successive approximants differ
// by less, BETACF when az changes by less than kBetaEps.
constexpr long double kGammaEps = 3e-10L;
constexpr long double kBetaEps = 3e-7L;
constexpr int kBetaMaxIter = 10000;

// Held below 1e8 so the int conversion stays in range; a = 400 gives 100 + 10*20 = 300 terms.
int GammaTermCap(long double a) {
  const long double cap = 100 + 10 * std::sqrt(std::fabs(a));
  return cap > 1e8L ? 100000000 : static_cast<int>(cap);
}
}  // namespace

long double LnGamma(long double x) {
  if (x <= 0 || x == 1) return 0;
  static constexpr long double cof[6] = {76.18009173L,  -86.50532033L,    24.01409822L,
                                         -1.231739516L, 0.120858003e-2L, -0.536382e-5L};
  // Below 1 the series runs at y = x and so yields ln Gamma(x + 1); the return line subtracts ln
  // x, since Gamma(x + 1) = x Gamma(x).
  const long double y = x >= 1 ? x - 1 : x;
  const long double t = y + 5.5L;
  long double ser = 1;
  for (int j = 0; j < 6; ++j) ser += cof[j] / (y + j + 1);
  const long double lg = (y + 0.5L) * std::log(t) - t + std::log(2.50662827465L * ser);
  return x < 1 ? lg - std::log(x) : lg;
}

long double LnFactorial(long double x) {
  if (x > 300) return LnGamma(x + 1);
  // Written as !(x >= 0) so NaN gives 0 as negatives do.
  if (!(x >= 0)) return 0;
  static std::array<long double, 301> cache;
  static bool filled = false;
  if (!filled) {
    cache[0] = 1;
    for (int k = 1; k <= 300; ++k) cache[k] = k * cache[k - 1];
    for (auto& v : cache) v = std::log(v);
    filled = true;
  }
  // A fractional x is rounded to the nearest index, so 2.4 reads cache[2] = ln 2.
  return cache[static_cast<int>(std::nearbyint(x))];
}

StatValue GSER(long double a, long double x, long double& gln) {
  gln = LnGamma(a);
  if (x <= 0) return {};
  const int cap = GammaTermCap(a);
  // del starts at 1/a and each step multiplies it by x/(a + n), giving the terms x^n /
  // (a(a+1)...(a+n)).
  long double ap = a, del = 1 / a, sum = del;
  int n = 0;
  bool converged = false;
  do {
    ++n;
    ap += 1;
    del *= x / ap;
    sum += del;
    converged = std::fabs(del) < std::fabs(sum) * kGammaEps;
  } while (!converged && n < cap);
  if (!converged) {
    StatRoutineError("- GSER routine");
    return {0, StatRoutineFailed};
  }
  // The prefactor e^-x x^a / Gamma(a) is formed as a single exponent of logs, so x^a and Gamma(a)
  // are never built on their own.
  return {sum * std::exp(-x + a * std::log(x) - gln)};
}

StatValue GCF(long double a, long double x, long double& gln) {
  gln = LnGamma(a);
  const int cap = GammaTermCap(a);
  long double gold = 0, g = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
  for (int n = 1; n <= cap; ++n) {
    const long double ana = n - a;
    // The a and b pairs run the numerator and denominator recurrences; each step rescales them by
    // fac = 1/a1, so g = b1*fac is the current approximant b1/a1.
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    const long double anf = n * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    if (a1 != 0) {
      fac = 1 / a1;
      g = b1 * fac;
      if (std::fabs((g - gold) / g) < kGammaEps) {
        return {g * std::exp(-x + a * std::log(x) - gln)};
      }
      gold = g;
    }
  }
  StatRoutineError("- GCF routine");
  return {0, StatRoutineFailed};
}

StatValue GAMMP(long double a, long double x) {
  if (x < 0 || a <= 0) {
    StatRoutineError("- GAMMP routine");
    return {0, StatRoutineFailed};
  }
  long double gln;
  // The series serves below x = a + 1 and the fraction above: a = 3, x = 2 takes GSER, x = 5 takes
  // GCF and returns 1 - Q, which is 1 with GCF's failure status.
  if (x < a + 1) return GSER(a, x, gln);
  const StatValue q = GCF(a, x, gln);
  return {1 - q.value, q.status};
}

StatValue BETACF(long double a, long double b, long double x) {
  long double am = 1, bm = 1, az = 1;
  const long double qab = a + b, qap = a + 1, qam = a - 1;
  long double bz = 1 - qab * x / qap;
  for (int m = 1; m <= kBetaMaxIter; ++m) {
    const long double em = m, tem = em + em;
    // Each iteration takes one even step (this d) and one odd step (the next d); dividing by bpp
    // renormalises, so bz restarts at 1.
    long double d = em * (b - em) * x / ((qam + tem) * (a + tem));
    const long double ap = az + d * am, bp = bz + d * bm;
    d = -(a + em) * (qab + em) * x / ((a + tem) * (qap + tem));
    const long double app = ap + d * az, bpp = bp + d * bz;
    const long double aold = az;
    am = ap / bpp;
    bm = bp / bpp;
    az = app / bpp;
    bz = 1;
    if (std::fabs(az - aold) < kBetaEps * std::fabs(az)) return {az};
  }
  StatRoutineError("- BETACF routine");
  return {az, StatRoutineFailed};
}

StatValue IncompleteBeta(long double a, long double b, long double x) {
  if (x < 0 || x > 1) return {0, StatArgumentOutOfRange};
  long double bt = 0;
  // At x = 0 or 1, bt stays 0, so no logarithm of zero is taken; an exponent below -10000 also
  // counts as 0.
  if (x != 0 && x != 1) {
    const long double E =
        LnGamma(a + b) - LnGamma(a) - LnGamma(b) + a * std::log(x) + b * std::log(1 - x);
    bt = E < -10000 ? 0 : std::exp(E);
  }
  // Above the cut (a + 1)/(a + b + 2) the symmetry I_x(a, b) = 1 - I_(1-x)(b, a) is used; a = 2, b
  // = 3 gives the cut 3/7, so x = 0.6 takes the second branch.
  if (a > 0 && (x < (a + 1) / (a + b + 2) || b == 0)) {
    const StatValue f = BETACF(a, b, x);
    return {bt * f.value / a, f.status};
  }
  if (b <= 0) return {};  // neither shape usable: no distribution to integrate
  const StatValue f = BETACF(b, a, 1 - x);
  return {1 - bt * f.value / b, f.status};
}

}  // namespace dorove
