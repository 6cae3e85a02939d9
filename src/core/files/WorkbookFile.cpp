/*
 * Routes workbook and CSV loads: the extension picks a kind, OpenWorkbookFile lists the sheets and
 * asks for one before New, and LoadWorkbookFile runs that kind's reader into a SheetTableBuilder
 * whose Finish produces the report. Alongside are helpers the readers share: the spreadsheet
 * serial date conversion and the compound-document test that tells a legacy or encrypted Office
 * file from an unreadable package.
 */
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/common/DateText.h"
#include "core/common/UserPrompts.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookReaders.h"

namespace dorove {

DataFileKind DataFileKindOf(std::string_view path) {
  // Only the last extension counts, and letters are lowered in ASCII only: "Data.CSV" is Csv,
  // while "data.csv.txt" and a name without an extension are Text. ".xlsm" is read as .xlsx.
  std::string ext = std::filesystem::path(std::string(path)).extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ext == ".csv") return DataFileKind::Csv;
  if (ext == ".xlsx" || ext == ".xlsm") return DataFileKind::Xlsx;
  if (ext == ".ods") return DataFileKind::Ods;
  if (ext == ".xls") return DataFileKind::Xls;
  return DataFileKind::Text;
}

std::string SerialDateText(double serial, DateKind kind, bool date1904) {
  // Round to the second; the day count is taken from 1899-12-30 (serials from 61 on in
  // the 1900 system, which counts a 29 February 1900 that never was) or 1904-01-01.
  long long seconds = std::llround(serial * 86400.0);
  // Floor division puts times before the epoch on the previous day: seconds -1 gives days -1 and
  // secOfDay 86399.
  long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  long long secOfDay = seconds - days * 86400;
  // Example: serial 1 in the 1900 system gives days 2 counted from 1899-12-30, which is
  // 1900-01-01.
  if (!date1904 && serial < 61 && serial >= 1) days += 1;
  // Days since 1970-01-01 (civil_from_days, H. Hinnant, "chrono-Compatible Low-Level
  // Date Algorithms").
  const long long z = days + (date1904 ? -24107 : -25569) + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  // A time format below one day is a time of day alone; anything else is a date, with
  // its time of day when it has one, whatever the cell's format shows.
  return DateTimeText(y, static_cast<int>(m), static_cast<int>(d), static_cast<int>(secOfDay),
                      !(kind == DateKind::Time && days == 0));
}

// A file that cannot be opened or is shorter than eight bytes is not a compound document;
// encryption is searched for only when the signature matches.
bool IsCompoundDocument(const std::string& path, bool& encrypted) {
  encrypted = false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char head[8] = {};
  const bool cfb = std::fread(head, 1, 8, f) == 8 && std::memcmp(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0;
  if (cfb) {
    // An encrypted Office package is a compound document holding "EncryptedPackage"
    // (its directory names are UTF-16).
    static const char kName[] = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e";
    // The file is read in 64 KiB chunks, and the last 64 bytes carry into the next window, so a
    // name split across two chunks is still found; the searched name is 31 bytes, shorter than the
    // carry.
    std::string buf(1 << 16, '\0');
    std::string tail;
    size_t got;
    while (!encrypted && (got = std::fread(buf.data(), 1, buf.size(), f)) > 0) {
      std::string window = tail + buf.substr(0, got);
      encrypted = window.find(std::string(kName, sizeof kName - 1)) != std::string::npos;
      tail = window.substr(window.size() > 64 ? window.size() - 64 : 0);
    }
  }
  std::fclose(f);
  return cfb;
}

// CSV and text files have one sheet, named after the file name without its extension. When a
// reader fails, no names are returned and error holds its message.
std::vector<std::string> WorkbookSheetNames(const std::string& path, std::string& error) {
  std::vector<std::string> names;
  bool ok = true;
  switch (DataFileKindOf(path)) {
    case DataFileKind::Xlsx: ok = XlsxSheetNames(path, names, error); break;
    case DataFileKind::Ods: ok = OdsSheetNames(path, names, error); break;
    case DataFileKind::Xls: ok = XlsSheetNames(path, names, error); break;
    default: names.push_back(std::filesystem::path(path).stem().string()); break;
  }
  if (!ok) names.clear();
  return names;
}

LoadReport LoadWorkbookFile(DataDocument& doc, const std::string& path, DataFileKind kind, int sheet) {
  // The builder resets the table to one empty column before the reader starts.
  SheetTableBuilder builder(doc);
  std::string error;
  bool ok = true;
  switch (kind) {
    case DataFileKind::Xlsx: ok = ReadXlsxSheet(path, sheet, builder, error); break;
    case DataFileKind::Ods: ok = ReadOdsSheet(path, sheet, builder, error); break;
    case DataFileKind::Xls: ok = ReadXlsSheet(path, sheet, builder, error); break;
    default: ok = ReadCsvFile(path, builder, error); break;
  }
  // Finish runs even after a failed read, so the rows delivered before the failure stay in the
  // table.
  return builder.Finish(path, !ok, error);
}

}  // namespace dorove

namespace dorove {

LoadReport OpenWorkbookFile(DataDocument& doc, const std::string& path, DataFileKind kind) {
  int sheet = 0;
  std::string error;
  const bool readable = GetFileLength(path) >= 0;
  // CSV files skip the listing because they hold one sheet, index 0. Without a chooseSheet hook,
  // or when the listing failed, sheet 0 is read.
  if (readable && kind != DataFileKind::Csv) {
    const std::vector<std::string> names = WorkbookSheetNames(path, error);
    if (!names.empty() && doc.hooks.chooseSheet) {
      sheet = doc.hooks.chooseSheet(names);
      // Any index outside the list, such as -1, cancels before New, so the old table is kept.
      if (sheet < 0 || sheet >= static_cast<int>(names.size())) {
        return {.cancelled = true, .status = 1};
      }
    }
  }
  if (!doc.New()) return {.status = 1};  // the user kept the old table
  // The second call fetches only the error code, which becomes the status.
  if (!readable) {
    int err = 0;
    GetFileLength(path, &err);
    Prompts().ErrorBox("File Error");
    return {.status = err};
  }
  // A listing error is shown after New, so the table is left empty and the status is EIO.
  if (!error.empty()) {
    Prompts().ErrorBox(error);
    return {.status = EIO};
  }
  return LoadWorkbookFile(doc, path, kind, sheet);
}

}  // namespace dorove
