#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "core/attrcharts/AttrPointLimits.h"
#include "core/stats/SampleStats.h"
#include "core/charts/ControlLimits.h"

namespace {

using namespace dorove;

constexpr int kPoints = 100000;

// A run of kPoints points whose sample size differs at every point: n = first + i (p) or
// first + 0.37 i units (u), counts drawn around p = 0.05 or u = 3 per unit.
struct Chart {
  AttrChartSettings s;
  ChartArrayType t{AttrRow::Rows, kPoints + 1};
  SampleStats sample;

  Chart(int type, double first) {
    s.ChartType = type;
    s.LimitCalc = AttrCalc::Exact;
    std::mt19937_64 rng(20240611);
    std::normal_distribution<double> z;
    for (int i = 1; i <= kPoints; ++i) {
      const double n = type == AttrType::P ? first + i : first + 0.37 * i;
      const double mean = type == AttrType::P ? 0.05 * n : 3 * n;
      const double sd = std::sqrt(type == AttrType::P ? mean * 0.95 : mean);
      const double count = std::max(0.0, std::nearbyint(mean + sd * z(rng)));
      t[AttrRow::Count][i] = count;
      t[AttrRow::N][i] = n;
      t[AttrRow::Stat][i] = count / n;
      t[AttrRow::Set][i] = 0;
      t[AttrRow::Break][i] = 0;
    }
  }
};

// The whole chart's limits: one centre, then one exact limit pair per point.
void BM_PChartExactLimits(benchmark::State& state) {
  Chart c(AttrType::P, static_cast<double>(state.range(0)));
  for (auto _ : state) {
    ComputeAttrPointLimits(c.s, c.t, kPoints, c.sample);
    benchmark::DoNotOptimize(c.t[AttrRow::UCL][kPoints]);
  }
}
BENCHMARK(BM_PChartExactLimits)->Arg(50)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_UChartExactLimits(benchmark::State& state) {
  Chart c(AttrType::U, static_cast<double>(state.range(0)));
  for (auto _ : state) {
    ComputeAttrPointLimits(c.s, c.t, kPoints, c.sample);
    benchmark::DoNotOptimize(c.t[AttrRow::UCL][kPoints]);
  }
}
BENCHMARK(BM_UChartExactLimits)->Arg(1)->Arg(300000)->Unit(benchmark::kMillisecond);

// One exact limit pair at a given n (p = 0.1) and at a given lambda.
void BM_ExactBinomialPair(benchmark::State& state) {
  ControlLimitCalc c;
  c.kind = KindP;
  c.method = 2;
  c.statistic = 0.1;
  double n = static_cast<double>(state.range(0));
  for (auto _ : state) {
    c.n = n;
    CalcControlLimits(c);
    benchmark::DoNotOptimize(c.ucl);
    n = n == state.range(0) ? n + 1 : n - 1;
  }
}
BENCHMARK(BM_ExactBinomialPair)->Arg(50)->Arg(1000)->Arg(1000000)->Arg(1000000000)->Unit(benchmark::kMicrosecond);

void BM_ExactPoissonPair(benchmark::State& state) {
  ControlLimitCalc c;
  c.kind = KindC;
  c.method = 2;
  c.n = 1;
  double lambda = static_cast<double>(state.range(0));
  for (auto _ : state) {
    c.statistic = lambda;
    CalcControlLimits(c);
    benchmark::DoNotOptimize(c.ucl);
    lambda = lambda == state.range(0) ? lambda + 0.5 : lambda - 0.5;
  }
}
BENCHMARK(BM_ExactPoissonPair)->Arg(4)->Arg(90)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
