// Two-pass standard deviation (the mean first, then the squared deviations from it), as
// in Chan, Golub and LeVeque, "Algorithms for computing the sample variance" (1983): in
// long double it keeps full double accuracy for data far from zero. The median selects the
// upper middle element with std::nth_element and the lower one as the largest element
// before it.
#include "core/stats/SpanStats.h"

#include <algorithm>
#include <cmath>

namespace dorove {

namespace {

template <typename T>
std::optional<long double> Mean(std::span<const T> v) {
  if (v.empty()) return std::nullopt;
  long double sum = 0;
  for (T x : v) sum += x;
  return sum / v.size();
}

template <typename T>
std::optional<long double> StdDev(std::span<const T> v) {
  if (v.size() < 2) return std::nullopt;
  const long double mean = *Mean(v);
  long double ss = 0;
  for (T x : v) ss += (x - mean) * (x - mean);
  return std::sqrt(ss / (v.size() - 1));
}

template <typename T>
std::optional<long double> Median(std::span<T> v) {
  if (v.empty()) return std::nullopt;
  const size_t h = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + h, v.end());
  const long double upper = v[h];
  if (v.size() % 2) return upper;
  const long double lower = *std::max_element(v.begin(), v.begin() + h);
  return (lower + upper) / 2;
}

}  // namespace

std::optional<long double> MeanOf(std::span<const double> v) { return Mean(v); }
std::optional<long double> MeanOf(std::span<const long double> v) { return Mean(v); }
std::optional<long double> StdDevOf(std::span<const double> v) { return StdDev(v); }
std::optional<long double> StdDevOf(std::span<const long double> v) { return StdDev(v); }
std::optional<long double> MedianOf(std::span<double> v) { return Median(v); }
std::optional<long double> MedianOf(std::span<long double> v) { return Median(v); }

}  // namespace dorove
