/*
 * Runs three table commands that write texts into doc.table and end by flagging the document
 * modified. Weight Cases appends copies of rows by their rounded weight. Generate Run Numbers
 * writes each case's run, as computed by SetRunData, into a new column. Auto Recode writes dense
 * ranks of each column's distinct valid values into new columns. Values are read from doc.list,
 * which UpdateData refreshes before each command reads it.
 */
#include "core/editing/TableCommands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// Rounded weight; a blank weight counts as 1 (the case stays once).
std::int64_t RoundedWeight(double w) {
  if (IsMissing(w)) return 1;
  const double r = std::nearbyint(w);
  // Caps huge weights so the cast to int64 stays in range. WeightCases still rejects totals that
  // large.
  if (r > 1e15) return static_cast<std::int64_t>(1e15);
  // nearbyint rounds half to even in the default mode: 2.5 gives 2, 3.5 gives 4, and 0.4 or -3
  // keep the case once.
  return r < 1 ? 1 : static_cast<std::int64_t>(r);
}

bool NameTaken(const DataDocument& doc, const std::string& name) {
  for (int c = 1; c <= doc.MaxCol(); ++c)
    if (doc.ColumnName(c) == name) return true;
  return false;
}

int AppendNamedColumn(DataDocument& doc, const std::string& name) {
  // 0 means AppendColumn refused, and callers test for it. Otherwise the new column is the last
  // one.
  if (!doc.AppendColumn()) return 0;
  const int col = doc.MaxCol();
  doc.SetColumnName(col, name);
  return col;
}

void Finish(DataDocument& doc) {
  doc.SetFileModified(true);
  doc.UpdateData();
  doc.MarkVariablesChanged();
}

}  // namespace

std::int64_t WeightedRowCount(DataDocument& doc, int weightCol) {
  doc.UpdateData();
  std::int64_t total = 0;
  // Example: weights 3, blank and 0.4 give 3 + 1 + 1 = 5.
  for (int r = 1; r <= doc.list.Ncount; ++r) total += RoundedWeight(doc.list.Value(weightCol, r));
  return total;
}

std::string WeightCasesQuestion(std::int64_t total) {
  return "New Row Count = " + std::to_string(total) + ", Continue?";
}

bool WeightCases(DataDocument& doc, int weightCol, UserPrompts& prompts) {
  if (weightCol < 1 || weightCol > doc.MaxCol()) return false;
  const std::int64_t total = WeightedRowCount(doc, weightCol);
  if (prompts.AskYesNo(WeightCasesQuestion(total)) != PromptAnswer::Yes) return false;
  const int cases = doc.list.Ncount;
  // This is checked only after a Yes, and an oversized total returns false with the table
  // untouched.
  if (total > INT_MAX - 1) return false;  // beyond the grid's row numbers
  const int added = static_cast<int>(total) - cases;
  // Example: 2 cases weighted 3 and 1 give a total of 4, so 2 rows are inserted after row 2, and
  // rows 3 and 4 both copy row 1.
  if (added > 0) doc.InsertRows(cases + 1, added);
  const int cols = doc.MaxCol();
  int next = cases + 1;
  for (int r = 1; r <= cases; ++r) {
    const std::int64_t w = RoundedWeight(doc.list.Value(weightCol, r));
    // next walks the inserted rows in order, so the copies of each case follow those of the case
    // before it.
    for (std::int64_t k = 1; k < w; ++k, ++next)
      for (int c = 1; c <= cols; ++c) doc.table.SetText(c, next, doc.table.Text(c, r));
  }
  doc.SetRowsModified();
  doc.SetFileModified(true);
  doc.MarkCasesChanged();
  return true;
}

int GenerateRunNumbers(const AnalysisRecords& rec, std::vector<int> columns) {
  DataDocument& doc = rec.data;
  doc.UpdateData();
  std::sort(columns.begin(), columns.end());
  // Sorting and dropping duplicates makes the runs independent of the order in which the columns
  // were picked.
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  TRunInfo RI;
  RI.ColRefRun = LayoutRuns;
  // RefArray[0] holds the count and entries 1..count hold the columns, all stored as 16-bit
  // numbers.
  RI.RefArray[0] = static_cast<std::uint16_t>(columns.size());
  for (size_t i = 0; i < columns.size(); ++i) RI.RefArray[i + 1] = static_cast<std::uint16_t>(columns[i]);
  SetRunData(rec, RI);
  const int cases = doc.list.Ncount;
  if (cases < 2 || doc.MaxCol() >= MaxVariables) return 0;
  std::string name = "Run";
  // The names tried are "Run", then "Run2", "Run3", and so on, until one is free.
  for (int k = 2; NameTaken(doc, name); ++k) name = "Run" + std::to_string(k);
  const int col = AppendNamedColumn(doc, name);
  if (col == 0) return 0;
  // CaseRun is indexed by case number, 1..cases.
  for (int r = 1; r <= cases; ++r) doc.table.SetText(col, r, std::to_string(rec.runs.CaseRun[r]));
  Finish(doc);
  return col;
}

int AutoRecode(DataDocument& doc, CaseFilterState& filters, std::vector<int> columns, UserPrompts& prompts) {
  std::sort(columns.begin(), columns.end());
  // The check covers every requested column before any is added. An AppendColumn refusal later
  // still stops the loop part-way.
  if (doc.MaxCol() + static_cast<int>(columns.size()) > MaxVariables) {
    prompts.ErrorBox("Maximum Number of Columns Exceeded.");
    return 0;
  }
  doc.UpdateData();
  const int cases = doc.list.Ncount;
  int added = 0;
  std::vector<double> sorted;
  for (int src : columns) {
    if (src < 1 || src > cases + doc.MaxCol()) continue;
    const int col = AppendNamedColumn(doc, doc.ColumnName(src) + "_R");
    if (col == 0) break;
    ++added;
    sorted.clear();
    for (int r = 1; r <= cases; ++r) {
      const double x = doc.list.Value(src, r);
      // Only values that DataValid accepts under filters.Missing are ranked. The other cases leave
      // the new cell empty.
      if (DataValid(filters.Missing, x)) sorted.push_back(x);
    }
    std::sort(sorted.begin(), sorted.end());
    // Example: the values 7, 3, 7, 9 give the distinct set {3, 7, 9}. Each x is in that set, so
    // lower_bound finds it exactly, and the cells become 2, 1, 2, 3.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int r = 1; r <= cases; ++r) {
      const double x = doc.list.Value(src, r);
      if (!DataValid(filters.Missing, x)) continue;
      const auto it = std::lower_bound(sorted.begin(), sorted.end(), x);
      doc.table.SetText(col, r, std::to_string(it - sorted.begin() + 1));
    }
  }
  // When no column was added, the document is left unflagged.
  if (added > 0) Finish(doc);
  return added;
}

}  // namespace dorove
