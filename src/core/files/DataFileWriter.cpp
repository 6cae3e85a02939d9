#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/common/FieldSplit.h"
#include "core/common/Parallel.h"
#include "core/common/SafeFileWrite.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/Workbook.h"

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

// A file's bytes: its first lines, then the cases in blocks, written one after the other.
struct DataFileBytes {
  std::string head;
  std::vector<std::string> blocks;
};
DataFileBytes MakeDataFileBytes(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions);

// The bytes of the file, in the format its extension names.
bool FileBytesFor(const DataDocument& doc, const std::string& path, bool names, const GridRect* selection,
                  bool descriptions, DataFileBytes& bytes, std::string& error) {
  switch (DataFileKindOf(path)) {
    case DataFileKind::Xlsx:
      return XlsxFileBytes(doc, names, selection, descriptions, bytes.head, error);
    case DataFileKind::Csv:
      bytes.head = CsvFileText(doc, names, selection, descriptions);
      return true;
    case DataFileKind::Ods:
    case DataFileKind::Xls:
      error = std::string(SaveKindRefusedMessage);
      return false;
    default:
      bytes = MakeDataFileBytes(doc, names, selection, descriptions);
      return true;
  }
}

// Appends a cell as one field: a tab or a line end in it would split it, so those
// characters become spaces.
void AppendField(std::string& out, std::string_view s) {
  const size_t at = out.size();
  out.append(s);
  if (s.find_first_of("\t\r\n") == std::string_view::npos) return;
  for (size_t i = at; i < out.size(); ++i)
    if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
}

struct DataLineBlocks {
  std::vector<std::string> blocks;  // every case's line with its CR LF
  long long firstLineLength = -1;   // the first case's line without its line end; -1: none
  bool someLineGivesAll = false;    // some line shows every column (k >= 2)
};

constexpr int kRowsPerBlock = 1 << 16;

// The lines of rows top..bottom of columns left..right: the cells joined by tabs.
void WriteBlock(const DataTable& t, int left, int right, int top, int bottom, std::string& out, bool& givesAll,
                long long* firstLength) {
  const int k = right - left + 1;
  for (int r = top; r <= bottom; ++r) {
    const size_t start = out.size();
    for (int c = left; c <= right; ++c) {
      if (c > left) out += '\t';
      AppendField(out, t.Text(c, r));
    }
    const std::string_view line = std::string_view(out).substr(start);
    // A line the reader would take for a comment or a description gets one leading
    // blank, which the reader trims from the field.
    if (!line.empty() && (line[0] == '*' || DescriptionLineRow(line) != 0)) out.insert(start, 1, ' ');
    if (k == 1) {
      // Without a tab the reader splits on spaces or commas, and skips an empty line: a
      // trailing tab keeps the cell one field.
      if (out.size() == start || std::string_view(out).substr(start).find_first_of(" ,") != std::string_view::npos)
        out += '\t';
    } else if (out.size() > start && out.back() != '\t') {
      givesAll = true;
    }
    if (firstLength && r == top) *firstLength = static_cast<long long>(out.size() - start);
    out += "\r\n";
  }
}

DataLineBlocks WriteDataLines(const DataTable& t, int left, int right, int top, int bottom) {
  DataLineBlocks d;
  if (bottom < top) return d;
  const int rows = bottom - top + 1;
  const size_t count = static_cast<size_t>((rows + kRowsPerBlock - 1) / kRowsPerBlock);
  d.blocks.resize(count);
  const size_t threads = std::min(count, static_cast<size_t>(DefaultThreadCount()));
  std::vector<char> givesAll(threads, 0);
  // Thread i writes blocks i, i + threads, ...: neighbouring blocks cost about the same.
  RunParallel(threads, [&](size_t i) {
    bool gives = false;
    for (size_t b = i; b < count; b += threads) {
      const int first = top + static_cast<int>(b) * kRowsPerBlock;
      const int last = std::min(bottom, first + kRowsPerBlock - 1);
      std::string& out = d.blocks[b];
      out.reserve(static_cast<size_t>(last - first + 1) * static_cast<size_t>(right - left + 1) * 8);
      WriteBlock(t, left, right, first, last, out, gives, b == 0 ? &d.firstLineLength : nullptr);
    }
    givesAll[i] = gives;
  });
  d.someLineGivesAll = std::find(givesAll.begin(), givesAll.end(), 1) != givesAll.end();
  return d;
}

}  // namespace

bool HasDescriptions(const DataTable& table) {
  for (int c = 1; c <= table.VariableCount(); ++c)
    for (int r = DescTitle; r <= DescLSL; ++r)
      if (!table.Desc(c, r).empty()) return true;
  return false;
}

namespace {

DataFileBytes MakeDataFileBytes(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions) {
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

  // The cases, in blocks of rows that threads write at once.
  DataLineBlocks data = WriteDataLines(t, left, right, top, bottom);

  // The first case is line 1 when nothing comes before it; fields that would all read as
  // names then need a names line before them.
  if (firstLine.empty() && descLines.empty() && data.firstLineLength >= 0 &&
      ReadsAsNamesLine(std::string_view(data.blocks[0]).substr(0, static_cast<size_t>(data.firstLineLength)))) {
    firstLine = DefaultNamesLine(k);
    hasNamesLine = true;
  }
  // Some line must show every column, or trailing empty columns would be lost.
  if (k >= 2 && !hasNamesLine && !data.someLineGivesAll) {
    if (data.firstLineLength >= 0) {
      data.blocks[0].insert(static_cast<size_t>(data.firstLineLength), 1, '\t');
    } else {
      firstLine = DefaultNamesLine(k);
      hasNamesLine = true;
    }
  }

  DataFileBytes out;
  if (!firstLine.empty()) out.head += firstLine + "\r\n";
  for (const auto& l : descLines) out.head += l + "\r\n";
  out.blocks = std::move(data.blocks);
  return out;
}

}  // namespace

std::string DataFileText(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions) {
  DataFileBytes bytes = MakeDataFileBytes(doc, names, selection, descriptions);
  size_t size = bytes.head.size();
  for (const auto& b : bytes.blocks) size += b.size();
  std::string out;
  out.reserve(size);
  out += bytes.head;
  for (const auto& b : bytes.blocks) out += b;
  return out;
}

bool SaveFile(DataDocument& doc, const std::string& path, bool names, const GridRect* selection,
              bool descriptions) {
  DataFileBytes bytes;
  std::string message;
  if (!FileBytesFor(doc, path, names, selection, descriptions, bytes, message)) {
    Prompts().ErrorBox(message);
    return false;
  }
  std::vector<std::string_view> pieces{bytes.head};
  pieces.insert(pieces.end(), bytes.blocks.begin(), bytes.blocks.end());
  if (!WriteFileReplacing(path, pieces, message)) {
    // The table keeps its file name and stays modified.
    Prompts().ErrorBox(WriteFailureText(path, message));
    return false;
  }
  // A selection save wrote only a block: the table is still unsaved and keeps its own
  // file name.
  if (!selection) {
    doc.DataFilename = path;
    doc.WantVarNames = names;
    doc.SaveThroughSaveAs = false;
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
  if (!doc.DataFilename.empty() && !doc.SaveThroughSaveAs) return SaveFile(doc, doc.DataFilename, true, nullptr, true);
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
