#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/editing/GridClipboard.h"

namespace dorove {
namespace {

// A table of the given size whose cells read "c.r".
DataDocument Table(int vars, int cases) {
  DataDocument d;
  d.table.Resize(vars, cases);
  for (int c = 1; c <= vars; ++c)
    for (int r = 1; r <= cases; ++r) d.table.SetText(c, r, std::to_string(c) + "." + std::to_string(r));
  return d;
}

std::vector<std::string> Column(const DataDocument& d, int c) {
  std::vector<std::string> out;
  for (int r = 1; r <= d.table.CaseCount(); ++r) out.push_back(d.table.Text(c, r));
  return out;
}

class ClipboardTest : public ::testing::Test {
 protected:
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
};

TEST_F(ClipboardTest, CopyAndLineSplitting) {
  DataDocument d = Table(3, 3);
  auto cell = [&](int c, int r) { return d.table.DataGridCell(c, r); };
  EXPECT_EQ(GridCopyText(cell, {1, 2, 3, 3}), "1.2\t2.2\t3.2\r\n1.3\t2.3\t3.3\r\n");
  EXPECT_EQ(GridCopyText(cell, {1, 0, 2, 0}), "Col1\tCol2\r\n");  // Copy Column Names

  EXPECT_EQ(SplitClipboardLines("a\r\nb\rc\nd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitClipboardLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(SplitClipboardLines("a"), (std::vector<std::string>{"a"}));
  // Tab lines keep every field, trailing empty ones too; others split as data lines.
  EXPECT_EQ(SplitClipboardDataLine("1\t\t", false), (std::vector<std::string>{"1", "", ""}));
  EXPECT_EQ(SplitClipboardDataLine("1, 2,3", false), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SplitClipboardDataLine("1  2   3", false), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(SplitClipboardDataLine("", true), (std::vector<std::string>{""}));
}

TEST_F(ClipboardTest, ABlockWithAnEmptyLastColumnPastesAsWideAsItWasCopied) {
  // Copied from a two-column block whose second column is empty.
  DataDocument d = Table(3, 4);
  const GridRect block{1, 1, 2, 2};
  PasteResult r = PasteIntoDataGrid(d, "7\t\r\n8\t\r\n", 1, 1, block, prompts);
  EXPECT_TRUE(r.pasted);
  EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"7", "8", "1.3", "1.4"}));
  // As a column paste the values would have gone into column 2 as well.
  EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"", "", "2.3", "2.4"}));
  EXPECT_EQ(Column(d, 3)[0], "3.1");
  EXPECT_EQ(prompts.log.size(), 0u);
}

TEST_F(ClipboardTest, TheFourShapes) {
  {  // a single value into a selection of 10 cells fills all of them
    DataDocument d = Table(2, 6);
    PasteIntoDataGrid(d, "9\r\n", 1, 2, {1, 2, 2, 6}, prompts);
    EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"1.1", "9", "9", "9", "9", "9"}));
    EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"2.1", "9", "9", "9", "9", "9"}));
  }
  {  // a column of 5 into a selection over columns 2-4: rows top..top + 4 of each
    DataDocument d = Table(4, 6);
    PasteResult r = PasteIntoDataGrid(d, "1\r\n2\r\n3\r\n4\r\n5\r\n", 2, 1, {2, 1, 4, 1}, prompts);
    for (int c = 2; c <= 4; ++c)
      EXPECT_EQ(Column(d, c), (std::vector<std::string>{"1", "2", "3", "4", "5", std::to_string(c) + ".6"}));
    EXPECT_EQ(Column(d, 1)[0], "1.1");
    EXPECT_EQ(r.firstRow, 1);
    EXPECT_EQ(r.lastRow, 5);
  }
  {  // a row into a column selection: every selected row gets it
    DataDocument d = Table(3, 3);
    PasteIntoDataGrid(d, "a\tb\r\n", 1, 1, {1, 1, 1, 3}, prompts);
    EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"a", "a", "a"}));
    EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"b", "b", "b"}));
    EXPECT_EQ(Column(d, 3)[0], "3.1");
  }
  {  // a block at a single cell grows the grid: new cases numbered, new columns named
    DataDocument d = Table(1, 1);
    PasteResult r = PasteIntoDataGrid(d, "1 2 3\r\n4 5 6\r\n", 1, 1, {1, 1, 1, 1}, prompts);
    EXPECT_EQ(d.table.VariableCount(), 3);
    EXPECT_EQ(d.table.CaseCount(), 2);
    EXPECT_EQ(d.table.Name(3), "Col3");
    EXPECT_EQ(Column(d, 3), (std::vector<std::string>{"3", "6"}));
    EXPECT_TRUE(d.FileModified);
    EXPECT_TRUE(d.DataStale);
    EXPECT_EQ(r.lastRow, 2);
  }
}

TEST_F(ClipboardTest, NamesQuestion) {
  {  // "Run 1<tab>Run 2" is a names line as a data file reads it
    DataDocument d = Table(2, 2);
    prompts.QueueAnswer(PromptAnswer::Yes);
    PasteResult r = PasteIntoDataGrid(d, "Run 1\tRun 2\r\n5\t6\r\n", 1, 1, {1, 1, 1, 1}, prompts);
    EXPECT_EQ(prompts.Texts("yesno"), std::vector<std::string>{std::string(UseNamesQuestion)});
    EXPECT_TRUE(r.namesPasted);
    EXPECT_EQ(d.table.Name(1), "Run 1");
    EXPECT_EQ(d.table.Name(2), "Run 2");
    EXPECT_EQ(d.table.Text(1, 1), "5");
    EXPECT_EQ(d.table.Text(2, 1), "6");
  }
  {  // Length, Width into column 3 of a two-variable table names and adds columns 3, 4
    DataDocument d = Table(2, 1);
    prompts.QueueAnswer(PromptAnswer::Yes);
    PasteIntoDataGrid(d, "Length, Width\r\n", 3, 1, {3, 1, 3, 1}, prompts);
    EXPECT_EQ(d.table.VariableCount(), 4);
    EXPECT_EQ(d.table.Name(3), "Length");
    EXPECT_EQ(d.table.Name(4), "Width");
  }
  {  // No: the first line is data; a line of numbers is never asked about
    DataDocument d = Table(1, 1);
    prompts.QueueAnswer(PromptAnswer::No);
    PasteIntoDataGrid(d, "A\r\n1.5\r\n", 1, 1, {1, 1, 1, 1}, prompts);
    EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"A", "1.5"}));
    EXPECT_EQ(d.table.Name(1), "Col1");
  }
  EXPECT_EQ(prompts.Count("yesno"), 3);
}

// Found by fuzzing: a current cell or selection in the name row or case-number column
// (0) wrote the names past the start of the table.
TEST_F(ClipboardTest, APasteAtTheFixedRowOrColumnStartsAtTheFirstCell) {
  DataDocument d = Table(2, 2);
  prompts.QueueAnswer(PromptAnswer::Yes);
  PasteIntoDataGrid(d, "Length, Width\r\n7, 8\r\n", 0, 0, {0, 0, 0, 0}, prompts);
  EXPECT_EQ(d.table.Name(1), "Length");
  EXPECT_EQ(d.table.Name(2), "Width");
  EXPECT_EQ(d.table.Text(1, 1), "7");
  PasteIntoDescGrid(d, "T1\tT2\r\n", 0, 0, {0, 0, 0, 0}, prompts);
  EXPECT_EQ(d.table.Desc(2, 1), "T2");
}

TEST_F(ClipboardTest, ColumnLimitAndNoText) {
  std::string line511;  // 511 fields
  for (int i = 0; i < 511; ++i) line511 += i ? "\t1" : "1";
  DataDocument d = Table(1, 1);
  PasteIntoDataGrid(d, line511 + "\r\n", 2, 1, {2, 1, 2, 1}, prompts);  // needs exactly 512
  EXPECT_EQ(d.table.VariableCount(), 512);
  EXPECT_EQ(prompts.Count("error"), 0);

  DataDocument e = Table(1, 1);
  PasteResult r = PasteIntoDataGrid(e, line511 + "\t1\r\n", 2, 1, {2, 1, 2, 1}, prompts);  // 513
  EXPECT_FALSE(r.pasted);
  EXPECT_EQ(e.table.VariableCount(), 1);
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"Maximum Number of Columns Exceeded."});

  PasteIntoDataGrid(e, "", 1, 1, {1, 1, 1, 1}, prompts);
  EXPECT_EQ(prompts.Texts("information"), std::vector<std::string>{"There is no text on the Clipboard"});
}

TEST_F(ClipboardTest, DescriptionGridKeepsItsFourRows) {
  DataDocument d = Table(1, 3);
  PasteIntoDescGrid(d, "T\tU\r\n1\t2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", 1, 1, {1, 1, 1, 1}, prompts);
  EXPECT_EQ(d.table.VariableCount(), 2);
  EXPECT_EQ(d.table.Name(2), "");  // named at the next click on a case
  EXPECT_EQ(d.table.Desc(1, DescTitle), "T");
  EXPECT_EQ(d.table.Desc(2, DescTitle), "U");
  EXPECT_EQ(d.table.Desc(2, DescUSL), "2");
  EXPECT_EQ(d.table.Desc(1, DescLSL), "4");
  EXPECT_EQ(d.table.CaseCount(), 3);  // the data grid keeps its cases
  EXPECT_EQ(prompts.Count("yesno"), 0);
}

}  // namespace
}  // namespace dorove
