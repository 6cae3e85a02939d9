// A Mean/Range chart of 200,000 subgroups: the chart model and the first paint, and the
// repaint after a pan or a zoom. Runs on the offscreen platform unless another one is
// asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <qcustomplot.h>
#include <random>

#include "charting/ControlChartDraw.h"
#include "core/app/Workspace.h"
#include "core/varcharts/VarChartModel.h"

namespace {

using namespace dorove;
namespace Row = VarRow;

constexpr int kPoints = 200000;

// A point table as the chart walk leaves it: subgroups of 5 with Mean/Range limits that
// step with the sets (every 1000 points), codes on a few points, zones' standard errors.
struct Chart {
  Workspace ws;
  VarChartData d;
  VarChartSettings s;
  Chart() {
    ws.data.table.Resize(2, 2);
    ws.data.SetColumnName(1, "Width");
    ws.data.SetColumnName(2, "Lot");
    ws.data.UpdateData();
    const int P = kPoints;
    d.P = P;
    d.Table.Ensure(Row::Count, P + 3);
    std::mt19937 rng(11);
    std::normal_distribution<double> noise(0, 1);
    for (int i = 1; i <= P; ++i) {
      const int set = (i - 1) / 1000;
      const double shift = 0.1 * (set % 7);
      auto row = [&](int r) -> double& { return d.Table[r][i]; };
      row(Row::N) = 5;
      row(Row::X) = i;
      row(Row::Set) = set + 1;
      row(Row::Break) = 0;
      row(Row::Loc) = 10 + shift + noise(rng) * 0.45;
      row(Row::Disp) = std::abs(2.3 + noise(rng));
      row(Row::LocCL) = 10 + shift;
      row(Row::LocLCL) = 10 + shift - 1.34;
      row(Row::LocUCL) = 10 + shift + 1.34;
      row(Row::LocSE) = 0.447;
      row(Row::DispCL) = 2.3;
      row(Row::DispLCL) = 0;
      row(Row::DispUCL) = 4.9;
      row(Row::DispSE) = 0.86;
    }
    for (int r = Row::Loc; r <= Row::DispUCL; ++r) {
      double lo = d.Table[r][1], hi = lo;
      for (int i = 1; i <= P; ++i) {
        lo = std::min(lo, d.Table[r][i]);
        hi = std::max(hi, d.Table[r][i]);
      }
      d.Table[r][P + 1] = lo;
      d.Table[r][P + 2] = hi;
    }
    d.Codes.Reset(0, P + 1);
    d.Codes.Reset(1, P + 1);
    for (auto& l : d.Labels) l.Resize(P + 1);
    s.LocChartType = ChartType::Mean;
    s.DispChartType = ChartType::Range;
    s.LocLimitCalc = s.DispLimitCalc = LimitCalc::AverageRange;
    s.LocCenter = Center::Average;
    s.DispCenter = Center::DispAverage;
    s.CurrentColumn = 1;
    s.SetColumn = 2;
  }
  ControlChartModel Model() const {
    VarChartView v;
    v.ShowZones = true;
    return BuildVarChartModel({d, s, ws.data, ws.filters, "", v});
  }
};

const Chart& TheChart() {
  static const Chart chart;
  return chart;
}

QCustomPlot& Plot() {
  static QCustomPlot* plot = [] {
    auto* p = new QCustomPlot;
    p->resize(1200, 800);
    p->show();
    return p;
  }();
  return *plot;
}

// The model of the chart, drawn and painted once.
void BM_ModelAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    const ControlChartModel m = TheChart().Model();
    charting::DrawControlChart(Plot(), m, {});
    Plot().replot(QCustomPlot::rpImmediateRefresh);
  }
}
BENCHMARK(BM_ModelAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// The model alone.
void BM_ModelOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TheChart().Model());
}
BENCHMARK(BM_ModelOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// Panning the whole chart and zoomed into 2,000 points.
void BM_PanRepaint(benchmark::State& state) {
  const ControlChartModel m = TheChart().Model();
  charting::DrawControlChart(Plot(), m, {});
  QCPAxis* x = charting::FindControlChartLayout(Plot()).KeyAxis(0);
  const double width = state.range(0) == 0 ? kPoints : 2000;
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> at(-0.5, kPoints - width);
  for (auto _ : state) {
    const double lo = at(rng);
    x->setRange(lo, lo + width);
    Plot().replot(QCustomPlot::rpImmediateRefresh);
  }
}
BENCHMARK(BM_PanRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
