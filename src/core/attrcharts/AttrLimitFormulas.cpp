// Control limits of the p, np, c and u charts from a centre value.
//  - Normal approximation: the centre plus or minus k standard errors of a binomial
//    proportion, sqrt(P(1 - P)/N), or of a Poisson count, sqrt(lambda).
//  - Exact limits: half a count outside the counts at which a tail of the binomial or
//    Poisson distribution falls below alpha, the normal upper-tail probability of k
//    (ExactCountSearch.h). A count above UCL has an upper-tail probability below alpha,
//    a count below LCL a lower-tail probability below alpha.
#include <cmath>

#include "core/attrcharts/CountTails.h"
#include "core/attrcharts/ExactCountSearch.h"
#include "core/stats/Distributions.h"
#include "core/charts/ControlLimits.h"

namespace dorove {

namespace {

constexpr long double kMaxCounts = 1e12L;

// A count start for the exact searches: the whole part of x, kept inside the counts.
long long CountStart(long double x) {
  if (!(x > 0)) return 0;
  if (x > 2 * kMaxCounts) return static_cast<long long>(2 * kMaxCounts);
  return static_cast<long long>(x);
}

// p and np: the proportion P of defectives in samples of N. Returns LimitsOk, or
// StatRoutineFailed when a tail's continued fraction failed (it has warned).
int BinomialLimits(ControlLimitCalc& c, bool normal, long long N, long double P, long double k,
                    long double alpha) {
  const long double n = static_cast<long double>(N);
  const long double sigma = std::sqrt(P * (1 - P) / n);
  long double ucl = P + k * sigma, lcl = P - k * sigma;
  const BinomialCounts counts{.N = N, .P = P};
  c.noUpper = c.noLower = false;
  if (normal) {
    c.noUpper = ucl >= 1;
    c.noLower = lcl <= 0;
  } else {
    const ExactCounts e = SearchExactCounts(counts, alpha, CountStart(n * ucl), CountStart(n * lcl));
    c.noUpper = !e.hasUpper;
    c.noLower = !e.hasLower;
    ucl = (e.upper - 0.5L) / n;
    lcl = (e.lower - 0.5L) / n;
  }
  const long double scale = c.kind == KindNp ? n : 1;
  c.center = static_cast<double>(P * scale);
  c.sigma = static_cast<double>(sigma * scale);
  c.ucl = c.noUpper ? 0.0 : static_cast<double>(ucl * scale);
  c.lcl = c.noLower ? 0.0 : static_cast<double>(lcl * scale);
  return counts.status;
}

// c and u: a Poisson count with mean lambda over n units.
void PoissonLimits(ControlLimitCalc& c, bool normal, long double lambda, long double k, long double alpha) {
  const long double sigma = std::sqrt(lambda);
  long double ucl = lambda + k * sigma, lcl = lambda - k * sigma;
  c.noUpper = false;
  c.noLower = false;
  if (normal) {
    c.noLower = lcl <= 0;
  } else {
    const ExactCounts e = SearchExactCounts(PoissonCounts{lambda}, alpha, CountStart(ucl), CountStart(lcl));
    c.noUpper = !e.hasUpper;
    c.noLower = !e.hasLower;
    ucl = e.upper - 0.5L;
    lcl = e.lower - 0.5L;
  }
  const long double scale = c.kind == KindU ? 1 / static_cast<long double>(c.n) : 1;
  c.center = static_cast<double>(lambda * scale);
  c.sigma = static_cast<double>(sigma * scale);
  c.ucl = c.noUpper ? 0.0 : static_cast<double>(ucl * scale);
  c.lcl = c.noLower ? 0.0 : static_cast<double>(lcl * scale);
}

}  // namespace

int CalcAttributesControlLimits(ControlLimitCalc& c) {
  const long double c0 = c.statistic;
  const long double k = c.k;
  if (c.method != 1 && c.method != 2) {
    return LimitsBadChoice;
  }
  const bool normal = c.method == 1;
  if (c0 == 0 || k == 0) {
    return LimitsZeroStatistic;
  }
  // A centre, multiplier or sample size that is not a finite number, or a negative
  // centre, describes no distribution.
  if (!std::isfinite(c0) || !std::isfinite(k) || !std::isfinite(c.n) || c0 < 0) {
    return LimitsBadChoice;
  }
  const bool binomial = c.kind == KindP || c.kind == KindNp;
  const long double N = std::nearbyint(static_cast<long double>(c.n));
  if (binomial || c.kind == KindU) {
    if (c.n < 0) {
      return LimitsSampleSizeOutOfRange;
    }
    // The u chart's units of inspection are not rounded: only no units at all is zero.
    if (binomial ? N == 0 : c.n == 0) {
      return LimitsZeroSampleSize;
    }
    if (binomial && N == 1) {
      return LimitsSampleSizeOne;
    }
  }
  const long double lambda = c.kind == KindC ? c0 : c0 * static_cast<long double>(c.n);
  // Beyond 1e12 counts ln Gamma no longer resolves single probabilities.
  if ((binomial && N > kMaxCounts) || (!binomial && lambda > kMaxCounts)) {
    return LimitsSampleSizeOutOfRange;
  }
  const long double alpha = static_cast<double>(NormalTail(1, k));
  if (binomial) {
    const long double P = c.kind == KindP ? c0 : c0 / N;
    c.center = static_cast<double>(c.kind == KindP ? P : c0);
    if (P >= 1) {
      return LimitsSampleSizeOutOfRange;
    }
    return BinomialLimits(c, normal, static_cast<long long>(N), P, k, alpha);
  }
  PoissonLimits(c, normal, lambda, k, alpha);
  return LimitsOk;
}

}  // namespace dorove
