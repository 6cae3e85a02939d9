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
  // data grid (row 0 and column 0 stay empty). Columns 1..ColCount - 1 mirror the grid:
  // the number in a number column, the level number in a text column, MissingValue for
  // an empty or unreadable cell. The three columns after the last variable (MaxCol + 1,
  // + 2, + 3) hold the per-case mean, standard deviation and count over the chosen
  // columns, written by the capability analysis.
  std::vector<std::vector<double>> CellValues;
  // LevelRows[c][L]: the row where level L of text column c first occurs (L from 1).
  std::vector<std::vector<int>> LevelRows;

  double Value(int col, int row) const { return CellValues[col][row]; }
  int LevelCount(int col) const {
    return col >= 0 && col < static_cast<int>(LevelRows.size()) && !LevelRows[col].empty()
               ? static_cast<int>(LevelRows[col].size()) - 1
               : 0;
  }

  // Refreshes CellValues, StringVar, LevelRows and the extremes from the grid. Every cell
  // is read again. Existing values of the per-case statistic columns stay.
  void UpdateData(const DataTable& table);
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
