// Descriptive statistics of the sample workspace: sums and two-pass variance, order
// statistics by an in-place sort (std::sort: introsort, n log n in the worst case), mode,
// moments, moving ranges, percentiles and tie spreading.
#include <algorithm>
#include <cmath>

#include "core/common/Constants.h"
#include "core/stats/ConfidenceCorrelation.h"
#include "core/stats/SampleStats.h"

namespace dorove {

namespace {
// d2 for moving ranges of two: 2/sqrt(pi).
constexpr long double kMRd2 = 1.12838L;
// Median of the moving range of two, in units of sigma.
constexpr long double kMRMedianFactor = 0.954L;
}  // namespace

// Copies the values into positions 1..N; slots past N keep whatever they held before.
void SampleStats::LoadValues(std::span<const double> values) {
  if (A_Array.size() < values.size() + 1) A_Array.resize(values.size() + 1);
  std::copy(values.begin(), values.end(), A_Array.begin() + 1);
  N = static_cast<int>(values.size());
}

void SampleStats::SampleMeanSD() {
  // Every result is reset first, so an empty sample leaves all of them zero.
  Sum = Mean = Variance = StdDev = SSn = 0;
  if (N < 1) return;
  const double* a = A_Array.data();
  bool allEqual = true;
  for (int i = 1; i <= N; ++i) {
    Sum += a[i];
    if (a[i] != a[1]) allEqual = false;
  }
  // An all-equal sample takes its first value as the mean exactly and keeps StdDev at 0, so later
  // routines see 0 rather than rounding noise.
  Mean = allEqual ? a[1] : Sum / N;
  if (allEqual || N < 2) return;
  // A second pass about the mean avoids the cancellation of a raw sum of squares; for the values 1
  // and 3, ss = 2, Variance = 2 and SSn = 1.
  long double ss = 0;
  for (int i = 1; i <= N; ++i) {
    const long double d = a[i] - Mean;
    ss += d * d;
  }
  Variance = ss / (N - 1);
  SSn = ss / N;
  StdDev = std::sqrt(Variance);
}

void SampleStats::SampleMean() {
  Sum = Mean = 0;
  if (N < 1) return;
  for (int i = 1; i <= N; ++i) Sum += A_Array[i];
  Mean = Sum / N;
}

void SampleStats::SampleMinMax() {
  Min = Max = Range = 0;
  if (N < 1) return;
  Min = Max = A_Array[1];
  for (int i = 2; i <= N; ++i) {
    if (A_Array[i] < Min) Min = A_Array[i];
    if (A_Array[i] > Max) Max = A_Array[i];
  }
  Range = Max - Min;
}

void SampleStats::SortSample(int Lo, int Hi) {
  // Sorts Lo..Hi inclusive; a range outside 1..size-1 or with fewer than two elements is left
  // unchanged.
  if (Lo < 1 || Hi >= static_cast<int>(A_Array.size()) || Lo >= Hi) return;
  std::sort(A_Array.begin() + Lo, A_Array.begin() + Hi + 1);
}

void SampleStats::SampleOrderStats() {
  if (N < 1) {
    Min = Max = Range = Median = 0;
    return;
  }
  SortSample(1, N);
  Min = A_Array[1];
  Max = A_Array[N];
  Range = Max - Min;
  if (N % 2 == 1) {
    Median = A_Array[(N + 1) / 2];
  } else {
    // An even N averages the two middle values in extended precision: for 1, 2, 4, 7 the median is
    // 3.
    Median = (static_cast<long double>(A_Array[N / 2]) + A_Array[N / 2 + 1]) / 2;
  }
}

// Leaves A_Array sorted with the order statistics, mean and spread set, which every branch of
// SampleTests relies on.
void SampleStats::SampleSpread() {
  SampleOrderStats();
  SampleMeanSD();
}

void SampleStats::SampleMode() {
  if (N < 1) {
    Mode = MissingValue;
    return;
  }
  Mode = A_Array[1];
  // One or two values take the first value as the mode without sorting.
  if (N <= 2) return;
  SortSample(1, N);
  int longest = 1;
  for (int i = 1; i <= N;) {
    int k = i;
    while (k < N && A_Array[k + 1] == A_Array[i]) ++k;
    const int run = k - i + 1;
    // Only a strictly longer run replaces the mode, so among equally long runs the smallest value
    // wins; if no value repeats, Mode keeps the first value as it stood before the sort.
    if (run > longest) {
      longest = run;
      Mode = A_Array[i];
    }
    i = k + 1;
  }
}

// Reads Mean, SSn and StdDev, so SampleMeanSD must run first.
void SampleStats::SampleMoments() {
  long double m3 = 0, m4 = 0;
  for (int i = 1; i <= N; ++i) {
    const long double d = A_Array[i] - Mean, d2 = d * d;
    m3 += d2 * d;
    m4 += d2 * d2;
  }
  if (N > 0) {
    m3 /= N;
    m4 /= N;
  }
  const long double n = N;
  const long double ss15 = std::pow(SSn, 1.5L), ss2 = SSn * SSn;
  const bool flat = StdDev < 1e-20L;
  Skewness = (N < 3 || flat || ss15 == 0) ? MissingStat : m3 / ss15;
  if (Skewness == MissingStat) {
    SkewnessAdj = MissingStat;
  } else if (Skewness == 0) {
    SkewnessAdj = 0;
  } else {
    // Adjusts g1 by sqrt(n(n-1))/(n-2); for n = 10 the factor is sqrt(90)/8, about 1.186.
    SkewnessAdj = std::sqrt(n * (n - 1)) / (n - 2) * Skewness;
  }
  Kurtosis = (N < 4 || flat || ss2 == 0) ? MissingStat : m4 / ss2 - 3;
  if (Kurtosis == MissingStat) {
    KurtosisAdj = MissingStat;
  } else {
    const long double den = (n - 2) * (n - 3);
    // Algebraically this is G2 = (n-1)((n+1)g2 + 6)/((n-2)(n-3)); for n = 10 and g2 = 0 it gives 9
    // * 6 / 56, about 0.964.
    KurtosisAdj = ((n - 1) * (n + 1) / den) * (Kurtosis + 3) - 3 * (n - 1) * (n - 1) / den;
  }
}

void SampleStats::SampleMovingRanges() {
  if (N < 2) {
    MRMean = MRSigma = MRMedian = MRMedianSigma = 0;
    return;
  }
  long double sum = 0;
  for (int i = 1; i < N; ++i) {
    // Overwrites the sample with its N-1 moving ranges in positions 1..N-1, so the original values
    // are lost.
    A_Array[i] = std::fabs(A_Array[i + 1] - A_Array[i]);
    sum += A_Array[i];
  }
  // N is lowered so that SampleOrderStats sorts only the ranges and takes their median, then it is
  // restored; A_Array is left holding the sorted ranges.
  --N;
  MRMean = sum / N;
  // A mean moving range of 2.25676 gives a sigma of 2.0.
  MRSigma = MRMean / kMRd2;
  SampleOrderStats();
  MRMedian = Median;
  MRMedianSigma = MRMedian / kMRMedianFactor;
  ++N;
}

long double SampleStats::SamplePercentile(long double p) {
  if (N < 1) return MissingValue;
  // Expects sorted values. For N = 4 and p = 0.25, a = 1.4, giving A1 + 0.4(A2 - A1).
  const long double a = p * (N + 0.4L) + 0.3L;
  // Written as a negated comparison so that a NaN p also returns the smallest value.
  if (!(a >= 1)) return A_Array[1];
  if (a >= N) return A_Array[N];
  const int k = static_cast<int>(a);
  const long double frac = a - k;
  return A_Array[k] + frac * (static_cast<long double>(A_Array[k + 1]) - A_Array[k]);
}

int SampleStats::CountAbove(long double x) const {
  int count = 0;
  for (int i = 1; i <= N; ++i)
    if (A_Array[i] > x + 1e-20L) ++count;
  return count;
}

int SampleStats::CountBelow(long double x) const {
  int count = 0;
  for (int i = 1; i <= N; ++i)
    if (A_Array[i] < x - 1e-20L) ++count;
  return count;
}

void SampleStats::SampleMinGap() {
  MinGap = 0;
  // Assumes sorted values; the result is the smallest positive neighbour difference, or 0 when no
  // two values differ.
  for (int i = 2; i <= N; ++i) {
    const long double gap = static_cast<long double>(A_Array[i]) - A_Array[i - 1];
    if (gap > 0 && (MinGap == 0 || gap < MinGap)) MinGap = gap;
  }
}

void SampleStats::SpreadTies() {
  if (N < 2) return;
  // The sort must come before SampleMinGap, which only compares adjacent elements.
  SortSample(1, N);
  SampleMinGap();
  if (MinGap > 0) {
    for (int i = 1; i <= N;) {
      int k = i;
      while (k < N && A_Array[k + 1] == A_Array[i]) ++k;
      const int run = k - i + 1;
      const long double v = A_Array[i];
      const auto spread = [&](int j) { return static_cast<double>(v - MinGap / 2 + j * MinGap / (run + 1)); };
      // A run at the end of the double range with a gap of that size would spread past the
      // largest double; it keeps its ties rather than turn into infinities.
      if (run >= 2 && std::isfinite(spread(1)) && std::isfinite(spread(run))) {
        // Each run stays strictly within half of MinGap around its value, so the sorted order is
        // preserved.
        for (int j = 1; j <= run; ++j) A_Array[i + j - 1] = spread(j);
      }
      i = k + 1;
    }
  }
  Min = A_Array[1];
  Max = A_Array[N];
  Range = Max - Min;
}

void SampleStats::SampleTests(char Code, TConfI* Intervals) {
  // The values are already sorted here, which is why ShapiroWilkTest is told not to sort again; an
  // unknown code only refreshes these statistics.
  SampleSpread();
  switch (Code) {
    case 'T':
      ShapiroWilkTest(false);
      SampleMoments();
      LinMudholkarTest();
      AndersonDarlingTest();
      break;
    case 'S':
      SampleMoments();
      break;
    case 'L':
      LinMudholkarTest();
      break;
    case 'A':
      AndersonDarlingTest();
      break;
    case 'I':
      if (Intervals) Intervals->Intervals(*this);
      break;
    default:
      break;
  }
}

}  // namespace dorove
