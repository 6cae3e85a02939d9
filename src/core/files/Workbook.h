#pragma once
// Spreadsheet workbooks and CSV files as data files: .xlsx and .ods workbooks (one sheet
// at a time), RFC 4180 .csv; saving as .xlsx and .csv. Every reader fills the same table
// the text reader fills, with the same names row, "Title:", "USL:", "Target:" and "LSL:"
// keyword rows and 512-column cut.
#include <string>
#include <string_view>
#include <vector>

#include "core/table/DataDocument.h"
#include "core/files/DataFile.h"

namespace dorove {

enum class DataFileKind { Text, Csv, Xlsx, Ods, Xls };

// Chosen by the extension, without regard to case; every other extension is the text
// format.
DataFileKind DataFileKindOf(std::string_view path);
// .xlsx, .ods and .xls: files that may hold several sheets and that a Save never
// overwrites with one.
inline bool IsWorkbookKind(DataFileKind k) {
  return k == DataFileKind::Xlsx || k == DataFileKind::Ods || k == DataFileKind::Xls;
}

inline constexpr std::string_view EncryptedWorkbookMessage = "Encrypted workbooks cannot be opened";
inline constexpr std::string_view XlsRefusedMessage =
    "Legacy .xls workbooks cannot be opened. Save the workbook as .xlsx or .ods and open that.";
inline constexpr std::string_view EmptyWorkbookMessage = "The workbook holds no sheets.";
inline constexpr std::string_view NotAWorkbookMessage = "The file is not a readable workbook.";
inline constexpr std::string_view SaveKindRefusedMessage =
    "Workbooks are saved as .xlsx; choose .xlsx, .csv or a text file extension.";
// Shown once after a load when some cells held errors such as #DIV/0!.
std::string ErrorCellsWarning(long long count);

// The sheet names of a workbook in their order (one name, the file's, for CSV and
// text). Empty with a message in error when the file cannot be read as its kind.
std::vector<std::string> WorkbookSheetNames(const std::string& path, std::string& error);

// FileToDataGrid for a workbook or CSV file: lists the sheets and asks the chooseSheet
// hook which to read (before New, so that cancelling keeps the old table: status 1),
// then New and the load. A file that is not readable as its kind shows its message in an
// error box and leaves an empty table.
LoadReport OpenWorkbookFile(DataDocument& doc, const std::string& path, DataFileKind kind);

// Reads sheet `sheet` (0-based) of a workbook or a CSV file into the table, already
// emptied by New. The file's size is known to be readable. Same report, messages, file
// name and modified rules as the text reader; a table from a workbook keeps the path as
// its name but saves through Save As.
LoadReport LoadWorkbookFile(DataDocument& doc, const std::string& path, DataFileKind kind, int sheet);

// The whole table (or a block) as .xlsx or .csv bytes. A names row first (the default
// names when they are not asked for or would not read back as names), then for .xlsx the
// four description rows as keyword rows, for .csv those that hold something; then one row
// per case. Cells that read as numbers are written as numbers. False with a message when
// the table does not fit (more than 1,048,576 rows in all for .xlsx) or writing failed.
bool XlsxFileBytes(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions,
                   std::string& bytes, std::string& error);
std::string CsvFileText(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions);

// The text of a numeric cell: the shortest text that reads back to the same double, in
// fixed notation for magnitudes from 1e-5 to 1e15, else with an exponent.
std::string NumberCellText(double x);

}  // namespace dorove
