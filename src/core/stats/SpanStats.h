#pragma once
// Mean, median and sample standard deviation of a span of values, in extended precision:
// the one place every caller (limits, point tables, per-case statistics, capability sigma
// estimates) takes them from. Each is empty when the span holds too few values for it.
#include <optional>
#include <span>

namespace dorove {

// Arithmetic mean, summed in order; empty for no values.
std::optional<long double> MeanOf(std::span<const double> v);
std::optional<long double> MeanOf(std::span<const long double> v);

// Sample standard deviation (divisor n - 1) about the two-pass mean; empty for fewer than
// two values.
std::optional<long double> StdDevOf(std::span<const double> v);
std::optional<long double> StdDevOf(std::span<const long double> v);

// Middle value, or the mean of the two middle values for an even count; empty for no
// values. Reorders v (a partial sort: linear on average).
std::optional<long double> MedianOf(std::span<double> v);
std::optional<long double> MedianOf(std::span<long double> v);

}  // namespace dorove
