// Tests of the sample skewness and kurtosis against normality.
//  - Skewness: D'Agostino's moments of g1 under normality with a Pearson type VII
//    (Student t) approximation of its null distribution.
//  - Kurtosis: linear interpolation in n of the percentage points of g2 for normal
//    samples (D'Agostino and Tietjen 1971; Pearson and Hartley, Biometrika Tables),
//    giving a band rather than a p-value; beyond n = 5000 the normal approximation with
//    the exact standard error of g2.
#include <cmath>
#include <iterator>

#include "core/common/Constants.h"
#include "core/common/NumberFormat.h"
#include "core/stats/Distributions.h"
#include "core/stats/SampleStats.h"

namespace dorove {

namespace {
struct KurtosisRow {
  int n;
  // lower 5 %, upper 5 %, lower 2.5 %, upper 2.5 %, lower 1 %, upper 1 %
  long double points[6];
};

constexpr KurtosisRow KurtosisPercentTable[] = {
    {7, {-1.59L, 0.55L, -1.66L, 0.85L, -1.75L, 1.23L}},
    {8, {-1.54L, 0.7L, -1.6L, 1.09L, -1.69L, 1.53L}},
    {9, {-1.47L, 0.86L, -1.55L, 1.28L, -1.65L, 1.82L}},
    {10, {-1.44L, 0.95L, -1.51L, 1.4L, -1.61L, 2}},
    {12, {-1.36L, 1.05L, -1.44L, 1.56L, -1.54L, 2.2L}},
    {15, {-1.28L, 1.13L, -1.36L, 1.66L, -1.45L, 2.3L}},
    {20, {-1.18L, 1.17L, -1.26L, 1.68L, -1.35L, 2.36L}},
    {25, {-1.09L, 1.16L, -1.17L, 1.65L, -1.28L, 2.3L}},
    {30, {-1.02L, 1.11L, -1.1L, 1.59L, -1.21L, 2.21L}},
    {35, {-0.97L, 1.1L, -1.05L, 1.53L, -1.16L, 2.13L}},
    {40, {-0.93L, 1.06L, -1.02L, 1.46L, -1.11L, 2.04L}},
    {45, {-0.89L, 1, -0.97L, 1.39L, -1.07L, 1.94L}},
    {50, {-0.85L, 0.99L, -0.94L, 1.33L, -1.05L, 1.88L}},
    {75, {-0.73L, 0.87L, -0.812L, 1.159L, -0.92L, 1.59L}},
    {100, {-0.65L, 0.77L, -0.731L, 1.027L, -0.82L, 1.39L}},
    {125, {-0.6L, 0.71L, -0.671L, 0.928L, -0.76L, 1.24L}},
    {150, {-0.55L, 0.65L, -0.624L, 0.854L, -0.71L, 1.13L}},
    {200, {-0.49L, 0.57L, -0.556L, 0.743L, -0.63L, 0.98L}},
    {250, {-0.45L, 0.52L, -0.507L, 0.665L, -0.58L, 0.87L}},
    {300, {-0.41L, 0.47L, -0.469L, 0.608L, -0.54L, 0.79L}},
    {400, {-0.36L, 0.41L, -0.415L, 0.524L, -0.48L, 0.67L}},
    {500, {-0.33L, 0.37L, -0.377L, 0.466L, -0.43L, 0.6L}},
    {1000, {-0.24L, 0.26L, -0.277L, 0.324L, -0.32L, 0.41L}},
    {2000, {-0.17L, 0.18L, -0.202L, 0.226L, -0.23L, 0.28L}},
    {5000, {-0.11L, 0.12L, -0.131L, 0.141L, -0.15L, 0.17L}},
    {10001, {-0.081L, 0.081L, -0.096L, 0.096L, -0.114L, 0.114L}},
};

}  // namespace

long double SkewnessPValue(int n, long double g1) {
  if (n < 8 || g1 == MissingStat) return MissingStat;
  const long double x = n;
  const long double sigma = std::sqrt(6 * (x - 2) / ((x + 1) * (x + 3)));
  const long double beta2 = 3 * (x * x + 27 * x - 70) * (x + 1) * (x + 3) /
                            ((x - 2) * (x + 5) * (x + 7) * (x + 9));
  const long double nu = (4 * beta2 - 6) / (beta2 - 3);
  return TTail(2, std::trunc(nu), (g1 / sigma) * std::sqrt(nu / (nu - 2)));
}

long double KurtosisStdError(int n) {
  if (n < 4) return MissingStat;
  const long double x = n;
  return std::sqrt(24 * x * (x - 1) * (x - 1) / ((x - 2) * (x - 3) * (x + 3) * (x + 5)));
}

std::string KurtosisPValueText(int n, long double g2, long double& bandP) {
  if (n <= 6 || g2 == MissingStat) {
    bandP = MissingStat;
    return "999.000";
  }
  if (n > 5000) {
    bandP = NormalTail(2, g2 / KurtosisStdError(n));
    return FormatDecimals(static_cast<double>(bandP), 3);
  }
  int r = 0;
  while (KurtosisPercentTable[r].n < n) ++r;  // n <= 5000 is inside the table
  long double pts[6];
  const KurtosisRow& hiRow = KurtosisPercentTable[r];
  if (hiRow.n == n) {
    for (int c = 0; c < 6; ++c) pts[c] = hiRow.points[c];
  } else {
    const KurtosisRow& loRow = KurtosisPercentTable[r - 1];
    const long double f = static_cast<long double>(n - loRow.n) / (hiRow.n - loRow.n);
    for (int c = 0; c < 6; ++c)
      pts[c] = loRow.points[c] + f * (hiRow.points[c] - loRow.points[c]);
  }
  std::string text = ">.10";
  long double value = MissingStat;
  if (g2 == 0) {
    text = "1.000";
  } else {
    // Columns: 0/1 the 5 % points, 2/3 the 2.5 % points, 4/5 the 1 % points.
    const int side = g2 > 0 ? 1 : 0;
    const auto beyond = [&](int col) { return g2 > 0 ? g2 >= pts[col] : g2 <= pts[col]; };
    if (beyond(4 + side)) {
      text = "<.02", value = 0.02L;
    } else if (beyond(2 + side)) {
      text = ".05-.02", value = 0.05L;
    } else if (beyond(0 + side)) {
      text = ".10-.05", value = 0.10L;
    }
  }
  bandP = value - 1e-10L;
  return text;
}

std::string SampleStats::KurtosisPValueText(int n, long double g2) {
  return dorove::KurtosisPValueText(n, g2, KurtosisBandP);
}

}  // namespace dorove
