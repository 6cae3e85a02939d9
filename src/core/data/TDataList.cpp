/*
 * Keeps TDataList's numeric mirror of the data grid in step with the grid. UpdateData reads each
 * column's cell texts through CellTextValue, switches a column to level numbers as soon as one
 * cell reads as text, and folds every value into the column extremes through SetHighLow. InitData
 * and Cleardata reset that state.
 */
#include "core/data/TDataList.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/data/DataTable.h"

namespace dorove {

void TDataList::InitData() {
  // Only the flags are cleared; ColumnHigh and ColumnLow keep their old numbers, but with Highlow
  // false the next SetHighLow overwrites both.
  Highlow.fill(false);
  Ncount = 0;
}

void TDataList::Cleardata() {
  CellValues.clear();
  CellValues.shrink_to_fit();
  LevelRows.clear();
  StringVar.fill(false);
  InitData();
}

void TDataList::SetHighLow(double x, int i) {
  // The first valid value seeds both extremes and later ones only widen them, so 4, then 9, then 2
  // leave low 2 and high 9.
  if (x == MissingValue) return;
  if (!Highlow[i]) {
    ColumnHigh[i] = x;
    ColumnLow[i] = x;
    Highlow[i] = true;
    return;
  }
  if (x > ColumnHigh[i]) ColumnHigh[i] = x;
  if (x < ColumnLow[i]) ColumnLow[i] = x;
}

namespace {

// The reading of a number text once "," and "$" are gone.
double NumberValue(std::string_view t) {
  if (t.empty() || t == "." || t == "..") return MissingValue;
  double v = 0.0;
  // NormalizeNumberText only changes texts that start with "." or "-." or end with ".";
  // the plain case reads the text itself.
  const bool plain = t.front() != '.' && t.back() != '.' && !(t.size() >= 2 && t[0] == '-' && t[1] == '.');
  // A zero result from ScanNumber counts as a full read; any other result gives MissingValue.
  if (plain) return ScanNumber(t, v) == 0 ? v : MissingValue;
  NormalizedNumber n = NormalizeNumberText(t);
  return ScanNumber(n.text, v) == 0 ? v : MissingValue;
}

}  // namespace

double CellTextValue(const std::string& text, bool& isText) {
  std::string_view t = text;
  std::string stripped;
  // The text is copied only when a sign has to go, so "1,234$" is scanned as "1234" and other
  // texts are read in place.
  if (t.find_first_of(",$") != std::string_view::npos) {
    stripped.reserve(t.size());
    for (char c : t)
      if (c != ',' && c != '$') stripped.push_back(c);
    t = stripped;
  }
  isText = IsTextValue(t);
  if (isText) return MissingValue;
  return NumberValue(t);
}

void TDataList::UpdateData(const DataTable& table) {
  const int colCount = table.ColCount();
  const int rowCount = table.RowCount();
  const int maxCol = colCount - 1;
  // resize keeps the values already stored, and rows past the old length start as MissingValue.
  CellValues.resize(static_cast<size_t>(colCount + 3));
  for (auto& col : CellValues) col.resize(static_cast<size_t>(rowCount), MissingValue);
  LevelRows.assign(static_cast<size_t>(colCount), {});
  for (int c = 1; c <= maxCol; ++c) {
    Highlow[c] = false;
    StringVar[c] = false;
  }

  for (int c = 1; c <= maxCol; ++c) {
    const std::vector<std::string>& texts = table.ColumnTexts(c);
    std::vector<double>& values = CellValues[c];
    values[0] = MissingValue;
    bool isText = false;
    // Grid row r reads texts[r - 1]. The scan stops at the first text cell, and the text branch
    // then rewrites every row.
    for (int r = 1; r < rowCount && !isText; ++r) values[r] = CellTextValue(texts[r - 1], isText);
    if (isText) {
      // Levels in order of first appearance; texts compared exactly.
      StringVar[c] = true;
      std::vector<int>& levels = LevelRows[c];
      // Index 0 is a placeholder, so the first level gets number 1; for example "A","B","A" in
      // rows 1..3 give levels 1, 2, 1 and LevelRows[c] = {0, 1, 2}.
      levels.assign(1, 0);
      std::unordered_map<std::string_view, int> levelOf;
      for (int r = 1; r < rowCount; ++r) {
        const std::string& t = texts[r - 1];
        if (t.empty()) {
          values[r] = MissingValue;
          continue;
        }
        auto [it, added] = levelOf.try_emplace(t, static_cast<int>(levels.size()));
        if (added) levels.push_back(r);
        values[r] = it->second;
      }
    }
    for (int r = 1; r < rowCount; ++r) SetHighLow(values[r], c);
  }
  Ncount = rowCount - 1;
}

}  // namespace dorove
