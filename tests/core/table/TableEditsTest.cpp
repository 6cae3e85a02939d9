/*
 * Tests the table edits on a DataDocument: transposing, inserting case numbers and columns within
 * the 512-variable limit, clearing a block of either grid, and the Ctrl+arrow jump target. Each
 * table is built with cell texts that encode their own column and row, so moved cells can be
 * checked by content. The fixture installs scripted prompts for every test, so refusals show up as
 * recorded error texts that can be read and counted.
 */
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/table/TableEdits.h"

namespace dorove {
namespace {

// Cell texts are "column.row": variable 2 of case 4 reads "2.4".
DataDocument Table(int vars, int cases) {
  DataDocument d;
  d.table.Resize(vars, cases);
  for (int c = 1; c <= vars; ++c)
    for (int r = 1; r <= cases; ++r) d.table.SetText(c, r, std::to_string(c) + "." + std::to_string(r));
  return d;
}

class TableEditsTest : public ::testing::Test {
 protected:
  ScriptedPrompts prompts;
  // Declared after prompts because members are built in declaration order, so prompts exists
  // before the scope installs it.
  ScopedPrompts scope{prompts};
};

TEST_F(TableEditsTest, TransposeSwapsCasesAndVariablesAndDropsNamesAndDescriptions) {
  DataDocument d = Table(3, 5);
  d.table.SetName(1, "Bore");
  d.table.SetDesc(2, DescUSL, "10");
  int processIfOff = 0;
  d.hooks.processIfOff = [&] { ++processIfOff; };
  ASSERT_TRUE(TransposeTable(d));
  EXPECT_EQ(d.table.VariableCount(), 5);
  EXPECT_EQ(d.table.CaseCount(), 3);
  EXPECT_EQ(d.table.Name(1), "Col1");
  EXPECT_EQ(d.table.Name(5), "Col5");
  EXPECT_EQ(d.table.Text(4, 2), "2.4");  // was variable 2 of case 4
  EXPECT_EQ(d.table.Desc(2, DescUSL), "");
  EXPECT_EQ(processIfOff, 1);
  EXPECT_TRUE(d.FileModified);

  // 513 cases would become 513 variables, one past the limit, so the transpose is refused and the
  // table is left as it was.
  DataDocument big = Table(1, 513);
  EXPECT_FALSE(TransposeTable(big));
  EXPECT_EQ(big.table.VariableCount(), 1);
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"Maximum Number of Columns Exceeded."});
}

TEST_F(TableEditsTest, CaseNumbersAndColumnInsertionKeepTo512Variables) {
  DataDocument d = Table(2, 3);
  ASSERT_TRUE(InsertCaseNumbers(d));
  EXPECT_EQ(d.table.Name(1), "Case");
  EXPECT_EQ(d.table.Text(1, 3), "3");
  EXPECT_EQ(d.table.Text(2, 1), "1.1");

  // Two columns before column 2 of A, Col2, Col3: empty names until the next click on a
  // case, then A, Col2, Col3, Col4, Col5.
  DataDocument n = Table(3, 1);
  n.table.SetName(1, "A");
  ASSERT_TRUE(InsertColumnsChecked(n, 2, 2));
  EXPECT_EQ(n.table.Name(2), "");
  EXPECT_EQ(n.table.Name(4), "Col2");
  n.RestoreDefaultNames();
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(n.table.Name(c), "Col" + std::to_string(c));

  // 511 + 2 = 513 is refused; one case-number column makes exactly 512, and the next is refused:
  // two refusals, two error prompts.
  DataDocument full = Table(511, 1);
  EXPECT_FALSE(InsertColumnsChecked(full, 1, 2));
  ASSERT_TRUE(InsertCaseNumbers(full));  // the 512th variable
  EXPECT_FALSE(InsertCaseNumbers(full));
  EXPECT_EQ(full.table.VariableCount(), 512);
  EXPECT_EQ(prompts.Count("error"), 2);
}

TEST_F(TableEditsTest, ClearEmptiesTheBlockOfTheActiveGrid) {
  DataDocument d = Table(3, 3);
  d.table.SetDesc(2, DescTitle, "T");
  // true selects the data grid; false, below, selects the description grid.
  ClearCells(d, true, {2, 2, 3, 3});
  EXPECT_EQ(d.table.Text(2, 2), "");
  EXPECT_EQ(d.table.Text(3, 3), "");
  EXPECT_EQ(d.table.Text(2, 1), "2.1");
  EXPECT_EQ(d.table.Desc(2, DescTitle), "T");
  ClearCells(d, false, {1, 0, 3, 4});  // the name row is never cleared
  EXPECT_EQ(d.table.Desc(2, DescTitle), "");
  EXPECT_EQ(d.table.Name(2), "Col2");
  EXPECT_TRUE(d.FileModified);
}

TEST_F(TableEditsTest, CtrlArrowJumpsLikeASpreadsheet) {
  // Column 1 holds values in rows 5-9 of 12.
  auto empty = [](int, int r) { return r < 5 || r > 9; };
  // Steps 0, 1 move down the column within rows 1 to 12; from an empty cell the jump stops at the
  // next filled one.
  CellPos p{1, 1};
  p = CtrlArrowTarget(empty, p, 0, 1, 1, 12);
  EXPECT_EQ(p.row, 5);
  p = CtrlArrowTarget(empty, p, 0, 1, 1, 12);
  EXPECT_EQ(p.row, 9);
  p = CtrlArrowTarget(empty, p, 0, 1, 1, 12);
  EXPECT_EQ(p.row, 12);  // nothing below: the last row
  p = CtrlArrowTarget(empty, p, 0, -1, 1, 12);
  EXPECT_EQ(p.row, 9);
  EXPECT_EQ(CtrlArrowTarget(empty, CellPos{1, 1}, 0, -1, 1, 12), (CellPos{1, 1}));  // never the name row
}

}  // namespace
}  // namespace dorove
