// The capability statistics table with a Johnson fit and the histogram data of one
// redraw, for 1,000,000 values: fit, normality tests, out-of-spec-limit counts and
// indices, class counts and the fitted curve. BM_JohnsonTableAndHistogram times the
// computations on a sample in memory; BM_RedrawFromTable a whole redraw of a million-case
// data table (loading the selection through the case filters three times, the potential
// standard deviation from the moving ranges in case order, the table and the page).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "core/app/Workspace.h"
#include "core/capability/CapAnalysis.h"
#include "core/files/DataFile.h"
#include "support/DataFileGen.h"

#include "core/capability/PlotData.h"
#include "core/capability/StatsTable.h"
#include "core/stats/DistributionFit.h"

namespace {

using namespace dorove;

double Uniform01(std::mt19937_64& g) {
  return (static_cast<double>(g() >> 11) + 0.5) * 0x1.0p-53;
}

// A skewed process (shifted lognormal) measured to three decimals, so ties occur.
std::vector<double> Generate(int n) {
  std::mt19937_64 g(20240917);
  std::vector<double> v(n);
  for (double& x : v) {
    const double z = std::sqrt(-2 * std::log(Uniform01(g))) * std::cos(6.283185307179586 * Uniform01(g));
    x = std::nearbyint((5 + std::exp(0.4 * z)) * 1000) / 1000;
  }
  return v;
}

void BM_JohnsonTableAndHistogram(benchmark::State& state) {
  const std::vector<double> data = Generate(static_cast<int>(state.range(0)));
  SampleStats s;
  DistributionState d;
  JohnsonO j;
  SpecLimits spec;
  SetSpecLimits(spec, 9.5, 6, 5.2);
  PlotOptions opt;
  opt.ProcessLimits = true;
  for (auto _ : state) {
    s.LoadValues(data);
    s.SampleOrderStats();
    s.SampleMeanSD();
    d.DistKind = DistJohnson;
    EstimateDistribution(s, d, j);
    s.LoadValues(data);
    s.SampleOrderStats();
    s.SampleMeanSD();
    StatsTableInput in{s, d, j, spec, true, 4, StatsTableSections{}};
    const StatsTable t = BuildStatsRows(in);
    const HistogramData h = ComputeHistogram(s, spec, {d, j}, opt, "(All)", "x");
    benchmark::DoNotOptimize(t.data());
    benchmark::DoNotOptimize(h.Curve.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::string MillionValueFile() {
  const std::string path = bench::BenchFilePath("dorove_capability_1m.kivs");
  if (!std::filesystem::exists(path)) {
    std::ofstream out(path);
    out << "Width\nUSL:\t9.5\nTarget:\t6\nLSL:\t5.2\n";
    for (double x : Generate(1000000)) out << x << "\n";
  }
  return path;
}

void BM_RedrawFromTable(benchmark::State& state) {
  Workspace ws;
  FileToDataGrid(ws.data, MillionValueFile());
  CapSetupModel setup;
  setup.Reset({"", ws.data.ColumnName(1)});
  CapAnalysis cap;
  CapabilityAction(ws.Capability(), setup, cap);
  BuildSelectionList(ws.Capability(), cap);
  ws.dist.DistKind = DistJohnson;
  PlotOptions opt;
  for (auto _ : state) {
    const HistogramData h = RedrawHistogram(ws.Capability(), cap, opt);
    benchmark::DoNotOptimize(h.Bars.data());
  }
  state.SetItemsProcessed(state.iterations() * ws.sample.N);
}

}  // namespace

BENCHMARK(BM_JohnsonTableAndHistogram)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFromTable)->Unit(benchmark::kMillisecond);
