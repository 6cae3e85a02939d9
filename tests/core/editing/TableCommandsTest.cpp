/*
 * Tests table commands: Find and Replace, Weight Cases, Generate Run Numbers, AutoRecode, and
 * adding or modifying transformed variables. FindTest builds two numeric columns and one text
 * column. Searches start after a cursor cell, go down each column and then across, and report
 * failures as warnings through scripted prompts. Transformed-variable tests set a square-root
 * transform and Process If on Keep = 1 before each test.
 */
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/editing/FindReplace.h"
#include "core/editing/TableCommands.h"
#include "core/filters/TransformedVariables.h"
#include "support/TableFixture.h"

namespace dorove {
namespace {

using testing::FillTable;
using testing::Texts;
using Strings = std::vector<std::string>;

class FindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillTable(ws, {{"A", "5", "12", "", "0", "30"},
                   {"B", "11", "0", "7", "0", "2"},
                   {"T", "abc", "ABC", "x", "ABC", "zz"}});
  }
  // The selection is given only when a test searches within one.
  FindOutcome Find(FindRequest q, int col, int row, const GridRect* sel = nullptr) {
    return FindInTable(ws.data, q, col, row, sel, prompts);
  }
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  Workspace ws;
};

TEST_F(FindTest, NumberSearchGoesDownThenAcrossAfterTheCursor) {
  FindRequest q;
  q.sign1 = Relation::Greater;  // > 10
  q.entry1 = "10";
  FindOutcome o = Find(q, 1, 2);  // the cursor cell (12) itself is not examined
  ASSERT_TRUE(o.found);
  // Below the cursor in column 1, row 5's 30 is the next value over 10; the search then restarts
  // at the top of column 2, where 11 matches.
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(1, 5));
  o = Find(q, o.col, o.row);
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(2, 1));
  o = Find(q, o.col, o.row);  // column 3 is text: its values are level numbers 1..4
  EXPECT_FALSE(o.found);
  EXPECT_EQ(prompts.Texts("warning"), (Strings{"Find Not Found"}));
}

TEST_F(FindTest, TextSearchIsExactAndCaseSensitive) {
  FindRequest q;
  q.entry1 = "ABC";
  FindOutcome o = Find(q, 1, 1);
  // Row 1's "abc" is skipped because matching is case sensitive.
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(3, 2));
  q.sign2 = Relation::Greater;  // or > "x"
  q.entry2 = "x";
  o = Find(q, 3, 4);
  // The two conditions are alternatives: the cursor row 4 is not examined, and row 5's "zz" is
  // greater than "x".
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(3, 5));
}

TEST_F(FindTest, ReplaceAllCoversTheWholeRangeWhateverTheCursor) {
  FindRequest q;
  q.entry1 = "0";
  q.replace = q.replaceAll = true;
  q.replacement = "1";
  FindOutcome o = Find(q, 2, 5);
  // The zeros sit at (2,2), (1,4) and (2,4); all three are replaced although the cursor is at
  // (2,5), after them all.
  EXPECT_EQ(o.replaced, 3);
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(2, 4));  // the last one replaced
  EXPECT_EQ(Texts(ws, 1), (Strings{"5", "12", "", "1", "30"}));
  EXPECT_EQ(Texts(ws, 2), (Strings{"11", "1", "7", "1", "2"}));
  EXPECT_TRUE(ws.data.FileModified);
  // No zero is left, so the warning uses the Replace wording.
  o = Find(q, 1, 1);
  EXPECT_FALSE(o.found);
  EXPECT_EQ(prompts.Texts("warning"), (Strings{"Find and Replace Not Found"}));
}

TEST_F(FindTest, SelectionSearchContinuesAfterTheCurrentCell) {
  FindRequest q;
  q.sign1 = Relation::GreaterOrEqual;  // >= 0
  q.selectionOnly = true;
  const GridRect sel{1, 2, 2, 4};
  FindOutcome o = Find(q, 1, 2, &sel);
  // The selection covers columns 1 to 2 and rows 2 to 4; row 3 of column 1 is empty, so (1,4)
  // comes next, then column 2 from its top.
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(1, 4));
  o = Find(q, o.col, o.row, &sel);
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(2, 2));
  o = Find(q, o.col, o.row, &sel);
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(2, 3));
  o = Find(q, 2, 4, &sel);
  EXPECT_FALSE(o.found);  // row 5 lies outside the selection
  q.replace = true;
  q.replacement = "9";
  // A plain Find skips the cursor cell; Replace checks it first and replaces it.
  o = Find(q, 1, 2, &sel);  // Replace examines the cursor cell itself
  EXPECT_EQ(std::make_pair(o.col, o.row), std::make_pair(1, 2));
  EXPECT_EQ(ws.data.table.Text(1, 2), "9");
}

TEST(WeightCases, CopiesEachCaseByItsWeightAndCountsWhatIsAdded) {
  ScriptedPrompts prompts(PromptAnswer::Yes);
  ScopedPrompts scope(prompts);
  Workspace ws;
  FillTable(ws, {{"X", "a", "b", "c", "d", "e", "f"}, {"W", "1", "3", "2.5", "", "0", "-4"}});
  // Every case once, plus 2 copies of b and 1 of c (2.5 rounds to 2).
  EXPECT_EQ(WeightedRowCount(ws.data, 2), 9);
  ASSERT_TRUE(WeightCases(ws.data, 2, prompts));
  // The new row count is confirmed before any copy; answering No below leaves all 9 cases.
  EXPECT_EQ(prompts.Texts("yesno"), (Strings{"New Row Count = 9, Continue?"}));
  EXPECT_EQ(Texts(ws, 1), (Strings{"a", "b", "c", "d", "e", "f", "b", "b", "c"}));
  // Column 0 holds the case number, so the last added row is numbered 9.
  EXPECT_EQ(ws.data.table.DataGridCell(0, 9), "9");

  prompts.SetDefaultAnswer(PromptAnswer::No);
  EXPECT_FALSE(WeightCases(ws.data, 2, prompts));
  EXPECT_EQ(ws.data.table.CaseCount(), 9);
}

TEST(GenerateRunNumbers, NumbersTheOccurringCombinations) {
  Workspace ws;
  FillTable(ws, {{"Machine", "B", "A", "B", "A", ""}, {"Shift", "2", "1", "1", "2", "1"}, {"Run", "", "", "", "", ""}});
  // Column order: Machine first (levels B = 1, A = 2), then Shift.
  const int col = GenerateRunNumbers(ws.Analysis(), {2, 1});
  ASSERT_EQ(col, 4);
  EXPECT_EQ(ws.data.ColumnName(col), "Run2");  // "Run" is taken
  // Runs by (level of Machine, Shift): blank = 1, (B,1) = 2, (B,2) = 3, (A,1) = 4, (A,2) = 5.
  EXPECT_EQ(Texts(ws, col), (Strings{"3", "4", "2", "5", "1"}));
  EXPECT_TRUE(ws.data.FileModified);

  Workspace one;
  FillTable(one, {{"G", "1"}});
  EXPECT_EQ(GenerateRunNumbers(one.Analysis(), {1}), 0);
  EXPECT_EQ(one.data.MaxCol(), 1);
}

TEST(AutoRecode, RanksDistinctValuesFromOne) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  Workspace ws;
  FillTable(ws, {{"V", "5", "2", "", "5", "9"}, {"W", "3", "3", "1", "", "x"}});
  // The distinct values 2, 5 and 9 rank 1, 2 and 3; the blank stays blank, and the count of added
  // columns is returned.
  ASSERT_EQ(AutoRecode(ws.data, ws.filters, {1}, prompts), 1);
  EXPECT_EQ(ws.data.ColumnName(3), "V_R");
  EXPECT_EQ(Texts(ws, 3), (Strings{"2", "1", "", "2", "3"}));

  // With MaxVariables - 1 columns there is room for one more column only, so recoding two is
  // refused outright with the column-limit error.
  ws.data.table.Resize(MaxVariables - 1, 5);
  EXPECT_EQ(AutoRecode(ws.data, ws.filters, {1, 2}, prompts), 0);
  EXPECT_EQ(prompts.Texts("error"), (Strings{"Maximum Number of Columns Exceeded."}));
}

class TransformedVariableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillTable(ws, {{"Height", "1", "4", "", "9", "16"}, {"Keep", "1", "0", "1", "1", "1"}});
    SetTransform(ws.filters, 3, "1", "0", "2", false);  // square root
    BeginProcessIfEdit(ws.filters);
    ProcessIfTakeVariable(ws.filters, 1, 2, "Keep");
    ProcessIfSetRelation(ws.filters, 1, Relation::Equal);
    int changes = 0;
    // Process If keeps the cases where Keep equals 1, excluding case 2.
    ApplyProcessIfEdit(ws.filters, 0, "1", "0", changes);
  }
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  Workspace ws;
};

TEST_F(TransformedVariableTest, AddWritesTheTransformedCasesIntoANewColumn) {
  // With both flags true, the result goes into a new column, f(Height), and the transform is
  // switched off afterward.
  EXPECT_EQ(AddTransformedVariables(ws.data, ws.filters, {1}, true, true), 1);
  EXPECT_EQ(ws.data.ColumnName(3), "f(Height)");
  // Square roots of 1, 9 and 16; the excluded case 2 and the blank case 3 stay empty.
  EXPECT_EQ(Texts(ws, 3), (Strings{"1", "", "", "3", "4"}));
  EXPECT_FALSE(TransformOn(ws.filters.Transform));
}

TEST_F(TransformedVariableTest, ModifyChangesOnlyTheTransformedCases) {
  // With both flags false the variable itself is changed and the transform stays on.
  EXPECT_EQ(AddTransformedVariables(ws.data, ws.filters, {1}, false, false), 1);
  // Case 2 is excluded by Process If and case 3 is blank: both keep what they held.
  EXPECT_EQ(Texts(ws, 1), (Strings{"1", "4", "", "3", "4"}));
  EXPECT_TRUE(TransformOn(ws.filters.Transform));
}

TEST_F(TransformedVariableTest, FailureLeavesTheVariableAlone) {
  SetTransform(ws.filters, 5, "1", "-2", "1", false);  // ln(x - 2) fails on 1
  EXPECT_EQ(AddTransformedVariables(ws.data, ws.filters, {1}, true, true), 0);
  // No column is added when the transform fails.
  EXPECT_EQ(ws.data.MaxCol(), 2);
  EXPECT_EQ(prompts.Texts("error"), (Strings{"Transform Failed for: Height"}));
}

}  // namespace
}  // namespace dorove
