// "Compute Variables from Sample Data", page "Across Rows": for every selected case a
// statistic of the valid values its row holds in the chosen columns.
#include <optional>

#include "core/analysisdata/AnalysisData.h"
#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "core/editing/SampleDataVariables.h"
#include "core/editing/SampleWork.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// Indexed by stat. Besides naming the statistic in the log, each caption is the default column
// name, except for stat 2.
constexpr const char* kStatCaptions[AcrossRowsStatCount] = {
    "Mean", "Median", "Standard Deviation", "Variance", "Low", "High", "Range", "Sum", "Count", "Mode"};
// The matching options of the page "By Independent Variables".
constexpr int kStatOption[AcrossRowsStatCount] = {8, 9, 10, 11, 12, 13, 14, 15, 17, 18};

}  // namespace

const char* AcrossRowsCaption(int stat) {
  return stat >= 0 && stat < AcrossRowsStatCount ? kStatCaptions[stat] : "";
}

std::string DefaultAcrossRowsName(const AcrossRowsCounters& counters, int stat, int selectedCount) {
  // No default name is made for fewer than two columns or an unknown stat; stat 2 with two earlier
  // additions gives "Std_Dev3".
  if (selectedCount < 2 || stat < 0 || stat >= AcrossRowsStatCount) return std::string();
  const std::string base = stat == 2 ? "Std_Dev" : kStatCaptions[stat];
  return base + std::to_string(counters.added[stat] + 1);
}

bool MinimumRangeEntryValid(const std::string& entry) {
  if (entry.empty()) return false;
  double v = 0.0;
  // Valid only when the normalized text scans fully and is above zero, so "0" and "-1" fail.
  return ScanNumber(NormalizeNumberText(entry).text, v) == 0 && v > 0;
}

ComputeOutcome ComputeAcrossRows(const AnalysisRecords& rec, AcrossRowsCounters& counters, int stat, const std::vector<int>& columns, const std::string& newName,
                                 UserPrompts& prompts) {
  ComputeOutcome outcome;
  DataDocument& doc = rec.data;
  if (doc.MaxCol() >= MaxVariables) {
    prompts.ErrorBox("Maximum Number of Columns Exceeded.");
    return outcome;
  }
  // These rejections return an outcome with added false before the document is refreshed or
  // changed.
  if (stat < 0 || stat >= AcrossRowsStatCount || columns.size() < 2) return outcome;
  doc.RefreshIfStale();
  const std::string name =
      newName.empty() ? DefaultAcrossRowsName(counters, stat, static_cast<int>(columns.size())) : newName;
  const int cases = doc.list.Ncount;
  // Indexed by row from 1 to Ncount. Rows left empty, because ProcessIf skipped them or they hold
  // no valid value, get no cell text.
  std::vector<std::optional<double>> out(cases + 1);
  std::vector<double> vals;
  for (int r = 1; r <= cases; ++r) {
    if (!ProcessOK(rec.filters.ProcessIf, doc.list, r)) continue;
    vals.clear();
    for (int c : columns) {
      const double x = doc.list.Value(c, r);
      if (DataValid(rec.filters.Missing, x)) vals.push_back(x);
    }
    if (vals.empty()) continue;
    // Count needs no sample: it is the number of valid values, and it is later written as a whole
    // number.
    if (kStatOption[stat] == 17) {
      out[r] = static_cast<double>(vals.size());
      continue;
    }
    // Every other statistic loads the valid values into rec.sample and runs the matching option of
    // the "By Independent Variables" page.
    SampleOf(rec.data, rec.sample, vals);
    out[r] = static_cast<double>(RunStatistic(rec.sample, kStatOption[stat]));
  }
  // The column is appended only after every row is computed; if appending fails, the counter and
  // the grid stay as they were.
  if (!doc.AppendColumn()) return outcome;
  const int col = doc.MaxCol();
  doc.SetColumnName(col, name);
  // The counter rises only on success, so the next default name for this stat takes the following
  // number.
  ++counters.added[stat];
  for (int r = 1; r <= cases; ++r)
    if (out[r]) doc.table.SetText(col, r, kStatOption[stat] == 17 ? std::to_string(static_cast<long long>(*out[r]))
                                                                  : FormatGeneral(*out[r]));
  std::string names;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) names += ", ";
    names += doc.ColumnName(columns[i]);
  }
  outcome.added = true;
  outcome.column = col;
  outcome.name = name;
  // The second log line lists the source columns in the order they were chosen, such as "Mean of
  // A, B".
  outcome.log = {name + " added to Data Editor", std::string("\t* ") + kStatCaptions[stat] + " of " + names, ""};
  FinishComputedColumn(rec.data);
  return outcome;
}

}  // namespace dorove
