#pragma once
// Small workbooks written in tests: zip archives of hand-written XML parts (as openpyxl and
// LibreOffice write them) and tables compared cell by cell.
#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/common/NumberText.h"
#include "core/table/DataTable.h"

namespace dorove::testing {

using ZipParts = std::vector<std::pair<std::string, std::string>>;

// Writes the parts into a new zip archive at path; false when libzip refused.
inline bool WriteZip(const std::string& path, const ZipParts& parts) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  for (const auto& [name, bytes] : parts) {
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(src);
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

// The parts of an .xlsx as openpyxl (pandas' to_excel) writes it: absolute part paths,
// inline strings, no shared strings; sheetXml is the <sheetData> content of each sheet.
inline ZipParts OpenpyxlStyleXlsx(const std::vector<std::pair<std::string, std::string>>& sheets,
                                  const std::string& stylesXml = "") {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  ZipParts parts;
  parts.push_back({"[Content_Types].xml",
                   "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                   "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"});
  parts.push_back({"_rels/.rels",
                   "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                   "relationships\"><Relationship Id=\"rId1\" Type=\"" + rns +
                       "/officeDocument\" Target=\"/xl/workbook.xml\"/></Relationships>"});
  std::string wb = "<?xml version=\"1.0\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rns + "\"><sheets>";
  std::string rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                     "relationships\">";
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    wb += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rns + "/worksheet\" Target=\"/xl/worksheets/sheet" + n +
            ".xml\"/>";
    parts.push_back({"xl/worksheets/sheet" + n + ".xml", "<?xml version=\"1.0\"?><worksheet xmlns=\"" + ns +
                                                            "\"><sheetData>" + sheets[i].second +
                                                            "</sheetData></worksheet>"});
  }
  if (!stylesXml.empty()) {
    rels += "<Relationship Id=\"rIdS\" Type=\"" + rns + "/styles\" Target=\"/xl/styles.xml\"/>";
    parts.push_back({"xl/styles.xml", "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + ns + "\">" + stylesXml +
                                          "</styleSheet>"});
  }
  parts.push_back({"xl/workbook.xml", wb + "</sheets></workbook>"});
  parts.push_back({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
  return parts;
}

// An .ods whose content.xml body holds the given <table:table> elements.
inline ZipParts OdsParts(const std::string& tables, const std::string& manifestExtra = "") {
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"META-INF/manifest.xml",
       "<?xml version=\"1.0\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:"
       "1.0\"><manifest:file-entry manifest:full-path=\"content.xml\">" +
           manifestExtra + "</manifest:file-entry></manifest:manifest>"},
      {"content.xml",
       "<?xml version=\"1.0\"?><office:document-content "
       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
       "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
       "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
       "<office:body><office:spreadsheet>" +
           tables + "</office:spreadsheet></office:body></office:document-content>"},
  };
}

// Two cells are the same when their texts are, or when both read as the same number
// ("1.50" is written to a workbook as the number 1.5). libxlsxwriter 1.1.4 writes numbers
// with 16 significant digits, so a double that needs 17 comes back within 1e-15 of itself.
inline bool SameCell(const std::string& a, const std::string& b) {
  if (a == b) return true;
  double x, y;
  return ScanNumber(a, x) == 0 && ScanNumber(b, y) == 0 && std::fabs(x - y) <= 1e-15 * std::fabs(x);
}

// "" when the tables hold the same names, cells and descriptions, else the first
// difference.
inline std::string TableDifference(const DataTable& want, const DataTable& got) {
  if (want.VariableCount() != got.VariableCount() || want.CaseCount() != got.CaseCount())
    return "shape " + std::to_string(want.VariableCount()) + "x" + std::to_string(want.CaseCount()) + " vs " +
           std::to_string(got.VariableCount()) + "x" + std::to_string(got.CaseCount());
  for (int c = 1; c <= want.VariableCount(); ++c) {
    if (want.Name(c) != got.Name(c)) return "name " + want.Name(c) + " vs " + got.Name(c);
    for (int d = DescTitle; d <= DescLSL; ++d)
      if (!SameCell(want.Desc(c, d), got.Desc(c, d))) return "desc " + want.Desc(c, d) + " vs " + got.Desc(c, d);
    for (int r = 1; r <= want.CaseCount(); ++r)
      if (!SameCell(want.Text(c, r), got.Text(c, r)))
        return "cell " + std::to_string(c) + "," + std::to_string(r) + " '" + want.Text(c, r).str() + "' vs '" +
               got.Text(c, r).str() + "'";
  }
  return "";
}

}  // namespace dorove::testing
