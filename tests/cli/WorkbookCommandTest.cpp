/*
 * Checks that a workbook sheet is read like the same table in a text file, by running the built
 * command-line binary through RunCliBinary. SetUp uses libxlsxwriter to write a workbook whose
 * first sheet holds only a note and whose second holds the data, and writes the same cells as a
 * CRLF-separated text file. The tests compare whole JSON outputs of stats and capability between
 * the two sources. They pick sheets by name or 1-based number and expect unknown sheets to be
 * refused with a list of the sheet names. They also convert the table through .xlsx, .csv and
 * text.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>

#include "cli/CliArgs.h"
#include "support/CliRun.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

using testing::RunCliBinary;

// The same measurements as a text file and as the second sheet of an Excel-style workbook
// with a names row and USL/LSL rows.
class WorkbookCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    const double values[] = {74.030, 74.002, 74.019, 73.992, 74.008, 73.995, 73.992, 74.001, 74.011, 74.004,
                             73.988, 74.024, 74.021, 74.005, 74.002, 74.002, 73.996, 73.993, 74.015, 74.009};
    std::string text = "Diameter\tLot\r\nUSL:\t74.05\r\nLSL:\t73.95\r\n";
    book = dir.File("rings.xlsx");
    lxw_workbook* wb = workbook_new(book.c_str());
    // The first sheet holds a single note cell, so the data are found only when a sheet is chosen.
    worksheet_write_string(workbook_add_worksheet(wb, "Notes"), 0, 0, "see the next sheet", nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Rings");
    worksheet_write_string(ws, 0, 0, "Diameter", nullptr);
    worksheet_write_string(ws, 0, 1, "Lot", nullptr);
    worksheet_write_string(ws, 1, 0, "USL:", nullptr);
    worksheet_write_number(ws, 1, 1, 74.05, nullptr);
    worksheet_write_string(ws, 2, 0, "LSL:", nullptr);
    worksheet_write_number(ws, 2, 1, 73.95, nullptr);
    // Sheet rows 3 to 22 hold the twenty cases, the first ten in Lot A and the rest in Lot B, and
    // each case is appended to the text as the same row.
    for (int i = 0; i < 20; ++i) {
      worksheet_write_number(ws, 3 + i, 0, values[i], nullptr);
      worksheet_write_string(ws, 3 + i, 1, i < 10 ? "A" : "B", nullptr);
      char buf[32];
      // Three decimals reproduce each source value as written, so the text file and the sheet hold
      // equal numbers.
      std::snprintf(buf, sizeof buf, "%.3f\t%s\r\n", values[i], i < 10 ? "A" : "B");
      text += buf;
    }
    // workbook_close writes the file; if it fails, SetUp stops here and the text file is never
    // written.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    textFile = dir.Write("rings.kivs", text);
  }
  testing::TempDir dir;
  std::string book, textFile;
};

TEST_F(WorkbookCommands, AnalysesOfASheetMatchTheTextFile) {
  auto fromText = RunCliBinary({"stats", "--var", "Diameter", "--json", textFile});
  ASSERT_EQ(fromText.exit, ExitOk) << fromText.err;
  for (const char* sheet : {"Rings", "2"}) {
    auto fromBook = RunCliBinary({"stats", "--var", "Diameter", "--json", book, "--sheet", sheet});
    ASSERT_EQ(fromBook.exit, ExitOk) << fromBook.err;
    // The outputs are compared whole, byte for byte.
    EXPECT_EQ(fromBook.out, fromText.out);
  }
  auto cap = RunCliBinary({"capability", "--measures", "Diameter", "--json", "--sheet", "Rings", book});
  auto capText = RunCliBinary({"capability", "--measures", "Diameter", "--json", textFile});
  ASSERT_EQ(cap.exit, ExitOk) << cap.err;
  EXPECT_EQ(cap.out, capText.out);
  // The first sheet by default: a names row and no cases, so no Diameter.
  EXPECT_EQ(RunCliBinary({"stats", "--var", "Diameter", book}).exit, ExitBadCommandLine);
}

TEST_F(WorkbookCommands, MissingSheetsAreBadCommandLines) {
  // "rings" is refused although "Rings" exists, so names are matched with their case; "0" and "3"
  // fall outside the sheet numbers 1 and 2.
  for (const char* sheet : {"Nope", "3", "0", "rings"}) {
    auto r = RunCliBinary({"info", book, "--sheet", sheet});
    EXPECT_EQ(r.exit, ExitBadCommandLine) << sheet;
    EXPECT_NE(r.err.find("its sheets: Notes, Rings"), std::string::npos) << r.err;
  }
  // A text file acts as a single sheet: number 1 is accepted and 2 is refused.
  EXPECT_EQ(RunCliBinary({"info", textFile, "--sheet", "1"}).exit, ExitOk);
  EXPECT_EQ(RunCliBinary({"info", textFile, "--sheet", "2"}).exit, ExitBadCommandLine);
}

// text -> .xlsx -> .csv -> text gives back the same table; .ods cannot be written.
TEST_F(WorkbookCommands, ConvertBetweenAllFormats) {
  const std::string x = dir.File("a.xlsx"), c = dir.File("b.csv"), t = dir.File("c.kivs");
  ASSERT_EQ(RunCliBinary({"convert", "--sheet", "Rings", book, x}).exit, ExitOk);
  ASSERT_EQ(RunCliBinary({"convert", x, c}).exit, ExitOk);
  ASSERT_EQ(RunCliBinary({"convert", c, t}).exit, ExitOk);
  auto want = RunCliBinary({"info", "--json", textFile});
  for (const std::string& f : {x, c, t}) {
    auto got = RunCliBinary({"info", "--json", f});
    ASSERT_EQ(got.exit, ExitOk) << got.err;
    // Only the text from the "cases" key to the end is compared.
    EXPECT_EQ(got.out.substr(got.out.find("\"cases\"")), want.out.substr(want.out.find("\"cases\""))) << f;
  }
  auto ods = RunCliBinary({"convert", textFile, dir.File("d.ods")});
  EXPECT_EQ(ods.exit, ExitAnalysisFailed);
  EXPECT_NE(ods.err.find("saved as .xlsx"), std::string::npos) << ods.err;
  // The file has an .xlsx name but does not hold an archive; this fails as an analysis, not as a
  // bad command line.
  auto bad = RunCliBinary({"info", dir.Write("bad.xlsx", "not a zip")});
  EXPECT_EQ(bad.exit, ExitAnalysisFailed);
  EXPECT_NE(bad.err.find("not a readable workbook"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace dorove::cli
