#include <gtest/gtest.h>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/table/DataDocument.h"
#include "core/files/LoadText.h"

namespace dorove {
namespace {

using testing::LoadText;

// One column of cells, refreshed.
DataDocument Column(const std::vector<std::string>& cells) {
  DataDocument d;
  d.table.Resize(1, static_cast<int>(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) d.table.SetText(1, static_cast<int>(i) + 1, cells[i]);
  d.UpdateData();
  return d;
}

TEST(UpdateData, NumberCellValues) {
  DataDocument d = Column({"1,234", "$1,234", "1,5", ".5", "-.5", "5.", ".", "..", "5 ", "1e3", "1 000", ""});
  // Expected: commas and "$" are dropped, never decimal marks; a lone point, two points,
  // a trailing space and an inner space are missing; the column stays a number column.
  const double M = MissingValue;
  std::vector<double> want = {1234, 1234, 15, 0.5, -0.5, 5, M, M, M, 1000, M, M};
  EXPECT_FALSE(d.list.StringVar[1]);
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(d.list.Value(1, static_cast<int>(i) + 1), want[i]) << i;
  EXPECT_TRUE(d.list.Highlow[1]);
  EXPECT_EQ(d.list.ColumnLow[1], -0.5);
  EXPECT_EQ(d.list.ColumnHigh[1], 1234);
  EXPECT_EQ(d.list.Ncount, 12);
  EXPECT_FALSE(d.DataStale);
}

TEST(UpdateData, TextColumnLevelsInOrderOfFirstAppearance) {
  DataDocument d = Column({"B", "A", "", "B", "C", "5", "a"});
  ASSERT_TRUE(d.list.StringVar[1]);
  // B, A, B, C give 1, 2, 1, 3; "5" is just another level; "a" differs from "A".
  std::vector<double> want = {1, 2, MissingValue, 1, 3, 4, 5};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(d.list.Value(1, static_cast<int>(i) + 1), want[i]) << i;
  EXPECT_EQ(d.list.LevelCount(1), 5);
  EXPECT_EQ(d.list.LevelRows[1][3], 5);
  EXPECT_EQ(d.GetLevelName(1, 2), "A");
  EXPECT_EQ(d.GetLevelName(1, 4), "5");
  EXPECT_EQ(d.list.ColumnLow[1], 1);
  EXPECT_EQ(d.list.ColumnHigh[1], 5);
  DataDocument n = Column({"3"});
  EXPECT_EQ(n.GetLevelName(1, 7), "7");  // number column: the decimal text of L
}

TEST(UpdateData, EmptyColumnHasNoExtremesAndStatColumnsExist) {
  DataDocument d = Column({"", "", ""});
  EXPECT_FALSE(d.list.Highlow[1]);
  // Columns 0..ColCount + 2: the three per-case statistic columns follow the last
  // variable; they read as missing until an analysis writes them.
  ASSERT_EQ(d.list.CellValues.size(), 5u);
  EXPECT_EQ(d.list.Value(2, 3), MissingValue);
  d.list.StatColumn(2)[1] = 7.5;  // written by an analysis
  d.UpdateData();
  EXPECT_EQ(d.list.CellValues[2][1], 7.5);
}

TEST(DataDocument, NamesAndHaveData) {
  DataDocument d;
  EXPECT_FALSE(d.HaveData());
  d.SetCellText(1, 1, "5");
  EXPECT_FALSE(d.HaveData());  // one variable, one case, even with a value
  d.table.Resize(3, 1);
  EXPECT_TRUE(d.HaveData());
  d.table.SetName(2, "col2");
  d.table.SetName(3, "COL3");
  EXPECT_FALSE(d.ModifiedColumnNames());
  d.table.SetName(1, "Col2");
  EXPECT_TRUE(d.ModifiedColumnNames());

  d.table.SetName(2, "");
  d.table.SetName(3, "Col7");
  d.RestoreDefaultNames();
  EXPECT_EQ(d.ColumnName(1), "Col1");
  EXPECT_EQ(d.ColumnName(2), "Col2");
  EXPECT_EQ(d.ColumnName(3), "Col3");
  d.table.SetName(3, "Colour");
  d.RestoreDefaultNames();
  EXPECT_EQ(d.ColumnName(3), "Colour");
  EXPECT_EQ(d.table.DescGridCell(3, 0), "Colour");  // one name for both grids
}

TEST(DataDocument, ColumnAccessors) {
  DataDocument d;
  d.table.Resize(2, 1);
  d.table.SetName(1, "Bore");
  d.table.SetDesc(1, DescTitle, "Bore diameter");
  d.table.SetDesc(1, DescUSL, "10.5");
  d.table.SetDesc(1, DescLSL, "abc");
  EXPECT_EQ(d.ColumnTitleOrName(1), "Bore diameter");
  EXPECT_EQ(d.ColumnTitleOrName(2), "Col2");
  EXPECT_EQ(d.ColumnUSL(1), 10.5);
  EXPECT_EQ(d.ColumnTarget(1), MissingValue);  // empty
  EXPECT_EQ(d.ColumnLSL(1), MissingValue);     // unreadable
  EXPECT_EQ(d.ColumnUSL(0), MissingValue);
  EXPECT_EQ(d.ColumnUSL(3), MissingValue);
  EXPECT_EQ(d.ColumnName(3), "");
  EXPECT_EQ(d.table.DescGridCell(0, 3), "Target:");
  EXPECT_EQ(d.table.DataGridCell(0, 1), "1");
}

TEST(DataDocument, NewAsksBeforeDiscardingModifiedTable) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  Workspace ws;
  DataDocument& d = ws.data;
  int saves = 0;
  bool saveSucceeds = false;
  d.hooks.saveAs = [&] { ++saves; return saveSucceeds; };
  // The windows hear that the table goes only once the question has its answer.
  int replacing = 0;
  std::string cellWhenTold;
  d.hooks.replacingTable = [&] {
    ++replacing;
    cellWhenTold = std::string(d.table.Text(1, 1));
  };
  d.SetCellText(1, 1, "x");
  d.DataFilename = "old.kivs";
  const auto newCount = d.NewTableCount;

  prompts.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_FALSE(d.New());
  EXPECT_EQ(d.table.Text(1, 1), "x");
  EXPECT_EQ(prompts.Texts("yesnocancel").back(), "File Not Saved.  Save?");

  // Yes with a Save As that does not save keeps the table too.
  prompts.QueueAnswer(PromptAnswer::Yes);
  EXPECT_FALSE(d.New());
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(d.table.Text(1, 1), "x");
  EXPECT_EQ(replacing, 0);  // Cancel and an unsaved Yes leave the windows alone

  saveSucceeds = true;
  prompts.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(d.New());
  EXPECT_EQ(d.table.Text(1, 1), "");
  EXPECT_EQ(d.DataFilename, "");
  EXPECT_EQ(d.NewTableCount, newCount + 1);
  EXPECT_EQ(replacing, 1);
  EXPECT_EQ(cellWhenTold, "x");  // told before the table went

  // An unmodified table is emptied without a question.
  const int asked = prompts.Count("yesnocancel");
  EXPECT_TRUE(d.New());
  EXPECT_EQ(prompts.Count("yesnocancel"), asked);
}

TEST(DataDocument, ChangeCountersMoveOnLeave) {
  DataDocument d;
  d.LeaveEditor();
  const auto cases = d.CasesChangeCount, vars = d.VariablesChangeCount;
  d.LeaveEditor();  // nothing happened since
  EXPECT_EQ(d.CasesChangeCount, cases);
  EXPECT_EQ(d.VariablesChangeCount, vars);

  d.SetCellText(1, 1, "4");  // stale: leaving refreshes, the cases changed
  EXPECT_TRUE(d.DataStale);
  d.LeaveEditor();
  EXPECT_FALSE(d.DataStale);
  EXPECT_EQ(d.CasesChangeCount, cases + 1);
  EXPECT_EQ(d.VariablesChangeCount, vars);

  EXPECT_TRUE(d.AppendColumn());
  d.LeaveEditor();
  EXPECT_EQ(d.VariablesChangeCount, vars + 1);
  EXPECT_EQ(d.ColumnName(2), "Col2");
}

// A change counted at once (a computed column) stands for the marks waiting for the
// editor's leave: leaving moves the counter no further.
TEST(DataDocument, ChangeCountedAtOnceTakesInPendingMarks) {
  DataDocument d;
  d.LeaveEditor();
  const auto vars = d.VariablesChangeCount;
  EXPECT_TRUE(d.AppendColumn());
  d.CountVariablesChange();
  EXPECT_EQ(d.VariablesChangeCount, vars + 1);
  d.LeaveEditor();
  EXPECT_EQ(d.VariablesChangeCount, vars + 1);
}

TEST(DataDocument, RowAndColumnEdits) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  DataDocument d;
  LoadText(d, "A\tB\tC\n1\t2\t3\n4\t5\t6\n7\t8\t9\n");
  int processIfOff = 0;
  d.hooks.processIfOff = [&] { ++processIfOff; };

  EXPECT_EQ(d.InsertRows(2, 2), 2);
  EXPECT_EQ(d.table.CaseCount(), 5);
  EXPECT_EQ(d.CellText(1, 4), "4");
  EXPECT_EQ(d.CellText(0, 5), "5");  // case numbers follow the rows
  EXPECT_TRUE(d.FileModified);
  EXPECT_TRUE(d.DeleteRows(2, 2));
  EXPECT_EQ(testing::Rows(d.table), (std::vector<std::string>{"A|B|C", "1|2|3", "4|5|6", "7|8|9"}));

  // Two columns before column 2: empty names until the next repair.
  EXPECT_EQ(d.InsertColumns(2, 2), 2);
  EXPECT_EQ(processIfOff, 1);
  EXPECT_EQ(d.ColumnName(2), "");
  d.RestoreDefaultNames();
  EXPECT_EQ(testing::Rows(d.table)[0], "A|Col2|Col3|B|C");
  EXPECT_TRUE(d.DeleteColumns(2, 2));
  EXPECT_EQ(testing::Rows(d.table)[0], "A|B|C");

  // Deleting every row empties the table through New (which asks first).
  prompts.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_FALSE(d.DeleteRows(1, 3));
  EXPECT_EQ(d.table.CaseCount(), 3);
  prompts.QueueAnswer(PromptAnswer::No);
  EXPECT_TRUE(d.DeleteRows(1, 3));
  EXPECT_EQ(d.table.VariableCount(), 1);
  EXPECT_EQ(d.table.CaseCount(), 1);

  // 512 variables at most.
  d.table.Resize(511, 1);
  EXPECT_TRUE(d.AppendColumn());
  EXPECT_FALSE(d.AppendColumn());
  EXPECT_EQ(d.InsertColumns(1, 3), 0);
}

TEST(DataDocument, CaptionAndStatusTexts) {
  DataDocument d;
  EXPECT_EQ(d.Caption(), "Data");
  d.DataFilename = "/tmp/rings.kivs";
  EXPECT_EQ(d.Caption(), "Data - /tmp/rings.kivs");
  d.SetFileModified(true);
  EXPECT_EQ(d.Caption(), "Data - /tmp/rings.kivs  (modified)");
  EXPECT_EQ(DataDocument::StatusPositionText(3, 12), "Col = 3,  Row = 12");
  d.table.Resize(4, 25);
  EXPECT_EQ(d.StatusSizeText(), "Cols = 4,  Rows = 25");
}

}  // namespace
}  // namespace dorove
