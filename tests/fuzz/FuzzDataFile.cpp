// The data-file reader on arbitrary bytes: no crash, no undefined behaviour, at most 512
// variables, and the same table whatever the size of the reads (line ends, byte-order
// marks, UTF-8 sequences and UTF-16 units falling across reads) and however the lines are
// shared among threads; the numeric copy computed while reading is the one a refresh
// computes from the cells.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "core/data/DataFile.h"

namespace {

using namespace dorove;

std::string Table(const DataDocument& doc) {
  const DataTable& t = doc.table;
  std::string out = std::to_string(t.VariableCount()) + "x" + std::to_string(t.CaseCount()) + "\n";
  for (int r = 0; r <= t.CaseCount(); ++r) {
    for (int c = 1; c <= t.VariableCount(); ++c) out += t.DataGridCell(c, r) + "\t";
    out += "\n";
  }
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= t.VariableCount(); ++c) out += t.Desc(c, r) + "\t";
  return out;
}

std::string NumericCopy(const DataDocument& doc) {
  const TDataList& l = doc.list;
  std::string out;
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    out += std::to_string(l.StringVar[c]) + std::to_string(l.Highlow[c]) + std::to_string(l.LevelCount(c));
    if (l.Highlow[c]) out += std::to_string(l.ColumnLow[c]) + "/" + std::to_string(l.ColumnHigh[c]);
    for (int r = 0; r <= l.Ncount; ++r) out += " " + std::to_string(l.Value(c, r));
    out += "\n";
  }
  return out;
}

LoadReport Load(DataDocument& doc, const std::string& bytes, size_t piece, const LoadOptions& options = {}) {
  doc.New();
  size_t pos = 0;
  auto read = [&](char* buf, size_t n) -> long long {
    const size_t k = std::min({n, piece, bytes.size() - pos});
    std::memcpy(buf, bytes.data() + pos, k);
    pos += k;
    return static_cast<long long>(k);
  };
  return LoadDataStream(doc, read, static_cast<long long>(bytes.size()), "fuzz.kivs", options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Loading starts with New, as the program's Open does: the documents are reused.
  static DataDocument whole, pieces, threads;
  const LoadReport a = Load(whole, bytes, bytes.size() + 1);
  const LoadReport b = Load(pieces, bytes, 3);
  // Two threads on ranges of any size, blocks of the smallest size.
  LoadOptions split;
  split.threads = 2;
  split.blockBytes = 1;
  split.minRangeBytes = 1;
  const LoadReport c = Load(threads, bytes, 4096, split);
  FUZZ_CHECK(whole.table.VariableCount() >= 1 && whole.table.VariableCount() <= 512);
  FUZZ_CHECK(a.loaded == b.loaded && a.truncated == b.truncated);
  FUZZ_CHECK(a.loaded == c.loaded && a.truncated == c.truncated);
  const std::string table = Table(whole);
  FUZZ_CHECK(table == Table(pieces));
  FUZZ_CHECK(table == Table(threads));
  const std::string values = NumericCopy(whole);
  FUZZ_CHECK(values == NumericCopy(threads));
  // The numeric copy of every cell, computed again from the cells.
  whole.UpdateData();
  FUZZ_CHECK(values == NumericCopy(whole));
  return 0;
}
