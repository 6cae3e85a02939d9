#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CellColumn.h"
#include "core/table/CellString.h"

namespace dorove {

// Rows of the description grid below its name row.
enum DescRow { DescTitle = 1, DescUSL = 2, DescTarget = 3, DescLSL = 4 };

// The one table of variables and cases, as text cells: the data grid (row 0 the names,
// column 0 the case numbers, cell (c, r) the text of variable c in case r) and the
// description grid (row 0 the names again, rows 1-4 Title, USL, Target, LSL; column 0 the
// row labels). Counting starts at 1 as in the grids: variables 1..VariableCount(),
// cases 1..CaseCount().
//
// Cells are stored column by column, so that loops over one variable stream through
// memory. The case numbers are not stored: column 0 of row r always reads as r, so every
// row operation renumbers by itself.
//
// This class only holds the cells. It knows nothing of modified flags or change
// counters; edits that must mark the table go through DataDocument.
class DataTable {
 public:
  static constexpr int MaxColumns = 512;

  // A fresh table: one variable "Col1", one empty case.
  DataTable();

  // Grid sizes as the data grid counts them: ColCount = variables + 1,
  // RowCount = cases + 1.
  int ColCount() const { return static_cast<int>(cols_.size()) + 1; }
  int RowCount() const { return cases_ + 1; }
  int VariableCount() const { return static_cast<int>(cols_.size()); }
  int CaseCount() const { return cases_; }

  // Data cell text, 1 <= col <= VariableCount(), 1 <= row <= CaseCount(). The view is
  // valid until the cell or the table's shape changes.
  CellView Text(int col, int row) const { return cols_[col - 1].cells[row - 1].view(); }
  void SetText(int col, int row, std::string_view text) { cols_[col - 1].cells[row - 1] = text; }
  // All cells of one variable; entry 0 is case 1.
  const CellColumn& ColumnTexts(int col) const { return cols_[col - 1].cells; }

  const std::string& Name(int col) const { return cols_[col - 1].name; }
  void SetName(int col, std::string name) { cols_[col - 1].name = std::move(name); }
  // Description row 1-4 (DescRow) of a variable.
  const std::string& Desc(int col, int row) const { return cols_[col - 1].desc[row - 1]; }
  void SetDesc(int col, int row, std::string text) { cols_[col - 1].desc[row - 1] = std::move(text); }

  // Any cell of the data grid: row 0 the names, column 0 the case numbers; empty text
  // outside the grid.
  std::string DataGridCell(int col, int row) const;
  // Any cell of the description grid: row 0 the names, column 0 the labels "Title:",
  // "USL:", "Target:", "LSL:"; empty text outside the grid.
  std::string DescGridCell(int col, int row) const;

  // Structural edits. Positions are clamped to the table; column counts keep to 512
  // (the functions return how many rows/columns they actually inserted).
  int InsertRows(int before, int count);
  void DeleteRows(int first, int count);
  // New columns have empty names, cells and descriptions.
  int InsertColumns(int before, int count);
  void DeleteColumns(int first, int count);
  // Appends a column named "Col" + its number; false at 512 variables.
  bool AppendColumn();
  void AppendRow() { InsertRows(cases_ + 1, 1); }
  // Sets the number of variables and cases (new columns are named "Col" + number; new
  // cells are empty). Variables are at least 1 and at most 512.
  void Resize(int variables, int cases);

  // Empties the table to the fresh state.
  void Clear();

  // For the file reader: direct access to a column's cells, to append fast.
  CellColumn& MutableColumnTexts(int col) { return cols_[col - 1].cells; }
  // For the file reader: sets the case count after the columns were filled to it.
  void SetCaseCountUnchecked(int cases) { cases_ = cases; }

 private:
  struct Column {
    std::string name;
    std::array<std::string, 4> desc;
    CellColumn cells;
  };
  std::vector<Column> cols_;
  int cases_ = 0;
};

// "Col" followed by the column number.
std::string DefaultColumnName(int col);

}  // namespace dorove
