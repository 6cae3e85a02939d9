#include <gtest/gtest.h>

#include <random>

#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"
#include "core/files/Workbook.h"
#include "core/files/WorkbookFixtures.h"
#include "support/TempDir.h"

namespace dorove {
namespace {

using testing::Rows;
using V = std::vector<std::string>;

// Saves doc as path through the Save routine and reads it back; the difference, or "".
std::string SaveAndReload(DataDocument& doc, const std::string& path, DataDocument& back) {
  if (!SaveFile(doc, path, true, nullptr, true)) return "save failed";
  if (!FileToDataGrid(back, path).loaded) return "load failed";
  DataTable want = doc.table;
  for (int c = 1; c <= want.VariableCount(); ++c)  // empty names read back as their defaults
    if (TrimBlanks(want.Name(c)).empty()) want.SetName(c, DefaultColumnName(c));
  // Names no names row can carry come back as the defaults.
  if (!back.ModifiedColumnNames())
    for (int c = 1; c <= want.VariableCount(); ++c) want.SetName(c, DefaultColumnName(c));
  return testing::TableDifference(want, back.table);
}

// The text format's round-trip cases, and random tables of troublesome texts, come back
// the same from .xlsx and .csv (numbers by value: "1.50" is the number 1.5).
TEST(WorkbookRoundTrip, TrickyAndRandomTables) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  testing::TempDir dir;
  const std::vector<std::string> texts = {
      "", "", "1", "-2.5", "1.50", "007", "1e-7", "123456789012345678", "0.1", "abc", "a b", "1,5", "*", "*x",
      "Title:x", "12:30", "E", "$", ".", "x y z", "Col2", "\xC3\xA9t\xC3\xA9", "\"q\"", "a,b", "a;b", "2011",
      "line\nbreak", "TRUE"};
  std::mt19937 rng(20261213);
  auto pick = [&] { return texts[rng() % texts.size()]; };
  for (const char* ext : {".xlsx", ".csv"}) {
    for (int round = 0; round < 150; ++round) {
      DataDocument doc, back;
      const int cols = 1 + static_cast<int>(rng() % 4), cases = static_cast<int>(rng() % 5);
      doc.table.Resize(cols, cases);
      const bool names = rng() % 2;
      for (int c = 1; c <= cols; ++c) {
        if (names) doc.table.SetName(c, pick());
        for (int r = 1; r <= cases; ++r) doc.table.SetText(c, r, pick());
        if (rng() % 3 == 0) doc.table.SetDesc(c, 1 + static_cast<int>(rng() % 4), pick());
      }
      // A trailing empty case carries nothing a sheet can hold; give the last case a value.
      if (cases > 0) doc.table.SetText(1, cases, "9");
      const std::string path = dir.File("t" + std::to_string(round) + ext);
      ASSERT_EQ(SaveAndReload(doc, path, back), "") << path;
    }
  }
}

TEST(WorkbookWrite, XlsxLayoutReadsBackWithNamesAndDescriptions) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  testing::TempDir dir;
  DataDocument doc, back;
  testing::LoadText(doc, "Bore\tFace\r\nTitle:\tBore diameter\t\r\nUSL:\t\t9.5\r\n1.25\tx\r\n\t\r\n3\t4\r\n");
  const std::string path = dir.File("out.xlsx");
  ASSERT_EQ(SaveAndReload(doc, path, back), "");
  EXPECT_EQ(back.ColumnUSL(2), 9.5);
  EXPECT_EQ(back.table.Desc(1, DescTitle), "Bore diameter");
  EXPECT_EQ(Rows(back.table), (V{"Bore|Face", "1.25|x", "|", "3|4"}));
  // A table saved by the program saves again with Save, without asking.
  EXPECT_FALSE(doc.SaveThroughSaveAs);
  EXPECT_TRUE(SaveCommand(doc));
  // CSV: names, the description rows that hold something, RFC 4180 quoting.
  EXPECT_EQ(CsvFileText(doc, true, nullptr, true),
            "Bore,Face\r\nTitle:,Bore diameter,\r\nUSL:,,9.5\r\n1.25,x\r\n,\r\n3,4\r\n");
}

// A table opened from a workbook goes to Save As, never over the workbook; saving as
// .ods or .xls is refused; more rows than a sheet holds are refused before writing.
TEST(WorkbookWrite, SaveRules) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  testing::TempDir dir;
  const std::string book = dir.File("two.xlsx");
  ASSERT_TRUE(testing::WriteZip(book, testing::OpenpyxlStyleXlsx({{"A", "<row><c><v>1</v></c></row>"}, {"B", ""}})));
  DataDocument doc;
  ASSERT_TRUE(FileToDataGrid(doc, book).loaded);
  int saveAs = 0;
  doc.hooks.saveAs = [&] { return ++saveAs > 0; };
  EXPECT_TRUE(SaveCommand(doc));
  EXPECT_EQ(saveAs, 1);
  std::string error;
  EXPECT_EQ(WorkbookSheetNames(book, error).size(), 2u);  // untouched

  EXPECT_FALSE(SaveFile(doc, dir.File("x.ods"), true, nullptr, true));
  EXPECT_EQ(prompts.Texts("error").back(), std::string(SaveKindRefusedMessage));

  doc.table.Resize(1, 1048576 - 5 + 1);
  std::string bytes;
  EXPECT_FALSE(XlsxFileBytes(doc, true, nullptr, true, bytes, error));
  EXPECT_NE(error.find("1048571"), std::string::npos) << error;
  EXPECT_TRUE(XlsxFileBytes(doc, true, nullptr, false, bytes, error)) << error;  // no description rows
}

TEST(WorkbookWrite, NumberCellTextIsShortestRoundTrip) {
  for (double x : {0.1, 74.0123456789012345, 1e-7, 1e20, -2.5, 0.0, 123456789012345.0, 1.0 / 3}) {
    const std::string s = NumberCellText(x);
    double back = 0;
    ASSERT_EQ(ScanNumber(s, back), 0) << s;
    EXPECT_EQ(back, x) << s;
  }
  EXPECT_EQ(NumberCellText(0.1), "0.1");
  EXPECT_EQ(NumberCellText(1e20), "1e+20");
  EXPECT_EQ(NumberCellText(0.0001), "0.0001");
}

}  // namespace
}  // namespace dorove
