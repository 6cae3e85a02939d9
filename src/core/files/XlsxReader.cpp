// .xlsx (Office Open XML SpreadsheetML) read part by part: the package relationships
// lead to the workbook, its relationships to the sheets, the shared strings and the
// styles. Part paths may be relative or absolute ("/xl/worksheets/sheet1.xml"), strings
// shared ("s") or inline ("inlineStr", <is><t>); formula cells give their cached result.
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/common/DateText.h"
#include "core/common/NumberText.h"
#include "core/files/WorkbookReaders.h"
#include "core/files/Workbook.h"
#include "core/files/ZipXml.h"

namespace dorove {

namespace {

// Handler for small parts, given as lambdas.
struct Lambdas : ZipArchive::Handler {
  // Each hook is optional; an unset hook ignores its event.
  std::function<void(std::string_view, const char**)> start;
  std::function<void(std::string_view)> end;
  std::function<void(std::string_view)> text;
  void Start(std::string_view n, const char** a) override {
    if (start) start(n, a);
  }
  void End(std::string_view n) override {
    if (end) end(n);
  }
  void Text(std::string_view t) override {
    if (text) text(t);
  }
};

// "xl/workbook.xml" gives "xl/", and a part at the package root gives "".
std::string Folder(const std::string& part) {
  const size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target resolved against the folder of its source part.
std::string ResolveTarget(const std::string& folder, std::string target) {
  // With folder "xl/", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml",
  // "../docProps/app.xml" gives "docProps/app.xml", and "/xl/styles.xml" gives "xl/styles.xml". A
  // ".." above the root is dropped, as are empty and "." segments.
  std::string path = target.starts_with('/') ? target.substr(1) : folder + target;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string seg = path.substr(start, slash - start);
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(seg);
    }
    start = slash + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// id -> (type, resolved target) of a .rels part.
std::map<std::string, std::pair<std::string, std::string>> Relationships(ZipArchive& zip, const std::string& relsPart,
                                                                         const std::string& folder) {
  // External targets are skipped, an id that repeats replaces the earlier entry, and a missing
  // type is kept as "".
  std::map<std::string, std::pair<std::string, std::string>> rels;
  Lambdas h;
  h.start = [&](std::string_view n, const char** a) {
    if (n != "Relationship") return;
    const char* id = XmlAttr(a, "Id");
    const char* type = XmlAttr(a, "Type");
    const char* target = XmlAttr(a, "Target");
    const char* mode = XmlAttr(a, "TargetMode");
    if (id && target && !(mode && std::string_view(mode) == "External"))
      rels[id] = {type ? type : "", ResolveTarget(folder, target)};
  };
  // The parse result is not checked, so an absent or unreadable .rels part yields fewer relations
  // or none.
  zip.Parse(relsPart, h);
  return rels;
}

bool EndsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

// names and parts are parallel, one pair per sheet in workbook order. sharedStrings and styles
// stay empty when the workbook has no such relation.
struct Book {
  std::vector<std::string> names;
  std::vector<std::string> parts;
  std::string sharedStrings, styles;
  bool date1904 = false;
};

bool OpenBook(ZipArchive& zip, const std::string& path, Book& book, std::string& error) {
  // A file that is not a zip package may be a legacy .xls or an encrypted package; both are
  // compound documents and get their own messages.
  if (!zip.ok()) {
    bool encrypted = false;
    if (IsCompoundDocument(path, encrypted))
      error = encrypted ? std::string(EncryptedWorkbookMessage) : std::string(XlsRefusedMessage);
    else
      error = std::string(NotAWorkbookMessage) + " (" + zip.error() + ")";
    return false;
  }
  // This is the fallback when the package relationships name no office document.
  std::string workbook = "xl/workbook.xml";
  for (const auto& [id, rel] : Relationships(zip, "_rels/.rels", ""))
    if (EndsWith(rel.first, "/officeDocument")) workbook = rel.second;
  if (!zip.Has(workbook)) {
    error = std::string(NotAWorkbookMessage);
    return false;
  }
  const std::string folder = Folder(workbook);
  // For "xl/workbook.xml" this reads "xl/_rels/workbook.xml.rels".
  auto rels = Relationships(zip, folder + "_rels/" + workbook.substr(folder.size()) + ".rels", folder);
  for (const auto& [id, rel] : rels) {
    if (EndsWith(rel.first, "/sharedStrings")) book.sharedStrings = rel.second;
    if (EndsWith(rel.first, "/styles")) book.styles = rel.second;
  }
  Lambdas h;
  h.start = [&](std::string_view n, const char** a) {
    if (n == "workbookPr") {
      const char* d = XmlAttr(a, "date1904");
      book.date1904 = d && (std::string_view(d) == "1" || std::string_view(d) == "true");
    } else if (n == "sheet") {
      const char* name = XmlAttr(a, "name");
      const char* id = XmlAttr(a, "id");  // r:id
      auto it = id ? rels.find(id) : rels.end();
      // A sheet whose relation is missing is skipped as a whole, so names and parts stay paired
      // and a sheet index means the same in both.
      if (name && it != rels.end()) {
        book.names.emplace_back(name);
        book.parts.push_back(it->second.second);
      }
    }
  };
  if (!zip.Parse(workbook, h)) {
    error = std::string(NotAWorkbookMessage) + " (" + zip.error() + ")";
    return false;
  }
  if (book.names.empty()) {
    error = std::string(EmptyWorkbookMessage);
    return false;
  }
  return true;
}

// Each si element gives one entry: the text of all its t runs joined, since rich text splits a
// string into runs. Text inside rPh phonetic runs is left out. The list is empty when the part is
// missing, and every "s" cell then reads as empty.
std::vector<std::string> SharedStrings(ZipArchive& zip, const std::string& part) {
  std::vector<std::string> out;
  if (part.empty() || !zip.Has(part)) return out;
  bool inT = false;
  int phonetic = 0;
  Lambdas h;
  h.start = [&](std::string_view n, const char**) {
    if (n == "si") out.emplace_back();
    else if (n == "rPh") ++phonetic;
    else if (n == "t" && phonetic == 0) inT = true;
  };
  h.end = [&](std::string_view n) {
    if (n == "rPh") --phonetic;
    else if (n == "t") inT = false;
  };
  h.text = [&](std::string_view t) {
    if (inT && !out.empty()) out.back().append(t);
  };
  zip.Parse(part, h);
  return out;
}

// Which built-in or custom number format shows a date or a time.
DateKind FormatCodeKind(std::string_view code) {
  // Quoted literals and the character after \, _ or * are skipped, and only the first section
  // counts. A lone m decides nothing, since it stands for month or minute: "yyyy-mm-dd" is Date,
  // "mm:ss" is Time, "[h]:mm" is Time through its bracket, and "0.00" is None.
  bool date = false, time = false;
  bool quoted = false;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (quoted) {
      quoted = c != '"';
      continue;
    }
    if (c == '"') quoted = true;
    else if (c == '\\' || c == '_' || c == '*') ++i;
    else if (c == '[') {
      // A bracket holds either an elapsed-time code such as [h] or [mm], which marks a time, or
      // another code such as a colour, which is ignored. An unclosed bracket ends the scan.
      const size_t close = code.find(']', i);
      std::string_view inner = code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
      if (inner == "h" || inner == "hh" || inner == "m" || inner == "mm" || inner == "s" || inner == "ss") time = true;
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == ';') break;  // the format of positive numbers decides
    else if (c == 'y' || c == 'Y' || c == 'd' || c == 'D') date = true;
    else if (c == 'h' || c == 'H' || c == 's' || c == 'S') time = true;
  }
  return date && time ? DateKind::DateTime : date ? DateKind::Date : time ? DateKind::Time : DateKind::None;
}

// Built-in number format ids, which need no numFmt entry in the styles part; any id not listed
// here is not a date.
DateKind BuiltinFormatKind(int id) {
  if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
    return DateKind::Date;
  if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47) || id == 32 || id == 33) return DateKind::Time;
  if (id == 22) return DateKind::DateTime;
  return DateKind::None;
}

// Date kind of each cell style (the s attribute of a cell).
std::vector<DateKind> StyleDateKinds(ZipArchive& zip, const std::string& part) {
  std::vector<DateKind> kinds;
  if (part.empty() || !zip.Has(part)) return kinds;
  // Custom formats by id; a numFmt for an id takes precedence over its built-in kind.
  std::map<int, DateKind> custom;
  bool inCellXfs = false;
  Lambdas h;
  h.start = [&](std::string_view n, const char** a) {
    if (n == "numFmt") {
      const char* id = XmlAttr(a, "numFmtId");
      const char* code = XmlAttr(a, "formatCode");
      if (id && code) custom[std::atoi(id)] = FormatCodeKind(code);
    } else if (n == "cellXfs") {
      inCellXfs = true;
    } else if (n == "xf" && inCellXfs) {
      const char* id = XmlAttr(a, "numFmtId");
      const int fmt = id ? std::atoi(id) : 0;
      auto it = custom.find(fmt);
      kinds.push_back(it != custom.end() ? it->second : BuiltinFormatKind(fmt));
    }
  };
  h.end = [&](std::string_view n) {
    if (n == "cellXfs") inCellXfs = false;
  };
  zip.Parse(part, h);
  return kinds;
}

// "B12" -> column 2 (1-based); 0 when there are no letters.
int ColumnOfRef(const char* ref) {
  int col = 0;
  for (; *ref >= 'A' && *ref <= 'Z'; ++ref) col = col * 26 + (*ref - 'A' + 1);
  return col;
}
// The digits after the letters: "B12" gives 12, and a reference without digits gives 0.
long long RowOfRef(const char* ref) {
  while (*ref >= 'A' && *ref <= 'Z') ++ref;
  return std::atoll(ref);
}

// Streams one worksheet part into the builder: each c element is decoded into cells_ at its
// column, and each row end hands the row over. count_ is the highest column written in the row, so
// cells past it are already clear when the next row starts.
class SheetHandler : public ZipArchive::Handler {
 public:
  SheetHandler(SheetTableBuilder& out, const std::vector<std::string>& strings, const std::vector<DateKind>& styles,
               bool date1904)
      : out_(out), strings_(strings), styles_(styles), date1904_(date1904), cells_(SheetCellLimit) {}

  void Start(std::string_view n, const char** a) override {
    if (n == "row") {
      const char* r = XmlAttr(a, "r");
      // A row without an r attribute follows the previous row.
      row_ = r ? std::atoll(r) : row_ + 1;
      col_ = 0;
      count_ = 0;
    } else if (n == "c") {
      const char* r = XmlAttr(a, "r");
      const int c = r ? ColumnOfRef(r) : 0;
      // A cell without a usable reference takes the column after the previous cell.
      col_ = c > 0 ? c : col_ + 1;
      if (r && c > 0 && RowOfRef(r) > 0) row_ = RowOfRef(r);
      const char* t = XmlAttr(a, "t");
      // A cell without a t attribute is a number.
      type_ = t ? t : "n";
      const char* s = XmlAttr(a, "s");
      const int style = s ? std::atoi(s) : 0;
      // An s index outside the style list is treated as not a date.
      dateKind_ = style >= 0 && style < static_cast<int>(styles_.size()) ? styles_[static_cast<size_t>(style)] : DateKind::None;
      value_.clear();
      inCell_ = true;
    } else if (inCell_ && (n == "v" || (n == "t" && phonetic_ == 0))) {
      inValue_ = true;
    } else if (n == "rPh") {
      ++phonetic_;
    }
  }

  void End(std::string_view n) override {
    if (n == "v" || n == "t") {
      inValue_ = false;
    } else if (n == "rPh") {
      --phonetic_;
    } else if (n == "c") {
      inCell_ = false;
      Cell();
    } else if (n == "row") {
      out_.Row(row_, cells_, count_);
      // Clearing only up to count_ is enough, because Cell writes no cell past it.
      for (int k = 0; k < count_; ++k) cells_[static_cast<size_t>(k)].Clear();
      count_ = 0;
    }
  }

  void Text(std::string_view t) override {
    if (inValue_) value_.append(t);
  }

  // Returns true when the load is to stop.
  bool Progress(long long done, long long total) override { return out_.Progress(done, total); }

 private:
  void Cell() {
    // Columns past SheetCellLimit are dropped.
    if (col_ < 1 || col_ > SheetCellLimit) return;
    SheetCell& c = cells_[static_cast<size_t>(col_ - 1)];
    if (type_ == "s") {
      const long idx = std::atol(value_.c_str());
      // A shared-string index outside the list, or a missing value, leaves the cell empty.
      if (value_.empty() || idx < 0 || idx >= static_cast<long>(strings_.size())) return;
      c.kind = SheetCell::Text;
      c.text = strings_[static_cast<size_t>(idx)];
    } else if (type_ == "inlineStr" || type_ == "str" || type_ == "d") {
      if (value_.empty()) return;
      c.kind = SheetCell::Text;
      c.text = type_ == "d" ? NormalizeDateTimeText(value_) : value_;
    } else if (type_ == "b") {
      if (value_.empty()) return;
      c.kind = SheetCell::Text;
      // "1" or "true" becomes TRUE; any other value becomes FALSE.
      c.text = value_ == "1" || value_ == "true" ? "TRUE" : "FALSE";
    } else if (type_ == "e") {
      // An error cell is marked whatever its text, so the builder counts it for the warning.
      c.kind = SheetCell::Error;
    } else {
      if (value_.empty()) return;
      // The file writes "." as its decimal mark whatever the reader's locale is.
      double x = 0;
      if (ScanNumber(value_, x) != 0) return;
      // A number in a date or time style is turned into date text by SerialDateText, using the
      // workbook's date system.
      if (dateKind_ != DateKind::None) {
        c.kind = SheetCell::Text;
        c.text = SerialDateText(x, dateKind_, date1904_);
      } else {
        c.kind = SheetCell::Number;
        c.number = x;
      }
    }
    // Only a cell that was actually filled raises count_.
    if (col_ > count_) count_ = col_;
  }

  SheetTableBuilder& out_;
  const std::vector<std::string>& strings_;
  const std::vector<DateKind>& styles_;
  const bool date1904_;
  std::vector<SheetCell> cells_;
  long long row_ = 0;
  int col_ = 0;
  int count_ = 0;
  std::string type_;
  DateKind dateKind_ = DateKind::None;
  std::string value_;
  bool inCell_ = false;
  bool inValue_ = false;
  int phonetic_ = 0;
};

}  // namespace

bool XlsxSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
  ZipArchive zip(path);
  Book book;
  if (!OpenBook(zip, path, book, error)) return false;
  names = book.names;
  return true;
}

bool ReadXlsxSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error) {
  ZipArchive zip(path);
  Book book;
  if (!OpenBook(zip, path, book, error)) return false;
  if (sheet < 0 || sheet >= static_cast<int>(book.parts.size())) {
    error = "No such sheet";
    return false;
  }
  // Shared strings and styles are read whole before the sheet streams. The handler keeps
  // references to both, and these locals live until the parse ends.
  const std::vector<std::string> strings = SharedStrings(zip, book.sharedStrings);
  const std::vector<DateKind> styles = StyleDateKinds(zip, book.styles);
  SheetHandler handler(out, strings, styles, book.date1904);
  if (!zip.Parse(book.parts[static_cast<size_t>(sheet)], handler)) {
    // A stop from Progress makes the parse fail with stopped() set; the rows read so far stay, and
    // it is not reported as an error.
    if (zip.stopped()) return true;  // the user stopped it
    error = std::string(NotAWorkbookMessage) + " (" + zip.error() + ")";
    return false;
  }
  return true;
}

}  // namespace dorove
