#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "core/common/DateText.h"
#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookFixtures.h"
#include "core/files/WorkbookReaders.h"
#include "support/TempDir.h"

namespace dorove {
namespace {

using testing::Rows;
using V = std::vector<std::string>;

class WorkbookRead : public ::testing::Test {
 protected:
  LoadReport Load(const std::string& path) { return FileToDataGrid(doc, path); }
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  DataDocument doc;
  testing::TempDir dir;
};

// An Excel-style workbook (shared strings, relative part paths, a formula with its
// result, a date) with a names row and USL/LSL rows reads as the same text file does.
TEST_F(WorkbookRead, ExcelStyleWorkbookReadsAsTheTextFile) {
  const std::string path = dir.File("rings.xlsx");
  lxw_workbook* wb = workbook_new(path.c_str());
  lxw_worksheet* notes = workbook_add_worksheet(wb, "Notes");
  worksheet_write_string(notes, 0, 0, "ignore me", nullptr);
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Rings");
  lxw_format* dateFmt = workbook_add_format(wb);
  format_set_num_format(dateFmt, "yyyy-mm-dd");
  const char* names[] = {"Diameter", "Lot", "Day"};
  for (int c = 0; c < 3; ++c) worksheet_write_string(ws, 0, c, names[c], nullptr);
  worksheet_write_string(ws, 1, 0, "usl:", nullptr);  // keyword without regard to case
  worksheet_write_number(ws, 1, 1, 74.05, nullptr);
  worksheet_write_string(ws, 2, 0, "LSL:", nullptr);
  worksheet_write_number(ws, 2, 1, 73.95, nullptr);
  worksheet_write_number(ws, 3, 0, 74.0123456789012345, nullptr);
  worksheet_write_string(ws, 3, 1, "A 1", nullptr);
  lxw_datetime day = {2026, 12, 13, 0, 0, 0};
  worksheet_write_datetime(ws, 3, 2, &day, dateFmt);
  worksheet_write_formula_num(ws, 4, 0, "=A4+0.1", nullptr, 74.1123456789012345);
  lxw_datetime at = {2026, 12, 13, 8, 30, 0};
  lxw_format* dtFmt = workbook_add_format(wb);
  format_set_num_format(dtFmt, "yyyy-mm-dd hh:mm");
  worksheet_write_datetime(ws, 4, 2, &at, dtFmt);
  // An empty row between cases is an empty case; merged cells give their value to the
  // first cell.
  worksheet_merge_range(ws, 6, 1, 6, 2, "merged", nullptr);
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

  std::string error;
  EXPECT_EQ(WorkbookSheetNames(path, error), (V{"Notes", "Rings"}));
  doc.hooks.chooseSheet = [](const V& sheets) { return sheets.size() == 2 ? 1 : -1; };
  ASSERT_TRUE(Load(path).loaded);
  EXPECT_EQ(Rows(doc.table), (V{"Diameter|Lot|Day", "74.01234567890124|A 1|2026-12-13",
                                 "74.11234567890124||2026-12-13T08:30:00", "||", "|merged|"}));
  EXPECT_EQ(doc.ColumnUSL(1), 74.05);
  EXPECT_EQ(doc.ColumnLSL(1), 73.95);
  EXPECT_TRUE(doc.WantVarNames);
  EXPECT_TRUE(doc.WantDescriptions);
  // Full precision: the cell reads back to the stored double.
  EXPECT_EQ(doc.list.CellValues[1][1], 74.0123456789012345);
  EXPECT_EQ(doc.DataFilename, path);
  EXPECT_TRUE(doc.SaveThroughSaveAs);
  EXPECT_TRUE(prompts.log.empty());

  // The same data as a text file gives the same numeric table.
  DataDocument text;
  testing::LoadText(text, "Diameter\tLot\tDay\r\nUSL:\t74.05\r\nLSL:\t73.95\r\n74.0123456789012345\tA 1\t2026-12-13\r\n");
  EXPECT_EQ(text.list.CellValues[1][1], doc.list.CellValues[1][1]);
  EXPECT_EQ(text.ColumnUSL(1), doc.ColumnUSL(1));
}

// What openpyxl (pandas' to_excel) writes: absolute part paths and inline strings; also
// booleans, cached formula results, error cells, a custom date style, a shared row
// without r attributes, and more columns than the table holds.
TEST_F(WorkbookRead, OpenpyxlStyleWorkbook) {
  const std::string styles =
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"d/m/yyyy\\ h:mm\"/></numFmts>"
      "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs>";
  const std::string sheet =
      "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Width</t></is></c>"
      "<c r=\"B2\" t=\"inlineStr\"><is><r><t>Ok</t></r><r><t xml:space=\"preserve\"> flag</t></r></is></c>"
      "<c r=\"C2\" t=\"inlineStr\"><is><t>When</t></is></c><c r=\"D2\" t=\"inlineStr\"><is><t>Calc</t></is></c></row>"
      "<row r=\"3\"><c r=\"A3\"><v>1.5</v></c><c r=\"B3\" t=\"b\"><v>1</v></c><c r=\"C3\" s=\"1\"><v>46369</v></c>"
      "<c r=\"D3\" t=\"e\"><f>A3/0</f><v>#DIV/0!</v></c></row>"
      "<row><c><v>2.25E-7</v></c><c t=\"b\"><v>0</v></c><c s=\"2\"><v>46369.5</v></c>"
      "<c t=\"str\"><f>\"x\"&amp;\"y\"</f><v>xy</v></c></row>"
      "<row r=\"5\"><c r=\"A5\" t=\"e\"><v>#N/A</v></c><c r=\"D5\" t=\"e\"><v>#REF!</v></c></row>";
  const std::string path = dir.File("pandas.xlsx");
  ASSERT_TRUE(testing::WriteZip(path, testing::OpenpyxlStyleXlsx({{"Sheet1", sheet}}, styles)));
  ASSERT_TRUE(Load(path).loaded);
  EXPECT_EQ(Rows(doc.table), (V{"Width|Ok flag|When|Calc", "1.5|TRUE|2026-12-13|", "2.25e-07|FALSE|2026-12-13T12:00:00|xy",
                                 "|||"}));
  // One warning for all error cells.
  EXPECT_EQ(prompts.Texts("warning"), (V{ErrorCellsWarning(3)}));
}

TEST_F(WorkbookRead, OdsTypesRepeatsAndCoveredCells) {
  const std::string tables =
      "<table:table table:name=\"First\"><table:table-row><table:table-cell/></table:table-row></table:table>"
      "<table:table table:name=\"Data\">"
      "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Part<text:s text:c=\"2\"/>A</text:p>"
      "</table:table-cell><table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\">"
      "<text:p>W</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"16381\"/>"
      "</table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Target:</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"float\" office:value=\"0.1\"><text:p>0.10</text:p></table:table-cell>"
      "</table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
      "office:value=\"3\"/><table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"date\" "
      "office:date-value=\"2026-12-13T08:30:00.25\"><text:p>13.12.</text:p><office:annotation><text:p>note</text:p>"
      "</office:annotation></table:table-cell><table:covered-table-cell/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell/></table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
      "<table:table-cell office:value-type=\"time\" office:time-value=\"PT07H05M09S\"/>"
      "<table:table-cell office:value-type=\"string\" calcext:value-type=\"error\"><text:p>#DIV/0!</text:p>"
      "</table:table-cell></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>"
      "</table:table>";
  const std::string path = dir.File("book.ODS");
  ASSERT_TRUE(testing::WriteZip(path, testing::OdsParts(tables)));
  std::string error;
  EXPECT_EQ(WorkbookSheetNames(path, error), (V{"First", "Data"}));
  doc.hooks.chooseSheet = [](const V&) { return 1; };
  ASSERT_TRUE(Load(path).loaded);
  V want{"Part  A|W|W", "3|2026-12-13T08:30:00|", "3|2026-12-13T08:30:00|"};
  // Empty rows between cases are empty cases; trailing ones are no cases.
  want.insert(want.end(), {"||", "||", "TRUE|07:05:09|"});
  EXPECT_EQ(Rows(doc.table), want);
  EXPECT_EQ(doc.ColumnTarget(1), 0.1);
  EXPECT_EQ(prompts.Texts("warning"), (V{ErrorCellsWarning(1)}));
}

TEST_F(WorkbookRead, CsvQuotesSemicolonsAndDecimalCommas) {
  struct Case {
    std::string bytes;
    V rows;
  };
  const std::vector<Case> cases = {
      // Quoted commas, doubled quotes, a line break inside quotes, CR LF and a lone CR.
      {"Line,Value\r\n\"Line 2, north\",1.5\r\n\"say \"\"hi\"\"\",2\r\"two\nlines\",3\n",
       {"Line|Value", "Line 2, north|1.5", "say \"hi\"|2", "two\nlines|3"}},
      // ";" with decimal commas (and a BOM); a quoted "1,5" stays text, blank lines skip.
      {"\xEF\xBB\xBFWidth;Note\r\n1,25;a,b\r\n\r\n-3,5e2;\"1,5\"\r\n",
       {"Width|Note", "1.25|a,b", "-3.5e2|1,5"}},
      // Keyword rows: cell k + 1 holds variable k; no names row (the first row is data).
      {"1,2\nUSL:,9,\"8\"\n3,4\n", {"Col1|Col2", "1|2", "3|4"}},
      // A one-column file with a quoted empty field keeps the empty case.
      {"x\n1\n\"\"\n2\n", {"x", "1", "", "2"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Load(dir.Write("t.csv", c.bytes)).loaded);
    EXPECT_EQ(Rows(doc.table), c.rows) << c.bytes;
  }
  EXPECT_EQ(doc.table.Desc(1, DescUSL), "");
  Load(dir.Write("k.CSV", "1,2\nUSL:,9,\"8\"\n"));
  EXPECT_EQ(doc.ColumnUSL(2), 8);
  // Other extensions keep the text format's comma rules: the quote is part of the text.
  ASSERT_TRUE(Load(dir.Write("t.txt", "\"a,b\",1\n")).loaded);
  EXPECT_EQ(Rows(doc.table), (V{"Col1|Col2|Col3", "\"a|b\"|1"}));
}

TEST_F(WorkbookRead, WideSheetsAreCutAt512Columns) {
  std::string row1, row2;
  for (int c = 1; c <= 600; ++c) {
    row1 += "N" + std::to_string(c) + (c < 600 ? "," : "\n");
    row2 += std::to_string(c) + (c < 600 ? "," : "\n");
  }
  ASSERT_TRUE(Load(dir.Write("wide.csv", row1 + row2)).loaded);
  EXPECT_EQ(doc.table.VariableCount(), 512);
  EXPECT_EQ(doc.table.Text(512, 1), "512");
  EXPECT_EQ(prompts.Texts("warning"), (V{std::string(TooManyColumnsWarning)}));
  EXPECT_TRUE(doc.DataFilename.empty());  // a cut table is not the file's
}

// Damaged, encrypted, empty and legacy files: a clear message, no crash, an empty table.
TEST_F(WorkbookRead, BadWorkbooksAreRefusedWithAMessage) {
  const std::string good = dir.File("good.xlsx");
  ASSERT_TRUE(testing::WriteZip(good, testing::OpenpyxlStyleXlsx({{"S", "<row><c><v>1</v></c></row>"}})));
  std::string bytes = dir.Write("x", "");
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string cfb("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  std::string encrypted = cfb + std::string(600, '\0');
  const char name[] = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0";
  encrypted += std::string(name, sizeof name - 1);
  const std::string notBook = dir.File("plain.xlsx");
  ASSERT_TRUE(testing::WriteZip(notBook, {{"readme.txt", "hello"}}));
  const std::string noSheets = dir.File("nosheets.xlsx");
  auto parts = testing::OpenpyxlStyleXlsx({});
  ASSERT_TRUE(testing::WriteZip(noSheets, parts));
  const std::string lockedOds = dir.File("locked.ods");
  ASSERT_TRUE(testing::WriteZip(lockedOds, testing::OdsParts("", "<manifest:encryption-data/>")));
  struct Case {
    std::string path, message;
  };
  const std::vector<Case> cases = {
      {dir.Write("cut.xlsx", bytes.substr(0, bytes.size() / 2)), std::string(NotAWorkbookMessage)},
      {dir.Write("text.xlsx", "a\tb\n1\t2\n"), std::string(NotAWorkbookMessage)},
      {notBook, std::string(NotAWorkbookMessage)},
      {noSheets, std::string(EmptyWorkbookMessage)},
      {dir.Write("locked.xlsx", encrypted), std::string(EncryptedWorkbookMessage)},
      {lockedOds, std::string(EncryptedWorkbookMessage)},
      {dir.Write("old.xlsx", cfb + std::string(600, '\0')), std::string(XlsRefusedMessage)},
      {dir.Write("junk.xls", "not a workbook"), std::string(NotAWorkbookMessage)},
      {dir.Write("junk.ods", "not a workbook"), std::string(NotAWorkbookMessage)},
  };
  for (const auto& c : cases) {
    prompts.log.clear();
    LoadReport r = Load(c.path);
    EXPECT_FALSE(r.loaded) << c.path;
    ASSERT_EQ(prompts.Texts("error").size(), 1u) << c.path;
    EXPECT_EQ(prompts.Texts("error")[0].substr(0, c.message.size()), c.message) << c.path;
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(doc.HaveData());
  }
}

TEST_F(WorkbookRead, SheetChoiceCancelledKeepsTheOldTable) {
  const std::string path = dir.File("two.xlsx");
  ASSERT_TRUE(testing::WriteZip(path, testing::OpenpyxlStyleXlsx({{"A", ""}, {"B", ""}})));
  testing::LoadText(doc, "x\n1\n");
  doc.hooks.chooseSheet = [](const V&) { return -1; };
  LoadReport r = Load(path);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Rows(doc.table), (V{"x", "1"}));
}

TEST(SerialDates, ExcelSerialsToIso) {
  // Serials from Python: (date(2026,12,13) - date(1899,12,30)).days = 46369; the 1904
  // system counts from 1904-01-01 (44907); serial 1 is 1900-01-01 in the 1900 system.
  EXPECT_EQ(SerialDateText(46369, DateKind::Date, false), "2026-12-13");
  EXPECT_EQ(SerialDateText(44907, DateKind::Date, true), "2026-12-13");
  EXPECT_EQ(SerialDateText(1, DateKind::Date, false), "1900-01-01");
  EXPECT_EQ(SerialDateText(46369.354166666664, DateKind::DateTime, false), "2026-12-13T08:30:00");
  EXPECT_EQ(SerialDateText(0.75, DateKind::Time, false), "18:00:00");
  EXPECT_EQ(SerialDateText(46369.75, DateKind::Date, false), "2026-12-13T18:00:00");
  // A date-time format at midnight shows a date without a time: the date alone.
  EXPECT_EQ(SerialDateText(46369, DateKind::DateTime, false), "2026-12-13");
}

// One date form for every reader: the texts the workbook libraries and formats give.
TEST(SerialDates, ReaderDateTextsInOneForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-01T00:00:00", "2024-03-01"},           // .ods date-value, .xlsx "d" cell
      {"2024-03-01 00:00:00", "2024-03-01"},           // .xls date-time (FreeXL)
      {"2024-03-01T08:30:00.25", "2024-03-01T08:30:00"},
      {"2024-03-01 08:30:05", "2024-03-01T08:30:05"},
      {"2024-03-01T08:30Z", "2024-03-01T08:30:00"},
      {"2024-03-01", "2024-03-01"},
      {"07:05:09", "07:05:09"},
      {"2024-03-01T25:00:00", "2024-03-01T25:00:00"},  // not a time: left as it is
      {"March 1", "March 1"},
      {"", ""},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(NormalizeDateTimeText(in), want) << in;
}

TEST_F(WorkbookRead, MidnightDatesOfEveryWorkbookKindReadAsDates) {
  const std::string styles =
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm\"/></numFmts>"
      "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>";
  const std::string sheet =
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>When</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>45352</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"d\"><v>2024-03-01T00:00:00</v></c></row>"
      "<row r=\"4\"><c r=\"A4\" t=\"d\"><v>2024-03-01T08:30:00.000</v></c></row>";
  const std::string xlsx = dir.File("dates.xlsx");
  ASSERT_TRUE(testing::WriteZip(xlsx, testing::OpenpyxlStyleXlsx({{"Sheet1", sheet}}, styles)));
  const std::string ods = dir.File("dates.ods");
  ASSERT_TRUE(testing::WriteZip(
      ods, testing::OdsParts("<table:table table:name=\"S\"><table:table-row><table:table-cell "
                             "office:value-type=\"string\"><text:p>When</text:p></table:table-cell>"
                             "</table:table-row><table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
                             "office:value-type=\"date\" office:date-value=\"2024-03-01T00:00:00\"/>"
                             "</table:table-row><table:table-row><table:table-cell office:value-type=\"date\" "
                             "office:date-value=\"2024-03-01T08:30:00\"/></table:table-row></table:table>")));
  for (const std::string& path : {xlsx, ods}) {
    ASSERT_TRUE(Load(path).loaded) << path;
    // Serial 45352 is 2024-03-01: (date(2024,3,1) - date(1899,12,30)).days in Python.
    EXPECT_EQ(Rows(doc.table), (V{"When", "2024-03-01", "2024-03-01", "2024-03-01T08:30:00"})) << path;
  }
}

}  // namespace
}  // namespace dorove
