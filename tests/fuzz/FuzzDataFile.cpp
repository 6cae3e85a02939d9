// The data-file reader on arbitrary bytes: no crash, no undefined behaviour, at most 512
// variables, and the same table whatever the size of the reads (line ends, byte-order
// marks, UTF-8 sequences and UTF-16 units falling across reads).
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

LoadReport Load(DataDocument& doc, const std::string& bytes, size_t piece) {
  doc.New();
  size_t pos = 0;
  auto read = [&](char* buf, size_t n) -> long long {
    const size_t k = std::min({n, piece, bytes.size() - pos});
    std::memcpy(buf, bytes.data() + pos, k);
    pos += k;
    return static_cast<long long>(k);
  };
  return LoadDataStream(doc, read, static_cast<long long>(bytes.size()), "fuzz.kivs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Loading starts with New, as the program's Open does: the documents are reused.
  static DataDocument whole, pieces;
  const LoadReport a = Load(whole, bytes, bytes.size() + 1);
  const LoadReport b = Load(pieces, bytes, 3);
  FUZZ_CHECK(whole.table.VariableCount() >= 1 && whole.table.VariableCount() <= 512);
  FUZZ_CHECK(a.loaded == b.loaded && a.truncated == b.truncated);
  FUZZ_CHECK(Table(whole) == Table(pieces));
  // The numeric copy of every cell.
  whole.RefreshIfStale();
  return 0;
}
