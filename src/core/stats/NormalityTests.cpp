// Normality tests of the sample workspace.
//  - Shapiro-Wilk W and its p-value: Royston (1995), algorithm AS R94, with its
//    polynomial approximations of the coefficients and of the null distribution
//    (n = 3 exact; 4..11 and above 11 by normalising transformations, about 1e-3 in p).
//  - Modified Anderson-Darling A^2* = A^2 (1 + 0.75/n + 2.25/n^2) for estimated mean and
//    variance (Stephens 1974; D'Agostino and Stephens 1986), p-value from the log-normal
//    fit below 0.63 and the tabulated distribution above.
//  - Lin and Mudholkar (1980): correlation of each value with the cube root of the
//    variance without it; Fisher's z with a Cornish-Fisher correction gives the p-value.
#include <cmath>
#include <numbers>

#include "core/common/Constants.h"
#include "core/stats/Distributions.h"
#include "core/stats/SampleStats.h"
#include "core/stats/StatUtil.h"

namespace dorove {

namespace {
// AS R94 polynomial coefficients (Royston 1995).
constexpr long double kC1[6] = {0.0L, 0.221157L, -0.147981L, -2.071190L, 4.434685L, -2.706056L};
constexpr long double kC2[6] = {0.0L, 0.042981L, -0.293762L, -1.752461L, 5.682633L, -3.582633L};
constexpr long double kC3[4] = {0.5440L, -0.39978L, 0.025054L, -6.714e-4L};
constexpr long double kC4[4] = {1.3822L, -0.77857L, 0.062767L, -0.0020322L};
constexpr long double kC5[4] = {-1.5861L, -0.31082L, -0.083751L, 0.0038915L};
constexpr long double kC6[3] = {-0.4803L, -0.082676L, 0.0030302L};
constexpr long double kG[2] = {-2.273L, 0.459L};

// Cube root to extended precision: the double root refined by one Newton step (the
// extended library root is several times slower, and this runs once per value).
long double CubeRoot(long double v) {
  if (!(v > 0)) return 0;
  if (v > 1e300L || v < 1e-300L) return std::cbrt(v);
  const long double g = std::cbrt(static_cast<double>(v));
  return g - (g * g * g - v) / (3 * g * g);
}

// (A^2*, cumulative probability) for a normal sample with estimated parameters.
constexpr long double kAndersonDarlingTable[24][2] = {
    {0.1L, 0},        {0.146L, 0.01L},  {0.2L, 0.099L},   {0.3L, 0.38L},
    {0.4L, 0.6223L},  {0.472L, 0.75L},  {0.5L, 0.783L},   {0.509L, 0.8L},
    {0.561L, 0.85L},  {0.6L, 0.8787L},  {0.631L, 0.9L},   {0.7L, 0.9327L},
    {0.752L, 0.95L},  {0.8L, 0.9633L},  {0.873L, 0.975L}, {0.9L, 0.9797L},
    {1.0L, 0.9887L},  {1.035L, 0.99L},  {1.1L, 0.9937L},  {1.159L, 0.995L},
    {1.2L, 0.9963L},  {1.3L, 0.998L},   {1.4L, 0.999L},   {1.5L, 1.0L}};
}  // namespace

long double Polynomial(const long double* Coefficients, int Degree, long double x) {
  long double r = Coefficients[Degree];
  for (int j = Degree - 1; j >= 0; --j) r = r * x + Coefficients[j];
  return r;
}

void SampleStats::ShapiroWilkCoefficients(int n) {
  if (n == swN_ || n < 3) return;
  const int half = n / 2;
  swA_.assign(half + 1, 0.0);
  if (n == 3) {
    swA_[1] = std::sqrt(0.5);
    swN_ = n;
    return;
  }
  // m_i are stored in swA_ first and turned into a_i in place.
  long double summ2 = 0;
  for (int i = 1; i <= half; ++i) {
    const long double m = -NormalQuantile(1, (i - 0.375L) / (n + 0.25L));
    swA_[i] = static_cast<double>(m);
    summ2 += m * m;
  }
  summ2 *= 2;
  const long double ssumm2 = std::sqrt(summ2);
  const long double u = 1 / std::sqrt(static_cast<long double>(n));
  const long double m1 = swA_[1];
  const long double a1 = Polynomial(kC1, 5, u) - m1 / ssumm2;
  long double fac;
  int first;
  if (n <= 5) {
    fac = std::sqrt((summ2 - 2 * m1 * m1) / (1 - 2 * a1 * a1));
    first = 2;
  } else {
    const long double m2 = swA_[2];
    const long double a2 = Polynomial(kC2, 5, u) - m2 / ssumm2;
    fac = std::sqrt((summ2 - 2 * m1 * m1 - 2 * m2 * m2) / (1 - 2 * a1 * a1 - 2 * a2 * a2));
    swA_[2] = static_cast<double>(a2);
    first = 3;
  }
  swA_[1] = static_cast<double>(a1);
  for (int i = first; i <= half; ++i) swA_[i] = static_cast<double>(-swA_[i] / fac);
  swN_ = n;
}

void SampleStats::ShapiroWilkTest(bool Resort) {
  if (N < 3) {
    SWStat = 0;
    SWPValue = MissingStat;
    return;
  }
  if (Resort) SampleOrderStats();
  if (Range < 1e-20L) {
    SWStat = 0;
    SWPValue = 0;
    return;
  }
  ShapiroWilkCoefficients(N);
  const int half = N / 2;
  const long double range = Range;
  // b_i = -a_i in the lower half, +a_i in the upper half, 0 in the middle; their sum is 0.
  long double sumX = 0;
  for (int i = 1; i <= N; ++i) sumX += A_Array[i] / range;
  const long double meanX = sumX / N, meanB = 0;
  long double ssa = 0, ssx = 0, sax = 0;
  for (int i = 1; i <= N; ++i) {
    const int j = N + 1 - i;
    long double b = 0;
    if (i <= half) b = -swA_[i];
    else if (j <= half) b = swA_[j];
    const long double db = b - meanB, dx = A_Array[i] / range - meanX;
    ssa += db * db;
    ssx += dx * dx;
    sax += db * dx;
  }
  const long double ssassx = std::sqrt(ssa * ssx);
  long double w1 = (ssassx - sax) * (ssassx + sax) / (ssa * ssx);
  if (w1 < 0) w1 = 0;  // rounding when the fit is perfect
  SWStat = 1 - w1;

  if (N == 3) {
    // Exact: W is uniform in arcsin sqrt(W) on [pi/3, pi/2]. The rounded constants make
    // the smallest W (ties such as 5, 5, 6) slightly negative: clamp.
    const long double p = (std::asin(std::sqrt(SWStat)) - 1.047198L) * 1.909859L;
    SWPValue = p < 0 ? 0 : p;
    return;
  }
  long double y = std::log(w1), m, s;
  const long double xx = N;
  if (N > 11) {
    const long double ln = std::log(xx);
    m = Polynomial(kC5, 3, ln);
    s = std::exp(Polynomial(kC6, 2, ln));
  } else {
    const long double gamma = Polynomial(kG, 1, xx);
    if (y >= gamma) {
      SWPValue = 0;
      return;
    }
    y = -std::log(gamma - y);
    m = Polynomial(kC3, 3, xx);
    s = std::exp(Polynomial(kC4, 3, xx));
  }
  SWPValue = NormalTail(1, (y - m) / s);
}

void SampleStats::AndersonDarlingTest() {
  if (StdDev == 0 || N < 1) {
    ADStat = ADPValue = MissingStat;
    return;
  }
  // S = sum over i of (2i - 1)(ln F_i + ln(1 - F_(N+1-i))). Each F_i enters twice: as
  // ln F_i with weight 2i - 1 and as ln(1 - F_i) with weight 2(N + 1 - i) - 1, so one
  // normal tail per value suffices.
  long double S = 0;
  for (int i = 1; i <= N; ++i) {
    const long double F = 1 - NormalTail(1, (A_Array[i] - Mean) / StdDev);
    if (!(F > 0 && F < 1)) {
      ADStat = ADPValue = MissingStat;
      return;
    }
    S += (2.0L * i - 1) * std::log(F) + (2.0L * (N - i) + 1) * std::log(1 - F);
  }
  const long double n = N;
  const long double A2 = -S / n - n;
  ADStat = A2 * (1 + 0.75L / n + 2.25L / (n * n));
  ADPValue = AndersonDarlingPValue(ADStat);
}

long double AndersonDarlingPValue(long double A) {
  if (A == MissingStat) return MissingStat;
  if (A <= 0.1L) return 1;
  if (A < 0.63L) return NormalTail(1, (std::log(A - 0.04L) + 1.2026L) / 0.527L);
  if (A >= 1.5L) return 0;
  int k = 1;
  while (kAndersonDarlingTable[k][0] < A) ++k;  // the last pair is 1.5 > A
  const long double a0 = kAndersonDarlingTable[k - 1][0], f0 = kAndersonDarlingTable[k - 1][1];
  const long double a1 = kAndersonDarlingTable[k][0], f1 = kAndersonDarlingTable[k][1];
  const long double F = f0 + (A - a0) / (a1 - a0) * (f1 - f0);
  return 1 - F;
}

void SampleStats::LinMudholkarTest() {
  if (N <= 2 || StdDev == 0) {
    LMStat = LMPValue = MissingStat;
    return;
  }
  const long double n = N;
  long double sf = 0, sg = 0, sff = 0, sgg = 0, sfg = 0;
  for (int i = 1; i <= N; ++i) {
    const long double d = A_Array[i] - Mean;
    const long double f = d / (n - 1);
    // Cube root of the variance of the sample without this value (0 when rounding
    // makes that variance negative).
    const long double v = (n * SSn - n * d * d / (n - 1)) / (n - 2);
    const long double g = CubeRoot(v);
    sf += f;
    sg += g;
    sff += f * f;
    sgg += g * g;
    sfg += f * g;
  }
  const long double d = (sff - sf * sf / n) * (sgg - sg * sg / n);
  LMStat = d <= 0 ? 0 : std::fabs(sfg - sf * sg / n) / std::sqrt(d);
  LMPValue = LMStat >= 1 ? 0 : LinMudholkarPValue(N, LMStat);
}

long double LinMudholkarPValue(int n, long double r) {
  if (n < 1) return MissingStat;
  const long double z = r == 1 ? MissingStat : 0.5L * std::log((1 + r) / (1 - r));
  const long double nn = n;
  const long double sigma = std::sqrt(3 / nn - 7.324L / (nn * nn) + 53.005L / (nn * nn * nn));
  const long double gamma = -11.70L / nn + 55.06L / (nn * nn);
  if (z > sigma * ((1 - gamma / 8) * 3.5L + gamma * 42.875L / 24)) return 0;
  // Solve (gamma/24) u^3 + (1 - gamma/8) u = z/sigma for u.
  const long double P = 24 / gamma - 3, Q = -24 * z / (sigma * gamma);
  const long double F = -P / 3, H = Q / 2, D = F * F * F - H * H;
  long double u;
  if (D >= 0) {
    long double c = H / std::sqrt(F * F * F);
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    u = -2 * std::sqrt(F) * std::cos((std::acos(c) + 4 * std::numbers::pi_v<long double>) / 3);
  } else {
    const long double T = std::cbrt(std::fabs(H) + std::sqrt(-D));
    u = -SignOf(H) * (T + F / T);
  }
  return NormalTail(2, u);
}

}  // namespace dorove
