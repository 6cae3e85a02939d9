// Control chart constants.
//
// d2, d3 and the median range d~2 for n <= 30 are the usual published tables of the
// moments and the median of the range of n normal values; above 30 they are computed:
//   d2 = 2 * integral_0^inf [1 - Q(x)^n - (1 - Q(x))^n] dx           (expected range)
//   E[W^2] = 2 * double integral_{y<x} [1 - Phi(x)^n - (1 - Phi(y))^n + (Phi(x) - Phi(y))^n]
//   d3 = sqrt(E[W^2] - d2^2)
// both by the trapezoidal rule: step 0.03 for d2 until a step adds less than 1e-20 (the
// integrand is even, so the rule is very accurate: about 1e-11 relative), step 0.01 on
// [-6, 6] with Phi read from a 0.01 table for d3 (about 2e-5 relative). d~2 above 30 is a
// fifth-degree polynomial in d2 (about 3e-6 relative at n = 31).
// c4 = sqrt(2 / (n - 1)) * Gamma(n / 2) / Gamma((n - 1) / 2) for every n, through ln Gamma.
// The standard error of the median uses the exact variance factors of the sample median
// for n <= 20 and the asymptotic pi / (2n) above.

#include "core/stats/ChartConstants.h"

#include <array>
#include <cmath>

#include "core/stats/Distributions.h"
#include "core/stats/SpecialFunctions.h"

namespace dorove {

namespace {

constexpr long double kD2[31] = {
    0.0L, 0.0L, 1.12838L, 1.69257L, 2.05875L, 2.32593L, 2.53441L, 2.70436L,
    2.8472L, 2.97003L, 3.07751L, 3.17287L, 3.25846L, 3.33598L, 3.40676L, 3.47183L,
    3.53198L, 3.58788L, 3.64006L, 3.68896L, 3.73495L, 3.77834L, 3.81938L, 3.85832L,
    3.89535L, 3.93063L, 3.96432L, 3.99654L, 4.02741L, 4.05704L, 4.08552L};
constexpr long double kD3[31] = {
    0.0L, 0.0L, 0.8525L, 0.8884L, 0.8798L, 0.8641L, 0.848L, 0.8332L,
    0.8198L, 0.8078L, 0.7971L, 0.7873L, 0.7785L, 0.7704L, 0.763L, 0.7562L,
    0.7499L, 0.7441L, 0.7386L, 0.7335L, 0.7287L, 0.7242L, 0.7199L, 0.7159L,
    0.7121L, 0.7084L, 0.705L, 0.7017L, 0.6986L, 0.6955L, 0.6927L};
constexpr long double kD2Median[31] = {
    0.0L, 0.0L, 0.9539L, 1.5878L, 1.9783L, 2.2569L, 2.4717L, 2.6455L,
    2.7908L, 2.9154L, 3.0242L, 3.1205L, 3.2069L, 3.285L, 3.3562L, 3.4217L,
    3.4821L, 3.5383L, 3.5907L, 3.6398L, 3.6859L, 3.7294L, 3.7706L, 3.8097L,
    3.8468L, 3.8821L, 3.9159L, 3.9482L, 3.9791L, 4.0088L, 4.0373L};
// Variance of the median of n standard normal values divided by sigma squared, n = 2..20
// (exact order-statistic moments; for n = 5 it is 0.2868336616).
constexpr long double kMedianVariance[21] = {
    0.0L, 0.0L, 0.5L, 0.4486711046L, 0.2981996185L, 0.2868336616L,
    0.2147426666L, 0.2104468615L, 0.1681808552L, 0.1661012814L, 0.1383264359L, 0.1371624335L,
    0.1175161871L, 0.116798995L, 0.1021678368L, 0.1016946521L, 0.0903752113L, 0.0900465814L,
    0.0810285101L, 0.0807909751L, 0.0734370277L};

bool BadCount(int n) { return n < 2; }

// x^n by repeated squaring: the integrals below need about 700,000 powers per n, and
// this is an order of magnitude faster than std::pow in extended precision.
long double Pow(long double x, int n) {
  long double result = 1.0L;
  for (; n > 0; n >>= 1) {
    if (n & 1) result *= x;
    x *= x;
  }
  return result;
}

long double D2Integral(int n) {
  constexpr long double h = 0.03L;
  long double prev = 1.0L;  // the integrand at 0, taken as 1
  long double sum = 0.0L;
  for (int k = 1;; ++k) {
    const long double q = NormalTailSeries(1, h * k);
    const long double f = 1.0L - Pow(q, n) - Pow(1.0L - q, n);
    const long double step = h * (prev + f) / 2.0L;
    sum += step;
    if (step < 1e-20L) break;
    prev = f;
  }
  return 2.0L * sum;
}

// Upper-tail normal probabilities at 0.00, 0.01, ..., 6.02.
const std::array<long double, 603>& PhiTable() {
  static const std::array<long double, 603> table = [] {
    std::array<long double, 603> t{};
    for (int i = 0; i < 603; ++i) t[i] = i == 0 ? 0.5L : NormalTailSeries(1, i / 100.0L);
    return t;
  }();
  return table;
}

long double D3Integral(int n) {
  const auto& tail = PhiTable();
  constexpr int kPoints = 1201;  // -6.00 .. 6.00 by 0.01; point i is at (i - 600) / 100
  constexpr long double h = 0.01L;
  std::array<long double, kPoints> phi{};
  std::array<long double, kPoints> phiN{};     // Phi^n
  std::array<long double, kPoints> upperN{};   // (1 - Phi)^n
  for (int i = 0; i < kPoints; ++i) {
    const int k = i - 600;
    phi[i] = k >= 0 ? 1.0L - tail[k] : tail[-k];
    phiN[i] = Pow(phi[i], n);
    upperN[i] = Pow(1.0L - phi[i], n);
  }
  long double outer = 0.0L;
  for (int i = 1; i < kPoints; ++i) {  // the inner integral at x = -6 is empty
    long double inner = 0.0L;
    long double prev = 0.0L;
    for (int j = 0; j <= i; ++j) {
      const long double g = 1.0L - phiN[i] - upperN[j] + Pow(phi[i] - phi[j], n);
      if (j > 0) inner += h * (prev + g) / 2.0L;
      prev = g;
    }
    outer += (i == kPoints - 1 ? 0.5L : 1.0L) * h * inner;
  }
  const long double ew2 = 2.0L * outer;
  const long double d = d2(n);
  const long double var = ew2 - d * d;
  return var > 0.0L ? std::sqrt(var) : 0.0L;
}

}  // namespace

long double d2(int n) {
  if (BadCount(n)) return 0.0L;
  if (n <= 30) return kD2[n];
  static int lastN = 0;
  static long double last = 0.0L;
  if (n != lastN) {
    last = D2Integral(n);
    lastN = n;
  }
  return last;
}

long double d3(int n) {
  if (BadCount(n)) return 0.0L;
  if (n <= 30) return kD3[n];
  static int lastN = 0;
  static long double last = 0.0L;
  if (n != lastN) {
    last = D3Integral(n);
    lastN = n;
  }
  return last;
}

long double d2Median(int n) {
  if (BadCount(n)) return 0.0L;
  if (n <= 30) return kD2Median[n];
  const long double d = d2(n);
  return ((((1.5678783e-5L * d - 0.00052043421L) * d + 0.006798329575L) * d - 0.043371568875L) * d +
          1.135844528837L) * d - 0.215703930721L;
}

long double c4(int n) {
  if (BadCount(n)) return 0.0L;
  const long double m = n;
  return std::exp(0.5L * std::log(2.0L / (m - 1.0L)) + LnGamma(m / 2.0L) - LnGamma((m - 1.0L) / 2.0L));
}

long double MedianVarianceFactor(int n) { return n >= 2 && n <= 20 ? kMedianVariance[n] : 0.0L; }

long double SigmaFromRange(int n, long double range) {
  if (BadCount(n)) return 0.0L;
  return range / d2(n);
}

long double SigmaFromMedianRange(int n, long double range) {
  if (BadCount(n)) return 0.0L;
  return range / d2Median(n);
}

long double SigmaFromSD(int n, long double s) {
  if (BadCount(n)) return 0.0L;
  return s / c4(n);
}

long double SigmaFromMedianSD(int n, long double s) {
  if (BadCount(n)) return 0.0L;
  const long double df = n - 1;
  return s * std::sqrt(df / ChiSquareQuantile(1, df, 0.5L));
}

long double MedianStdError(int n, long double sigma) {
  if (BadCount(n)) return 0.0L;
  if (n <= 20) return sigma * std::sqrt(kMedianVariance[n]);
  return sigma * std::sqrt(3.14159265358979323846L / 2.0L) / std::sqrt(static_cast<long double>(n));
}

long double RangeSpread(int n, long double sigma) {
  if (BadCount(n)) return 0.0L;
  return sigma * d3(n);
}

}  // namespace dorove
