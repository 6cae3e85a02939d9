// Control limits of the variables charts from a summary statistic: sigma is estimated
// from the statistic with the chart constants (d2, median range, c4, the chi-square median
// of s, the standard error of the median), then the limits are the centre plus or minus k
// standard errors of the plotted statistic; for s-squared they are chi-square quantiles at
// the normal tail probability of k.

#include "core/charts/ControlLimits.h"

#include <cmath>

#include "core/stats/Distributions.h"
#include "core/stats/ChartConstants.h"

namespace dorove {

int CalcControlLimits(ControlLimitCalc& c) {
  if (c.kind >= KindXBar && c.kind <= KindS2) return CalcVariablesControlLimits(c);
  if (c.kind >= KindP && c.kind <= KindU) return CalcAttributesControlLimits(c);
  return LimitsBadChoice;
}

namespace {

// The number of entries in each kind's list of statistics.
int MethodCount(ControlLimitKind kind) { return kind <= KindMedian ? 9 : kind == KindX ? 4 : 6; }

// sigma from the statistic for KindXBar and KindMedian.
long double SigmaLocation(ControlLimitKind kind, int method, int N, long double S) {
  // Moving ranges and the standard deviation of the plotted means or medians (methods
  // 6-8) measure the spread of those; the subgroup size turns it back into sigma.
  const long double rootN = std::sqrt(static_cast<long double>(N));
  const bool median = kind == KindMedian;
  switch (method) {
    case 1: return S / d2(N);
    case 2: return S / d2Median(N);
    case 3: return S / c4(N);
    case 4: return SigmaFromMedianSD(N, S);
    case 5: return std::sqrt(S);
    case 6: return median ? (S / d2(2)) / MedianStdError(N, 1.0L) : rootN * S / d2(2);
    case 7: return median ? (S / d2Median(2)) / MedianStdError(N, 1.0L) : rootN * S / d2Median(2);
    case 8: return median ? S / MedianStdError(N, 1.0L) : rootN * S;
    default: return S;  // 9: known standard deviation
  }
}

long double SigmaIndividuals(int method, int N, long double S) {
  switch (method) {
    case 1: return S / d2(N);  // N is the span of the moving ranges
    case 2: return S / d2Median(N);
    case 3: return S / c4(N);  // N is the number of values
    default: return S;         // 4: known standard deviation
  }
}

long double SigmaDispersion(int method, int N, long double S) {
  switch (method) {
    case 1: return S / d2(N);
    case 2: return S / d2Median(N);
    case 3: return S / c4(N);
    case 4: return SigmaFromMedianSD(N, S);
    case 5: return std::sqrt(S);
    default: return S;  // 6: known standard deviation
  }
}

}  // namespace

int CalcVariablesControlLimits(ControlLimitCalc& c) {
  const long double S = c.statistic;
  const long double k = c.k;
  // A sample size beyond int (or not a number) is outside every table: never cast it.
  const double nRounded = std::nearbyint(c.n);
  const int N = nRounded >= 0.0 && nRounded <= 2147483647.0 ? static_cast<int>(nRounded) : -1;
  const bool knownSigmaOfX = c.kind == KindX && c.method == 4;
  if (c.method < 1 || c.method > MethodCount(c.kind)) {
    return LimitsBadChoice;
  }
  if (S == 0.0L || k == 0.0L) {
    return LimitsZeroStatistic;
  }
  if (N < 0) {  // not a sample size at all
    return LimitsSampleSizeOutOfRange;
  }
  if (N == 0 && !knownSigmaOfX) {
    return LimitsZeroSampleSize;
  }
  if (N == 1) {
    return LimitsSampleSizeOne;
  }

  const long double alpha = NormalTail(1, k);
  int status = LimitsOk;
  c.lcl = 0.0;
  c.ucl = 0.0;
  c.noLower = false;
  c.noUpper = false;
  // N >= 2 here (or X with a known sigma), so every chart constant has its table entry.
  const long double sigma = c.kind <= KindMedian ? SigmaLocation(c.kind, c.method, N, S)
                            : c.kind == KindX    ? SigmaIndividuals(c.method, N, S)
                                                 : SigmaDispersion(c.method, N, S);
  c.sigma = static_cast<double>(sigma);

  const long double C = c.center;
  switch (c.kind) {
    case KindXBar:
    case KindMedian: {
      if (N < 2) {
        status = LimitsSampleSizeOne;
        break;
      }
      const long double e = c.kind == KindXBar ? sigma / std::sqrt(static_cast<long double>(N))
                                               : MedianStdError(N, sigma);
      c.ucl = static_cast<double>(C + k * e);
      c.lcl = static_cast<double>(C - k * e);
      break;
    }
    case KindX:
      c.ucl = static_cast<double>(C + k * sigma);
      c.lcl = static_cast<double>(C - k * sigma);
      break;
    case KindR:
    case KindS: {
      long double centre, e;
      if (c.kind == KindR) {
        centre = d2(N) * sigma;
        e = d3(N) * sigma;
      } else {
        const long double c4n = c4(N);
        centre = c4n * sigma;
        e = sigma * std::sqrt(1.0L - c4n * c4n);
      }
      c.center = static_cast<double>(centre);
      c.ucl = static_cast<double>(centre + k * e);
      const long double lcl = centre - k * e;
      if (lcl <= 0.0L) {
        c.lcl = 0.0;
        c.noLower = true;
      } else {
        c.lcl = static_cast<double>(lcl);
      }
      break;
    }
    case KindS2: {
      const long double df = N - 1;
      const long double v = sigma * sigma / df;
      c.center = static_cast<double>(v * ChiSquareQuantile(1, df, 0.5L));
      c.ucl = static_cast<double>(v * ChiSquareQuantile(1, df, alpha));
      c.lcl = static_cast<double>(v * ChiSquareQuantile(1, df, 1.0L - alpha));
      break;
    }
    default:
      break;
  }
  return status;
}

}  // namespace dorove
