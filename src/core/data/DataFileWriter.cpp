#include <algorithm>
#include <filesystem>

#include "core/common/FieldSplit.h"
#include "core/common/SafeFileWrite.h"
#include "core/common/StatusCode.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/data/DataFile.h"

namespace dorove {

namespace fs = std::filesystem;

namespace {

// A cell holding a tab or a line end cannot be written as one field; those characters
// become spaces.
std::string FieldText(std::string_view s) {
  std::string t(s);
  if (s.find_first_of("\t\r\n") == std::string_view::npos) return t;
  for (char& c : t)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return t;
}

std::string DefaultNamesLine(int k) {
  std::string line;
  for (int j = 1; j <= k; ++j) {
    if (j > 1) line += '\t';
    line += DefaultColumnName(j);
  }
  return line;
}

// Whether the names line reads back as exactly these names (an empty name reads as
// "Col" + its position, and names are trimmed as every field is).
bool NamesLineReadsBack(const std::string& line, const std::vector<std::string>& names) {
  if (!ReadsAsNamesLine(line)) return false;
  std::vector<std::string> read = SplitFieldLine(line, true, line.find('\t') != std::string::npos);
  if (read.size() != names.size()) return false;
  for (size_t j = 0; j < names.size(); ++j) {
    std::string want(TrimBlanks(names[j]));
    if (want.empty()) want = DefaultColumnName(static_cast<int>(j) + 1);
    if (read[j] != want) return false;
  }
  return true;
}

// The number of fields the reader finds in a data line of k cells (k >= 2, so the line
// holds tabs): a trailing empty cell adds no field.
bool LineGivesAllFields(const std::string& line) { return !line.empty() && line.back() != '\t'; }

}  // namespace

bool HasDescriptions(const DataTable& table) {
  for (int c = 1; c <= table.VariableCount(); ++c)
    for (int r = DescTitle; r <= DescLSL; ++r)
      if (!table.Desc(c, r).empty()) return true;
  return false;
}

std::string DataFileText(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions) {
  const DataTable& t = doc.table;
  int left = 1, right = t.VariableCount(), top = 1, bottom = t.CaseCount();
  if (selection) {
    left = std::clamp(std::min(selection->left, selection->right), 1, t.VariableCount());
    right = std::clamp(std::max(selection->left, selection->right), 1, t.VariableCount());
    top = std::max(std::min(selection->top, selection->bottom), 1);
    bottom = std::min(std::max(selection->top, selection->bottom), t.CaseCount());
  }
  const int k = right - left + 1;

  // Line 1: the names, when asked for and not the defaults.
  std::string firstLine;
  bool hasNamesLine = false;
  if (names && doc.ModifiedColumnNames()) {
    std::vector<std::string> rangeNames;
    std::string line;
    for (int c = left; c <= right; ++c) {
      std::string name = FieldText(t.Name(c));
      if (TrimBlanks(name).empty()) name = DefaultColumnName(c - left + 1);
      if (c > left) line += '\t';
      line += name;
      rangeNames.push_back(name);
    }
    // As for the first cell of a case: a leading blank keeps a first name like "*x" or
    // "Title:" from making the line a comment or a description.
    if (line[0] == '*' || DescriptionLineRow(line) != 0) line.insert(line.begin(), ' ');
    if (NamesLineReadsBack(line, rangeNames)) {
      firstLine = line;
      hasNamesLine = true;
    } else {
      // Names the reader would take for data or split differently (a name that reads as
      // a number, a lone name with a space, ...) are kept as a comment for the reader of
      // the file; the table reads back with default names but with all its cases.
      firstLine = "*" + line;
    }
  }

  std::vector<std::string> descLines;
  if (descriptions && !selection) {
    static const char* const kLabels[5] = {"", "Title:", "USL:", "Target:", "LSL:"};
    for (int r = DescTitle; r <= DescLSL; ++r) {
      bool any = false;
      for (int c = 1; c <= t.VariableCount() && !any; ++c) any = !t.Desc(c, r).empty();
      if (!any) continue;
      std::string line = kLabels[r];
      for (int c = 1; c <= t.VariableCount(); ++c) {
        line += '\t';
        line += FieldText(t.Desc(c, r));
      }
      descLines.push_back(std::move(line));
    }
  }

  std::vector<std::string> dataLines;
  dataLines.reserve(static_cast<size_t>(std::max(0, bottom - top + 1)));
  bool someLineGivesAll = false;
  for (int r = top; r <= bottom; ++r) {
    std::string line;
    for (int c = left; c <= right; ++c) {
      if (c > left) line += '\t';
      line += FieldText(t.Text(c, r));
    }
    // A line the reader would take for a comment or a description gets one leading
    // blank, which the reader trims from the field.
    if (!line.empty() && (line[0] == '*' || DescriptionLineRow(line) != 0)) line.insert(line.begin(), ' ');
    if (k == 1) {
      // Without a tab the reader splits on spaces or commas, and skips an empty line: a
      // trailing tab keeps the cell one field.
      if (line.empty() || line.find_first_of(" ,") != std::string::npos) line += '\t';
    } else if (LineGivesAllFields(line)) {
      someLineGivesAll = true;
    }
    dataLines.push_back(std::move(line));
  }

  // The first case is line 1 when nothing comes before it; fields that would all read as
  // names then need a names line before them.
  if (firstLine.empty() && descLines.empty() && !dataLines.empty() && ReadsAsNamesLine(dataLines[0])) {
    firstLine = DefaultNamesLine(k);
    hasNamesLine = true;
  }
  // Some line must show every column, or trailing empty columns would be lost.
  if (k >= 2 && !hasNamesLine && !someLineGivesAll) {
    if (!dataLines.empty()) {
      dataLines[0] += '\t';
    } else {
      firstLine = DefaultNamesLine(k);
      hasNamesLine = true;
    }
  }

  std::string out;
  size_t size = firstLine.size() + 2;
  for (const auto& l : descLines) size += l.size() + 2;
  for (const auto& l : dataLines) size += l.size() + 2;
  out.reserve(size);
  if (!firstLine.empty()) out += firstLine + "\r\n";
  for (const auto& l : descLines) out += l + "\r\n";
  for (const auto& l : dataLines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool SaveFile(DataDocument& doc, const std::string& path, bool names, const GridRect* selection,
              bool descriptions) {
  const std::string text = DataFileText(doc, names, selection, descriptions);
  std::string message;
  int err = 0;
  if (!WriteFileReplacing(path, text, message, &err)) {
    // The table keeps its file name and stays modified.
    StatusCode = err;
    Prompts().ErrorBox(WriteFailureText(path, message));
    return false;
  }
  StatusCode = 0;
  // A selection save wrote only a block: the table is still unsaved and keeps its own
  // file name.
  if (!selection) {
    doc.DataFilename = path;
    doc.WantVarNames = names;
    doc.SetFileModified(false);
  }
  if (doc.hooks.addRecentFile) doc.hooks.addRecentFile(path);
  if (doc.VariablesChangedSinceLeave) {
    ++doc.VariablesChangeCount;
    doc.VariablesChangedSinceLeave = false;
  }
  return true;
}

bool SaveCommand(DataDocument& doc) {
  if (!doc.DataFilename.empty()) return SaveFile(doc, doc.DataFilename, true, nullptr, true);
  return doc.hooks.saveAs && doc.hooks.saveAs();
}

bool OpenRecentFile(DataDocument& doc, const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    Prompts().ErrorBox("File Not Found!\n\n" + path);
    return false;
  }
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (ext == ".PER") {
    Prompts().Beep();
    return false;
  }
  return FileToDataGrid(doc, path).loaded;
}

ConfigureSaveModel MakeConfigureSaveModel(const DataDocument& doc, long long selectedCells) {
  ConfigureSaveModel m;
  m.selectionEnabled = selectedCells > 1;
  m.namesEnabled = doc.ModifiedColumnNames();
  m.descriptionsEnabled = HasDescriptions(doc.table);
  return m;
}

}  // namespace dorove
