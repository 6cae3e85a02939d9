/*
 * Tests how cases are grouped into runs and how the runs are walked. SetRunData turns the rounded
 * values of the grouping columns into a code and a run number for each case. SetupIndex then
 * readies the walk, each GetAR call loads the next run, and Loaded reads its values back. Further
 * tests cover the column, level, subgroup and repeated layouts, the missing and process-if
 * filters, and a transform that fails part-way. ScanReference rebuilds the expected walk by
 * scanning every case, which checks the indexed walk on random data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/filters/FilterEdits.h"
#include "support/TableFixture.h"

namespace dorove {
namespace {

using testing::FillTable;
using testing::Include;
using testing::Loaded;

// One visited run: its name and its loaded values. The defaulted == lets EXPECT_EQ compare whole
// walks.
struct Walked {
  std::string name;
  std::vector<double> values;
  bool operator==(const Walked&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Walked& r) {
  os << r.name << ":";
  for (double v : r.values) os << " " << v;
  return os;
}

// SetupIndex must run before the first GetAR. Each true return appends the current run in visiting
// order. The 10000 cap turns an endless walk into a failed comparison instead of a hang.
std::vector<Walked> Walk(Workspace& ws, TRunInfo& RI) {
  std::vector<Walked> runs;
  SetupIndex(ws.Analysis(), RI);
  while (GetAR(ws.Analysis(), RI)) {
    runs.push_back({RI.CurrentName, Loaded(ws)});
    if (runs.size() > 10000) break;  // a walk that never ends
  }
  return runs;
}

// RefArray[0] holds the number of grouping columns, and the slots after it hold their column
// numbers. index is set only for a single grouping column, whose levels the level layouts and
// ScanReference read.
TRunInfo Grouped(int layout, std::vector<int> groups, int measure) {
  TRunInfo RI;
  RI.ColRefRun = static_cast<std::uint8_t>(layout);
  RI.measure = measure;
  RI.RefArray[0] = static_cast<std::uint16_t>(groups.size());
  for (size_t i = 0; i < groups.size(); ++i) RI.RefArray[i + 1] = static_cast<std::uint16_t>(groups[i]);
  if (groups.size() == 1) RI.index = groups[0];
  return RI;
}

TEST(RunNumbers, ShiftByMachineOrdersRunsByFirstColumnThenSecond) {
  Workspace ws;
  FillTable(ws, {{"Shift", "1", "1", "2", "2", "1", "2"},
                 {"Machine", "A", "B", "C", "A", "C", "B"},
                 {"Value", "10", "11", "12", "13", "14", "15"}});
  TRunInfo RI = Grouped(LayoutRuns, {1, 2}, 3);
  SetRunData(ws.Analysis(), RI);
  // Shift has two levels and Machine three, so Machine's place value is 1 and Shift's is 3. Row 3,
  // Shift 2 and Machine C (level 3), gets the code 1 + 3 + 2 = 6. Entry 0 of CaseCode belongs to
  // no case.
  EXPECT_EQ(RI.MaxLevel[1], 2);
  EXPECT_EQ(RI.MaxLevel[2], 3);
  EXPECT_EQ(RI.Cpower[1], 3);
  EXPECT_EQ(RI.Cpower[2], 1);
  // code = 1 + (shift - 1)·3 + (machine level - 1)
  EXPECT_EQ(ws.runs.CaseCode, (std::vector<std::int64_t>{0, 1, 2, 6, 4, 3, 5}));
  EXPECT_EQ(RI.MaxRun, 6);
  EXPECT_EQ(GetRunName(ws.data, ws.runs, 2, RI), "1, B");
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"1, A", {10}}, {"1, B", {11}}, {"1, C", {14}},
                                            {"2, A", {13}}, {"2, B", {15}}, {"2, C", {12}}}));
}

TEST(RunNumbers, SparseValuesBlanksAndRounding) {
  Workspace ws;
  FillTable(ws, {{"G", "10", "20", "30", "20", "", "2.5"}, {"H", "2.5", "3.5", "2", "4", "1", ""}});
  TRunInfo RI = Grouped(LayoutRuns, {1}, 2);
  // Without the last row: codes 1 + (value - 10) = 1, 11, 21.
  ws.data.table.SetText(1, 6, "");
  ws.data.UpdateData();
  SetRunData(ws.Analysis(), RI);
  // Codes count from 1 at the smallest value, 10, so 20 gives 11 and 30 gives 21, and blank cases
  // get 0. Run numbers take the distinct codes in order: blank is run 1, then codes 1, 11 and 21
  // become runs 2, 3 and 4.
  EXPECT_EQ(ws.runs.CaseCode, (std::vector<std::int64_t>{0, 1, 11, 21, 11, 0, 0}));
  EXPECT_EQ(RI.MaxRun, 4);  // the blank cases form run 1 of their own
  EXPECT_EQ(GetRunName(ws.data, ws.runs, 1, RI), BlankRunName);
  EXPECT_EQ(ws.runs.CaseRun, (std::vector<int>{0, 2, 3, 4, 3, 1, 1}));

  // Rounding halves to even: 2.5 -> 2, 3.5 -> 4.
  TRunInfo R2 = Grouped(LayoutRuns, {2}, 1);
  SetRunData(ws.Analysis(), R2);
  // The smallest rounded value of H is 1, so 2.5 rounds to 2 and gets code 2, 3.5 rounds to 4 and
  // gets code 4, and the blank in row 6 gets 0.
  EXPECT_EQ(ws.runs.CaseCode, (std::vector<std::int64_t>{0, 2, 4, 2, 4, 1, 0}));
}

TEST(RunNumbers, WideRangesKeepRunsDistinctAndOrdered) {
  Workspace ws;
  // Three columns spanning about 2e9 each: their place values overflow 63 bits.
  FillTable(ws, {{"A", "-1000000000", "1000000000", "-1000000000", "5"},
                 {"B", "1000000000", "-1000000000", "-1000000000", "5"},
                 {"C", "7", "1000000000", "-1000000000", "5"},
                 {"X", "1", "2", "3", "4"}});
  TRunInfo RI = Grouped(LayoutRuns, {1, 2, 3}, 4);
  SetRunData(ws.Analysis(), RI);
  EXPECT_EQ(RI.MaxRun, 4);
  // Ordered by A, then B, then C.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"-1000000000, -1000000000, -1000000000", {3}},
                                               {"-1000000000, 1000000000, 7", {1}},
                                               {"5, 5, 5", {4}},
                                               {"1000000000, -1000000000, 1000000000", {2}}}));
}

TEST(RunNumbers, MissingRuleDoesNotTouchGroupingValues) {
  Workspace ws;
  FillTable(ws, {{"G", "1", "2", "1"}, {"X", "5", "6", "7"}});
  BeginMissingEdit(ws.filters);
  MissingSetRelation(ws.filters, 1, Relation::Equal);
  ApplyMissingEdit(ws.filters, "2", "0");  // "X = 2" catches a grouping value
  TRunInfo RI = Grouped(LayoutRunsOneGroup, {1}, 2);
  SetRunData(ws.Analysis(), RI);
  // The grouping value 2 still forms its own run holding 6, so the missing rule acts only on
  // measured values.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"1", {5, 7}}, {"2", {6}}}));
}

TEST(RunNumbers, OneCaseTableIsOneRun) {
  Workspace ws;
  FillTable(ws, {{"G", "7"}, {"X", "3"}});
  TRunInfo RI = Grouped(LayoutRunsOneGroup, {1}, 2);
  SetRunData(ws.Analysis(), RI);
  EXPECT_EQ(RI.MaxRun, 1);
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"7", {3}}}));
  // After the only grouping cell is blanked, UpdateData and a fresh SetRunData are needed. The
  // lone case then forms one run under BlankRunName and keeps its value.
  ws.data.table.SetText(1, 1, "");
  ws.data.UpdateData();
  SetRunData(ws.Analysis(), RI);
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{BlankRunName, {3}}}));
}

TEST(Layouts, LevelLayoutsWalkTheRoundedGroupingValues) {
  Workspace ws;
  FillTable(ws, {{"G", "10", "20", "30", "20", "19.5"}, {"X", "1", "2", "3", "4", "5"}});
  TRunInfo RI = Grouped(LayoutRef, {1}, 2);
  SetRunData(ws.Analysis(), RI);
  // Afirst and Alast are the smallest and largest rounded levels; the empty levels between them
  // produce no run.
  EXPECT_EQ(RI.Afirst, 10);
  EXPECT_EQ(RI.Alast, 30);
  // 19.5 rounds to 20.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"10", {1}}, {"20", {2, 4, 5}}, {"30", {3}}}));
}

TEST(Layouts, ColumnsLayoutVisitsOnlyIncludedColumns) {
  Workspace ws;
  FillTable(ws, {{"G", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}});
  Include(ws, {2, 4});
  TRunInfo RI;
  RI.ColRefRun = LayoutColumns;
  RI.Afirst = 2;
  RI.Alast = 5;
  // Only included columns from Afirst to Alast are visited, and DescCol is left on the last one
  // visited.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"B", {2}}, {"D", {4}}}));
  EXPECT_EQ(ws.data.list.DescCol, 4);
}

TEST(Layouts, EachColumnByLevelWalksColumnsThenLevels) {
  for (const char* scale : {"1", "10"}) {
    SCOPED_TRACE(scale);
    const std::string k = scale;
    auto g = [&](int level) { return std::to_string(level * std::stoi(k)); };
    Workspace ws;
    FillTable(ws, {{"G", g(1), g(2), g(3), g(1), g(2), g(3)},
                   {"A", "5", "6", "", "7", "", ""},
                   {"B", "1", "2", "3", "4", "5", "6"}});
    ws.data.SetDescText(2, DescUSL, "100");
    Include(ws, {2, 3});
    // The measured columns come from ColFirst to ColLast, so the measure is 0, and SetLevelRange
    // must set the levels before SetupIndex. Column A has no value at level 3, so it gets no run
    // for that level.
    TRunInfo RI = Grouped(LayoutEachColByRef, {1}, 0);
    RI.ColFirst = 2;
    RI.ColLast = 3;
    SetLevelRange(ws.data, RI);
    SetupIndex(ws.Analysis(), RI);
    std::vector<Walked> runs;
    std::vector<int> descCols;
    while (GetAR(ws.Analysis(), RI)) {
      runs.push_back({RI.CurrentName, Loaded(ws)});
      descCols.push_back(ws.data.list.DescCol);
    }
    EXPECT_EQ(runs, (std::vector<Walked>{{"A(" + g(1) + ")", {5, 7}}, {"A(" + g(2) + ")", {6}},
                                      {"B(" + g(1) + ")", {1, 4}}, {"B(" + g(2) + ")", {2, 5}},
                                      {"B(" + g(3) + ")", {3, 6}}}));
    // Each run is judged against its own column's specification limits.
    EXPECT_EQ(descCols, (std::vector<int>{2, 2, 3, 3, 3}));
    SetupVarList(ws.Analysis(), RI);
    EXPECT_EQ(ws.runs.RunKeyList.front(), "2," + g(1));
    EXPECT_EQ(ws.runs.RunKeyList.back(), "3," + g(3));
  }
}

TEST(Layouts, OnePassLayoutsEndAfterOneRun) {
  Workspace ws;
  FillTable(ws, {{"Temp1", "1", "2"}, {"Temp2", "3", "4"}, {"Temp3", "5", ""}});
  Include(ws, {1, 2, 3});
  TRunInfo RI;
  RI.ColRefRun = LayoutSubgroupRows;
  RI.Afirst = 1;
  RI.Alast = 3;
  // All included columns form one run, "Group", read row by row: 1, 3 and 5 from row 1, then 2 and
  // 4, with the blank in Temp3 skipped.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"Group", {1, 3, 5, 2, 4}}}));
  SetupVarList(ws.Analysis(), RI);
  EXPECT_EQ(ws.runs.RunNameList, (std::vector<std::string>{"Group"}));

  ComputeCaseStatistics(ws.data, ws.filters);
  const auto& cv = ws.data.list.CellValues;
  EXPECT_EQ(cv[4][1], 3.0);  // mean of 1, 3, 5
  EXPECT_EQ(cv[5][1], 2.0);  // sd of 1, 3, 5
  EXPECT_EQ(cv[6][2], 2.0);  // count of 2, 4
  EXPECT_NEAR(cv[5][2], std::sqrt(2.0), 1e-15);
  RI.ColRefRun = LayoutRepeated;
  // The repeated layout walks one run holding the two case means, 3 and 3.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"Mean(Temp1,Temp2,Temp3)", {3, 3}}}));
  SetupIndex(ws.Analysis(), RI);
  // GetARsubgroupStats yields its one run and then returns false.
  ASSERT_TRUE(GetARsubgroupStats(ws.Analysis(), 3, RI));
  EXPECT_EQ(Loaded(ws), (std::vector<double>{3, 2}));
  EXPECT_FALSE(GetARsubgroupStats(ws.Analysis(), 3, RI));

  // LoadAllToA_Array loads the whole table as one run named "(All)", here the same two case means.
  LoadAllToA_Array(ws.Analysis(), RI);
  EXPECT_EQ(RI.CurrentName, "(All)");
  EXPECT_EQ(Loaded(ws), (std::vector<double>{3, 3}));
}

TEST(Layouts, TransformFailureWhileLoadingTurnsTheTransformOff) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  Workspace ws;
  FillTable(ws, {{"X", "1", "0", "5"}, {"Y", "1", "2", "3"}});
  Include(ws, {1, 2});
  SetTransform(ws.filters, 5, "1", "0", "1", false);
  ReadTransformParameters(ws.filters);
  TRunInfo RI;
  RI.ColRefRun = LayoutColumns;
  RI.Afirst = 1;
  RI.Alast = 2;
  // 0 fails: the run is left wholly raw (ln 1 is not kept); the next run is untransformed.
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"X", {1, 0, 5}}, {"Y", {1, 2, 3}}}));
  // The failure is reported once, and the transform stays off afterwards.
  EXPECT_EQ(prompts.Count("error"), 1);
  EXPECT_FALSE(TransformOn(ws.filters.Transform));
}

// Reference: the walk as a scan of every case for every run, with the run numbers
// computed independently (distinct codes in ascending order).
std::vector<Walked> ScanReference(Workspace& ws, const TRunInfo& RI, const std::vector<int>& measures) {
  // Each key packs the rounded grouping values in base 1000 with an offset of 100. This keeps keys
  // distinct and ordered for values from -100 to 899, which the random data stay within. A blank
  // gives -1, a run of its own that sorts first. Level layouts key on the index column instead;
  // their blank cases get LLONG_MIN, which is erased, so those cases form no run.
  const TDataList& d = ws.data.list;
  const int n = d.Ncount;
  const bool level = RI.ColRefRun == LayoutRef || RI.ColRefRun == LayoutEachColByRef;
  std::vector<long long> key(n + 1);
  for (int r = 1; r <= n; ++r) {
    long long code = 0;
    bool blank = false;
    for (int i = 1; i <= RI.RefArray[0]; ++i) {
      const double x = d.Value(RI.RefArray[i], r);
      if (IsMissing(x)) blank = true;
      code = code * 1000 + static_cast<long long>(std::nearbyint(x)) + 100;
    }
    key[r] = blank ? -1 : code;
    if (level) key[r] = blank ? LLONG_MIN : static_cast<long long>(std::nearbyint(d.Value(RI.index, r)));
  }
  std::set<long long> keys(key.begin() + 1, key.end());
  keys.erase(LLONG_MIN);
  std::vector<Walked> runs;
  // For each measured column, and each key in ascending order, a run keeps the values of cases
  // that pass the process-if filter and escape the missing rule. Empty runs are dropped, as the
  // walk drops them.
  for (int m : measures) {
    for (long long k : keys) {
      Walked run;
      for (int r = 1; r <= n; ++r) {
        if (key[r] != k || !ProcessOK(ws.filters.ProcessIf, d, r)) continue;
        const double x = d.Value(m, r);
        if (DataValid(ws.filters.Missing, x)) run.values.push_back(x);
      }
      if (!run.values.empty()) runs.push_back(run);
    }
  }
  return runs;
}

TEST(Layouts, IndexedWalkMatchesAScanOfEveryCase) {
  // The fixed seed makes the 400 random rows the same on every run.
  std::mt19937 gen(7);
  Workspace ws;
  std::vector<std::string> g1{"G1"}, g2{"G2"}, a{"A"}, b{"B"};
  for (int r = 0; r < 400; ++r) {
    g1.push_back(gen() % 17 == 0 ? "" : std::to_string(static_cast<int>(gen() % 7) * 3 - 5));
    g2.push_back(std::to_string((gen() % 9) / 2.0));  // halves round to even
    a.push_back(gen() % 11 == 0 ? "" : std::to_string(gen() % 100));
    b.push_back(std::to_string(gen() % 50));
  }
  FillTable(ws, {g1, g2, a, b});
  // The missing rule drops values above 90, and the process-if filter keeps only cases whose B is
  // at least 10.
  BeginMissingEdit(ws.filters);
  MissingSetRelation(ws.filters, 1, Relation::Greater);
  ApplyMissingEdit(ws.filters, "90", "0");
  BeginProcessIfEdit(ws.filters);
  ProcessIfTakeVariable(ws.filters, 1, 4, "B");
  ProcessIfSetRelation(ws.filters, 1, Relation::GreaterOrEqual);
  int changes = 0;
  ApplyProcessIfEdit(ws.filters, 0, "10", "0", changes);
  Include(ws, {3, 4});

  // Names are blanked because ScanReference leaves them empty, so only the values and their run
  // order are compared.
  auto values = [](const std::vector<Walked>& runs) {
    std::vector<Walked> out;
    for (const Walked& r : runs) out.push_back({"", r.values});
    return out;
  };
  TRunInfo runs = Grouped(LayoutRuns, {1, 2}, 3);
  SetRunData(ws.Analysis(), runs);
  EXPECT_EQ(values(Walk(ws, runs)), ScanReference(ws, runs, {3}));

  TRunInfo each = Grouped(LayoutEachColByRun, {1, 2}, 0);
  each.ColFirst = 3;
  each.ColLast = 4;
  SetRunData(ws.Analysis(), each);
  EXPECT_EQ(values(Walk(ws, each)), ScanReference(ws, each, {3, 4}));

  TRunInfo lev = Grouped(LayoutRef, {1}, 3);
  SetRunData(ws.Analysis(), lev);
  EXPECT_EQ(values(Walk(ws, lev)), ScanReference(ws, lev, {3}));

  SetRunData(ws.Analysis(), runs);  // the run numbers are shared: renumber before the walk
  GetGroupCount(ws.Analysis(), runs);
  const std::vector<Walked> ref = ScanReference(ws, runs, {3});
  // GetGroupCount must count the same non-empty runs and the same number of values as the
  // reference scan.
  EXPECT_EQ(runs.NumberOfGroups, static_cast<int>(ref.size()));
  int total = 0;
  for (const Walked& r : ref) total += static_cast<int>(r.values.size());
  EXPECT_EQ(runs.TotalCount, total);
}

}  // namespace
}  // namespace dorove

namespace dorove {
namespace {

// A transform that fails part-way turns itself off, and every result is then computed
// from the raw values: none mixes transformed and raw ones.
TEST(Layouts, TransformFailureLeavesNoMixOfTransformedAndRawValues) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  Workspace ws;
  FillTable(ws, {{"A", "10", "100", "-1"}, {"B", "1000", "1", "5"}});
  Include(ws, {1, 2});
  SetTransform(ws.filters, 5, "1", "0", "1", false);  // LN(X)
  ReadTransformParameters(ws.filters);
  // ln of -1 fails, and cv[3][1] shows that the other case is also computed from raw values,
  // although its values have logarithms.
  ComputeCaseStatistics(ws.data, ws.filters);
  const auto& cv = ws.data.list.CellValues;
  EXPECT_EQ(cv[3][1], 505.0);  // mean of 10 and 1000 (raw), not of ln 10 and ln 1000
  EXPECT_EQ(cv[3][3], 2.0);    // mean of -1 and 5
  EXPECT_EQ(prompts.Count("error"), 1);

  // The failure switched the transform off, so it is set and read again before the walk.
  SetTransform(ws.filters, 5, "1", "0", "1", false);
  ReadTransformParameters(ws.filters);
  TRunInfo RI;
  RI.ColRefRun = LayoutColumns;
  RI.Afirst = RI.Alast = 1;
  EXPECT_EQ(Walk(ws, RI), (std::vector<Walked>{{"A", {10, 100, -1}}}));
  EXPECT_EQ(ws.filters.Transform.no, 0);
}

}  // namespace
}  // namespace dorove
