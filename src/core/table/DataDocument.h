#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/table/DataTable.h"
#include "core/table/TDataList.h"

namespace dorove {

// What the data table needs from the windows around it. Every hook may be left empty.
struct DataHooks {
  // Save As (the Configure Save dialog, the save dialog, then SaveFile); true when the
  // table was saved. Asked for by New when the user answers Yes to "File Not Saved.  Save?".
  std::function<bool()> saveAs;
  // New has its answer to "File Not Saved.  Save?" (or needed none) and empties the
  // table next: the windows stop showing it now, not while the question is open.
  std::function<void()> replacingTable;
  // New switches Process If and the transform off.
  std::function<void()> filtersOffForNewTable;
  // Column edits switch Process If off (column numbers change).
  std::function<void()> processIfOff;
  // A loaded or saved file joins the recently used files.
  std::function<void(const std::string& path)> addRecentFile;
  // The caption or the status bar texts changed.
  std::function<void()> captionChanged;
  std::function<void()> statusBarChanged;
  // Loading progress: bytes read so far and the file size. Called often enough for a
  // progress display (and to let the event loop run), not for every line.
  std::function<void(long long bytesRead, long long fileSize)> progress;
  // Asked after progress while a workbook loads: true stops the load (empty table).
  std::function<bool()> cancelLoad;
  // A workbook with several sheets: which one to read (0-based), -1 to open nothing.
  // Without the hook the first sheet is read.
  std::function<int(const std::vector<std::string>& sheetNames)> chooseSheet;
};

// A rectangle of data cells (grid coordinates, inclusive), e.g. the editor's selection.
struct GridRect {
  int left = 1, top = 1, right = 1, bottom = 1;
};

// The data table with its editor state and column summary: the one object the whole run
// works on (the Workspace owns it). Windows read the fields directly; edits go through
// the functions below so that the stale flag, the modified flag and the change marks
// stay right.
class DataDocument {
 public:
  DataDocument();

  DataTable table;  // DataGrid and DescGrid
  TDataList list;   // the column summary and its numeric copy

  // Editor state.
  std::string DataFilename;  // empty for a new table
  bool FileModified = false;
  bool ISEditing = false;
  bool WantVarNames = false;
  bool WantDescriptions = false;
  int LineCount = 0;
  bool DataPageActive = true;
  // The table came from a workbook (.xlsx, .ods): Save goes to Save As, so that a
  // workbook of several sheets is never overwritten with one.
  bool SaveThroughSaveAs = false;
  bool TrapBackTab = false;

  // Set by every edit of the grid, cleared by UpdateData.
  bool DataStale = true;
  // Change counters: windows keep the values they last built from.
  std::uint32_t NewTableCount = 0;
  std::uint32_t CasesChangeCount = 0;
  std::uint32_t VariablesChangeCount = 0;
  // Triggers seen since the editor was last left (bumped by LeaveEditor).
  bool CasesChangedSinceLeave = false;
  bool VariablesChangedSinceLeave = false;

  DataHooks hooks;

  // --- The table as a whole.
  // Asks "File Not Saved.  Save?" when modified (Yes saves through hooks.saveAs; when that
  // does not save, New stops as for Cancel), then empties the table. Returns true when the
  // table was emptied, false when it stopped.
  bool New();
  // The table holds more than one variable or more than one case.
  bool HaveData() const;
  // Some column's name, upper-cased, differs from "COL" + its number.
  bool ModifiedColumnNames() const;
  // Empty names, and names "Col" + a number that is not their column's, become
  // "Col" + the column number.
  void RestoreDefaultNames();
  void SetFileModified(bool modified);

  // --- Column summary.
  // Refreshes the numeric copy (TDataList::UpdateData) and clears DataStale.
  void UpdateData();
  // UpdateData taking over the numeric copy a file reader computed with the cells.
  void UpdateData(std::vector<ReadColumn>&& read);
  // UpdateData when stale; every reader of CellValues calls this first.
  void RefreshIfStale() {
    if (DataStale) UpdateData();
  }
  // Marks the numeric copy stale after edits of one row, some rows, or everything.
  void SetRowModifiedTrue(int /*row*/) { DataStale = true; }
  void SetRowsModified() { DataStale = true; }
  void SetAllRowsModified() { DataStale = true; }
  // The editor is left (deactivated): refreshes when stale and bumps the change counters
  // whose triggers occurred since the last leave.
  void LeaveEditor();
  // Variables or names changed (new table, load, column edits, names edited...).
  void MarkVariablesChanged() { VariablesChangedSinceLeave = true; }
  // Variables changed by a command outside the editor (a computed column): the counter
  // moves now, and that move stands for the marks still waiting for the editor's leave
  // too, so that the window that made the change can take it as seen.
  void CountVariablesChange() {
    VariablesChangedSinceLeave = false;
    ++VariablesChangeCount;
  }
  // Cases changed (refresh, rows inserted or deleted, names edited, table emptied).
  void MarkCasesChanged() { CasesChangedSinceLeave = true; }

  // --- Column accessors.
  int MaxCol() const { return table.VariableCount(); }
  // Empty text when c is not a column.
  std::string ColumnName(int c) const;
  // The names of columns 1..MaxCol() in order (element 0 is column 1): the column lists of
  // the setup windows, for the program and dorove-cli alike.
  std::vector<std::string> ColumnNames() const;
  std::string ColumnTitleOrName(int c) const;
  // The USL, Target or LSL text read as a number; MissingValue when c is not a column or
  // the text is empty or not a number.
  double ColumnUSL(int c) const;
  double ColumnTarget(int c) const;
  double ColumnLSL(int c) const;
  // Level L of column c: the text where it first occurs in a text column, the decimal
  // text of L in a number column. Empty text when there is no such level.
  std::string GetLevelName(int c, int L) const;

  // --- Editing (the editor calls these). Each marks the table modified and, for data
  // cells, the numeric copy stale.
  std::string CellText(int col, int row) const { return table.DataGridCell(col, row); }
  void SetCellText(int col, int row, std::string text);
  // Sets a name in both grids (row 0); names and variables count as changed.
  void SetColumnName(int col, std::string name);
  std::string DescText(int col, int row) const { return table.DescGridCell(col, row); }
  void SetDescText(int col, int row, std::string text);
  // Insert/Delete Row(s) and Column(s) of the editor. Deleting every row or every
  // column empties the table through New instead (which may be cancelled: false).
  int InsertRows(int before, int count);
  bool DeleteRows(int first, int count);
  int InsertColumns(int before, int count);
  bool DeleteColumns(int first, int count);
  // Tab past the last column: a new last column "Col" + number; false at 512 variables.
  bool AppendColumn();
  // Enter in the last row: a new case row.
  void AppendRow();

  // --- Caption and status bar texts.
  // "Data", or "Data - " + the file name, + "  (modified)" when modified.
  std::string Caption() const;
  // Panel 0: "Col = " + col + ",  Row = " + row.
  static std::string StatusPositionText(int col, int row);
  // Panel 4: "Cols = " + variables + ",  Rows = " + cases.
  std::string StatusSizeText() const;

 private:
  void Edited() { SetFileModified(true); }
  void NotifyCaption() const {
    if (hooks.captionChanged) hooks.captionChanged();
  }
  void NotifyStatus() const {
    if (hooks.statusBarChanged) hooks.statusBarChanged();
  }
};

}  // namespace dorove
