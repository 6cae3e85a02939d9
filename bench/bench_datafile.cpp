// Loading a large data file and the first refresh of the numeric copy.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/table/DataDocument.h"
#include "core/files/DataFile.h"
#include "support/DataFileGen.h"

namespace {

using dorove::bench::MillionCaseFile;

// FileToDataGrid reads the file and ends with the first UpdateData.
void BM_LoadMillionCasesAndUpdate(benchmark::State& state) {
  const std::string& path = MillionCaseFile();
  for (auto _ : state) {
    dorove::DataDocument doc;
    dorove::LoadReport r = dorove::FileToDataGrid(doc, path);
    if (!r.loaded || doc.table.CaseCount() != 1'000'000) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(doc.list.ColumnHigh[10]);
    state.PauseTiming();  // freeing the table is not part of the load
    {
      dorove::DataDocument discard = std::move(doc);
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadMillionCasesAndUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

// A refresh alone, as after an edit of the loaded table.
void BM_UpdateDataMillionCases(benchmark::State& state) {
  dorove::DataDocument doc;
  dorove::FileToDataGrid(doc, MillionCaseFile());
  for (auto _ : state) {
    doc.UpdateData();
    benchmark::DoNotOptimize(doc.list.ColumnLow[1]);
  }
}
BENCHMARK(BM_UpdateDataMillionCases)->Unit(benchmark::kMillisecond)->Iterations(3);

// Saving the same table.
void BM_SaveMillionCases(benchmark::State& state) {
  dorove::DataDocument doc;
  dorove::FileToDataGrid(doc, MillionCaseFile());
  const std::string out = dorove::bench::BenchFilePath("dorove-bench-save.kivs");
  for (auto _ : state) dorove::SaveFile(doc, out, true, nullptr, true);
  std::filesystem::remove(out);
}
BENCHMARK(BM_SaveMillionCases)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
