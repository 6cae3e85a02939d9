// A 100,000-point p chart with exact limits and sample sizes that vary from point to
// point: the chart model, the first paint and a pan repaint of the drawn chart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <random>
#include <qcustomplot.h>

#include "charting/ControlChartDraw.h"
#include "core/attrcharts/AttrChartModel.h"
#include "core/attrcharts/AttrPointLimits.h"
#include "core/stats/SampleStats.h"

namespace {

using namespace dorove;

constexpr int kPoints = 100000;

// Counts around p = 0.05 out of n = 80..159, changing at every point; points labelled by
// order number, one set, zones and codes shown.
AttrChartState MakeChart() {
  AttrChartState a;
  a.Settings.ChartType = AttrType::P;
  a.Settings.LimitCalc = AttrCalc::Exact;
  a.N = kPoints;
  a.Table.Ensure(AttrRow::Rows, kPoints + 1);
  std::mt19937_64 rng(20240611);
  std::normal_distribution<double> z;
  for (int i = 1; i <= kPoints; ++i) {
    const double n = 80 + (i * 37) % 80;
    const double count = std::max(0.0, std::nearbyint(0.05 * n + std::sqrt(0.0475 * n) * z(rng)));
    a.Table[AttrRow::Count][i] = count;
    a.Table[AttrRow::N][i] = n;
    a.Table[AttrRow::Stat][i] = count / n;
    a.Table[AttrRow::Label][i] = i;
    a.Table[AttrRow::Set][i] = 0;
    a.Table[AttrRow::Break][i] = 0;
  }
  SampleStats sample;
  ComputeAttrPointLimits(a.Settings, a.Table, kPoints, sample);
  a.Codes.Reset(0, kPoints + 1);
  a.PointLabels.assign(kPoints + 1, std::string());
  return a;
}

AttrChartTexts Texts() {
  AttrChartTexts t;
  t.RunTitle = "Defectives";
  t.AxisLabels.resize(kPoints + 1);
  for (int i = 1; i <= kPoints; ++i) t.AxisLabels[size_t(i)] = std::to_string(i);
  return t;
}

AttrChartView View() {
  AttrChartView v;
  v.Zones = true;
  v.Codes = true;
  return v;
}

void BM_ModelBuild(benchmark::State& state) {
  const AttrChartState a = MakeChart();
  const AttrChartTexts t = Texts();
  for (auto _ : state) {
    AttrChartPicture p = BuildAttrChartModel(a, t, View());
    benchmark::DoNotOptimize(p.Model.StepLines.size());
  }
}
BENCHMARK(BM_ModelBuild)->Unit(benchmark::kMillisecond);

// Model, drawing and the first paint of a 1000 x 700 chart, as a new run is shown.
void BM_ModelAndFirstPaint(benchmark::State& state) {
  const AttrChartState a = MakeChart();
  const AttrChartTexts t = Texts();
  QCustomPlot plot;
  plot.resize(1000, 700);
  for (auto _ : state) {
    const AttrChartPicture p = BuildAttrChartModel(a, t, View());
    charting::DrawControlChart(plot, p.Model, charting::ChartDrawOptions{});
    plot.replot(QCustomPlot::rpImmediateRefresh);
    benchmark::DoNotOptimize(plot.plottableCount());
  }
}
BENCHMARK(BM_ModelAndFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// A pan of the zoomed-in chart: 200 points in view, moved by 10 points per repaint.
void BM_PanRepaint(benchmark::State& state) {
  const AttrChartState a = MakeChart();
  QCustomPlot plot;
  plot.resize(1000, 700);
  const AttrChartPicture p = BuildAttrChartModel(a, Texts(), View());
  charting::DrawControlChart(plot, p.Model, charting::ChartDrawOptions{});
  QCPAxis* x = charting::FindControlChartLayout(plot).KeyAxis(0);
  x->setRange(50000, 50200);
  plot.replot(QCustomPlot::rpImmediateRefresh);
  double shift = 10;
  for (auto _ : state) {
    x->moveRange(shift);
    if (x->range().upper > kPoints || x->range().lower < 0) shift = -shift;
    plot.replot(QCustomPlot::rpImmediateRefresh);
  }
}
BENCHMARK(BM_PanRepaint)->Unit(benchmark::kMillisecond);

// The whole chart in view, moved by a fifth of a point (the worst pan: every piece drawn).
void BM_PanRepaintWholeChart(benchmark::State& state) {
  const AttrChartState a = MakeChart();
  QCustomPlot plot;
  plot.resize(1000, 700);
  const AttrChartPicture p = BuildAttrChartModel(a, Texts(), View());
  charting::DrawControlChart(plot, p.Model, charting::ChartDrawOptions{});
  QCPAxis* x = charting::FindControlChartLayout(plot).KeyAxis(0);
  double shift = 0.2;
  for (auto _ : state) {
    x->moveRange(shift);
    shift = -shift;
    plot.replot(QCustomPlot::rpImmediateRefresh);
  }
}
BENCHMARK(BM_PanRepaintWholeChart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
