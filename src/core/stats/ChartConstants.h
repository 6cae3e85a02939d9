#pragma once

namespace dorove {

// Control chart constants for samples of n normal values, and the conversions between
// ranges, medians, standard deviations and the process sigma. Every routine returns 0
// for n < 2, the one size it cannot serve; callers that must tell test n themselves.

// Expected range of n standard normal values.
long double d2(int n);
// Standard deviation of that range.
long double d3(int n);
// Median of that range.
long double d2Median(int n);
// Expected sample standard deviation (n - 1 divisor) of n standard normal values.
long double c4(int n);

// Variance of the median of n normal values divided by sigma squared, for 2 <= n <= 20
// (0 outside that range).
long double MedianVarianceFactor(int n);

// sigma = R / d2(n).
long double SigmaFromRange(int n, long double range);
// sigma = R / d2Median(n), R a median range.
long double SigmaFromMedianRange(int n, long double range);
// sigma = s / c4(n).
long double SigmaFromSD(int n, long double s);
// sigma from a median standard deviation: s * sqrt((n - 1) / chi-square median(n - 1)).
long double SigmaFromMedianSD(int n, long double s);
// Standard error of the median of n values: sigma * sqrt(variance factor) for n <= 20,
// sigma * sqrt(pi / 2) / sqrt(n) above.
long double MedianStdError(int n, long double sigma);
// Standard deviation of the range of n values: sigma * d3(n).
long double RangeSpread(int n, long double sigma);

}  // namespace dorove
