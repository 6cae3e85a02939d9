/*
 * Implements DataTable over a vector of columns, each holding its name, four description texts and
 * a CellColumn of cells. After every edit, cases_ equals each column's cell count. Structural
 * edits clamp their positions and counts to the table instead of rejecting them. Clear gives the
 * fresh state, which DeleteColumns falls back to when every column would go.
 */
#include "core/table/DataTable.h"

#include <algorithm>

namespace dorove {

std::string DefaultColumnName(int col) { return "Col" + std::to_string(col); }

DataTable::DataTable() { Clear(); }

void DataTable::Clear() {
  cols_.clear();
  cols_.emplace_back();
  cols_[0].name = DefaultColumnName(1);
  // One empty cell, matching cases_ = 1.
  cols_[0].cells.assign(1, CellString());
  cases_ = 1;
}

std::string DataTable::DataGridCell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  // Case numbers are computed from the row, and the corner (0, 0) is empty.
  if (col == 0) return row == 0 ? std::string() : std::to_string(row);
  if (row == 0) return Name(col);
  return Text(col, row).str();
}

std::string DataTable::DescGridCell(int col, int row) const {
  // Indexed by description row; entry 0 is the empty corner.
  static const char* const kLabels[5] = {"", "Title:", "USL:", "Target:", "LSL:"};
  if (col < 0 || col >= ColCount() || row < 0 || row > 4) return {};
  if (col == 0) return kLabels[row];
  if (row == 0) return Name(col);
  return Desc(col, row);
}

int DataTable::InsertRows(int before, int count) {
  if (count <= 0) return 0;
  // before = 0 inserts at the top, and before = 99 on 5 cases appends after case 5.
  before = std::clamp(before, 1, cases_ + 1);
  for (auto& c : cols_)
    c.cells.insert(c.cells.begin() + (before - 1), static_cast<size_t>(count), CellString());
  cases_ += count;
  return count;
}

void DataTable::DeleteRows(int first, int count) {
  first = std::clamp(first, 1, cases_ + 1);
  // With 5 cases, first = 4 and count = 10 deletes cases 4 and 5. Rows may go down to zero cases.
  count = std::clamp(count, 0, cases_ - first + 1);
  if (count == 0) return;
  for (auto& c : cols_)
    c.cells.erase(c.cells.begin() + (first - 1), c.cells.begin() + (first - 1 + count));
  cases_ -= count;
}

int DataTable::InsertColumns(int before, int count) {
  // At 510 variables, a request for 5 columns inserts 2.
  count = std::clamp(count, 0, MaxColumns - VariableCount());
  if (count == 0) return 0;
  before = std::clamp(before, 1, VariableCount() + 1);
  Column blank;
  blank.cells.assign(static_cast<size_t>(cases_), CellString());
  cols_.insert(cols_.begin() + (before - 1), static_cast<size_t>(count), blank);
  return count;
}

void DataTable::DeleteColumns(int first, int count) {
  first = std::clamp(first, 1, VariableCount() + 1);
  count = std::clamp(count, 0, VariableCount() - first + 1);
  // The table keeps at least one variable.
  if (count >= VariableCount()) {
    Clear();
    return;
  }
  if (count == 0) return;
  cols_.erase(cols_.begin() + (first - 1), cols_.begin() + (first - 1 + count));
}

bool DataTable::AppendColumn() {
  if (VariableCount() >= MaxColumns) return false;
  // InsertColumns leaves the name empty, hence the name is set afterwards.
  InsertColumns(VariableCount() + 1, 1);
  cols_.back().name = DefaultColumnName(VariableCount());
  return true;
}

void DataTable::Resize(int variables, int cases) {
  variables = std::clamp(variables, 1, MaxColumns);
  // The table keeps at least one variable, but cases may drop to zero.
  cases = std::max(cases, 0);
  if (variables < VariableCount()) cols_.resize(static_cast<size_t>(variables));
  while (VariableCount() < variables) {
    cols_.emplace_back();
    cols_.back().name = DefaultColumnName(VariableCount());
    cols_.back().cells.resize(static_cast<size_t>(cases_));
  }
  for (auto& c : cols_) c.cells.resize(static_cast<size_t>(cases));
  cases_ = cases;
}

}  // namespace dorove
