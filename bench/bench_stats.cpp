// Speed of the sample workspace on large samples: the capability statistics path
// (SampleSpread + SampleTests('T')), the Shapiro-Wilk coefficients, and the quicksort on
// the input shapes that break naive pivots.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/stats/SampleStats.h"

namespace {

std::vector<double> NormalSample(int n) {
  // A fixed seed, mean 10 and SD 2 give the same values for a given n in every benchmark.
  std::mt19937_64 gen(42);
  std::normal_distribution<double> dist(10, 2);
  std::vector<double> v(n);
  for (auto& x : v) x = dist(gen);
  return v;
}

void BM_SpreadAndTests(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto values = NormalSample(n);
  dorove::SampleStats s;
  s.LoadValues(values);
  s.ShapiroWilkCoefficients(n);  // computed once per n, outside the timing
  for (auto _ : state) {
    // The sample is reloaded so each iteration works on the same unprocessed values.
    s.LoadValues(values);
    s.SampleSpread();
    s.SampleTests('T');
    benchmark::DoNotOptimize(s.SWPValue);
  }
}
BENCHMARK(BM_SpreadAndTests)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ShapiroWilkCoefficientsFirst(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new object on each iteration makes every call compute the coefficients from an empty
    // cache, unlike the cached benchmark below.
    dorove::SampleStats s;  // empty cache
    s.ShapiroWilkCoefficients(n);
    benchmark::DoNotOptimize(s.SWCoefficients().data());
  }
}
BENCHMARK(BM_ShapiroWilkCoefficientsFirst)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ShapiroWilkCoefficientsCached(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  dorove::SampleStats s;
  s.ShapiroWilkCoefficients(n);
  for (auto _ : state) {
    s.ShapiroWilkCoefficients(n);
    benchmark::DoNotOptimize(s.SWCoefficients().data());
  }
}
// The cached lookup is reported in the default unit, nanoseconds.
BENCHMARK(BM_ShapiroWilkCoefficientsCached)->Arg(1000000);

enum Shape { Random, Sorted, Reversed, AllEqual, OrganPipe };

template <Shape shape>
void BM_Sort(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> v = NormalSample(n);
  // Random keeps the normal values; Sorted is 0..n-1 and Reversed is n..1. OrganPipe rises then
  // falls, e.g. n = 8 gives 0, 1, 2, 3, 4, 3, 2, 1.
  for (int i = 0; i < n; ++i) {
    if (shape == Sorted) v[i] = i;
    if (shape == Reversed) v[i] = n - i;
    if (shape == AllEqual) v[i] = 3.25;
    if (shape == OrganPipe) v[i] = i < n / 2 ? i : n - i;
  }
  dorove::SampleStats s;
  for (auto _ : state) {
    // The values are reloaded on each iteration so every sort starts from the shaped input again.
    s.LoadValues(v);
    // The sorted range is 1-based, covering positions 1 through n.
    s.SortSample(1, n);
    benchmark::DoNotOptimize(s.A_Array.data());
  }
  // The size n lets the library fit the times to the declared n log n curve.
  state.SetComplexityN(n);
}
// Multiplier 4 from 2^14 to 2^20 gives sizes 16384, 65536, 262144 and 1048576.
BENCHMARK_TEMPLATE(BM_Sort, Random)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sort, Sorted)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sort, Reversed)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sort, AllEqual)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sort, OrganPipe)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

}  // namespace
