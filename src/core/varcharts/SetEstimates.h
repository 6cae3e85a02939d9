#pragma once
// The pieces the variables control limits are built from: chart constants cached by
// subgroup size, the points of one set, and that set's sigma estimates.
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/common/Constants.h"
#include "core/charts/ChartArray.h"

namespace dorove::varlimits {

// A value that takes part in the arithmetic: present and finite.
inline bool Usable(double v) { return IsPresent(v) && std::isfinite(v); }

// Product or quotient of usable values; missing when any is missing or the quotient has
// no finite value.
inline double Product(double a, long double b) { return Usable(a) ? static_cast<double>(a * b) : MissingValue; }
inline double Quotient(double a, long double b) {
  if (!Usable(a) || b == 0 || !std::isfinite(static_cast<double>(b))) return MissingValue;
  return static_cast<double>(a / b);
}

// A whole number held as a double, rounded halves to even (counts and set numbers are
// nearly always whole already, which skips the library call).
inline double Whole(double v) {
  if (v >= -2e9 && v <= 2e9) {
    const double k = static_cast<double>(static_cast<long long>(v));
    if (k == v) return k;
  }
  return std::nearbyint(v);
}

// A subgroup size from the table, -1 when it is missing.
inline int SizeOf(double n) { return Usable(n) ? static_cast<int>(Whole(n)) : -1; }

// The chart constants by subgroup size, each looked up once per distinct size (above 30
// they are integrals, and d3 is costly). Sizes below 2 give 0, as the constants do.
class ChartConstantCache {
 public:
  long double D2(int n) { return Get(0, n); }
  long double D3(int n) { return Get(1, n); }
  long double D2Median(int n) { return Get(2, n); }
  long double C4(int n) { return Get(3, n); }
  long double MedianVariance(int n) { return Get(4, n); }

  // Standard error of the median of n values for a process sigma.
  double MedianSE(int n, double sigma);
  // The process sigma whose median standard error for n values is se.
  double SigmaFromMedianSE(int n, double se);
  // The process sigma from a median subgroup standard deviation of subgroups of n.
  double SigmaFromMedianS(int n, double medianS);
  // Upper-tail chi-square quantile chi2(p; df); which (0 or 1) names one of two cached
  // probabilities.
  double Chi2(int df, double p, int which);

 private:
  long double Get(int which, int n);
  std::vector<long double> cache_[5];
  std::map<int, double> chi_[2];
};

// The points of one set: 1..P when there is one set, else a slice of the sorted order.
struct PointRange {
  const int* list = nullptr;
  int first = 1;
  int count = 0;
  struct It {
    const int* list;
    int first, k;
    int operator*() const { return list ? list[k] : first + k; }
    It& operator++() {
      ++k;
      return *this;
    }
    bool operator!=(const It& o) const { return k != o.k; }
  };
  It begin() const { return {list, first, 0}; }
  It end() const { return {list, first, count}; }
  size_t size() const { return static_cast<size_t>(count); }
};

// The estimates of one set of points that the centre lines and limits use. Every sigma
// estimate averages (or takes the median of) each point's own estimate, so unequal
// subgroups are handled point by point. Each is computed on first use and is missing when
// the set has no data for it (no subgroup with two values, fewer values than the moving-
// range span, nothing to take a median of).
class SetEstimates {
 public:
  SetEstimates(const ChartArrayType& t, PointRange points, int mrSpan, bool subgroups, ChartConstantCache& k);

  const PointRange& Points() const { return points_; }
  // The point's subgroup size; -1 when missing.
  int Size(int i) const { return SizeOf(t_[VarRow::N][i]); }
  // Size-weighted mean of the subgroup means.
  double GrandMean() const;
  // The median plotted location value.
  double MedianLocation() const;
  // Mean and median of the points' own sigmas (range or moving range over d2).
  double MeanPointSigma();
  double MedianPointSigma();
  // Size-weighted mean of s / c4(n), and the median s, over subgroups of two or more.
  double PooledS();
  double MedianS();
  // Variance pooled with the degrees of freedom of the subgroups.
  double PooledVariance();
  // Mean and median moving range (of the MR span) of the plotted location values, and
  // their standard deviation.
  double LocationMeanMR();
  double LocationMedianMR();
  double LocationStdDev();
  // The sigma of the plotted dispersion values for the calculations "Average MR of",
  // "Median MR of" and "Std Dev of" the dispersion statistic.
  double DispersionSpread(int calc);
  // The median subgroup size rounded to a whole number; -1 when no point has one.
  int MedianSize() const;

 private:
  std::vector<double> PresentValues(int row) const;
  std::vector<double> PointSigmas() const;
  void LocationMovingRanges();
  void DispersionSpreads();

  const ChartArrayType& t_;
  PointRange points_;
  int mrSpan_;
  bool subgroups_;
  ChartConstantCache& k_;
  std::optional<double> meanPointSigma_, medianPointSigma_, pooledS_, medianS_, pooledVariance_;
  std::optional<double> locMeanMR_, locMedianMR_, locStdDev_;
  std::optional<double> dispMeanMRSigma_, dispMedianMRSigma_, dispStdDev_;
};

}  // namespace dorove::varlimits
