// Building variables charts of a million cases: points, limits and control test codes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/varcharts/VarChartModel.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarSetupModel.h"

namespace {

using namespace dorove;

// One column of a million normal values (mean 10, sd 1) with a slow drift, so that the
// tests find runs and trends now and then.
void MillionCases(Workspace& ws) {
  constexpr int kCases = 1'000'000;
  ws.data.table.Resize(1, kCases);
  ws.data.SetColumnName(1, "X");
  std::mt19937_64 rng(7);
  std::normal_distribution<double> norm(10.0, 1.0);
  char buf[32];
  for (int r = 1; r <= kCases; ++r) {
    std::snprintf(buf, sizeof buf, "%.6f", norm(rng) + 0.5 * ((r / 5000) % 2));
    ws.data.table.SetText(1, r, buf);
  }
  ws.data.UpdateData();
}

void AllTestsOn(Workspace& ws) {
  for (int t = 1; t <= ControlTestCount; ++t) ws.controlTests.StdTestOn[t] = ws.controlTests.MRTestOn[t] = true;
}

// Prepares the session as the setup's Action would; the timed part builds the chart.
void Prepare(Workspace& ws, VarChartSession& session, bool subgroups) {
  VarSetupModel m;
  m.Reset({"X"});
  m.IncludeChartVariable(1);
  if (subgroups) m.SetConstantSize(true);  // subgroups of 5: Mean, Range, Average Range
  ScriptedPrompts prompts;
  ValidateVarSetup(m, ws.varChart, prompts);
  session.SetupRunInfo(m, prompts);
  session.NextRun();
}

// A chart of the million cases with every test switched on. The first build of a session
// allocates the point table (19 rows sized to the points); later builds reuse it, as the
// chart window does when it rebuilds.
void BuildChart(benchmark::State& state, bool subgroups, int expectedPoints, bool fresh) {
  Workspace ws;
  MillionCases(ws);
  AllTestsOn(ws);
  auto session = std::make_unique<VarChartSession>(ws.VarCharts());
  Prepare(ws, *session, subgroups);
  if (!fresh) session->BuildPointTable();
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      session = std::make_unique<VarChartSession>(ws.VarCharts());
      Prepare(ws, *session, subgroups);
      state.ResumeTiming();
    }
    session->BuildPointTable();
    benchmark::DoNotOptimize(session->Chart.Table[VarRow::LocUCL][1]);
  }
  if (session->Chart.P != expectedPoints) state.SkipWithError("unexpected number of points");
}

void BM_MeanRange200kSubgroupsFirstBuild(benchmark::State& state) { BuildChart(state, true, 200'000, true); }
void BM_MeanRange200kSubgroupsRebuild(benchmark::State& state) { BuildChart(state, true, 200'000, false); }
void BM_XMRMillionPointsFirstBuild(benchmark::State& state) { BuildChart(state, false, 1'000'000, true); }
void BM_XMRMillionPointsRebuild(benchmark::State& state) { BuildChart(state, false, 1'000'000, false); }
// The drawn form of the 200,000-point Mean/Range chart with zones, codes and limit lines:
// what the chart window computes before its first paint.
void BM_MeanRange200kModel(benchmark::State& state) {
  Workspace ws;
  MillionCases(ws);
  AllTestsOn(ws);
  VarChartSession session(ws.VarCharts());
  Prepare(ws, session, true);
  session.BuildPointTable();
  VarChartView view;
  view.ShowZones = view.ShowCodes = true;
  std::size_t entries = 0;
  for (auto _ : state) {
    const ControlChartModel m = BuildVarChartModel({session.Chart, ws.varChart, ws.data, ws.filters, "", view});
    entries = 0;
    for (const auto& s : m.Series) entries += s.Entries.size();
    benchmark::DoNotOptimize(m.StepLines.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_MeanRange200kModel)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_MeanRange200kSubgroupsFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MeanRange200kSubgroupsRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_XMRMillionPointsFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_XMRMillionPointsRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
