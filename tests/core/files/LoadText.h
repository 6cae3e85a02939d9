#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/files/DataFile.h"

namespace dorove::testing {

// Loads bytes as the file reader would read a file (after New). failAfter >= 0 makes the
// read fail once that many bytes were delivered.
inline LoadReport LoadText(DataDocument& doc, const std::string& bytes, long long failAfter = -1,
                           const std::string& path = "mem.kivs") {
  doc.New();
  size_t pos = 0;
  auto read = [&](char* buf, size_t n) -> long long {
    if (failAfter >= 0 && pos >= static_cast<size_t>(failAfter)) return -1;
    size_t limit = failAfter >= 0 ? static_cast<size_t>(failAfter) : bytes.size();
    size_t k = std::min(n, std::min(limit, bytes.size()) - pos);
    std::memcpy(buf, bytes.data() + pos, k);
    pos += k;
    return static_cast<long long>(k);
  };
  return LoadDataStream(doc, read, static_cast<long long>(bytes.size()), path);
}

// The names and then every case as tab-joined rows, to compare whole tables.
inline std::vector<std::string> Rows(const DataTable& t) {
  std::vector<std::string> rows;
  for (int r = 0; r <= t.CaseCount(); ++r) {
    std::string line;
    for (int c = 1; c <= t.VariableCount(); ++c) {
      if (c > 1) line += '|';
      line += t.DataGridCell(c, r);
    }
    rows.push_back(line);
  }
  return rows;
}

inline std::vector<std::string> Descriptions(const DataTable& t) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 4; ++r) {
    std::string line;
    for (int c = 1; c <= t.VariableCount(); ++c) {
      if (c > 1) line += '|';
      line += t.Desc(c, r);
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace dorove::testing
