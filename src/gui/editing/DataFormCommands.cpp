// The data editor's edit commands: clipboard, clearing, rows, columns, names, transpose.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "core/common/UserPrompts.h"
#include "core/editing/GridClipboard.h"
#include "core/table/TableEdits.h"
#include "gui/editing/BusyScope.h"
#include "gui/editing/DataForm.h"
#include "gui/editing/DataGridModel.h"

namespace dorove::gui {

// Commands count themselves busy, so that the editor is not "left" while its own
// message boxes have the focus.
using Busy = BusyScope;

// Copies the active grid's selection as text, reading data or description cells according to the
// page in use; the wait cursor covers building the text and setting the clipboard.
void DataForm::Copy() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool dataPage = DataPageActive();
  const DataTable& t = doc_.table;
  auto cell = [&](int c, int r) { return dataPage ? t.DataGridCell(c, r) : t.DescGridCell(c, r); };
  const std::string text = GridCopyText(cell, ActiveGrid()->Selection());
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QApplication::restoreOverrideCursor();
}

// Cut is Copy then Clear, so while a cell editor is open the text is copied but nothing is
// cleared.
void DataForm::Cut() {
  Copy();
  Clear();
}

void DataForm::Clear() {
  DataGridView* g = ActiveGrid();
  if (g->CellEditorOpen()) return;  // the cell editor has Del
  ClearCells(doc_, DataPageActive(), g->Selection());
  g->viewport()->update();
}

// Busy keeps the editor from being left while paste prompts have the focus. A clipboard with no
// text passes an empty string to the paste routines. The old sizes are taken first so AfterPaste
// can tell a reshape from an in-place change.
void DataForm::Paste() {
  Busy busy(busy_);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const std::string text = clip && clip->hasText() ? clip->text().toStdString() : std::string();
  DataGridView* g = ActiveGrid();
  const int oldVariables = doc_.table.VariableCount(), oldCases = doc_.table.CaseCount();
  const int x = g->CurrentCol(), y = g->CurrentRow();
  const GridRect sel = g->Selection();
  const PasteResult r = DataPageActive() ? PasteIntoDataGrid(doc_, text, x, y, sel, Prompts())
                                         : PasteIntoDescGrid(doc_, text, x, y, sel, Prompts());
  AfterPaste(oldVariables, oldCases, r.namesPasted);
  // The cursor and selection stay where they were.
  g->SelectBlock(sel, x, y);
}

// A change in either count needs full model resets. Otherwise the models are told of pasted names,
// if any, and both grids just repaint. New names or new columns make the data grid call
// WidenToContents(200).
void DataForm::AfterPaste(int oldVariables, int oldCases, bool namesPasted) {
  if (doc_.table.VariableCount() != oldVariables || doc_.table.CaseCount() != oldCases) {
    dataModel_->Reset();
    descModel_->Reset();
  } else {
    if (namesPasted) {
      dataModel_->NamesChanged();
      descModel_->NamesChanged();
    }
    dataView_->viewport()->update();
    descView_->viewport()->update();
  }
  if (namesPasted || doc_.table.VariableCount() != oldVariables) dataView_->WidenToContents(200);
  UpdateStatusBarInfo();
}

// count spans the selected rows, so rows 3-5 give 3. If the selection starts at row 1 and covers
// every case, the cursor goes to 1,1. Otherwise it goes to the first selected row, pulled back to
// the last remaining case: deleting rows 8-10 of 10 leaves it at 7.
void DataForm::DeleteRows() {
  if (!DataPageActive()) return;
  Busy busy(busy_);
  const GridRect sel = dataView_->Selection();
  const int count = sel.bottom - sel.top + 1;
  const bool all = sel.top == 1 && count >= doc_.table.CaseCount();
  if (!doc_.DeleteRows(sel.top, count)) return;
  TableChanged();
  if (all) {
    dataView_->SetCurrentCell(1, 1);
  } else {
    const int row = sel.top <= doc_.table.CaseCount() ? sel.top : doc_.table.CaseCount();
    dataView_->SetCurrentCell(1, row);
  }
  UpdateStatusBarInfo();
}

void DataForm::InsertRows() {
  if (!DataPageActive()) return;
  Busy busy(busy_);
  const GridRect sel = dataView_->Selection();
  // InsertRows returns the number of rows inserted; zero leaves the grids untouched.
  if (doc_.InsertRows(sel.top, sel.bottom - sel.top + 1) == 0) return;
  TableChanged();
  dataView_->SetCurrentCell(1, sel.top);
  UpdateStatusBarInfo();
}

// Works like DeleteRows, but the cursor goes to row 1 of the first selected column, capped at the
// new variable count.
void DataForm::DeleteColumns() {
  if (!DataPageActive()) return;
  Busy busy(busy_);
  const GridRect sel = dataView_->Selection();
  const int count = sel.right - sel.left + 1;
  if (!doc_.DeleteColumns(sel.left, count)) return;
  TableChanged();
  const int col = sel.left <= doc_.table.VariableCount() ? sel.left : doc_.table.VariableCount();
  dataView_->SetCurrentCell(col, 1);
  UpdateStatusBarInfo();
}

void DataForm::InsertColumns() {
  if (!DataPageActive()) return;
  Busy busy(busy_);
  const GridRect sel = dataView_->Selection();
  // When InsertColumnsChecked refuses, the grids are left as they were.
  if (!InsertColumnsChecked(doc_, sel.left, sel.right - sel.left + 1)) return;
  TableChanged();
  dataView_->SetCurrentCell(sel.left, 1);
  UpdateStatusBarInfo();
}

// Names are row 0 of the data grid, copied for columns 1 to the last. The first data row is then
// selected, but only when there are cases.
void DataForm::CopyColumnNames() {
  ShowDataPage();
  const int last = doc_.table.VariableCount();
  QApplication::clipboard()->setText(QString::fromStdString(
      GridCopyText([this](int c, int r) { return doc_.table.DataGridCell(c, r); }, GridRect{1, 0, last, 0})));
  if (doc_.table.CaseCount() > 0)
    dataView_->SelectBlock(GridRect{1, 1, last, 1}, dataView_->CurrentCol(), dataView_->CurrentRow());
}

void DataForm::CopyNamesAndAllData() {
  ShowDataPage();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int lastCol = doc_.table.VariableCount(), lastRow = doc_.table.CaseCount();
  QApplication::clipboard()->setText(QString::fromStdString(GridCopyText(
      [this](int c, int r) { return doc_.table.DataGridCell(c, r); }, GridRect{1, 0, lastCol, lastRow})));
  if (lastRow > 0) dataView_->SelectBlock(GridRect{1, 1, lastCol, lastRow}, 1, 1);
  QApplication::restoreOverrideCursor();
}

// Cases, variables and the file are marked changed before name editing starts, even if no name
// ends up different.
void DataForm::ChangeColumnNames(int col) {
  if (!DataPageActive()) return;
  doc_.MarkCasesChanged();
  doc_.MarkVariablesChanged();
  doc_.SetFileModified(true);
  dataView_->StartNameEditing(col > 0 ? col : dataView_->CurrentCol());
}

// Toggles the default width: 50 becomes 5 and any other width becomes 50. The visible columns are
// then widened.
void DataForm::SizeColumnWidths() {
  dataView_->SetDefaultColumnWidth(dataView_->DefaultColumnWidth() == 50 ? 5 : 50);
  dataView_->WidenVisibleColumns();
}

// Showing levels needs a current numeric copy, so a stale copy is refreshed first under the wait
// cursor.
void DataForm::ToggleLevels() {
  dataModel_->showLevels = Action_Levels->isChecked();
  if (dataModel_->showLevels && doc_.DataStale) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    doc_.UpdateData();
    QApplication::restoreOverrideCursor();
  }
  dataView_->viewport()->update();
}

// The grids reset and the cursor moves to 1,1 only when the transpose went through.
void DataForm::Transpose() {
  Busy busy(busy_);
  if (!TransposeTable(doc_)) return;
  TableChanged();
  dataView_->SetCurrentCell(1, 1);
}

// Only on the data page, and only after a successful insert, are the grids reset, the data grid
// widened with WidenToContents(200) and the cursor put at 1,1.
void DataForm::InsertCaseNumbers() {
  if (!DataPageActive()) return;
  Busy busy(busy_);
  if (!dorove::InsertCaseNumbers(doc_)) return;
  TableChanged();
  dataView_->WidenToContents(200);
  dataView_->SetCurrentCell(1, 1);
}

}  // namespace dorove::gui
