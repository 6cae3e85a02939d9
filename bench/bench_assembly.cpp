// Run numbering and a full walk over all runs of a 1,000,000-case table with two
// grouping columns: SetRunData, then GetAR until it returns false.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/app/Workspace.h"
#include "core/analysisdata/AnalysisData.h"

namespace {

// Every generated table has this many rows, and MakeTable fills each of them.
constexpr int kCases = 1000000;

// Grouping values g1 in 1..levels1 and g2 in 1..levels2 (random), measure in 0..999.
std::unique_ptr<dorove::Workspace> MakeTable(int levels1, int levels2) {
  auto ws = std::make_unique<dorove::Workspace>();
  dorove::DataTable& t = ws->data.table;
  // Resize takes the column count first: three columns of kCases rows each, addressed from 1 as
  // SetName and SetText use them.
  t.Resize(3, kCases);
  t.SetName(1, "G1");
  t.SetName(2, "G2");
  t.SetName(3, "X");
  std::mt19937 gen(42);
  for (int r = 1; r <= kCases; ++r) {
    t.SetText(1, r, std::to_string(1 + gen() % levels1));
    t.SetText(2, r, std::to_string(1 + gen() % levels2));
    // The measure is an integer part and one decimal digit, e.g. 417 and 3 give the text "417.3".
    t.SetText(3, r, std::to_string(gen() % 1000) + "." + std::to_string(gen() % 10));
  }
  // The refresh runs once, after every cell has been set, instead of once per cell.
  ws->data.UpdateData();
  // Only column 3 (X) stays included; IncludeCol is indexed by column number.
  for (auto& b : ws->data.list.IncludeCol) b = false;
  ws->data.list.IncludeCol[3] = true;
  return ws;
}

void WalkAllRuns(benchmark::State& state, int levels1, int levels2) {
  // The table is built once per level pair, before the timed loop, and kept between calls; the key
  // for (2, 5) is 200005 and for (100, 1000) it is 10001000.
  static std::unique_ptr<dorove::Workspace> ws;
  static int built = 0;
  if (built != levels1 * 100000 + levels2) {
    ws = MakeTable(levels1, levels2);
    built = levels1 * 100000 + levels2;
  }
  for (auto _ : state) {
    // A fresh TRunInfo on each iteration starts every walk from the beginning.
    dorove::TRunInfo RI;
    RI.ColRefRun = dorove::LayoutRuns;
    RI.measure = 3;
    // RefArray[0] holds 2, matching the two column numbers after it (G1, then G2).
    RI.RefArray[0] = 2;
    RI.RefArray[1] = 1;
    RI.RefArray[2] = 2;
    // The run data and the index are both set up before the first GetAR call.
    dorove::SetRunData(ws->Analysis(), RI);
    dorove::SetupIndex(ws->Analysis(), RI);
    long long values = 0;
    int runs = 0;
    while (dorove::GetAR(ws->Analysis(), RI)) {
      // This sums the sample size of each run that GetAR fills in.
      values += ws->sample.N;
      ++runs;
    }
    benchmark::DoNotOptimize(values);
    state.counters["runs"] = runs;
  }
}

// 2 × 5 gives 10 group pairs, and 100 × 1000 gives 100,000 pairs of about ten cases each.
void BM_Walk10Runs(benchmark::State& state) { WalkAllRuns(state, 2, 5); }
void BM_Walk100000Runs(benchmark::State& state) { WalkAllRuns(state, 100, 1000); }

BENCHMARK(BM_Walk10Runs)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Walk100000Runs)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
