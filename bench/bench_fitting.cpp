// EstimateDistribution per family on 100,000 values (the fit, the process limits and the
// fit measure), the sample reloaded before every run as the capability analysis does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/stats/DistributionFit.h"

namespace {

using namespace dorove;

// Every source yields this many values.
constexpr int kN = 100000;

// This keeps the top 53 bits and adds half a step, so the result lies strictly inside (0, 1) and
// the logs below never see 0; a draw whose top bits are all zero gives 0.5 × 2^-53.
double Uniform01(std::mt19937_64& g) { return (static_cast<double>(g() >> 11) + 0.5) * 0x1.0p-53; }
// Box–Muller: two uniforms give one standard normal, using only the cosine branch.
double Normal(std::mt19937_64& g) {
  return std::sqrt(-2 * std::log(Uniform01(g))) * std::cos(6.283185307179586 * Uniform01(g));
}
// This sums shape unit exponentials, which gives a gamma value with that integer shape and scale
// 1.
double GammaInt(std::mt19937_64& g, int shape) {
  double s = 0;
  for (int k = 0; k < shape; ++k) s -= std::log(Uniform01(g));
  return s;
}

enum class Source { Normal, Lognormal, Bounded, Exponential, Weibull, Uniform, Gamma, SpcGamma, Beta, Rayleigh };

std::vector<double> Generate(Source src) {
  // A fixed seed makes each source give the same 100,000 values on every call.
  std::mt19937_64 g(20240601);
  std::vector<double> v(kN);
  for (double& x : v) {
    switch (src) {
      case Source::Normal: x = 10 + Normal(g); break;
      case Source::Lognormal: x = 5 + std::exp(0.5 * Normal(g)); break;
      // A logistic transform of a shifted normal keeps values inside (0, 10).
      case Source::Bounded: x = 10 / (1 + std::exp(-(Normal(g) - 0.5) / 1.3)); break;
      // This is an exponential with mean 3 shifted by 2, so every value is above 2.
      case Source::Exponential: x = 2 - 3 * std::log(Uniform01(g)); break;
      // Raising an exponential to the power 0.5 gives a Weibull of shape 2 and scale 10.
      case Source::Weibull: x = 10 * std::pow(-std::log(Uniform01(g)), 0.5); break;
      case Source::Uniform: x = 1 + 8 * Uniform01(g); break;
      // This is a gamma of shape 3 and scale 1/1.5, with mean 2.
      case Source::Gamma: x = GammaInt(g, 3) / 1.5; break;
      case Source::SpcGamma: x = 100 + 2 * Normal(g); break;  // gamma shape about 2500
      case Source::Beta: {
        // a/(a+b) is beta(2, 5); scaling by 4 and adding 1 maps it into (1, 5).
        const double a = GammaInt(g, 2), b = GammaInt(g, 5);
        x = 1 + 4 * a / (a + b);
        break;
      }
      // This is a Rayleigh of scale 1.5 shifted by 3.
      case Source::Rayleigh: x = 3 + 1.5 * std::sqrt(-2 * std::log(Uniform01(g))); break;
    }
  }
  return v;
}

void BM_Estimate(benchmark::State& state, int kind, Source src) {
  // The data is generated once, outside the timing.
  const std::vector<double> data = Generate(src);
  SampleStats s;
  DistributionState d;
  JohnsonO j;
  for (auto _ : state) {
    // The reload and the reset of d are left out of the time; resetting d means no fit starts from
    // what the previous run left in it.
    state.PauseTiming();
    s.LoadValues(data);
    d = DistributionState{};
    d.DistKind = kind;
    state.ResumeTiming();
    EstimateDistribution(s, d, j);
    // This forces the fit's writes to memory so they are not optimised away.
    benchmark::ClobberMemory();
  }
  // The counters report the fit from the last iteration.
  state.counters["FitR2"] = benchmark::Counter(d.FitR2);
  state.counters["FitFailCode"] = benchmark::Counter(d.FitFailCode);
}

// Each capture pairs a fitting kind with a source; the Johnson fit is run on three sources and
// some families are fitted to the same data under two kinds.
BENCHMARK_CAPTURE(BM_Estimate, Normal, DistNormal, Source::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Exponential0, DistExponential0, Source::Exponential)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, ExponentialLow, DistExponentialLow, Source::Exponential)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Weibull, DistWeibull, Source::Weibull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Uniform, DistUniform, Source::Uniform)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, JohnsonNormalData, DistJohnson, Source::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, JohnsonLognormalData, DistJohnson, Source::Lognormal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, JohnsonBoundedData, DistJohnson, Source::Bounded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Gamma0, DistGamma0, Source::Gamma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, GammaLow, DistGammaLow, Source::Gamma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Gamma0MeasurementData, DistGamma0, Source::SpcGamma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Beta, DistBetaKind, Source::Beta)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, Rayleigh0, DistRayleigh0, Source::Rayleigh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Estimate, RayleighLow, DistRayleighLow, Source::Rayleigh)->Unit(benchmark::kMillisecond);

}  // namespace
