// .ods (OpenDocument spreadsheet) read from its content.xml: tables, rows and cells with
// their repeat counts, typed values (float, percentage, currency, date, time, boolean,
// string) and paragraphs of text. Covered cells of a merged range stay empty, so the
// range's value is in its first cell.
#include <cstdlib>
#include <cstring>

#include "core/common/DateText.h"
#include "core/common/NumberText.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookReaders.h"
#include "core/files/ZipXml.h"

namespace dorove {

namespace {

// "PT08H30M00S" -> "08:30:00" (fractions of a second dropped).
std::string DurationText(const char* v) {
  int h = 0, m = 0, s = 0;
  // Fewer than one field matched means the value does not start as "PT" plus a number, so it is
  // returned unchanged. For "PT08H30M00S" h=8, m=30, s=0 gives "08:30:00". A part that is absent
  // stays 0.
  if (std::sscanf(v, "PT%dH%dM%dS", &h, &m, &s) < 1) return v;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  return buf;
}

bool Encrypted(ZipArchive& zip) {
  std::string manifest;
  // Any mention of "encryption-data" in the manifest counts as encrypted. A package without a
  // manifest counts as not encrypted.
  return zip.Read("META-INF/manifest.xml", manifest) && manifest.find("encryption-data") != std::string::npos;
}

bool OpenContent(ZipArchive& zip, std::string& error) {
  if (!zip.ok() || !zip.Has("content.xml")) {
    // The archive's own error is appended only when the archive failed to open, not when it merely
    // lacks content.xml.
    error = std::string(NotAWorkbookMessage) + (zip.ok() ? "" : " (" + zip.error() + ")");
    return false;
  }
  if (Encrypted(zip)) {
    error = std::string(EncryptedWorkbookMessage);
    return false;
  }
  return true;
}

// Push handler over content.xml. It collects every table's name, and with a non-null builder it
// passes each row of the table at position sheet_ to it. cells_ is one reused row buffer of
// SheetCellLimit cells, and count_ marks how much of it holds values.
class ContentHandler : public ZipArchive::Handler {
 public:
  ContentHandler(SheetTableBuilder* out, int sheet) : out_(out), sheet_(sheet), cells_(SheetCellLimit) {}
  std::vector<std::string> names;

  void Start(std::string_view n, const char** a) override {
    if (n == "table" && !inCell_) {
      const char* name = XmlAttr(a, "name");
      names.emplace_back(name ? name : "");
      // Zero-based position. With sheet_ of -1 no table matches, so only names are gathered.
      inSheet_ = static_cast<int>(names.size()) - 1 == sheet_;
      row_ = 0;
    } else if (!inSheet_ || !out_) {
      return;
    } else if (n == "table-row") {
      const char* rep = XmlAttr(a, "number-rows-repeated");
      // A missing, zero or unreadable count becomes 1.
      rowRepeat_ = rep ? std::max(1L, std::atol(rep)) : 1;
      col_ = 0;
      count_ = 0;
    } else if (n == "table-cell" || n == "covered-table-cell") {
      const char* rep = XmlAttr(a, "number-columns-repeated");
      cellRepeat_ = rep ? std::max(1L, std::atol(rep)) : 1;
      cell_.Clear();
      textCell_ = false;
      paragraphs_ = 0;
      // A covered cell leaves inCell_ false, so its value and text are ignored, but its repeat
      // count still moves col_ on.
      inCell_ = n == "table-cell";
      if (inCell_) TypedValue(a);
    } else if (inCell_ && textCell_ && n == "p") {
      // The first paragraph adds nothing. Each later one starts a new line. Text is only taken
      // once a paragraph has begun.
      if (paragraphs_++ > 0) cell_.text += '\n';
    } else if (inCell_ && textCell_ && n == "s") {
      const char* c = XmlAttr(a, "c");
      cell_.text.append(c ? static_cast<size_t>(std::max(1, std::atoi(c))) : 1, ' ');
    } else if (inCell_ && textCell_ && n == "tab") {
      cell_.text += '\t';
    } else if (inCell_ && textCell_ && n == "line-break") {
      cell_.text += '\n';
    } else if (inCell_ && n == "annotation") {
      // A counter, not a flag, so nested annotations are left in turn. Text is dropped while it is
      // above zero.
      ++annotation_;
    }
  }

  void End(std::string_view n) override {
    if (n == "table" && !inCell_) {
      inSheet_ = false;
    } else if (!inSheet_ || !out_) {
      return;
    } else if (n == "annotation") {
      --annotation_;
    } else if (n == "table-cell" || n == "covered-table-cell") {
      inCell_ = false;
      // A text cell without text keeps its kind, so it stays Empty.
      if (textCell_ && !cell_.text.empty()) cell_.kind = SheetCell::Text;
      if (cell_.kind == SheetCell::Empty) {
        // Empty cells only advance the column, capped at the limit, so a trailing run such as 1024
        // repeated empty cells costs nothing and does not widen count_.
        col_ = static_cast<int>(std::min<long>(col_ + cellRepeat_, SheetCellLimit));
      } else {
        // Filled cells are copied once per repeat until the limit. Any empty cells before them
        // stay Empty in cells_.
        for (long k = 0; k < cellRepeat_ && col_ < SheetCellLimit; ++k) cells_[static_cast<size_t>(col_++)] = cell_;
        count_ = col_;
      }
    } else if (n == "table-row") {
      // A repeated empty row only moves the row count on.
      const long times = count_ > 0 ? rowRepeat_ : 1;
      // Rows are numbered from 1. With row_ at 0, a filled row repeated 3 times gives rows 1, 2,
      // 3. An empty row repeated 1000 times is sent once, as row 1 with count 0, and row_ still
      // moves to 1000.
      for (long k = 0; k < times; ++k) out_->Row(row_ + k + 1, cells_, count_);
      row_ += rowRepeat_;
      // Only the cells up to count_ can hold anything, so clearing them leaves the whole buffer
      // empty for the next row.
      for (int k = 0; k < count_; ++k) cells_[static_cast<size_t>(k)].Clear();
    }
  }

  void Text(std::string_view t) override {
    if (inCell_ && textCell_ && annotation_ == 0 && paragraphs_ > 0) cell_.text.append(t);
  }

  // Without a builder there is never a request to stop.
  bool Progress(long long done, long long total) override { return out_ && out_->Progress(done, total); }

 private:
  void TypedValue(const char** a) {
    const char* calc = XmlAttr(a, "value-type");  // calcext:value-type and office:value-type
    const char* type = nullptr;
    // The attributes come as name, value pairs ended by a null name.
    for (size_t i = 0; a[i]; i += 2)
      if (std::strcmp(a[i], "office:value-type") == 0) type = a[i + 1];
    if (!type) type = calc;
    for (size_t i = 0; a[i]; i += 2)
      if (std::strcmp(a[i], "calcext:value-type") == 0 && std::strcmp(a[i + 1], "error") == 0) {
        cell_.kind = SheetCell::Error;
        return;
      }
    if (!type) {
      textCell_ = true;  // no value type: plain text, if any
      return;
    }
    const std::string_view t(type);
    if (t == "float" || t == "percentage" || t == "currency") {
      const char* v = XmlAttr(a, "value");
      double x = 0;
      // The value attribute's syntax is "." whatever the C locale says; an unreadable
      // one leaves the cell's shown text.
      if (!v || ScanNumber(v, x) != 0) {
        textCell_ = true;
        return;
      }
      cell_.kind = SheetCell::Number;
      cell_.number = x;
    } else if (t == "date") {
      const char* v = XmlAttr(a, "date-value");
      // Without a date-value, textCell_ stays false, so the cell ends Empty and its shown text is
      // dropped.
      if (!v) return;
      cell_.kind = SheetCell::Text;
      cell_.text = NormalizeDateTimeText(v);
    } else if (t == "time") {
      const char* v = XmlAttr(a, "time-value");
      if (!v) return;
      cell_.kind = SheetCell::Text;
      cell_.text = DurationText(v);
    } else if (t == "boolean") {
      const char* v = XmlAttr(a, "boolean-value");
      if (!v) return;
      cell_.kind = SheetCell::Text;
      // Only the exact text "true" gives TRUE. Anything else is FALSE.
      cell_.text = std::strcmp(v, "true") == 0 ? "TRUE" : "FALSE";
    } else {
      // Strings and unknown types keep the text of their paragraphs.
      textCell_ = true;
    }
  }

  SheetTableBuilder* out_;
  const int sheet_;
  std::vector<SheetCell> cells_;
  SheetCell cell_;
  bool inSheet_ = false;
  bool inCell_ = false;
  bool textCell_ = false;
  int paragraphs_ = 0;
  int annotation_ = 0;
  // Sheet rows consumed so far, repeats included.
  long long row_ = 0;
  long rowRepeat_ = 1;
  long cellRepeat_ = 1;
  int col_ = 0;
  int count_ = 0;
};

}  // namespace

bool OdsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
  ZipArchive zip(path);
  if (!OpenContent(zip, error)) return false;
  ContentHandler h(nullptr, -1);
  if (!zip.Parse("content.xml", h)) {
    error = std::string(NotAWorkbookMessage) + " (" + zip.error() + ")";
    return false;
  }
  // A document with no table at all is reported as an empty workbook.
  if (h.names.empty()) {
    error = std::string(EmptyWorkbookMessage);
    return false;
  }
  names = h.names;
  return true;
}

bool ReadOdsSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error) {
  ZipArchive zip(path);
  if (!OpenContent(zip, error)) return false;
  ContentHandler h(&out, sheet);
  if (!zip.Parse("content.xml", h)) {
    // A stop asked through Progress ends the parse early. The rows already delivered are kept as a
    // successful read.
    if (zip.stopped()) return true;
    error = std::string(NotAWorkbookMessage) + " (" + zip.error() + ")";
    return false;
  }
  return true;
}

}  // namespace dorove
