/*
 * Tests the case filters: a missing-value rule of up to two relations, a Process If selection of
 * up to two conditions on table columns, and a transform applied to each value. Each filter
 * follows the same edit cycle: a Begin call opens a working copy, setter calls change it, and an
 * Apply call reads the entry texts and commits it. The committed state is then read back through
 * validity checks, panel texts and file modification strings. The Workspace fixture ties a table
 * to its filters, so column edits and new tables can switch filters off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <type_traits>

#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/filters/FilterTexts.h"
#include "core/stats/RandomNumbers.h"
#include "support/TableFixture.h"

namespace dorove {
namespace {

using testing::FillTable;

// Runs one whole missing-value edit; the relations must be set between BeginMissingEdit and
// ApplyMissingEdit, which reads e1 and e2 as the values of relations 1 and 2.
void SetMissing(CaseFilterState& f, Relation s1, const std::string& e1, Relation s2, const std::string& e2) {
  BeginMissingEdit(f);
  MissingSetRelation(f, 1, s1);
  MissingSetRelation(f, 2, s2);
  ApplyMissingEdit(f, e1, e2);
}

TEST(MissingRule, DropsValuesInEitherRelationAndAlwaysBlanks) {
  CaseFilterState f;
  EXPECT_FALSE(DataValid(f.Missing, MissingValue));  // blank, rule off
  EXPECT_TRUE(DataValid(f.Missing, 0.0));
  SetMissing(f, Relation::Equal, "0", Relation::Greater, "100");
  EXPECT_FALSE(DataValid(f.Missing, 0.0));
  EXPECT_FALSE(DataValid(f.Missing, 150.0));
  // The relations are strict: 100 is not greater than 100, so it stays valid.
  EXPECT_TRUE(DataValid(f.Missing, 100.0));
  EXPECT_FALSE(DataValid(f.Missing, MissingValue));
  EXPECT_EQ(MissingPanelText(f), "Missing: X = 0, X > 100");
  FileModStrings s;
  ASSERT_TRUE(GetFileModString(f, s));
  // The plain string puts each relation on its own line, the Tab variant indents the second line,
  // and the Line variant joins them with two blanks.
  EXPECT_EQ(s.FileModString, "Missing When: X = 0\nMissing When: X > 100");
  EXPECT_EQ(s.FileModStringTab, "Missing When: X = 0\n\tMissing When: X > 100");
  EXPECT_EQ(s.FileModStringLine, "Missing When: X = 0  Missing When: X > 100");
}

TEST(MissingRule, UnreadableValueSwitchesItsRelationOff) {
  CaseFilterState f;
  SetMissing(f, Relation::GreaterOrEqual, "5x", Relation::None, "0");
  // "5x" is not a number, so relation 1 is reset to None; with relation 2 also None nothing is
  // left, the rule goes inactive and GetFileModString has nothing to write.
  EXPECT_FALSE(f.Missing.Active);
  EXPECT_EQ(f.Missing.Sign1, Relation::None);
  EXPECT_EQ(MissingPanelText(f), "Missing Off");
  FileModStrings s;
  EXPECT_FALSE(GetFileModString(f, s));
  // Only relation 2 left: it alone is described.
  SetMissing(f, Relation::GreaterOrEqual, "5x", Relation::Less, "-1");
  EXPECT_EQ(MissingPanelText(f), "Missing: X < -1");
}

// Three columns of six cases: Lot, the text column Machine, and Width; row 6 has a blank Lot and
// row 2 a blank Width.
class ProcessIfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillTable(ws, {{"Lot", "1", "2", "3", "4", "5", ""},
                   {"Machine", "A", "B", "A", "C", "B", "A"},
                   {"Width", "7", "", "3", "9", "4", "6"}});
  }
  // Makes column col the variable of condition which (1 or 2), passing its name for the texts,
  // then sets its relation; call it between BeginProcessIfEdit and OK.
  void Condition(int which, int col, Relation sign) {
    ProcessIfTakeVariable(ws.filters, which, col, ws.data.ColumnName(col));
    ProcessIfSetRelation(ws.filters, which, sign);
  }
  // Collects the 1-based rows the committed Process If passes, scanning rows 1 to Ncount.
  std::vector<int> Selected() {
    std::vector<int> rows;
    for (int r = 1; r <= ws.data.list.Ncount; ++r)
      if (ProcessOK(ws.filters.ProcessIf, ws.data.list, r)) rows.push_back(r);
    return rows;
  }
  // Commits the edit: andOr 0 joins the two conditions with "and", 1 with "or"; e1 and e2 are the
  // value texts, and ApplyProcessIfEdit adds to changes when the commit takes effect.
  void OK(int andOr, const std::string& e1, const std::string& e2 = "0") {
    ApplyProcessIfEdit(ws.filters, andOr, e1, e2, changes);
  }
  Workspace ws;
  int changes = 0;
};

TEST_F(ProcessIfTest, InListIsShownBracketedAndSelectsItsValues) {
  BeginProcessIfEdit(ws.filters);
  Condition(1, 1, Relation::In);
  OK(0, "1, 3, 5");
  // The entered list is stored without blanks and in brackets; ProcessIfEntryText strips the
  // brackets again for the entry field.
  EXPECT_EQ(ws.filters.ProcessIf.XV1, "[1,3,5]");
  EXPECT_EQ(ProcessIfEntryText(ws.filters.ProcessIf.XV1), "1,3,5");
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot in [1,3,5]");
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(changes, 1);

  BeginProcessIfEdit(ws.filters);
  OK(0, "");
  // An empty list is stored as "[]": In then selects no row, and NotIn selects all six, the blank
  // row included.
  EXPECT_EQ(ws.filters.ProcessIf.XV1, "[]");
  EXPECT_TRUE(Selected().empty());
  ProcessIfSetRelation(ws.filters, 1, Relation::NotIn);
  OK(0, "");
  EXPECT_EQ(Selected().size(), 6u);
}

TEST_F(ProcessIfTest, BlankCommasInAListSelectBlankCells) {
  // Presets the answer given when a list has an empty item between commas; true keeps ",," as a
  // blank value, and it is reset right after the commit so later tests are not affected.
  SetBlankCommasAnswer(true);
  BeginProcessIfEdit(ws.filters);
  Condition(1, 1, Relation::In);
  OK(0, "1,,3");
  SetBlankCommasAnswer(false);
  EXPECT_EQ(ws.filters.ProcessIf.XV1, "[1,,3]");
  EXPECT_EQ(Selected(), (std::vector<int>{1, 3, 6}));  // row 6 has a blank Lot
}

TEST_F(ProcessIfTest, TextColumnsCompareLevelNumbersAndBlanksAreLow) {
  BeginProcessIfEdit(ws.filters);
  Condition(1, 2, Relation::Equal);  // Machine = 2: B, the second distinct text
  OK(0, "2");
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));

  BeginProcessIfEdit(ws.filters);
  Condition(1, 3, Relation::Less);  // Width < 5 also takes the blank cell of row 2
  OK(1, "5");          // "Or" with one condition is that condition
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 5}));
}

TEST_F(ProcessIfTest, TwoConditionsCombineAndDescribeThemselves) {
  BeginProcessIfEdit(ws.filters);
  Condition(1, 1, Relation::GreaterOrEqual);  // Lot >= 2
  Condition(2, 3, Relation::Less);  // Width < 5
  OK(0, "2", "5");
  // Lot >= 2 holds on rows 2 to 5 and Width < 5 on rows 2, 3 and 5, row 2 by its blank Width, so
  // "and" leaves rows 2, 3 and 5.
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot >= 2 and Width < 5");
  FileModStrings s;
  ASSERT_TRUE(GetFileModString(ws.filters, s));
  // In the file string the joining word ends the first condition's line.
  EXPECT_EQ(s.FileModString, "Process If: Lot >= 2 and\nProcess If: Width < 5");
  // The hint lists each condition on its own indented line, then the column and row counts passed
  // in.
  EXPECT_EQ(StatusBarHint(ws.filters, 3, 6),
            "Status Bar\n  Process If: Lot >= 2\n  Process If: Width < 5\nCols = 3,  Rows = 6");

  BeginProcessIfEdit(ws.filters);
  // The conditions set before carry into the new edit; only the join changes, so "or" adds row 4,
  // whose Lot 4 passes though its Width 9 does not.
  OK(1, "2", "5");
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot >= 2 or Width < 5");

  // Switching off clears the variable indexes but keeps the value texts, and every row passes
  // again.
  ProcessIfOff(ws.filters);
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If Off");
  EXPECT_EQ(ws.filters.ProcessIf.PiIndex1, 0);
  EXPECT_EQ(ws.filters.ProcessIf.XV1, "2");  // the value texts stay
  EXPECT_EQ(Selected().size(), 6u);
}

TEST_F(ProcessIfTest, ConditionWithoutVariableIsDropped) {
  BeginProcessIfEdit(ws.filters);
  ProcessIfSetRelation(ws.filters, 1, Relation::Equal);  // a relation, no variable
  OK(0, "1");
  // A condition with a relation but no variable is dropped at commit; with none left the filter
  // stays off and changes is not counted.
  EXPECT_FALSE(ws.filters.ProcessIf.Active);
  EXPECT_EQ(changes, 0);

  BeginProcessIfEdit(ws.filters);
  ProcessIfSetRelation(ws.filters, 1, Relation::Equal);
  Condition(2, 1, Relation::Equal);
  OK(0, "1", "4");
  // Condition 1 has no variable and is cleared to None, so only condition 2, Lot = 4, is shown and
  // applied.
  EXPECT_EQ(ws.filters.ProcessIf.Sign1, Relation::None);
  EXPECT_EQ(ProcessIfPanelText(ws.filters), "Process If: Lot = 4");
  EXPECT_EQ(Selected(), (std::vector<int>{4}));

  ProcessIfReset(ws.filters);  // changes only the working copy
  EXPECT_TRUE(ws.filters.ProcessIf.Active);
  // Committing the reset working copy with empty values turns the filter off.
  ApplyProcessIfEdit(ws.filters, 0, "", "", changes);
  EXPECT_FALSE(ws.filters.ProcessIf.Active);
}

// A workspace made anywhere (here as by the command line) has the hooks of the program's.
TEST_F(ProcessIfTest, ColumnEditsAndNewTablesSwitchFiltersOff) {
  static_assert(!std::is_copy_constructible_v<Workspace> && !std::is_copy_assignable_v<Workspace>,
                "a copy's hooks would act on the original's filters");
  BeginProcessIfEdit(ws.filters);
  Condition(1, 1, Relation::Equal);
  OK(0, "1");
  BeginMissingEdit(ws.filters);
  MissingSetRelation(ws.filters, 1, Relation::Equal);
  ApplyMissingEdit(ws.filters, "0", "0");
  // Turns on formula 5, LN, with constants 1, 0 and 1.
  SetTransform(ws.filters, 5, "1", "0", "1", false);
  // Inserting a column switches Process If off but leaves the transform on; New then switches the
  // transform off as well, while the missing-value rule stays.
  ws.data.InsertColumns(1, 1);
  EXPECT_FALSE(ws.filters.ProcessIf.Active);
  EXPECT_TRUE(TransformOn(ws.filters.Transform));
  ws.data.New();
  EXPECT_FALSE(TransformOn(ws.filters.Transform));
  EXPECT_TRUE(ws.filters.Missing.Active);  // the missing-value rule survives
}

// Builds a transform of formula number no from the constant texts a, b and c, and has
// ReadTransformParameters read them before the record is returned for evaluation.
TransformRec Make(int no, const std::string& a, const std::string& b, const std::string& c) {
  CaseFilterState f;
  SetTransform(f, no, a, b, c, false);
  ReadTransformParameters(f);
  return f.Transform;
}

TEST(Transform, ValuesAndDomainFailures) {
  struct Case {
    int no;
    const char *a, *b, *c;
    double x;
    double expected;      // closed form of the formula
    const char* failure;  // nullptr when it succeeds
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {1, "2", "3", "1", 4, 11, nullptr},             // 2·4 + 3
      {2, "1", "0", "2", 3, 9, nullptr},              // 3^2
      {3, "1", "0", "2", 9, 3, nullptr},              // 9^(1/2)
      {4, "1", "6", "1", 2, 3, nullptr},              // 6/2
      {4, "-1", "1", "1", 2, -0.5, nullptr},          // INV tests the raw value: 1/(-2)
      {4, "-1", "1", "1", -2, 0, "Error: X <= 0"},
      {5, "1", "0", "1", std::exp(1.0), 1, nullptr},  // ln e
      {5, "1", "0", "1", 0, 0, "Error: X <= 0"},
      {6, "1", "0", "1", 0, 1, nullptr},               // e^0
      {7, "1", "0", "1", 0.5, pi / 6, nullptr},        // arcsin 1/2
      {7, "1", "0", "1", 1, 0, "Error: ABS(X) >= 1"},
      {8, "1", "0", "1", pi / 2, 1, nullptr},          // sin pi/2
      {2, "1", "0", "2", -1, 0, "Error: X < 0"},
      {3, "1", "0", "2", -1, 0, "Error: X < 0"},
      {11, "2", "1", "1", 5, 0, "Error: B <= A"},
      // Results that are not finite numbers fail like the listed domains.
      {2, "1", "0", "-1", 0, 0, "Error: Result Not Finite"},   // 0^-1
      {3, "1", "0", "0", 4, 0, "Error: Result Not Finite"},    // 4^(1/0)
      {4, "-1", "1", "0.5", 2, 0, "Error: Result Not Finite"}, // 1/(-2)^0.5
      {6, "1", "0", "1", 1000, 0, "Error: Result Not Finite"}, // e^1000 overflows
  };
  // For each case TransformValue must either return true with x replaced by the formula's value,
  // or return false, set Error and ErrorString, and leave x as it was.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "no " << k.no << " x " << k.x);
    TransformRec t = Make(k.no, k.a, k.b, k.c);
    double x = k.x;
    const bool ok = TransformValue(t, x);
    if (k.failure) {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(t.Error);
      EXPECT_EQ(t.ErrorString, k.failure);
      EXPECT_EQ(x, k.x);  // left unchanged
    } else {
      EXPECT_TRUE(ok);
      // The tolerance is 1e-12 relative to the expected value, but never below 1e-12 absolute, so
      // small results such as -0.5 still get a usable bound.
      EXPECT_NEAR(x, k.expected, 1e-12 * std::max(1.0, std::fabs(k.expected)));
    }
  }
}

TEST(Transform, RandomTransformsIgnoreTheValue) {
  // A fixed seed makes the 200 draws the same on every run.
  SeedRandom(12345);
  TransformRec u = Make(9, "5", "2", "1");
  TransformRec n = Make(10, "7", "0", "1");   // standard deviation 0: exactly the mean
  TransformRec c = Make(12, "3", "0", "4");   // scale 0: exactly the minimum
  // Each draw starts from 100, showing that the input value is not used.
  for (int i = 0; i < 200; ++i) {
    double a = 100, b = 100, d = 100;
    ASSERT_TRUE(TransformValue(u, a));
    EXPECT_GE(a, 2.0);
    EXPECT_LT(a, 5.0);
    ASSERT_TRUE(TransformValue(n, b));
    EXPECT_EQ(b, 7.0);
    ASSERT_TRUE(TransformValue(c, d));
    EXPECT_EQ(d, 4.0);
  }
}

TEST(Transform, FormulaTexts) {
  EXPECT_EQ(TransformText(Make(0, "1", "0", "1")), "None");
  EXPECT_EQ(TransformText(Make(1, "1", "-3", "1")), "X -3");
  EXPECT_EQ(TransformText(Make(1, "2", "3", "1")), "2X + 3");
  // A and B are written as the term "2X + 3"; with A = 1 the coefficient is left out, and a
  // negative B is written as "-3".
  EXPECT_EQ(TransformText(Make(3, "2", "3", "2")), "(2X + 3)^(1/2)");
  EXPECT_EQ(TransformText(Make(4, "1", "6", "2")), "6/(X)^2");
  EXPECT_EQ(TransformText(Make(5, "1", "0", "1")), "LN(X)");
  // Chi-Square shows its three constants as given, without an X term.
  EXPECT_EQ(TransformText(Make(12, "2", "1", "0")), "Chi-Square(2,1,0)");
  CaseFilterState f;
  f.Transform = Make(5, "1", "0", "1");
  EXPECT_EQ(TransformPanelText(f), "Transform: LN(X)");
  EXPECT_EQ(TransformLabel(f.Transform), "Transform: LN(X)");
  FileModStrings s;
  ASSERT_TRUE(GetFileModString(f, s));
  EXPECT_EQ(s.FileModString, "Transform: LN(X)");
}

TEST(Transform, RestoreUndoesTheEditAndEntriesNeedConstants) {
  CaseFilterState f;
  BeginTransformEdit(f);
  SetTransform(f, 5, "1", "0", "1", false);
  EXPECT_TRUE(TransformOn(f.Transform));  // on the moment it is chosen
  RestoreTransform(f);
  EXPECT_FALSE(TransformOn(f.Transform));
  // Formula 1 counts as complete with all entries empty, while formula 2 with B empty does not.
  EXPECT_TRUE(TransformEntriesComplete(1, "", "", ""));
  EXPECT_FALSE(TransformEntriesComplete(2, "1", "", "2"));
  EXPECT_TRUE(TransformEntriesComplete(2, "1", "0", "2"));
}

TEST(Transform, ArrayFailureLeavesEveryValueRawAndTurnsOff) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  Workspace ws;
  ws.filters.Transform = Make(5, "1", "0", "1");
  ws.sample.A_Array = {0.0, 10.0, 0.0, 5.0};
  ws.sample.N = 3;
  // With N = 3 the transform meets 10 before a zero, and after the failure every value is put back
  // as it was.
  EXPECT_FALSE(TransformArray(ws.filters.Transform, ws.sample));
  // No mix: the value before the failure is not left as ln 10.
  EXPECT_EQ(ws.sample.A_Array, (std::vector<double>{0.0, 10.0, 0.0, 5.0}));
  // TransformErrorOff sets the formula number to 0 and raises exactly one error prompt naming the
  // formula and the reason it failed.
  TransformErrorOff(ws.filters.Transform);
  EXPECT_EQ(ws.filters.Transform.no, 0);
  ASSERT_EQ(prompts.Count("error"), 1);
  EXPECT_EQ(prompts.Texts("error")[0],
            "Transform Error - Turning Off Transform!\nTransform: LN(X)\nError: X <= 0");
}

}  // namespace
}  // namespace dorove
