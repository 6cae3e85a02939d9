/*
 * Builds TDataList's numeric copy of the table. CellValues holds one vector per grid column, with
 * entry 0 of each standing for the name row, plus three vectors past the last variable that keep
 * per-case statistics. Each variable is read cell by cell as numbers; the first cell that reads as
 * text turns the whole column into a text column. A text column's values are level numbers in
 * order of first appearance, and LevelRows records the row where each level first occurs. Highlow,
 * ColumnLow and ColumnHigh track the range of the non-missing values. Columns a file reader
 * already converted are adopted instead of being parsed again.
 */
#include "core/table/TDataList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/table/DataTable.h"
#include "core/files/PlainDecimal.h"

namespace dorove {

void TDataList::InitData() {
  // ColumnHigh and ColumnLow are left as they are; they count only where Highlow is set.
  Highlow.fill(false);
  Ncount = 0;
}

void TDataList::Cleardata() {
  CellValues.clear();
  // shrink_to_fit gives the memory back, not just the elements.
  CellValues.shrink_to_fit();
  LevelRows.clear();
  StringVar.fill(false);
  InitData();
}

void TDataList::SetHighLow(double x, int i) {
  if (x == MissingValue) return;
  // The first non-missing value sets both ends, so 5, MissingValue, 2, 9 give low 2 and high 9.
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

// The usual cell, "[spaces][sign]digits[.digits]", read without the general routine.
bool FastDecimal(std::string_view t, double& v) {
  const size_t n = t.size();
  size_t i = 0;
  while (i < n && t[i] == ' ') ++i;
  DecimalDigits d;
  if (i < n && (t[i] == '-' || t[i] == '+')) d.negative = t[i++] == '-';
  for (; i < n && !d.bad; ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      d.Digit(static_cast<unsigned>(c - '0'));
    } else if (c == '.') {
      d.Point();
    } else {
      return false;
    }
  }
  return d.Value(v);
}

// The reading of a number text once "," and "$" are gone.
double NumberValue(std::string_view t) {
  // Empty text and the placeholders . and .. read as missing before normalization.
  if (t.empty() || t == "." || t == "..") return MissingValue;
  double v = 0.0;
  NormalizedNumber n = NormalizeNumberText(t);
  // ScanNumber signals success with 0.
  return ScanNumber(n.text, v) == 0 ? v : MissingValue;
}

}  // namespace

double CellTextValue(std::string_view t, bool& isText) {
  double v;
  // Most cells end here without building any string.
  if (FastDecimal(t, v)) {
    isText = false;
    return v;
  }
  std::string stripped;
  // Commas and dollar signs are dropped anywhere in the text, so $1,234.50 is read as 1234.50.
  if (t.find_first_of(",$") != std::string_view::npos) {
    stripped.reserve(t.size());
    for (char c : t)
      if (c != ',' && c != '$') stripped.push_back(c);
    t = stripped;
  }
  // Whether the cell is text is decided on the stripped text, and a text cell reads as
  // MissingValue.
  isText = IsTextValue(t);
  if (isText) return MissingValue;
  return NumberValue(t);
}

std::vector<double>& TDataList::StatColumn(int col) {
  std::vector<double>& v = CellValues[static_cast<size_t>(col)];
  // Sized to one entry per case plus entry 0, with new entries set to MissingValue. Ncount is the
  // case count from the last refresh or DeleteRows.
  v.resize(static_cast<size_t>(Ncount) + 1, MissingValue);
  return v;
}

namespace {

// Sizes the numeric copy for the grid. The variables' columns get an entry per row;
// column 0 and the statistic columns keep what they hold (resized to the rows when they
// hold anything), so that a refresh does not wipe an analysis's per-case statistics.
void SizeColumns(std::vector<std::vector<double>>& values, int colCount, int rowCount) {
  const int maxCol = colCount - 1;
  // The three vectors past the last variable hold per-case statistics. Shrinking the table drops
  // the vectors past the new end.
  values.resize(static_cast<size_t>(colCount + 3));
  for (int c = 0; c < colCount + 3; ++c) {
    std::vector<double>& v = values[static_cast<size_t>(c)];
    const bool variable = c >= 1 && c <= maxCol;
    // An empty non-variable vector stays empty, so unused statistic slots take no memory.
    if (!variable && v.empty()) continue;
    if (variable) v.reserve(static_cast<size_t>(rowCount));
    v.resize(static_cast<size_t>(rowCount), MissingValue);
  }
}

}  // namespace

void TDataList::UpdateColumn(const DataTable& table, int c) {
  const int rowCount = table.RowCount();
  const CellColumn& texts = table.ColumnTexts(c);
  std::vector<double>& values = CellValues[static_cast<size_t>(c)];
  // Entry 0 stands for the name row and is never a value.
  values[0] = MissingValue;
  bool isText = false;
  // The number pass stops at the first text cell. The values it already wrote are overwritten by
  // the text pass.
  for (int r = 1; r < rowCount && !isText; ++r) values[r] = CellTextValue(texts[r - 1].view(), isText);
  if (isText) {
    // Levels in order of first appearance; texts compared exactly.
    StringVar[c] = true;
    std::vector<int>& levels = LevelRows[c];
    // Entry 0 is a placeholder so that level L sits at index L.
    levels.assign(1, 0);
    // Keys view the table's cells, which do not move during this call.
    std::unordered_map<std::string_view, int> levelOf;
    for (int r = 1; r < rowCount; ++r) {
      const std::string_view t = texts[r - 1].view();
      // Empty cells are missing, not a level.
      if (t.empty()) {
        values[r] = MissingValue;
        continue;
      }
      // Texts a, b, a give values 1, 2, 1 and LevelRows {0, 1, 2}.
      auto [it, added] = levelOf.try_emplace(t, static_cast<int>(levels.size()));
      if (added) levels.push_back(r);
      values[r] = it->second;
    }
  }
  // In a text column the range is over level numbers.
  for (int r = 1; r < rowCount; ++r) SetHighLow(values[r], c);
}

void TDataList::UpdateData(const DataTable& table) { UpdateData(table, {}); }

void TDataList::UpdateData(const DataTable& table, std::vector<ReadColumn>&& read) {
  const int colCount = table.ColCount();
  const int rowCount = table.RowCount();
  const int maxCol = colCount - 1;
  // A column the reader filled is taken over before the others are sized, so that its
  // values are never held twice.
  std::vector<bool> adopted(static_cast<size_t>(colCount), false);
  // Only grows here; SizeColumns sets the final length.
  if (CellValues.size() < static_cast<size_t>(colCount + 3)) CellValues.resize(static_cast<size_t>(colCount + 3));
  for (int c = 1; c <= maxCol && c <= static_cast<int>(read.size()); ++c) {
    ReadColumn& rc = read[static_cast<size_t>(c - 1)];
    // A reader column is taken only when it is numeric and has one entry per grid row, row 0
    // included. Otherwise the column is read from its texts.
    if (rc.text || rc.values.size() != static_cast<size_t>(rowCount)) continue;
    rc.values[0] = MissingValue;
    CellValues[static_cast<size_t>(c)] = std::move(rc.values);
    adopted[static_cast<size_t>(c)] = true;
  }
  SizeColumns(CellValues, colCount, rowCount);
  // Adopted columns keep an empty level list.
  LevelRows.assign(static_cast<size_t>(colCount), {});
  for (int c = 1; c <= maxCol; ++c) {
    Highlow[c] = false;
    StringVar[c] = false;
    if (!adopted[static_cast<size_t>(c)]) {
      UpdateColumn(table, c);
      continue;
    }
    const ReadColumn& rc = read[static_cast<size_t>(c - 1)];
    // The range comes from the reader instead of a pass over the values.
    Highlow[c] = rc.has;
    if (rc.has) {
      ColumnLow[c] = rc.low;
      ColumnHigh[c] = rc.high;
    }
  }
  // Ncount is the number of cases.
  Ncount = rowCount - 1;
}

}  // namespace dorove
