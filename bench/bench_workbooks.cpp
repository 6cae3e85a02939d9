// Opening a 1,000,000-case x 10-variable table from .xlsx and from .csv (the same numbers),
// and saving it as .xlsx.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/table/DataDocument.h"
#include "core/files/DataFile.h"
#include "support/DataFileGen.h"

namespace {

// The text file of the data-file benchmark, saved once as .xlsx and .csv.
const std::string& MillionCaseFile(const char* ext) {
  // Made once per process by the static initializer. The generated text file is written only when
  // it is not already in the temporary directory.
  static const std::string text = [] {
    std::string p = dorove::bench::BenchFilePath("dorove-bench-1e6x10.kivs");
    if (!std::filesystem::exists(p)) dorove::bench::WriteNumericDataFile(p, 1'000'000, 10);
    return p;
  }();
  static std::string xlsx, csv;
  // One cached path per extension; any extension other than ".xlsx" uses the csv slot.
  std::string& out = std::string(ext) == ".xlsx" ? xlsx : csv;
  // An empty path means this extension has not been asked for yet in this process.
  if (out.empty()) {
    out = dorove::bench::BenchFilePath(std::string("dorove-bench-1e6x10") + ext);
    if (!std::filesystem::exists(out)) {
      dorove::DataDocument doc;
      // Both formats are converted from the same text file, so they hold the same numbers. This
      // happens before any timing starts.
      dorove::FileToDataGrid(doc, text);
      dorove::SaveFile(doc, out, true, nullptr, true);
    }
  }
  return out;
}

void Open(benchmark::State& state, const char* ext) {
  const std::string& path = MillionCaseFile(ext);
  for (auto _ : state) {
    dorove::DataDocument doc;
    dorove::LoadReport r = dorove::FileToDataGrid(doc, path);
    // The generated file has 1,000,000 cases of 10 variables; any other shape marks the run as
    // failed.
    if (!r.loaded || doc.table.CaseCount() != 1'000'000 || doc.table.VariableCount() != 10)
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(doc.list.ColumnHigh[10]);
    // Freeing the million-case document is kept out of the timing. Moving it into the inner scope
    // destroys it there, while the timer is paused.
    state.PauseTiming();
    {
      dorove::DataDocument discard = std::move(doc);
    }
    state.ResumeTiming();
  }
  // Iterations times the file's size on disk, so the report shows the read rate.
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(std::filesystem::file_size(path)));
}

// FileToDataGrid: reading, building the table and the first UpdateData.
void BM_OpenMillionCasesXlsx(benchmark::State& state) { Open(state, ".xlsx"); }
BENCHMARK(BM_OpenMillionCasesXlsx)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OpenMillionCasesCsv(benchmark::State& state) { Open(state, ".csv"); }
BENCHMARK(BM_OpenMillionCasesCsv)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SaveMillionCasesXlsx(benchmark::State& state) {
  dorove::DataDocument doc;
  // Loaded once from the csv outside the loop, so only the saving is timed.
  dorove::FileToDataGrid(doc, MillionCaseFile(".csv"));
  const std::string out = dorove::bench::BenchFilePath("dorove-bench-save.xlsx");
  // Each iteration overwrites the same file, and the file is removed afterwards.
  for (auto _ : state) dorove::SaveFile(doc, out, true, nullptr, true);
  std::filesystem::remove(out);
}
BENCHMARK(BM_SaveMillionCasesXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
