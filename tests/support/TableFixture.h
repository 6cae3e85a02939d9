#pragma once
// Builds a small data table in a fresh workspace: each column is its name followed by
// its cell texts (shorter columns are padded with empty cells).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/app/Workspace.h"

namespace dorove::testing {

using ColumnTexts = std::vector<std::string>;

inline void FillTable(Workspace& ws, const std::vector<ColumnTexts>& cols) {
  size_t cases = 1;
  for (const auto& c : cols) cases = std::max(cases, c.size() - 1);
  DataDocument& doc = ws.data;
  doc.table.Resize(static_cast<int>(cols.size()), static_cast<int>(cases));
  for (size_t c = 0; c < cols.size(); ++c) {
    doc.SetColumnName(static_cast<int>(c) + 1, cols[c][0]);
    for (size_t r = 1; r < cols[c].size(); ++r) doc.table.SetText(static_cast<int>(c) + 1, static_cast<int>(r), cols[c][r]);
  }
  doc.UpdateData();
}

// Marks the included (measure) columns.
inline void Include(Workspace& ws, std::initializer_list<int> cols) {
  for (auto& b : ws.data.list.IncludeCol) b = false;
  for (int c : cols) ws.data.list.IncludeCol[c] = true;
}

// A_Array[1..N] as a vector.
inline std::vector<double> Loaded(const Workspace& ws) {
  return std::vector<double>(ws.sample.A_Array.begin() + 1, ws.sample.A_Array.begin() + 1 + ws.sample.N);
}

// The cell texts of a column, cases 1..n.
inline std::vector<std::string> Texts(const Workspace& ws, int col) {
  std::vector<std::string> out;
  for (int r = 1; r <= ws.data.table.CaseCount(); ++r) out.push_back(ws.data.table.Text(col, r));
  return out;
}

}  // namespace dorove::testing
