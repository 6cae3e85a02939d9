// Reading a large data file: the parse of its blocks on one thread and on two (from
// memory, so that the disk is not measured) and the whole load from the file (saving is
// in bench_datafile). Wall time is the figure (UseRealTime); the CPU column is the whole
// process's, so that it counts every parsing thread.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/table/DataDocument.h"
#include "core/files/DataFile.h"
#include "support/DataFileGen.h"

namespace {

using dorove::bench::MillionCaseFile;

const std::string& MillionCaseBytes() {
  static const std::string bytes = [] {
    std::ifstream in(MillionCaseFile(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }();
  return bytes;
}

// Moves the table out of the timed part: freeing it is not part of a load.
void Discard(benchmark::State& state, dorove::DataDocument& doc) {
  state.PauseTiming();
  {
    dorove::DataDocument gone = std::move(doc);
  }
  state.ResumeTiming();
}

// The reader on the bytes in memory with the given number of threads: splitting,
// cells, the numeric copy and the join.
void BM_ParseMillionCases(benchmark::State& state) {
  const std::string& bytes = MillionCaseBytes();
  dorove::LoadOptions options;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    dorove::DataDocument doc;
    size_t pos = 0;
    auto read = [&](char* buf, size_t n) -> long long {
      const size_t k = std::min(n, bytes.size() - pos);
      std::memcpy(buf, bytes.data() + pos, k);
      pos += k;
      return static_cast<long long>(k);
    };
    dorove::LoadDataStream(doc, read, static_cast<long long>(bytes.size()), "mem.kivs", options);
    if (doc.table.CaseCount() != 1'000'000 || doc.DataStale) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(doc.list.ColumnHigh[10]);
    Discard(state, doc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_ParseMillionCases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->UseRealTime()->MeasureProcessCPUTime();

// The same parse with the table's memory kept by the allocator between runs (the columns
// of a million cases are below glibc's largest mmap threshold): the page faults and
// clearing of fresh memory, which the first load of a process pays and which no number
// of threads makes shorter on a virtual machine, are left out, so that this measures the
// parse itself.
void BM_ParseMillionCasesWarm(benchmark::State& state) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  BM_ParseMillionCases(state);
}
BENCHMARK(BM_ParseMillionCasesWarm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->UseRealTime()->MeasureProcessCPUTime();

// Open as the program does it: FileToDataGrid with the default threads.
void BM_LoadMillionCaseFile(benchmark::State& state) {
  const std::string& path = MillionCaseFile();
  for (auto _ : state) {
    dorove::DataDocument doc;
    const dorove::LoadReport r = dorove::FileToDataGrid(doc, path);
    if (!r.loaded || doc.table.CaseCount() != 1'000'000) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(doc.list.ColumnHigh[10]);
    Discard(state, doc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadMillionCaseFile)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
