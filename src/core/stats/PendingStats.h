/*
 * Declares a sample workspace whose values live in A_Array at positions 1..N, with index 0 unused.
 * LoadValues fills it, and SampleMeanSD then sets Mean, Variance, StdDev and SSn. SampleMoments
 * reads those fields, so SampleMeanSD must run first. SampleOrderStats and SpreadTies sort the
 * values in place, and SamplePercentile interpolates between the sorted values. Skewness and
 * kurtosis hold 999 when they cannot be computed.
 */
#pragma once
// TEMPORARY stand-ins for the statistical library routines this branch builds on, until
// they land on main. Deleted at the merge; never lands.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/common/StatusCode.h"
#include "core/stats/StatFunctions.h"

namespace dorove {

class SampleStats {
 public:
  // Starts with one unused element so that index 1 holds the first value.
  std::vector<double> A_Array = std::vector<double>(1, 0.0);
  int N = 0;
  long double Sum = 0, Mean = 0, Variance = 0, StdDev = 0, SSn = 0;
  long double Min = 0, Max = 0, Range = 0, Median = 0, MinGap = 0;
  long double Skewness = 0, Kurtosis = 0, SkewnessAdj = 0, KurtosisAdj = 0;

  void LoadValues(std::span<const double> values) {
    // The array only grows, so slots past N may keep values from an earlier, longer sample.
    if (A_Array.size() < values.size() + 1) A_Array.resize(values.size() + 1);
    std::copy(values.begin(), values.end(), A_Array.begin() + 1);
    N = static_cast<int>(values.size());
  }
  void SampleMeanSD() {
    long double sum = 0;
    bool equal = true;
    for (int i = 1; i <= N; ++i) { sum += A_Array[i]; if (A_Array[i] != A_Array[1]) equal = false; }
    Sum = sum;
    // When every value is equal, the first value becomes the mean exactly and the variance stays
    // 0.
    Mean = equal && N > 0 ? A_Array[1] : sum / N;
    Variance = StdDev = SSn = 0;
    if (equal || N < 2) return;
    long double ss = 0;
    for (int i = 1; i <= N; ++i) { long double d = A_Array[i] - Mean; ss += d * d; }
    Variance = ss / (N - 1); SSn = ss / N; StdDev = std::sqrt(Variance);
  }
  void SampleOrderStats() {
    std::sort(A_Array.begin() + 1, A_Array.begin() + 1 + N);
    Min = A_Array[1]; Max = A_Array[N]; Range = Max - Min;
  }
  void SampleMoments() {
    long double m3 = 0, m4 = 0;
    for (int i = 1; i <= N; ++i) { long double d = A_Array[i] - Mean; m3 += d * d * d; m4 += d * d * d * d; }
    m3 /= N; m4 /= N;
    long double n = N;
    // SSn is the divide-by-N variance, so this is g1; fewer than three values or a flat sample
    // give 999.
    Skewness = (N < 3 || StdDev < 1e-20L) ? 999 : m3 / std::pow(SSn, 1.5L);
    SkewnessAdj = Skewness == 999 ? 999 : std::sqrt(n * (n - 1)) / (n - 2) * Skewness;
    Kurtosis = (N < 4 || StdDev < 1e-20L) ? 999 : m4 / (SSn * SSn) - 3;
    KurtosisAdj = Kurtosis == 999 ? 999
        : ((n - 1) * (n + 1) / ((n - 2) * (n - 3))) * (Kurtosis + 3) - 3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
  }
  long double SamplePercentile(long double p) {
    StatusCode = 0;
    // Plotting position: for p = 0.5 and N = 9, a = 0.5 * 9.4 + 0.3 = 5.0, so k = 5 and the fifth
    // value is returned.
    long double a = p * (N + 0.4L) + 0.3L;
    long k = static_cast<long>(a);
    if (a < 1) return A_Array[1];
    if (k < N) return A_Array[k] + (a - k) * (A_Array[k + 1] - A_Array[k]);
    return A_Array[N];
  }
  void SpreadTies() {
    if (N < 2) return;
    std::sort(A_Array.begin() + 1, A_Array.begin() + 1 + N);
    long double gap = 0;
    for (int i = 2; i <= N; ++i) { long double d = A_Array[i] - A_Array[i - 1]; if (d > 0 && (gap == 0 || d < gap)) gap = d; }
    MinGap = gap;
    if (gap > 0) {
      int i = 1;
      while (i <= N) {
        int j = i; while (j < N && A_Array[j + 1] == A_Array[i]) ++j;
        int k = j - i + 1;
        // A run of k equal values becomes k values spaced gap/(k+1) apart, all strictly within
        // half the smallest gap, so the order against neighbours is kept; with k = 2, gap 1 and
        // value 5 the run becomes 4.833 and 5.167.
        if (k >= 2) { double v = A_Array[i]; for (int q = 1; q <= k; ++q) A_Array[i + q - 1] = v - gap / 2 + q * gap / (k + 1); }
        i = j + 1;
      }
    }
    Min = A_Array[1]; Max = A_Array[N]; Range = Max - Min;
  }
};

}  // namespace dorove
