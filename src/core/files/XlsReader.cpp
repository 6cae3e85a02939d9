// Legacy .xls (BIFF) workbooks through FreeXL, which gives numbers, texts and dates.
#include <freexl.h>

#include "core/common/DateText.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookReaders.h"

namespace dorove {

namespace {

// Owns a FreeXL handle and closes it on destruction; ok() is true only when the open succeeded and
// produced a handle.
class XlsHandle {
 public:
  explicit XlsHandle(const std::string& path) : rc_(freexl_open(path.c_str(), &h_)) {}
  ~XlsHandle() {
    if (h_) freexl_close(h_);
  }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;
  bool ok() const { return rc_ == FREEXL_OK && h_; }
  const void* get() const { return h_; }

 private:
  const void* h_ = nullptr;
  int rc_;
};

bool Open(XlsHandle& xls, std::vector<std::string>& names, std::string& error) {
  if (!xls.ok()) {
    error = std::string(NotAWorkbookMessage);
    return false;
  }
  unsigned int info = 0;
  if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    error = std::string(EncryptedWorkbookMessage);
    return false;
  }
  unsigned int count = 0;
  freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count);
  // Sheets whose name cannot be read are left out of the list.
  for (unsigned short i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.get(), i, &name) == FREEXL_OK && name) names.emplace_back(name);
  }
  if (names.empty()) {
    error = std::string(EmptyWorkbookMessage);
    return false;
  }
  return true;
}

}  // namespace

bool XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
  XlsHandle xls(path);
  return Open(xls, names, error);
}

bool ReadXlsSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error) {
  XlsHandle xls(path);
  std::vector<std::string> names;
  if (!Open(xls, names, error)) return false;
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (sheet < 0 || sheet >= static_cast<int>(names.size()) ||
      freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(sheet)) != FREEXL_OK ||
      freexl_worksheet_dimensions(xls.get(), &rows, &cols) != FREEXL_OK) {
    error = std::string(NotAWorkbookMessage);
    return false;
  }
  // Columns past SheetCellLimit are not read.
  const int width = std::min<int>(cols, SheetCellLimit);
  std::vector<SheetCell> cells(SheetCellLimit);
  for (unsigned int r = 0; r < rows; ++r) {
    int count = 0;
    for (int c = 0; c < width; ++c) {
      FreeXL_CellValue v;
      SheetCell& cell = cells[static_cast<size_t>(c)];
      // The same cells are reused for each row, so each is cleared before its value is read; a
      // cell FreeXL cannot read stays empty.
      cell.Clear();
      if (freexl_get_cell_value(xls.get(), r, static_cast<unsigned short>(c), &v) != FREEXL_OK) continue;
      switch (v.type) {
        case FREEXL_CELL_INT: cell.kind = SheetCell::Number; cell.number = v.value.int_value; break;
        case FREEXL_CELL_DOUBLE: cell.kind = SheetCell::Number; cell.number = v.value.double_value; break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          cell.kind = SheetCell::Text;
          cell.text = v.value.text_value ? v.value.text_value : "";
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_TIME:
        case FREEXL_CELL_DATETIME:
          // "2024-03-01 00:00:00" and its kin in the one date form.
          cell.kind = SheetCell::Text;
          cell.text = NormalizeDateTimeText(v.value.text_value ? v.value.text_value : "");
          break;
        default: break;
      }
      // count ends as the last non-empty column plus one.
      if (cell.kind != SheetCell::Empty) count = c + 1;
    }
    // Sheet rows are passed to the builder 1-based.
    out.Row(r + 1, cells, count);
    // Progress runs at rows 0, 4096, 8192 and so on. A cancel ends the read with true, so Finish
    // reports the load as cancelled, not as a read error.
    if ((r & 4095) == 0 && out.Progress(r, rows)) return true;
  }
  return true;
}

}  // namespace dorove
