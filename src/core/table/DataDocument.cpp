/*
 * Carries out the document-level work on the one data table: emptying it behind the save question,
 * checking and repairing default column names, editing cells, names, descriptions, rows and
 * columns, and building the caption and status texts. Each edit changes the cells through
 * DataTable, then sets DataStale, the change marks and FileModified (whose setter tells the
 * caption hook), and finally tells the status hook. UpdateData rebuilds the numeric copy in
 * TDataList, clears DataStale and marks cases changed. LeaveEditor turns pending marks into
 * counter bumps. A hook is called only when it is set.
 */
#include "core/table/DataDocument.h"

#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

// Changes only the bytes a to z, so every other byte, including those of non-ASCII text, passes
// unchanged. The argument is a copy, so the caller's text stays as it is.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Reads an optional sign and digits that make up the whole text.
bool ReadWholeNumber(const std::string& s, long long& v) {
  size_t i = 0;
  bool neg = false;
  // A sign alone, or empty text, has no digit left and fails at the next check.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i == s.size()) return false;
  v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    // Digits stop counting once v reaches 10^12, so v cannot overflow. A run of fourteen 9s keeps
    // its first 13 digits, 9999999999999, which still never equals a column number.
    if (v < 1000000000000LL) v = v * 10 + (s[i] - '0');
  }
  if (neg) v = -v;
  return true;
}

}  // namespace

// This way the first LeaveEditor bumps VariablesChangeCount.
DataDocument::DataDocument() { MarkVariablesChanged(); }

bool DataDocument::New() {
  // An unmodified table is emptied without asking.
  if (FileModified) {
    PromptAnswer a = Prompts().AskYesNoCancel("File Not Saved.  Save?");
    if (a == PromptAnswer::Cancel) return false;
    if (a == PromptAnswer::Yes) {
      // A Save As that was cancelled or failed keeps the table, as Cancel does: going on
      // would discard the unsaved data the user just asked to keep.
      const bool saved = hooks.saveAs && hooks.saveAs();
      if (!saved) return false;
    }
  }
  // Called after every answer that lets New go on, and before any field is touched.
  if (hooks.replacingTable) hooks.replacingTable();
  // Cleardata frees the numeric copy's memory, then a fresh TDataList replaces every other field.
  list.Cleardata();
  list = TDataList();
  // Back to one variable named Col1 with one empty case.
  table.Clear();
  if (hooks.filtersOffForNewTable) hooks.filtersOffForNewTable();
  WantVarNames = false;
  WantDescriptions = false;
  DataFilename.clear();
  SaveThroughSaveAs = false;
  LineCount = 0;
  // The fresh table's numeric copy is built on the next RefreshIfStale.
  DataStale = true;
  MarkCasesChanged();
  MarkVariablesChanged();
  SetFileModified(false);
  ++NewTableCount;
  NotifyStatus();
  return true;
}

// A fresh table is one variable by one case, so it counts as no data even when its single cell
// holds text.
bool DataDocument::HaveData() const { return table.VariableCount() > 1 || table.CaseCount() > 1; }

bool DataDocument::ModifiedColumnNames() const {
  // Column 3 named col3 or COL3 counts as unchanged, so the fresh table (Col1) returns false.
  for (int c = 1; c <= table.VariableCount(); ++c)
    if (UpperAscii(table.Name(c)) != "COL" + std::to_string(c)) return true;
  return false;
}

void DataDocument::RestoreDefaultNames() {
  for (int c = 1; c <= table.VariableCount(); ++c) {
    const std::string& name = table.Name(c);
    bool repair = name.empty();
    // Only names that begin with Col in any case and go on with a whole signed number are checked.
    // In column 3, Col7 becomes Col3, while Col03, Col+3, Colour and Col3x stay.
    if (!repair && UpperAscii(name.substr(0, 3)) == "COL") {
      long long v = 0;
      repair = ReadWholeNumber(name.substr(3), v) && v != c;
    }
    if (repair) table.SetName(c, DefaultColumnName(c));
  }
}

void DataDocument::SetFileModified(bool modified) {
  // The caption hook is told even when the flag does not change.
  FileModified = modified;
  NotifyCaption();
}

// With no reader columns, every variable is read from its cell texts.
void DataDocument::UpdateData() { UpdateData(std::vector<ReadColumn>{}); }

void DataDocument::UpdateData(std::vector<ReadColumn>&& read) {
  list.UpdateData(table, std::move(read));
  DataStale = false;
  // A refresh counts as a change of cases for the next LeaveEditor.
  MarkCasesChanged();
  NotifyStatus();
}

void DataDocument::LeaveEditor() {
  // UpdateData marks cases changed, so a leave that finds the copy stale always bumps
  // CasesChangeCount too.
  RefreshIfStale();
  if (CasesChangedSinceLeave) {
    ++CasesChangeCount;
    CasesChangedSinceLeave = false;
  }
  if (VariablesChangedSinceLeave) {
    ++VariablesChangeCount;
    VariablesChangedSinceLeave = false;
  }
}

std::vector<std::string> DataDocument::ColumnNames() const {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(MaxCol()));
  for (int c = 1; c <= MaxCol(); ++c) names.push_back(ColumnName(c));
  return names;
}

std::string DataDocument::ColumnName(int c) const {
  if (c < 1 || c > table.VariableCount()) return {};
  return table.Name(c);
}

std::string DataDocument::ColumnTitleOrName(int c) const {
  if (c < 1 || c > table.VariableCount()) return {};
  const std::string& title = table.Desc(c, DescTitle);
  // An empty title falls back to the name.
  return title.empty() ? table.Name(c) : title;
}

namespace {
double DescNumber(const DataTable& t, int c, int row) {
  // Also MissingValue when ReadNumber rejects the text.
  if (c < 1 || c > t.VariableCount()) return MissingValue;
  double v = 0.0;
  return ReadNumber(t.Desc(c, row), v) ? v : MissingValue;
}
}  // namespace

double DataDocument::ColumnUSL(int c) const { return DescNumber(table, c, DescUSL); }
double DataDocument::ColumnTarget(int c) const { return DescNumber(table, c, DescTarget); }
double DataDocument::ColumnLSL(int c) const { return DescNumber(table, c, DescLSL); }

std::string DataDocument::GetLevelName(int c, int L) const {
  if (c < 1 || c > table.VariableCount()) return {};
  // In a number column the levels are the values themselves, so L comes back as its decimal text
  // with no range check: level 3 gives "3".
  if (!list.StringVar[c]) return std::to_string(L);
  if (L < 1 || L > list.LevelCount(c)) return {};
  // LevelRows[c][L] is the row where level L first occurred. Entry 0 is a placeholder, hence L
  // starts at 1.
  const int row = list.LevelRows[c][L];
  // The summary may be older than the table, so the row is checked against the current case count.
  if (row < 1 || row > table.CaseCount()) return {};
  return table.Text(c, row).str();
}

void DataDocument::SetCellText(int col, int row, std::string text) {
  if (col < 1 || col > table.VariableCount() || row < 0 || row > table.CaseCount()) return;
  // Row 0 of the data grid is the name row.
  if (row == 0) {
    SetColumnName(col, std::move(text));
    return;
  }
  table.SetText(col, row, std::move(text));
  SetRowModifiedTrue(row);
  Edited();
}

void DataDocument::SetColumnName(int col, std::string name) {
  if (col < 1 || col > table.VariableCount()) return;
  // Names do not enter the numeric copy, so DataStale is left as it is.
  table.SetName(col, std::move(name));
  MarkCasesChanged();
  MarkVariablesChanged();
  Edited();
}

void DataDocument::SetDescText(int col, int row, std::string text) {
  // Rows 1 to 4 are Title, USL, Target and LSL; any other row is ignored.
  if (col < 1 || col > table.VariableCount() || row < 0 || row > 4) return;
  if (row == 0) {
    SetColumnName(col, std::move(text));
    return;
  }
  // A description edit only marks the file modified: it sets no change mark and no stale flag.
  table.SetDesc(col, row, std::move(text));
  Edited();
}

int DataDocument::InsertRows(int before, int count) {
  int n = table.InsertRows(before, count);
  // When nothing was inserted (count not positive), every flag is left alone.
  if (n == 0) return 0;
  SetRowsModified();
  MarkCasesChanged();
  Edited();
  NotifyStatus();
  return n;
}

bool DataDocument::DeleteRows(int first, int count) {
  if (count <= 0 || first < 1 || first > table.CaseCount()) return false;
  // Deleting from row 1 to the end empties the table through New, which may prompt and return
  // false with the rows kept.
  if (first == 1 && count >= table.CaseCount()) return New();
  table.DeleteRows(first, count);
  // Ncount follows the shorter table at once, so StatColumn sizes to it even before the next
  // refresh.
  list.Ncount = table.CaseCount();
  SetRowsModified();
  MarkCasesChanged();
  Edited();
  NotifyStatus();
  return true;
}

int DataDocument::InsertColumns(int before, int count) {
  int n = table.InsertColumns(before, count);
  if (n == 0) return 0;
  if (hooks.processIfOff) hooks.processIfOff();
  SetAllRowsModified();
  MarkVariablesChanged();
  Edited();
  NotifyStatus();
  return n;
}

bool DataDocument::DeleteColumns(int first, int count) {
  if (count <= 0 || first < 1 || first > table.VariableCount()) return false;
  if (first == 1 && count >= table.VariableCount()) return New();
  table.DeleteColumns(first, count);
  if (hooks.processIfOff) hooks.processIfOff();
  SetAllRowsModified();
  MarkVariablesChanged();
  Edited();
  NotifyStatus();
  return true;
}

bool DataDocument::AppendColumn() {
  // Unlike InsertColumns, this does not call processIfOff, because the existing columns keep their
  // numbers.
  if (!table.AppendColumn()) return false;
  SetAllRowsModified();
  MarkVariablesChanged();
  Edited();
  NotifyStatus();
  return true;
}

void DataDocument::AppendRow() {
  table.AppendRow();
  SetRowsModified();
  MarkCasesChanged();
  Edited();
  NotifyStatus();
}

std::string DataDocument::Caption() const {
  // The modified marker appears only with a file name, so a modified new table still reads just
  // Data.
  if (DataFilename.empty()) return "Data";
  std::string c = "Data - " + DataFilename;
  if (FileModified) c += "  (modified)";
  return c;
}

std::string DataDocument::StatusPositionText(int col, int row) {
  return "Col = " + std::to_string(col) + ",  Row = " + std::to_string(row);
}

std::string DataDocument::StatusSizeText() const {
  return "Cols = " + std::to_string(table.VariableCount()) + ",  Rows = " + std::to_string(table.CaseCount());
}

}  // namespace dorove
