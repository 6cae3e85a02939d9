/*
 * Turns the cell rows that a sheet reader streams in into the document's table. Row drops trailing
 * empty cells, counts the sheet rows skipped since the last non-empty row as pending empty cases,
 * and sends each row to Keyword for description rows, to Names for the sheet's first non-empty
 * row, or to Case. Description texts wait in desc_ and error cells in errorCells_ until Finish,
 * which runs once after the last Row. Finish pads every column to the case count, applies the
 * descriptions, shows the warnings, sets the document's file name and flags, and refreshes the
 * data.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>

#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/files/SheetRows.h"
#include "core/files/Workbook.h"

namespace dorove {

namespace {

// Every path that widens the table cuts it at this many columns and sets truncated_.
constexpr int kMax = DataTable::MaxColumns;

// The description row a keyword cell names ("Title:", "USL:", "Target:", "LSL:" without
// regard to case), else 0.
int KeywordRow(const SheetCell& c) {
  if (c.kind != SheetCell::Text) return 0;
  std::string_view s = TrimBlanks(c.text);
  // The longest keyword, "Target:", has seven characters, so longer texts are rejected before the
  // lookup; "  USL: " trims to "USL:" and passes.
  if (s.empty() || s.back() != ':' || s.size() > 7) return 0;
  return DescriptionLineRow(s);
}

}  // namespace

std::string NumberCellText(double x) {
  char buf[64];
  const double a = std::fabs(x);
  // Zero and magnitudes in [1e-5, 1e15) use fixed notation, all others scientific: 0.25 gives
  // "0.25" and 2e-6 gives "2e-06". Without a precision, to_chars writes the shortest text that
  // reads back to the same double.
  const auto fmt = (a == 0 || (a >= 1e-5 && a < 1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  auto r = std::to_chars(buf, buf + sizeof buf, x, fmt);
  return std::string(buf, r.ptr);
}

// A count of 1 gives "1 Cell Holding ..." and any other count gives, for example, "3 Cells Holding
// ...".
std::string ErrorCellsWarning(long long count) {
  return std::to_string(count) + (count == 1 ? " Cell" : " Cells") +
         " Holding an Error Value (such as #DIV/0!) Left Empty.";
}

// The table starts as one empty column with no cases, so a sheet without rows leaves that shape.
SheetTableBuilder::SheetTableBuilder(DataDocument& doc) : doc_(doc), t_(doc.table) { t_.Resize(1, 0); }

// Numbers become their shortest text and texts are trimmed; each error cell reads as empty and
// counts once toward the warning that Finish shows.
std::string SheetTableBuilder::CellText(SheetCell& c) {
  switch (c.kind) {
    case SheetCell::Number:
      return NumberCellText(c.number);
    case SheetCell::Text:
      return std::string(TrimBlanks(c.text));
    case SheetCell::Error:
      ++errorCells_;
      return {};
    default:
      return {};
  }
}

void SheetTableBuilder::Row(long long sheetRow, std::vector<SheetCell>& cells, int count) {
  while (count > 0 && cells[static_cast<size_t>(count - 1)].kind == SheetCell::Empty) --count;
  // A row of only empty cells neither starts the sheet nor moves lastRow_, so it is counted in the
  // next gap instead.
  if (count == 0) return;
  // Example: non-empty rows 3 and 6 add two pending empty cases; sheet rows before the first
  // non-empty row are never counted.
  if (seenRow_ && sheetRow > lastRow_ + 1) pendingEmpty_ += sheetRow - lastRow_ - 1;
  lastRow_ = sheetRow;
  // first is taken before the keyword check, so when a keyword row is the sheet's first row, no
  // later row can become names.
  const bool first = !seenRow_;
  seenRow_ = true;
  if (int row = KeywordRow(cells[0])) {
    Keyword(row, cells, count);
    return;
  }
  if (first && Names(cells, count)) return;
  Case(cells, count);
}

// A row counts as names when it has no number or error cell, none of its texts reads as a number,
// and at least one is a text value. "Weight","Length" qualifies; "Weight","12" does not. Empty
// cells inside the row get default names by their position.
bool SheetTableBuilder::Names(std::vector<SheetCell>& cells, int count) {
  bool text = false;
  for (int k = 0; k < count; ++k) {
    const SheetCell& c = cells[static_cast<size_t>(k)];
    if (c.kind == SheetCell::Number || c.kind == SheetCell::Error) return false;
    if (c.kind != SheetCell::Text) continue;
    std::string_view s = TrimBlanks(c.text);
    double v;
    if (ScanNumber(s, v) == 0) return false;
    text = text || IsTextValue(s);
  }
  if (!text) return false;
  if (count > kMax) {
    truncated_ = true;
    count = kMax;
  }
  wantNames_ = true;
  // The names row fixes the starting width; later, wider cases widen the table again in Case.
  t_.Resize(count, 0);
  for (int k = 0; k < count; ++k) {
    std::string name(TrimBlanks(cells[static_cast<size_t>(k)].text));
    if (cells[static_cast<size_t>(k)].kind != SheetCell::Text || name.empty()) name = DefaultColumnName(k + 1);
    t_.SetName(k + 1, std::move(name));
  }
  colCount_ = count;
  return true;
}

// row, from 1 to 4, picks the slot in each variable's description array. desc_ grows to the widest
// keyword row, and a repeated keyword row overwrites the earlier texts it covers.
void SheetTableBuilder::Keyword(int row, std::vector<SheetCell>& cells, int count) {
  // Cell k + 1 holds variable k.
  int values = count - 1;
  if (values > kMax) {
    truncated_ = true;
    values = kMax;
  }
  if (static_cast<int>(desc_.size()) < values) desc_.resize(static_cast<size_t>(values));
  for (int k = 0; k < values; ++k)
    desc_[static_cast<size_t>(k)][static_cast<size_t>(row - 1)] = CellText(cells[static_cast<size_t>(k + 1)]);
  wantDesc_ = true;
}

void SheetTableBuilder::Case(std::vector<SheetCell>& cells, int count) {
  if (count > kMax) {
    truncated_ = true;
    count = kMax;
  }
  // Widening keeps the cases_ cases read so far and adds the new columns beside them.
  if (count > colCount_) {
    t_.Resize(count, cases_);
    colCount_ = count;
  }
  // Empty rows between cases are empty cases.
  for (; pendingEmpty_ > 0; --pendingEmpty_) {
    // Pending gaps are flushed only here, so gaps before or between keyword rows become cases once
    // a case follows; gaps after the last case are dropped.
    for (int c = 1; c <= colCount_; ++c) t_.MutableColumnTexts(c).emplace_back();
    ++cases_;
  }
  // Every column gets one text per case, and short rows are padded with empty texts, so all
  // columns keep cases_ entries.
  for (int c = 1; c <= colCount_; ++c) {
    auto& col = t_.MutableColumnTexts(c);
    if (c <= count)
      col.emplace_back(CellText(cells[static_cast<size_t>(c - 1)]));
    else
      col.emplace_back();
  }
  ++cases_;
  t_.SetCaseCountUnchecked(cases_);
}

// Once cancelLoad reports true, cancelled_ stays set, so this call and every later call return
// true.
bool SheetTableBuilder::Progress(long long done, long long total) {
  if (doc_.hooks.progress) doc_.hooks.progress(done, total);
  if (doc_.hooks.cancelLoad && doc_.hooks.cancelLoad()) cancelled_ = true;
  return cancelled_;
}

// The report's status is 1 for a cancelled load, 5 for a read error (including running out of
// memory below), and 0 otherwise.
LoadReport SheetTableBuilder::Finish(const std::string& path, bool readError, const std::string& errorText) {
  LoadReport report;
  report.loaded = true;
  report.truncated = truncated_;
  report.readError = readError;
  report.cancelled = cancelled_;
  // A cancelled load keeps nothing of what was read: one empty column and no cases.
  if (cancelled_) {
    t_.Clear();
    t_.Resize(1, 0);
    cases_ = 0;
  }
  // Padding or cutting every column to cases_ keeps all columns the same length as the case count.
  for (int c = 1; c <= t_.VariableCount(); ++c) t_.MutableColumnTexts(c).resize(static_cast<size_t>(cases_));
  t_.SetCaseCountUnchecked(cases_);
  if (!cancelled_) {
    // Descriptions for columns beyond the table's width are dropped.
    for (int c = 1; c <= t_.VariableCount() && c <= static_cast<int>(desc_.size()); ++c)
      for (int r = 0; r < 4; ++r) t_.SetDesc(c, r + 1, std::move(desc_[static_cast<size_t>(c - 1)][static_cast<size_t>(r)]));
  }
  doc_.LineCount = cases_;
  doc_.WantVarNames = wantNames_ && !cancelled_;
  doc_.WantDescriptions = wantDesc_ && !cancelled_;

  if (truncated_ && !cancelled_) Prompts().Warning(std::string(TooManyColumnsWarning));
  if (errorCells_ > 0 && !cancelled_) Prompts().Warning(ErrorCellsWarning(errorCells_));
  if (readError) Prompts().ErrorBox(errorText.empty() ? std::string("File Error!") : errorText);
  doc_.list.Ncount = doc_.LineCount;
  // Only a whole load names the table after its file; a table from a workbook keeps the
  // name for the caption but saves through Save As.
  const bool whole = !truncated_ && !readError && !cancelled_;
  doc_.DataFilename = whole ? path : std::string();
  doc_.SaveThroughSaveAs = whole && IsWorkbookKind(DataFileKindOf(path));
  doc_.SetFileModified(false);
  doc_.DataPageActive = true;
  // If refreshing the data runs out of memory, the table and list are emptied, the file name is
  // forgotten, and the load is reported as a read error, so it is not added to the recent files.
  try {
    doc_.UpdateData();
  } catch (const std::bad_alloc&) {
    t_.Clear();
    doc_.list.Cleardata();
    doc_.LineCount = 0;
    doc_.DataFilename.clear();
    doc_.UpdateData();
    if (!readError) Prompts().ErrorBox("File Error!");
    report.readError = true;
  }
  doc_.MarkVariablesChanged();
  RearmBlankCommasQuestion();
  if (!report.readError && !cancelled_ && doc_.hooks.addRecentFile) doc_.hooks.addRecentFile(path);
  report.status = cancelled_ ? 1 : report.readError ? 5 : 0;
  return report;
}

}  // namespace dorove
