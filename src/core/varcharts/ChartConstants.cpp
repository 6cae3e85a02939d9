// Control chart constants.
//
// d2, d3 and the median range d~2 for n <= 30 are the published tables (d2 and d3 as in
// ASTM STP 15D / Harter 1960, d~2 as in Ferrell 1953); above 30 they are computed:
//   d2 = 2 * integral_0^inf [1 - Q(x)^n - (1 - Q(x))^n] dx           (expected range)
//   E[W^2] = 2 * double integral_{y<x} [1 - Phi(x)^n - (1 - Phi(y))^n + (Phi(x) - Phi(y))^n]
//   d3 = sqrt(E[W^2] - d2^2)
// both by the trapezoidal rule (step 0.03 for d2, to the first contribution below 1e-20,
// which with the even integrand gives d2 to about 1e-10; step 0.01 on [-6, 6] for d3,
// about 4 significant digits), and d~2 by a fifth-degree polynomial in d2 fitted to the
// table. c4 = sqrt(2 / (n - 1)) * Gamma(n / 2) / Gamma((n - 1) / 2) for every n.
// The variance factors of the sample median are those of the exact order-statistic
// moments (n <= 20); above 20 the asymptotic pi / (2n) is used.

#include "core/varcharts/ChartConstants.h"

#include <array>
#include <cmath>

#include "core/common/StatusCode.h"
#include "core/stats/Distributions.h"
#include "core/stats/SpecialFunctions.h"

namespace dorove {

namespace {

constexpr double kD2[31] = {0,       0,       1.12838, 1.69257, 2.05875, 2.32593, 2.53441, 2.70436,
                            2.8472,  2.97003, 3.07751, 3.17287, 3.25846, 3.33598, 3.40676, 3.47183,
                            3.53198, 3.58788, 3.64006, 3.68896, 3.73495, 3.77834, 3.81938, 3.85832,
                            3.89535, 3.93063, 3.96432, 3.99654, 4.02741, 4.05704, 4.08552};
constexpr double kD3[31] = {0,      0,      0.8525, 0.8884, 0.8798, 0.8641, 0.848,  0.8332,
                            0.8198, 0.8078, 0.7971, 0.7873, 0.7785, 0.7704, 0.763,  0.7562,
                            0.7499, 0.7441, 0.7386, 0.7335, 0.7287, 0.7242, 0.7199, 0.7159,
                            0.7121, 0.7084, 0.705,  0.7017, 0.6986, 0.6955, 0.6927};
constexpr double kD2Median[31] = {0,      0,      0.9539, 1.5878, 1.9783, 2.2569, 2.4717, 2.6455,
                                  2.7908, 2.9154, 3.0242, 3.1205, 3.2069, 3.285,  3.3562, 3.4217,
                                  3.4821, 3.5383, 3.5907, 3.6398, 3.6859, 3.7294, 3.7706, 3.8097,
                                  3.8468, 3.8821, 3.9159, 3.9482, 3.9791, 4.0088, 4.0373};
// Variance of the median of n standard normal values, n = 2..20. (The value for n = 5 is
// 0.2868336616; a digit-transposed 0.28668336616 circulates in older listings.)
constexpr double kMedianVariance[21] = {
    0,            0,            0.5,          0.4486711046, 0.2981996185, 0.2868336616, 0.2147426666,
    0.2104468615, 0.1681808552, 0.1661012814, 0.1383264359, 0.1371624335, 0.1175161871, 0.116798995,
    0.1021678368, 0.1016946521, 0.0903752113, 0.0900465814, 0.0810285101, 0.0807909751, 0.0734370277};

bool BadCount(int n) {
  if (n >= 2) return false;
  StatusCode = 1;
  return true;
}

long double Pow(long double x, int n) { return std::pow(x, static_cast<long double>(n)); }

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
  if (n <= 20) return sigma * std::sqrt(static_cast<long double>(kMedianVariance[n]));
  return sigma * std::sqrt(3.14159265358979323846L / 2.0L) / std::sqrt(static_cast<long double>(n));
}

long double RangeSpread(int n, long double sigma) {
  if (BadCount(n)) return 0.0L;
  return sigma * d3(n);
}

}  // namespace dorove
