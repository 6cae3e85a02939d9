#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/common/Constants.h"

namespace dorove {

class DataTable;

// One entry per column, indices 0..512; entry 0 stays empty unless said otherwise.
using TColArrayOfDouble = std::array<double, MaxVariables + 1>;
using TColArrayOfBoolean = std::array<bool, MaxVariables + 1>;
using TColArrayOfWord = std::array<std::uint16_t, MaxVariables + 1>;
using TColArrayOfInteger = std::array<std::int32_t, MaxVariables + 1>;

// The numeric copy as a reader builds it, column by column (index c - 1 for column c):
// values as in CellValues (entry 0 for row 0), whether a text cell was seen, and the
// extremes folded in case order.
struct ReadColumn {
  std::vector<double> values;
  bool text = false;
  bool has = false;
  double low = 0.0, high = 0.0;
  // Folds x into the extremes as SetHighLow does (MissingValue is ignored; the first of
  // equal values stays).
  void Fold(double x) {
    if (x == MissingValue) return;
    if (!has) {
      low = high = x;
      has = true;
      return;
    }
    if (x > high) high = x;
    if (x < low) low = x;
  }
  // Folds the extremes of later cases.
  void Fold(const ReadColumn& later) {
    text |= later.text;
    if (later.has) {
      Fold(later.low);
      Fold(later.high);
    }
  }
};

// The column summary: a numeric copy of the data grid (CellValues), which columns hold
// text, the text levels and the column extremes.
struct TDataList {
  TDataList() { InitData(); }

  TColArrayOfDouble ColumnHigh{};
  TColArrayOfDouble ColumnLow{};
  TColArrayOfBoolean Highlow{};
  TColArrayOfBoolean StringVar{};
  TColArrayOfBoolean IncludeCol{};
  int Ncount = 0;   // cases in the numeric copy
  int Acount = 0;   // capacity of A_Array
  int DescCol = 0;  // column whose descriptions apply to the values last loaded

  // CellValues[c][r], column-major: columns 0..ColCount + 2, rows 0..RowCount - 1 of the
  // data grid. Columns 1..ColCount - 1 mirror the grid (row 0 is MissingValue): the
  // number in a number column, the level number in a text column, MissingValue for an
  // empty or unreadable cell. The three columns after the last variable (MaxCol + 1, + 2,
  // + 3) hold the per-case mean, standard deviation and count over the chosen columns,
  // written by the capability analysis (StatColumn). Column 0, and a statistic column
  // nothing has written yet, hold no entries: Value reads them as MissingValue, so that
  // a ten-million-case table does not carry four columns of nothing.
  std::vector<std::vector<double>> CellValues;
  // LevelRows[c][L]: the row where level L of text column c first occurs (L from 1).
  std::vector<std::vector<int>> LevelRows;

  double Value(int col, int row) const {
    const std::vector<double>& v = CellValues[static_cast<size_t>(col)];
    return static_cast<size_t>(row) < v.size() ? v[static_cast<size_t>(row)] : MissingValue;
  }
  // A per-case statistic column (MaxCol + 1..3) to write, with an entry for every row.
  std::vector<double>& StatColumn(int col);
  int LevelCount(int col) const {
    return col >= 0 && col < static_cast<int>(LevelRows.size()) && !LevelRows[col].empty()
               ? static_cast<int>(LevelRows[col].size()) - 1
               : 0;
  }

  // Refreshes CellValues, StringVar, LevelRows and the extremes from the grid. Every cell
  // is read again. Existing values of the per-case statistic columns stay.
  void UpdateData(const DataTable& table);
  // UpdateData with the values a file reader computed while it stored the cells: a column
  // whose values have one entry per grid row and no text cell is taken as it stands;
  // any other column is read again from its cells.
  void UpdateData(const DataTable& table, std::vector<ReadColumn>&& read);
  // Reads column c of the grid again (values, text levels, extremes).
  void UpdateColumn(const DataTable& table, int c);
  // Clears Highlow for all columns and sets Ncount to 0.
  void InitData();
  // Releases the numeric copy and the levels.
  void Cleardata();
  // Folds x into the extremes of column i (MissingValue is ignored).
  void SetHighLow(double x, int i);
};

// The value of one cell text: "," and "$" are removed; isText is set when the rest holds
// a character outside the number set (the column is then a text column and the value is
// meaningless); otherwise the number, or MissingValue when the text is empty, "." or "..",
// or does not read as a number.
double CellTextValue(std::string_view text, bool& isText);

}  // namespace dorove
