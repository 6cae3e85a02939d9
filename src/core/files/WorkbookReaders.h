#pragma once
// The readers behind LoadWorkbookFile, one per kind of file.
#include <string>
#include <vector>

#include "core/files/SheetRows.h"

namespace dorove {

// Each lists the sheets (false with a message in error when the file is not readable as
// its kind) or streams one sheet's rows into the builder (false with a message on a read
// error; the rows delivered so far stay).
bool XlsxSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error);
bool ReadXlsxSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error);

bool OdsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error);
bool ReadOdsSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error);

bool XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error);
bool ReadXlsSheet(const std::string& path, int sheet, SheetTableBuilder& out, std::string& error);

// RFC 4180 CSV, "," or ";" separated (";" with decimal commas); one sheet.
bool ReadCsvFile(const std::string& path, SheetTableBuilder& out, std::string& error);

// A serial date-time of a spreadsheet (days since the epoch of its date system) as ISO
// 8601 text in the form of DateTimeText, rounded to the second: "08:30:00" for a time
// format below one day, else "2026-12-13" at midnight and "2026-12-13T08:30:00" otherwise.
enum class DateKind { None, Date, Time, DateTime };
std::string SerialDateText(double serial, DateKind kind, bool date1904);

// True when the file starts like an OLE compound document (legacy .xls, or an encrypted
// Office package); encrypted tells the second.
bool IsCompoundDocument(const std::string& path, bool& encrypted);

}  // namespace dorove
