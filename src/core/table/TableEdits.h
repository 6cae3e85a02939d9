#pragma once
#include <string_view>

#include "core/table/DataDocument.h"

namespace dorove {

// The editing commands of the data editor that change the table as a whole. Each one
// marks the table modified and the numeric copy stale; a command that would need more
// than 512 variables refuses with this message (through the prompts) and changes nothing.
inline constexpr std::string_view TooManyColumnsMessage = "Maximum Number of Columns Exceeded.";

// Clear: every cell of the block becomes empty, in the data grid (dataPage) or in the
// description grid (rows 1-4). The name row is never cleared.
void ClearCells(DataDocument& doc, bool dataPage, const GridRect& block);

// Insert Column(s) before a column; refuses beyond 512 variables. True when inserted.
bool InsertColumnsChecked(DataDocument& doc, int before, int count);

// Transpose Rows/Columns: variable c of case r becomes variable r of case c; every name
// becomes "Col" + its number and every description is emptied. Refuses when there are
// more than 512 cases. True when transposed.
bool TransposeTable(DataDocument& doc);

// Insert Case Numbers: a first column "Case" holding 1..cases (its descriptions empty).
// Refuses at 512 variables. True when inserted.
bool InsertCaseNumbers(DataDocument& doc);

// Where Ctrl+arrow goes from a cell, as in a spreadsheet: when the next cell in the
// direction is not empty, to the last non-empty cell before an empty one (or the edge);
// when it is empty, to the next non-empty cell (or the edge). Columns 1..lastCol, rows
// 1..lastRow; the name row and the case-number column are never reached.
struct CellPos {
  int col = 1;
  int row = 1;
  bool operator==(const CellPos&) const = default;
};
template <typename IsEmpty>
CellPos CtrlArrowTarget(const IsEmpty& isEmpty, CellPos from, int dCol, int dRow, int lastCol,
                        int lastRow) {
  auto inside = [&](CellPos p) { return p.col >= 1 && p.col <= lastCol && p.row >= 1 && p.row <= lastRow; };
  auto step = [&](CellPos p) { return CellPos{p.col + dCol, p.row + dRow}; };
  CellPos next = step(from);
  if (!inside(next)) return from;
  CellPos p = next;
  if (!isEmpty(next.col, next.row)) {
    while (inside(step(p)) && !isEmpty(step(p).col, step(p).row)) p = step(p);
  } else {
    while (inside(step(p)) && isEmpty(p.col, p.row)) p = step(p);
  }
  return p;
}

}  // namespace dorove
