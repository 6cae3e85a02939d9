// Saving the table as .xlsx (libxlsxwriter) and as RFC 4180 .csv, in rows the workbook
// readers map back to the same table: a names row, keyword rows, one row per case.
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <locale.h>
#include <unistd.h>

#include "core/common/NumberText.h"
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/files/DataFile.h"
#include "core/files/Workbook.h"

namespace dorove {

namespace {

// Rows in an .xlsx worksheet: the cap on names, description and case rows together.
constexpr long long kXlsxRows = 1048576;
// Characters one .xlsx text cell can hold; a longer text fails the save.
constexpr size_t kXlsxCellChars = 32767;

struct Range {
  int left, right, top, bottom;
};

// Corners may come in either order. Columns are clamped into the table and rows to 1..CaseCount,
// so a selection below the last case leaves bottom < top and writes no case rows.
Range RangeOf(const DataTable& t, const GridRect* selection) {
  Range r{1, t.VariableCount(), 1, t.CaseCount()};
  if (selection) {
    r.left = std::clamp(std::min(selection->left, selection->right), 1, t.VariableCount());
    r.right = std::clamp(std::max(selection->left, selection->right), 1, t.VariableCount());
    r.top = std::max(std::min(selection->top, selection->bottom), 1);
    r.bottom = std::min(std::max(selection->top, selection->bottom), t.CaseCount());
  }
  return r;
}

// The names row: the table's names when asked for and they read back as a names row,
// else the default names (so that a first case of texts is never taken for names).
std::vector<std::string> NamesRow(const DataTable& t, const Range& r, bool names) {
  // Names "1","2" read as numbers, so the default names are used; a first name such as "Title:"
  // would read back as a keyword row, so defaults are used there too. Defaults count from the
  // range's left edge: a selection of columns 3 to 5 gets the first three default names.
  std::vector<std::string> out;
  bool text = false, ok = names;
  for (int c = r.left; c <= r.right; ++c) {
    std::string name(TrimBlanks(t.Name(c)));
    if (name.empty()) name = DefaultColumnName(c - r.left + 1);
    double v;
    if (ScanNumber(name, v) == 0) ok = false;
    text = text || IsTextValue(name);
    out.push_back(std::move(name));
  }
  if (!out.empty() && DescriptionLineRow(out[0]) != 0 && out[0].back() == ':') ok = false;
  if (!ok || !text)
    for (int c = r.left; c <= r.right; ++c) out[static_cast<size_t>(c - r.left)] = DefaultColumnName(c - r.left + 1);
  return out;
}

// A cell written as a number: it reads as one and has no leading zeros to lose ("007").
// libxlsxwriter writes numbers with snprintf, which follows the C library's locale: under
// a decimal-comma locale 74.03 would go into the file as "74,03". The C locale holds for
// this thread only (POSIX uselocale) while a workbook is written.
class ThreadCLocale {
 public:
  // If newlocale fails, the thread's locale is left unchanged and the destructor does nothing.
  ThreadCLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_) previous_ = uselocale(c_);
  }
  ~ThreadCLocale() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  ThreadCLocale(const ThreadCLocale&) = delete;
  ThreadCLocale& operator=(const ThreadCLocale&) = delete;

 private:
  locale_t c_;
  // The locale in force before the constructor, restored by the destructor.
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

// "74.03", "-0.5" and "0" are written as numbers; "007" and "+05" stay text, because a digit
// follows a leading zero.
bool NumericCell(std::string_view s, double& v) {
  if (s.empty() || ScanNumber(s, v) != 0) return false;
  size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  return !(i + 1 < s.size() && s[i] == '0' && s[i + 1] >= '0' && s[i + 1] <= '9');
}

// Indexed by description row, so slot 0 is unused.
const char* const kKeywords[5] = {"", "Title:", "USL:", "Target:", "LSL:"};

// A field is quoted when it holds a separator the reader accepts ("," or ";"), a quote or a line
// break, or when it starts or ends with a blank or control character that trimming would lose. An
// empty field alone on its line is quoted so the line is not blank. Quotes inside are doubled: a"b
// becomes "a""b".
std::string CsvField(std::string_view s, bool alone) {
  const bool quote = (alone && s.empty()) || s.find_first_of(",;\"\r\n") != std::string_view::npos ||
                     (!s.empty() && (static_cast<unsigned char>(s.front()) <= 0x20 ||
                                     static_cast<unsigned char>(s.back()) <= 0x20));
  if (!quote) return std::string(s);
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// Each line ends in CR LF, as RFC 4180 asks.
void CsvLine(std::string& out, const std::vector<std::string>& fields) {
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ',';
    out += CsvField(fields[k], fields.size() == 1);
  }
  out += "\r\n";
}

class XlsxFile {
 public:
  // mkstemp creates a unique empty file, and its descriptor is closed because libxlsxwriter opens
  // the file by path itself. path_ stays empty when creation fails.
  XlsxFile() {
    std::string dir = std::filesystem::temp_directory_path().string();
    std::string tmpl = dir + "/dorove-xlsx-XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd >= 0) {
      close(fd);
      path_ = tmpl;
    }
  }
  // The temporary file is removed however the save ends.
  ~XlsxFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  XlsxFile(const XlsxFile&) = delete;
  XlsxFile& operator=(const XlsxFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// An empty text writes no cell. The 32,767-character limit is checked only for texts; numbers are
// written as doubles.
bool WriteCell(lxw_worksheet* ws, long long row, int col, std::string_view text, std::string& error) {
  if (text.empty()) return true;
  double v;
  lxw_error e;
  if (NumericCell(text, v)) {
    e = worksheet_write_number(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), v, nullptr);
  } else {
    if (text.size() > kXlsxCellChars) {
      error = "A cell holds more than 32,767 characters, more than an .xlsx cell can hold.";
      return false;
    }
    e = worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), std::string(text).c_str(),
                               nullptr);
  }
  if (e != LXW_NO_ERROR) {
    error = std::string("Error Writing File: ") + lxw_strerror(e);
    return false;
  }
  return true;
}

}  // namespace

std::string CsvFileText(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions) {
  const DataTable& t = doc.table;
  const Range r = RangeOf(t, selection);
  std::string out;
  CsvLine(out, NamesRow(t, r, names));
  // Description rows are written only for the whole table, each keyword row only when some
  // variable has text for it, and they span all variables.
  if (descriptions && !selection) {
    for (int row = DescTitle; row <= DescLSL; ++row) {
      std::vector<std::string> fields{kKeywords[row]};
      bool any = false;
      for (int c = 1; c <= t.VariableCount(); ++c) {
        fields.push_back(t.Desc(c, row));
        any = any || !fields.back().empty();
      }
      if (any) CsvLine(out, fields);
    }
  }
  std::vector<std::string> fields;
  for (int row = r.top; row <= r.bottom; ++row) {
    fields.clear();
    for (int c = r.left; c <= r.right; ++c) fields.emplace_back(t.Text(c, row));
    CsvLine(out, fields);
  }
  if (!IsAscii(out)) out.insert(0, "\xEF\xBB\xBF");  // so that spreadsheets take it as UTF-8
  return out;
}

bool XlsxFileBytes(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions,
                   std::string& bytes, std::string& error) {
  // Held until return, so every number libxlsxwriter formats during this call, up to
  // workbook_close, uses "." as its decimal mark.
  const ThreadCLocale cLocale;
  const DataTable& t = doc.table;
  const Range r = RangeOf(t, selection);
  const bool desc = descriptions && !selection;
  // Example: with descriptions, head is 5, so at most 1,048,571 cases fit.
  const long long head = 1 + (desc ? 4 : 0);
  const long long cases = std::max(0, r.bottom - r.top + 1);
  if (head + cases > kXlsxRows) {
    error = "Too Many Cases for an .xlsx Worksheet: it holds at most " + std::to_string(kXlsxRows - head) +
            " cases beside the names and description rows.";
    return false;
  }
  XlsxFile tmp;
  if (tmp.path().empty()) {
    error = "Error Writing File: no temporary file";
    return false;
  }
  lxw_workbook_options options{};
  // In constant-memory mode libxlsxwriter takes rows in order, so the names row, then the keyword
  // rows, then the cases are written from top to bottom.
  options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(tmp.path().c_str(), &options);
  lxw_worksheet* ws = wb ? workbook_add_worksheet(wb, "Data") : nullptr;
  if (!ws) {
    if (wb) workbook_close(wb);
    error = "Error Writing File";
    return false;
  }
  bool ok = true;
  const std::vector<std::string> nameRow = NamesRow(t, r, names);
  for (size_t k = 0; ok && k < nameRow.size(); ++k)
    ok = worksheet_write_string(ws, 0, static_cast<lxw_col_t>(k), nameRow[k].c_str(), nullptr) == LXW_NO_ERROR;
  long long row = 1;
  // Keyword rows put the keyword in column 0 and variable c in column c, the layout that Keyword
  // in the reader expects.
  for (int d = DescTitle; ok && desc && d <= DescLSL; ++d, ++row) {
    ok = worksheet_write_string(ws, static_cast<lxw_row_t>(row), 0, kKeywords[d], nullptr) == LXW_NO_ERROR;
    for (int c = 1; ok && c <= t.VariableCount(); ++c) {
      // Titles stay text even when they look like numbers.
      const std::string& s = t.Desc(c, d);
      if (d == DescTitle && !s.empty())
        ok = worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(c), s.c_str(), nullptr) ==
             LXW_NO_ERROR;
      else
        ok = WriteCell(ws, row, c, s, error);
    }
  }
  // Case columns start at column 0, shifted by the range's left edge.
  for (int cr = r.top; ok && cr <= r.bottom; ++cr, ++row)
    for (int c = r.left; ok && c <= r.right; ++c) ok = WriteCell(ws, row, c - r.left, t.Text(c, cr), error);
  // The workbook is closed even after a failed write so that it is freed; an error already set by
  // WriteCell is kept.
  const lxw_error closed = workbook_close(wb);
  if (!ok || closed != LXW_NO_ERROR) {
    if (error.empty()) error = std::string("Error Writing File: ") + lxw_strerror(closed);
    return false;
  }
  // The finished file is read back whole; an unreadable or empty file counts as a write failure.
  std::ifstream in(tmp.path(), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  if (!in || bytes.empty()) {
    error = "Error Writing File";
    return false;
  }
  return true;
}

}  // namespace dorove
