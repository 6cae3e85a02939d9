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
#include "core/files/DataFile.h"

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

// The numeric copy as raw bytes: comparing them is exact and costs no formatting.
std::string NumericCopy(const DataDocument& doc) {
  const TDataList& l = doc.list;
  std::string out;
  auto put = [&out](const auto& v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    put(l.StringVar[c]);
    put(l.Highlow[c]);
    put(l.LevelCount(c));
    if (l.Highlow[c]) {
      put(l.ColumnLow[c]);
      put(l.ColumnHigh[c]);
    }
    for (int r = 0; r <= l.Ncount; ++r) put(l.Value(c, r));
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
  // Two threads on ranges of any size. A short input is read in blocks of one line each;
  // a longer one in about eight blocks, so that the threads started for every block do
  // not dominate the run while block ends still fall anywhere.
  LoadOptions split;
  split.threads = 2;
  split.blockBytes = bytes.size() < 256 ? 1 : bytes.size() / 8;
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
