/*
 * Runs the grid's Find and Find and Replace actions. FindInTable picks text or number comparison
 * from the entries and refreshes the numeric copy. It then fixes the search range and start cell
 * from the cursor, the selection and Replace All. Finally it scans down each column in turn,
 * writing replacements through the document and marking their rows modified.
 */
#include "core/editing/FindReplace.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

double EntryValue(const std::string& text) {
  // An empty entry stands for MissingValue.
  if (text.empty()) return MissingValue;
  return ReadEntryNumber(text);
}

}  // namespace

std::string FindCaption(bool replace) { return replace ? "Find and Replace" : "Find"; }

FindOutcome FindInTable(DataDocument& doc, const FindRequest& q, int cursorCol, int cursorRow, const GridRect* selection,
                        UserPrompts& prompts) {
  FindOutcome out;
  out.col = cursorCol;
  out.row = cursorRow;
  if (q.entry1.empty() && q.entry2.empty()) return out;
  out.searched = true;

  // If either non-empty entry is text, both comparisons use cell texts, and v1 and v2 are never
  // used.
  const bool textMode = (!q.entry1.empty() && IsTextValue(q.entry1)) || (!q.entry2.empty() && IsTextValue(q.entry2));
  const double v1 = textMode ? 0.0 : EntryValue(q.entry1);
  const double v2 = textMode ? 0.0 : EntryValue(q.entry2);
  const bool replace = q.replace;
  const bool all = q.replace && q.replaceAll;

  // Number mode reads doc.list, so the copy is refreshed before the scan.
  doc.UpdateData();

  // The range and where the search begins (startInclusive: the start cell is examined).
  int firstCol = 1, firstRow = 1, lastRow = doc.list.Ncount, lastCol = doc.MaxCol();
  int startCol = cursorCol, startRow = cursorRow;
  bool startInclusive = replace;
  // A selection counts only when it spans more than one cell.
  const bool useSelection = q.selectionOnly && selection &&
                            (selection->right > selection->left || selection->bottom > selection->top);
  if (useSelection) {
    firstCol = selection->left;
    firstRow = selection->top;
    // The selection is clipped to the last variable and the last case.
    lastCol = std::min(selection->right, lastCol);
    lastRow = std::min(selection->bottom, lastRow);
    const bool inside = cursorCol >= firstCol && cursorCol <= lastCol && cursorRow >= firstRow && cursorRow <= lastRow;
    if (!inside) {
      startCol = firstCol;
      startRow = firstRow;
      startInclusive = true;
    }
  }
  if (all) {
    // Every match of the range, wherever the cursor stands.
    startCol = firstCol;
    startRow = firstRow;
    startInclusive = true;
  }

  auto matches = [&](int c, int r) {
    if (textMode) {
      const std::string& s = doc.table.Text(c, r);
      if (s.empty()) return false;
      return Holds(q.sign1, s, q.entry1) || Holds(q.sign2, s, q.entry2);
    }
    const double x = doc.list.Value(c, r);
    // Missing cells never match in number mode, just as empty cells never match in text mode.
    if (IsMissing(x)) return false;
    return Holds(q.sign1, x, v1) || Holds(q.sign2, x, v2);
  };

  for (int c = std::max(startCol, 1); c <= lastCol; ++c) {
    // Only the start column begins at or after the start row; every later column begins at
    // firstRow.
    int r = c == startCol ? (startInclusive ? startRow : startRow + 1) : firstRow;
    for (r = std::max(r, 1); r <= lastRow; ++r) {
      if (!matches(c, r)) continue;
      out.found = true;
      out.col = c;
      out.row = r;
      if (replace) {
        doc.SetCellText(c, r, q.replacement);
        doc.SetRowModifiedTrue(r);
        ++out.replaced;
      }
      // Find and a single Replace stop at the first match and move the cursor there.
      if (!all) return out;
    }
  }
  if (!out.found) prompts.Warning(FindCaption(replace) + " Not Found");
  return out;
}

}  // namespace dorove
