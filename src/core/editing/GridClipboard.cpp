/*
 * Moves rectangular blocks of cells between the grid and clipboard text. GridCopyText writes a
 * block as tab-separated lines. A paste splits the text into lines and fields and may take the
 * first line as column names. It grows the table when needed, lays the fields out by comparing the
 * pasted shape with the selection's, and then marks the document modified. Both grids share one
 * Paste routine through PasteTarget, which differs only in its row count and cell setter.
 */
#include "core/editing/GridClipboard.h"

#include <algorithm>

#include "core/common/FieldSplit.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/table/TableEdits.h"

namespace dorove {

std::string GridCopyText(const std::function<std::string(int, int)>& cell, const GridRect& b) {
  std::string out;
  for (int r = b.top; r <= b.bottom; ++r) {
    for (int c = b.left; c <= b.right; ++c) {
      if (c > b.left) out += '\t';
      out += cell(c, r);
    }
    // Every row, the last one included, ends with CR LF.
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> SplitClipboardLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // CR, LF and CR LF each end one line. Empty lines between breaks stay, so "a\n\nb" gives "a",
    // "", "b".
    if (ch == '\r' || ch == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += ch;
      open = true;
    }
  }
  // A trailing break adds no empty last line: "a\r\nb\r\n" gives two lines.
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> SplitClipboardDataLine(std::string_view line, bool severalLines) {
  if (line.find('\t') == std::string_view::npos) {
    // In a multi-line paste a blank line still yields one empty field, so it keeps its row.
    if (severalLines && TrimSpaces(line).empty()) return {std::string()};
    return SplitDataLine(line, nullptr, static_cast<size_t>(-1));
  }
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    const std::string_view f =
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    // Every tab splits, so "a\t\tb" gives three fields, and a trailing tab adds an empty one.
    fields.push_back(std::string(TrimBlanks(f)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

namespace {

enum class Shape { Single, Row, Column, Block };

Shape ShapeOf(int width, int height) {
  // For example, 3 wide by 1 high is Row, and 1 wide by 4 high is Column.
  if (height <= 1) return width <= 1 ? Shape::Single : Shape::Row;
  return width <= 1 ? Shape::Column : Shape::Block;
}

// The target of a paste: the data grid or the description grid.
struct PasteTarget {
  DataDocument& doc;
  bool dataGrid;
  UserPrompts& prompts;
  // The description grid has four fixed rows; the data grid has one per case.
  int LastRow() const { return dataGrid ? doc.table.CaseCount() : 4; }
  void Set(int c, int r, std::string text) {
    // Cells outside the grid are dropped silently, which trims pastes that run past the
    // description rows.
    if (r < 1 || r > LastRow() || c < 1 || c > doc.table.VariableCount()) return;
    if (dataGrid) doc.table.SetText(c, r, std::move(text));
    else doc.table.SetDesc(c, r, std::move(text));
  }
  // Grows the table to at least `variables` columns; the data grid names its new
  // columns "Col" + number, the description grid leaves them without names.
  void Widen(int variables) {
    DataTable& t = doc.table;
    const int old = t.VariableCount();
    if (variables <= old) return;
    t.Resize(variables, t.CaseCount());
    if (!dataGrid)
      for (int c = old + 1; c <= variables; ++c) t.SetName(c, std::string());
  }
};

// x and y place the names and decide how far the table grows; the cells themselves are laid out
// from the selection's top-left corner.
PasteResult Paste(PasteTarget target, std::string_view text, int x, int y, const GridRect& selection) {
  PasteResult result;
  // The fixed name row and case-number column take no paste: a current cell or selection
  // there starts at the first data cell.
  x = std::max(x, 1);
  y = std::max(y, 1);
  GridRect sel = selection;
  sel.left = std::max(sel.left, 1);
  sel.top = std::max(sel.top, 1);
  sel.right = std::max(sel.right, sel.left);
  sel.bottom = std::max(sel.bottom, sel.top);
  DataDocument& doc = target.doc;
  if (text.empty()) {
    target.prompts.Information(std::string(NoClipboardTextMessage));
    return result;
  }
  std::vector<std::string> lines = SplitClipboardLines(text);
  const int oldVariables = doc.table.VariableCount();
  bool stopped = false;
  auto refuse = [&] {
    target.prompts.ErrorBox(std::string(TooManyColumnsMessage));
    stopped = true;
  };

  // The names question: a first line of texts, split as a names line of a data file.
  if (target.dataGrid && !lines.empty() && !lines[0].empty() && IsTextValue(lines[0])) {
    const bool tabs = lines[0].find('\t') != std::string::npos;
    const auto fields = SplitFieldLine(lines[0], true, tabs, nullptr, static_cast<size_t>(-1));
    const bool allText = !fields.empty() && std::all_of(fields.begin(), fields.end(), [](const std::string& f) {
      return IsTextValue(f);
    });
    if (allText && target.prompts.AskYesNo(std::string(UseNamesQuestion)) == PromptAnswer::Yes) {
      const auto names = SplitClipboardDataLine(lines[0], lines.size() > 1);
      const int n = static_cast<int>(names.size());
      // The paste is refused before anything changes when the names would pass
      // DataTable::MaxColumns.
      if (x + n - 1 > DataTable::MaxColumns) {
        refuse();
        return result;
      }
      target.Widen(x + n - 1);
      for (int k = 0; k < n; ++k) {
        const int c = x + k;
        // A blank name gets DefaultColumnName for its column.
        doc.table.SetName(c, names[size_t(k)].empty() ? DefaultColumnName(c) : names[size_t(k)]);
      }
      result.namesPasted = true;
      result.pasted = true;
      // The names line is removed, so only data lines go on to the cell paste.
      lines.erase(lines.begin());
    }
  }

  const bool anyField = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return !TrimSpaces(l).empty();
  });
  // Text with nothing but blank lines leaves the cells untouched.
  if (!lines.empty() && anyField) {
    const bool several = lines.size() > 1;
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    for (const auto& l : lines)
      rows.push_back(target.dataGrid ? SplitClipboardDataLine(l, several)
                                     : SplitFieldLine(l, false, true, nullptr, static_cast<size_t>(-1)));
    // The first line's field count sets the pasted width; in the one-to-one layout, later lines
    // keep their own widths.
    const int W = static_cast<int>(rows[0].size());
    const int L = static_cast<int>(rows.size());

    // Only the data grid gains rows, enough for L lines starting at row y.
    if (target.dataGrid && doc.table.CaseCount() < y + L - 1)
      doc.table.Resize(doc.table.VariableCount(), y + L - 1);
    if (doc.table.VariableCount() < x + W - 1) {
      if (x + W - 1 > DataTable::MaxColumns) {
        refuse();
      } else {
        target.Widen(x + W - 1);
      }
    }
    if (!stopped) {
      const Shape paste = ShapeOf(W, L);
      const Shape selShape = ShapeOf(sel.right - sel.left + 1, sel.bottom - sel.top + 1);
      result.pasted = true;
      // When the shapes match, the selection is a single cell, or the paste is a block, lines go
      // one to one from the selection's corner, and each row widens the table as needed.
      if (paste == selShape || selShape == Shape::Single || paste == Shape::Block) {
        for (int q = 0; q < L && !stopped; ++q) {
          const auto& f = rows[size_t(q)];
          const int width = static_cast<int>(f.size());
          if (sel.left + width - 1 > doc.table.VariableCount()) {
            if (sel.left + width - 1 > DataTable::MaxColumns) {
              refuse();
              break;
            }
            target.Widen(sel.left + width - 1);
          }
          for (int k = 0; k < width; ++k) target.Set(sel.left + k, sel.top + q, f[size_t(k)]);
        }
        result.firstRow = sel.top;
        result.lastRow = sel.top + L - 1;
      } else if (paste == Shape::Single) {
        const std::string value = W ? rows[0][0] : std::string();
        for (int r = sel.top; r <= sel.bottom; ++r)
          for (int c = sel.left; c <= sel.right; ++c) target.Set(c, r, value);
        result.firstRow = sel.top;
        result.lastRow = sel.bottom;
      } else if (paste == Shape::Row) {
        for (int r = sel.top; r <= sel.bottom; ++r)
          for (int k = 0; k < W; ++k) target.Set(sel.left + k, r, rows[0][size_t(k)]);
        result.firstRow = sel.top;
        result.lastRow = sel.bottom;
      } else {  // a column into a row or block selection
        // A column copies each line's first field across every column of the selection.
        for (int q = 0; q < L; ++q) {
          const std::string value = rows[size_t(q)].empty() ? std::string() : rows[size_t(q)][0];
          for (int c = sel.left; c <= sel.right; ++c) target.Set(c, sel.top + q, value);
        }
        result.firstRow = sel.top;
        result.lastRow = sel.top + L - 1;
      }
    }
  }

  // Column changes or pasted names mark the variables changed and every row modified. Any paste
  // also marks the rows and the file modified, and updates the status bar when that hook is set.
  if (result.pasted || doc.table.VariableCount() != oldVariables) {
    if (doc.table.VariableCount() != oldVariables || result.namesPasted) {
      doc.MarkVariablesChanged();
      doc.SetAllRowsModified();
    }
    doc.SetRowsModified();
    doc.SetFileModified(true);
    if (doc.hooks.statusBarChanged) doc.hooks.statusBarChanged();
  }
  return result;
}

}  // namespace

PasteResult PasteIntoDataGrid(DataDocument& doc, std::string_view text, int x, int y, const GridRect& sel,
                              UserPrompts& prompts) {
  return Paste(PasteTarget{doc, true, prompts}, text, x, y, sel);
}

PasteResult PasteIntoDescGrid(DataDocument& doc, std::string_view text, int x, int y, const GridRect& sel,
                              UserPrompts& prompts) {
  return Paste(PasteTarget{doc, false, prompts}, text, x, y, sel);
}

}  // namespace dorove
