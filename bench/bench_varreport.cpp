// The chart analysis report and the point information grid of a large chart: a million
// cases in subgroups of 5 (200,000 points) spread over 1,000 sets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/varcharts/PointInfoGrid.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReport.h"
#include "core/varcharts/VarSetupModel.h"

namespace {

using namespace dorove;

constexpr int kCases = 1'000'000;

// Column 1: normal values (mean 10, sd 1) with a slow drift; column 2: the set, 1,000
// cases per set.
void Prepare(Workspace& ws, VarChartSession& session) {
  ws.data.table.Resize(2, kCases);
  ws.data.SetColumnName(1, "X");
  ws.data.SetColumnName(2, "Set");
  std::mt19937_64 rng(11);
  std::normal_distribution<double> norm(10.0, 1.0);
  char buf[32];
  for (int r = 1; r <= kCases; ++r) {
    std::snprintf(buf, sizeof buf, "%.6f", norm(rng) + 0.5 * ((r / 5000) % 2));
    ws.data.table.SetText(1, r, buf);
    ws.data.table.SetText(2, r, std::to_string((r - 1) / 1000 + 1));
  }
  ws.data.table.SetDesc(1, DescUSL, "13");
  ws.data.table.SetDesc(1, DescLSL, "7");
  ws.data.UpdateData();
  VarSetupModel m;
  m.Reset({"X", "Set"});
  m.IncludeChartVariable(1);
  m.ChooseSets(2);
  m.SetConstantSize(true);
  ScriptedPrompts prompts;
  ValidateVarSetup(m, ws.varChart, prompts);
  session.SetupRunInfo(m, prompts);
  session.NextRun();
  session.BuildPointTable();
}

void BM_ReportMeanRange200kPoints1000Sets(benchmark::State& state) {
  Workspace ws;
  VarChartSession session(ws.VarCharts());
  Prepare(ws, session);
  size_t lines = 0;
  for (auto _ : state) {
    Report r;
    ReportWriter out(r);
    BuildVarReport(ws.VarReport(), session, VarReportStyle{}, out);
    lines = r.Lines().size();
    benchmark::DoNotOptimize(lines);
  }
  if (session.Chart.P != 200'000) state.SkipWithError("unexpected number of points");
  state.counters["lines"] = static_cast<double>(lines);
}

// Building the grid and asking every cell's shown text once, as a full repaint would.
void BM_PointInfoGrid200kPointsAllCells(benchmark::State& state) {
  Workspace ws;
  VarChartSession session(ws.VarCharts());
  Prepare(ws, session);
  for (auto _ : state) {
    const PointInfoGrid g = BuildPointInfoGrid(session.Chart, ws.varChart, 2);
    size_t chars = 0;
    for (int row = 0; row < g.RowCount(); ++row)
      for (int col = 0; col < g.ColumnCount(); ++col) chars += g.Shown(row, col).size();
    benchmark::DoNotOptimize(chars);
  }
}

BENCHMARK(BM_ReportMeanRange200kPoints1000Sets)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PointInfoGrid200kPointsAllCells)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
