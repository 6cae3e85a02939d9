// The data file readers and the workbook writer under a decimal-comma C locale: the files
// use "." whatever the locale, so a cell 74.03 must not load as 74 (as strtod would read
// it there).
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookFixtures.h"
#include "support/DecimalCommaLocale.h"
#include "support/TempDir.h"

namespace dorove {
namespace {

using V = std::vector<std::string>;

// Writes one column (a name, then 74.03 and 0.0025) as xlsx, ods, CSV and tab text, and reads each
// file only after the comma locale is set, so only the readers run under it.
TEST(DecimalCommaLocaleRead, WorkbooksTextAndCsvReadTheirNumbers) {
  testing::TempDir dir;
  const std::string xlsx = dir.File("book.xlsx"), ods = dir.File("book.ods");
  ASSERT_TRUE(testing::WriteZip(
      xlsx, testing::OpenpyxlStyleXlsx({{"Sheet1", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Diameter</t></is>"
                                                   "</c></row><row r=\"2\"><c r=\"A2\"><v>74.03</v></c></row>"
                                                   "<row r=\"3\"><c r=\"A3\"><v>2.5E-3</v></c></row>"}})));
  // The ods shows "74,03" but holds "74.03" in office:value; the expected text "74.03" shows that
  // the value attribute is what gets read.
  ASSERT_TRUE(testing::WriteZip(
      ods, testing::OdsParts("<table:table table:name=\"S\"><table:table-row><table:table-cell "
                             "office:value-type=\"string\"><text:p>Diameter</text:p></table:table-cell>"
                             "</table:table-row><table:table-row><table:table-cell office:value-type=\"float\" "
                             "office:value=\"74.03\"><text:p>74,03</text:p></table:table-cell></table:table-row>"
                             "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"0.0025\">"
                             "<text:p>0,0025</text:p></table:table-cell></table:table-row></table:table>")));
  const std::string csv = dir.Write("data.csv", "Diameter\r\n74.03\r\n0.0025\r\n");
  const std::string text = dir.Write("data.txt", "Diameter\n74.03\n0.0025\n");

  // The locale holds until the test ends and covers every read in the loop.
  DOROVE_USE_DECIMAL_COMMA_LOCALE(locale);
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  for (const std::string& path : {xlsx, ods, csv, text}) {
    DataDocument doc;
    ASSERT_TRUE(FileToDataGrid(doc, path).loaded) << path;
    // The xlsx stores 2.5E-3, yet its row must read "0.0025", so the cell text is rebuilt from the
    // parsed value.
    EXPECT_EQ(testing::Rows(doc.table), (V{"Diameter", "74.03", "0.0025"})) << path;
    // CellValues is indexed by column and then case; exact equality catches a value cut to 74 at
    // the comma.
    EXPECT_EQ(doc.list.CellValues[1][1], 74.03) << path;
    EXPECT_EQ(doc.list.CellValues[1][2], 0.0025) << path;
  }
  // No reader may warn or ask anything.
  EXPECT_TRUE(prompts.log.empty());
}

// Only the writing runs under the comma locale, so a comma written into a number would show when
// the file is read back in the default locale.
TEST(DecimalCommaLocaleRead, XlsxWrittenThereReadsBackTheSameNumbers) {
  testing::TempDir dir;
  DataDocument doc;
  testing::LoadText(doc, "Diameter\tWidth\n74.03\t0.1\n-1.5e-7\t123456.789\n");
  std::string bytes, error;
  {
    DOROVE_USE_DECIMAL_COMMA_LOCALE(locale);
    ASSERT_TRUE(XlsxFileBytes(doc, true, nullptr, false, bytes, error)) << error;
  }
  const std::string path = dir.Write("out.xlsx", bytes);
  DataDocument back;
  ASSERT_TRUE(FileToDataGrid(back, path).loaded);
  // TableDifference allows a 1e-15 relative difference, so the exact checks below confirm full
  // values.
  EXPECT_EQ(testing::TableDifference(doc.table, back.table), "");
  EXPECT_EQ(back.list.CellValues[1][1], 74.03);
  // The second column's second case.
  EXPECT_EQ(back.list.CellValues[2][2], 123456.789);
}

}  // namespace
}  // namespace dorove
