/*
 * Implements the whole-table editing commands: clearing a block, inserting columns with a capacity
 * check, transposing, and inserting a case-number column. Each capacity check runs before anything
 * changes, shows TooManyColumnsMessage through the prompts and returns false. Transpose and case
 * numbers then share ColumnsChanged, which runs the optional processIfOff hook, marks all rows and
 * the variables changed, sets the file modified and runs the optional status-bar hook.
 */
#include "core/table/TableEdits.h"

#include <algorithm>

#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

void Refuse() { Prompts().ErrorBox(std::string(TooManyColumnsMessage)); }

// The common tail of the commands that change the columns.
void ColumnsChanged(DataDocument& doc) {
  // Each hook is checked before it is called, so an unset hook is skipped.
  if (doc.hooks.processIfOff) doc.hooks.processIfOff();
  doc.SetAllRowsModified();
  doc.MarkVariablesChanged();
  doc.SetFileModified(true);
  if (doc.hooks.statusBarChanged) doc.hooks.statusBarChanged();
}

}  // namespace

void ClearCells(DataDocument& doc, bool dataPage, const GridRect& b) {
  DataTable& t = doc.table;
  // The block is clipped to variables 1..VariableCount and to rows from 1, so the name row is
  // never cleared; on the description page the rows stop at 4, e.g. block rows 0..9 become 1..4.
  const int left = std::max(b.left, 1), right = std::min(b.right, t.VariableCount());
  const int top = std::max(b.top, 1);
  const int bottom = std::min(b.bottom, dataPage ? t.CaseCount() : 4);
  // A block wholly outside the grid clears nothing and leaves the modified flags as they were.
  if (left > right || top > bottom) return;
  for (int c = left; c <= right; ++c)
    for (int r = top; r <= bottom; ++r) {
      if (dataPage) t.SetText(c, r, std::string());
      else t.SetDesc(c, r, std::string());
    }
  // Only a data-page clear marks rows modified; a description clear sets just the file flag.
  if (dataPage) doc.SetRowsModified();
  doc.SetFileModified(true);
}

bool InsertColumnsChecked(DataDocument& doc, int before, int count) {
  if (count <= 0) return false;
  // The sum is checked before inserting, so a request that would overflow inserts none of its
  // columns.
  if (doc.table.VariableCount() + count > DataTable::MaxColumns) {
    Refuse();
    return false;
  }
  // True only when the document reports exactly count columns inserted.
  return doc.InsertColumns(before, count) == count;
}

bool TransposeTable(DataDocument& doc) {
  const DataTable& old = doc.table;
  const int oldVars = old.VariableCount(), oldCases = old.CaseCount();
  // Cases become columns, so the case count is checked against MaxColumns before anything is
  // built.
  if (oldCases > DataTable::MaxColumns) {
    Refuse();
    return false;
  }
  DataTable t;
  // One column per old case (at least one, so a table with no cases still has a column) and one
  // row per old variable.
  t.Resize(std::max(oldCases, 1), oldVars);  // names "Col" + number, cells empty
  for (int c = 1; c <= oldVars; ++c)
    for (int r = 1; r <= oldCases; ++r) t.SetText(r, c, old.Text(c, r));
  // Every read of old happens before this, since old refers to doc.table itself.
  doc.table = std::move(t);
  doc.list.Ncount = doc.table.CaseCount();
  doc.MarkCasesChanged();
  ColumnsChanged(doc);
  return true;
}

bool InsertCaseNumbers(DataDocument& doc) {
  DataTable& t = doc.table;
  // One column is added, so reaching MaxColumns already refuses.
  if (t.VariableCount() >= DataTable::MaxColumns) {
    Refuse();
    return false;
  }
  // Inserting before column 1 shifts every existing variable one column right.
  t.InsertColumns(1, 1);
  t.SetName(1, "Case");
  for (int r = 1; r <= t.CaseCount(); ++r) t.SetText(1, r, std::to_string(r));
  ColumnsChanged(doc);
  return true;
}

}  // namespace dorove
