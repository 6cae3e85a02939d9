#include <benchmark/benchmark.h>

#include "core/stats/ChartConstants.h"

namespace {

// Two sample sizes in turn defeat the one-entry caches, so every call integrates.
void BM_D2Integral(benchmark::State& state) {
  int n = 31;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dorove::d2(n));
    n = n == 31 ? 32 : 31;
  }
}
BENCHMARK(BM_D2Integral)->Unit(benchmark::kMicrosecond);

void BM_D3Integral(benchmark::State& state) {
  int n = 31;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dorove::d3(n));
    n = n == 31 ? 32 : 31;
  }
}
BENCHMARK(BM_D3Integral)->Unit(benchmark::kMillisecond);

}  // namespace
