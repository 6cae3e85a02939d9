// The data editor with a million cases: from the open command to the first painted rows,
// scrolling, and selecting a whole column. Runs on the offscreen platform unless another
// one is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <random>

#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/editing/DataForm.h"
#include "support/DataFileGen.h"

namespace {

using dorove::bench::MillionCaseFile;

using dorove::gui::DataForm;

DataForm& Editor() {
  static DataForm* form = [] {
    auto* f = new DataForm(dorove::gui::TheWorkspace().data, &dorove::gui::TheWorkspace().filters);
    f->resize(900, 700);
    f->show();
    return f;
  }();
  return *form;
}

// Paints the data grid now, as the first frame after the command would.
void PaintGrid(DataForm& f) {
  QWidget* viewport = f.DataGrid()->viewport();
  viewport->repaint();
  QApplication::processEvents();
}

// Open: the file is read into the table (with its first refresh), the grid is rebuilt
// and its first rows painted.
void BM_OpenToFirstPaint(benchmark::State& state) {
  const QString path = QString::fromStdString(MillionCaseFile());
  DataForm& f = Editor();
  for (auto _ : state) {
    f.Doc().SetFileModified(false);
    f.LoadFile(path);
    PaintGrid(f);
    if (f.DataGrid()->model()->rowCount() != 1'000'000) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

// A jump to a random place in the million rows and its repaint.
void BM_ScrollAndPaint(benchmark::State& state) {
  DataForm& f = Editor();
  if (f.DataGrid()->model()->rowCount() != 1'000'000) f.LoadFile(QString::fromStdString(MillionCaseFile()));
  QScrollBar* bar = f.DataGrid()->verticalScrollBar();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pos(0, bar->maximum());
  for (auto _ : state) {
    bar->setValue(pos(rng));
    PaintGrid(f);
  }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMicrosecond);

// A press on a column's name selects the whole column of a million cells.
void BM_SelectWholeColumn(benchmark::State& state) {
  DataForm& f = Editor();
  if (f.DataGrid()->model()->rowCount() != 1'000'000) f.LoadFile(QString::fromStdString(MillionCaseFile()));
  QHeaderView* h = f.DataGrid()->horizontalHeader();
  int col = 0;
  for (auto _ : state) {
    const int c = col++ % 10;
    const QPoint p(h->sectionViewportPosition(c) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    PaintGrid(f);
  }
}
BENCHMARK(BM_SelectWholeColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dorove::ScriptedPrompts prompts(dorove::PromptAnswer::No);
  dorove::ScopedPrompts scope(prompts);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
