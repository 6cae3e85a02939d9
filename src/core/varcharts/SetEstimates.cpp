// Sigma estimates of one set of chart points. Each point's own estimate is a range or
// moving range divided by d2 of its own size, or s / c4(n); the set's estimate is the
// mean or median of those. Medians of ranges use d2 of the median range (Ferrell 1953);
// the median s converts through the median of the chi-square law; the pooled variance
// weighs each subgroup variance by its n - 1 degrees of freedom.

#include "core/varcharts/SetEstimates.h"

#include <algorithm>

#include "core/stats/Distributions.h"
#include "core/stats/SpanStats.h"
#include "core/stats/ChartConstants.h"
#include "core/varcharts/VarChartSettings.h"

namespace dorove::varlimits {

namespace Row = VarRow;

namespace {

// An empty optional, which the statistics helpers give when they have nothing to work on, becomes
// MissingValue.
double OrMissing(std::optional<long double> v) { return v ? static_cast<double>(*v) : MissingValue; }

// Ranges of span k over consecutive values: R_j = max - min of values j-k+1..j.
std::vector<double> MovingRanges(const std::vector<double>& v, int k) {
  // Gives one range per full window, so v.size() - k + 1 of them, and none when k is below 1 or
  // longer than v. For example, v = {3, 7, 4} with k = 2 gives {4, 3}, and with k = 3 gives {4}.
  std::vector<double> r;
  if (k < 1 || static_cast<int>(v.size()) < k) return r;
  r.reserve(v.size() - k + 1);
  for (size_t j = k - 1; j < v.size(); ++j) {
    double lo = v[j], hi = v[j];
    // The window is v[j-k+1..j]. It starts from v[j] and scans the k - 1 values before it.
    for (size_t i = j + 1 - k; i < j; ++i) {
      lo = std::min(lo, v[i]);
      hi = std::max(hi, v[i]);
    }
    r.push_back(hi - lo);
  }
  return r;
}

}  // namespace

// --- ChartConstantCache ---

long double ChartConstantCache::Get(int which, int n) {
  static long double (*const kConstant[5])(int) = {d2, d3, d2Median, c4, MedianVarianceFactor};
  // Sizes below 2 give 0. Quotient then turns that into a missing sigma instead of dividing by
  // zero.
  if (n < 2) return 0;
  auto& v = cache_[which];
  // Slots that are not yet computed hold -1, which a real constant never is. The first call for n
  // = 5 grows the vector to six slots and fills only slot 5.
  if (n >= static_cast<int>(v.size())) v.resize(n + 1, -1);
  if (v[n] < 0) v[n] = kConstant[which](n);
  return v[n];
}

double ChartConstantCache::MedianSE(int n, double sigma) {
  if (!Usable(sigma)) return MissingValue;
  return static_cast<double>(MedianStdError(n, sigma));
}

double ChartConstantCache::SigmaFromMedianSE(int n, double se) {
  if (!Usable(se) || n < 2) return MissingValue;
  // Up to 20 values the exact median variance factor is used. Above that, the standard error of
  // the median tends to sigma * sqrt(pi / (2n)).
  if (n <= 20) return Quotient(se, std::sqrt(MedianVariance(n)));
  return Quotient(se, std::sqrt(M_PIl / 2.0L) / std::sqrt(static_cast<long double>(n)));
}

double ChartConstantCache::SigmaFromMedianS(int n, double medianS) {
  if (!Usable(medianS)) return MissingValue;
  return static_cast<double>(SigmaFromMedianSD(n, medianS));
}

double ChartConstantCache::Chi2(int df, double p, int which) {
  // Each cache is keyed by df alone. A given `which` must therefore always be called with the same
  // p, or it returns the quantile of the first p that was cached.
  auto& m = chi_[which];
  auto it = m.find(df);
  if (it != m.end()) return it->second;
  const double v = static_cast<double>(ChiSquareQuantile(1, df, p));
  m[df] = v;
  return v;
}

// --- SetEstimates ---

SetEstimates::SetEstimates(const ChartArrayType& t, PointRange points, int mrSpan, bool subgroups,
                           ChartConstantCache& k)
    : t_(t), points_(points), mrSpan_(mrSpan), subgroups_(subgroups), k_(k) {}

std::vector<double> SetEstimates::PresentValues(int row) const {
  std::vector<double> v;
  v.reserve(points_.size());
  for (int i : points_)
    if (Usable(t_[row][i])) v.push_back(t_[row][i]);
  return v;
}

// The points with a usable sigma of their own: one-value subgroups have no range or s.
std::vector<double> SetEstimates::PointSigmas() const {
  std::vector<double> v;
  for (int i : points_) {
    // A size of -1 (missing) is skipped. With subgroups, a point also needs two or more values to
    // have its own sigma.
    const int n = Size(i);
    if (Usable(t_[Row::PointSigma][i]) && n >= 0 && (!subgroups_ || n >= 2)) v.push_back(t_[Row::PointSigma][i]);
  }
  return v;
}

double SetEstimates::GrandMean() const {
  long double sumN = 0, sumNX = 0;
  for (int i : points_) {
    const int n = Size(i);
    // Each mean is weighted by its size. For sizes 2 and 3 with means 10 and 5, the result is (20
    // + 15) / 5 = 7. Sizes of zero add nothing, and the result is missing when the total size is
    // below 1.
    if (Usable(t_[Row::Mean][i]) && n >= 0) {
      sumN += n;
      sumNX += n * static_cast<long double>(t_[Row::Mean][i]);
    }
  }
  return sumN >= 1 ? static_cast<double>(sumNX / sumN) : MissingValue;
}

double SetEstimates::MedianLocation() const {
  std::vector<double> v = PresentValues(Row::Loc);
  return OrMissing(MedianOf(v));
}

double SetEstimates::MeanPointSigma() {
  if (!meanPointSigma_) meanPointSigma_ = OrMissing(MeanOf(PointSigmas()));
  return *meanPointSigma_;
}

double SetEstimates::MedianPointSigma() {
  if (!medianPointSigma_) {
    std::vector<double> v = PointSigmas();
    medianPointSigma_ = OrMissing(MedianOf(v));
  }
  return *medianPointSigma_;
}

double SetEstimates::PooledS() {
  if (!pooledS_) {
    long double num = 0, den = 0;
    for (int i : points_) {
      const int n = Size(i);
      if (Usable(t_[Row::S][i]) && n >= 2) {
        // Each s is made unbiased by c4 of its own n before weighting. Size-one subgroups are left
        // out because c4 is 0 there.
        num += n * t_[Row::S][i] / k_.C4(n);
        den += n;
      }
    }
    pooledS_ = den > 0 ? static_cast<double>(num / den) : MissingValue;
  }
  return *pooledS_;
}

double SetEstimates::MedianS() {
  if (!medianS_) {
    std::vector<double> v;
    for (int i : points_)
      if (Usable(t_[Row::S][i]) && Size(i) >= 2) v.push_back(t_[Row::S][i]);
    medianS_ = OrMissing(MedianOf(v));
  }
  return *medianS_;
}

double SetEstimates::PooledVariance() {
  if (!pooledVariance_) {
    long double num = 0, den = 0;
    for (int i : points_) {
      const int n = Size(i);
      if (Usable(t_[Row::S][i]) && n >= 1) {
        // Weights by n - 1. For s = 2 with n = 3 and s = 4 with n = 5, the result is (4·2 + 16·4)
        // / (2 + 4) = 12. A size-one subgroup adds zero weight.
        num += static_cast<long double>(t_[Row::S][i]) * t_[Row::S][i] * (n - 1);
        den += n - 1;
      }
    }
    pooledVariance_ = den > 0 ? static_cast<double>(num / den) : MissingValue;
  }
  return *pooledVariance_;
}

void SetEstimates::LocationMovingRanges() {
  // The mean and the median are filled together, so checking one of them tells whether both are
  // already done.
  if (locMeanMR_) return;
  std::vector<double> r = MovingRanges(PresentValues(Row::Loc), mrSpan_);
  locMeanMR_ = OrMissing(MeanOf(r));
  locMedianMR_ = OrMissing(MedianOf(r));
}

double SetEstimates::LocationMeanMR() {
  LocationMovingRanges();
  return *locMeanMR_;
}

double SetEstimates::LocationMedianMR() {
  LocationMovingRanges();
  return *locMedianMR_;
}

double SetEstimates::LocationStdDev() {
  if (!locStdDev_) locStdDev_ = OrMissing(StdDevOf(PresentValues(Row::Loc)));
  return *locStdDev_;
}

void SetEstimates::DispersionSpreads() {
  if (dispMeanMRSigma_) return;
  const std::vector<double> d = PresentValues(Row::Disp);
  std::vector<double> r = MovingRanges(d, mrSpan_);
  // The mean moving range is converted with d2 of the span, and the median with d2 of the median
  // range. A span below 2 makes both missing.
  dispMeanMRSigma_ = Quotient(OrMissing(MeanOf(r)), k_.D2(mrSpan_));
  dispMedianMRSigma_ = Quotient(OrMissing(MedianOf(r)), k_.D2Median(mrSpan_));
  dispStdDev_ = OrMissing(StdDevOf(d));
}

double SetEstimates::DispersionSpread(int calc) {
  DispersionSpreads();
  if (calc == LimitCalc::AverageMRofDisp) return *dispMeanMRSigma_;
  if (calc == LimitCalc::MedianMRofDisp) return *dispMedianMRSigma_;
  // Any calculation other than the two moving-range ones gets the standard deviation.
  return *dispStdDev_;
}

int SetEstimates::MedianSize() const {
  std::vector<double> sizes;
  for (int i : points_)
    if (Size(i) >= 0) sizes.push_back(Size(i));
  const double median = OrMissing(MedianOf(sizes));
  // Rounds to the nearest whole number, so a median of 4.6 gives 5.
  return Usable(median) ? static_cast<int>(std::nearbyint(median)) : -1;
}

}  // namespace dorove::varlimits
