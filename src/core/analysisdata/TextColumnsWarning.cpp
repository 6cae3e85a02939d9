/*
 * Builds one warning line for each chosen column that holds text, quoting its first text cell and
 * that cell's row. Columns out of range, not marked as string columns in the list, or already
 * handled are skipped. Each remaining column is scanned from row 1 and stops at the first cell
 * that CellTextValue reports as text, so a column adds at most one line.
 */
#include <algorithm>

#include "core/analysisdata/AnalysisData.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// At most 40 bytes of a cell's text, cut before a UTF-8 sequence, "…" marking the cut.
std::string ShortText(std::string_view t) {
  constexpr size_t kLimit = 40;
  if (t.size() <= kLimit) return std::string(t);
  size_t end = kLimit;
  while (end > 0 && (static_cast<unsigned char>(t[end]) & 0xC0) == 0x80) --end;
  return std::string(t.substr(0, end)) + "\u2026";
}

}  // namespace

std::string TextColumnsWarning(const DataDocument& doc, const std::vector<int>& columns) {
  std::string warning;
  std::vector<int> seen;
  for (int c : columns) {
    if (c < 1 || c > doc.MaxCol() || !doc.list.StringVar[c]) continue;
    // A column listed twice still yields only one line.
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    for (int r = 1; r <= doc.table.CaseCount(); ++r) {
      const std::string_view text = doc.table.Text(c, r);
      bool isText = false;
      CellTextValue(text, isText);
      if (!isText) continue;
      if (!warning.empty()) warning += '\n';
      warning += "Column \"" + doc.ColumnName(c) + "\" Holds Text (\"" + ShortText(text) + "\" in Row " +
                 std::to_string(r) + "): Its Values Are Taken as Level Codes 1, 2, 3\u2026 of Its Texts, Not as Numbers.";
      break;
    }
  }
  return warning;
}

}  // namespace dorove
