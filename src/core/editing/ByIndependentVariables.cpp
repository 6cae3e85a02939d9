// "Compute Variables from Sample Data", page "By Independent Variables": the dependent
// variable is split into runs by the independent variables (through the analysis
// assembly, so case selection, missing-value rule and transform apply) and a new column
// is computed run by run.
//
// Bartlett-Kendall: ln of subgroup variances (Bartlett and Kendall 1946), with the
// subgroups of a run formed after a random shuffle for the Box variant (Box 1953).
// Variances use the two-pass form, so a constant subgroup has variance exactly 0.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/editing/SampleDataVariables.h"
#include "core/editing/SampleWork.h"
#include "core/stats/RandomNumbers.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// One run of the dependent variable. values[i] belongs to grid row valueRows[i], while rows also
// keeps the cases whose value is missing.
struct RunValues {
  std::string name;
  std::vector<int> rows;       // cases of the run passing the case selection
  std::vector<int> valueRows;  // those whose value is valid, in row order
  std::vector<double> values;  // their values as loaded (transformed when on)
};

constexpr const char* kCaptions[ByGroupsOptionCount] = {
    "Abs. Dev From Median w/o Midpoint", "Abs. Dev From Median", "Abs. Dev From Mean (Levene)",
    "Bartlett-Kendall - Ln(Variance)", "Bartlett-Kendall-Box", "Deviations from Median",
    "Deviations from Mean", "Combinable Distributions", "Mean", "Median", "Std. Dev.", "Variance", "Low",
    "High", "Range", "Sum", "Ranks", "Count", "Mode"};
// Options 0 and 1 share "_ADM", so their default names are the same.
constexpr const char* kSuffixes[ByGroupsOptionCount] = {
    "_ADM", "_ADM", "_ADA", "_BK", "_BKB", "_DMD", "_DMN", "_COM", "_AVG", "_MED",
    "_STD", "_VAR", "_Low", "_High", "_R", "_Sum", "_Rank", "_n", "_Mode"};

// Builds the run description and walks it, collecting every run with values.
std::vector<RunValues> CollectRuns(const AnalysisRecords& rec, TRunInfo& RI, const ByGroupsRequest& req) {
  DataDocument& doc = rec.data;
  doc.RefreshIfStale();
  RI.InitRunInfo();
  for (int c = 1; c <= MaxVariables; ++c) doc.list.IncludeCol[c] = false;
  doc.list.IncludeCol[req.dependent] = true;
  RI.measure = req.dependent;
  if (req.independents.empty()) {
    // One run, the dependent column: no grouping, so no run numbers either.
    RI.ColRefRun = LayoutColumns;
    RI.Afirst = RI.Alast = req.dependent;
  } else {
    RI.ColRefRun = req.independents.size() == 1 ? LayoutRunsOneGroup : LayoutRuns;
    // RefArray[0] holds how many independents follow in RefArray[1..].
    RI.RefArray[0] = static_cast<std::uint16_t>(req.independents.size());
    for (size_t i = 0; i < req.independents.size(); ++i)
      RI.RefArray[i + 1] = static_cast<std::uint16_t>(req.independents[i]);
    if (req.independents.size() == 1) {
      RI.index = req.independents[0];
      RI.GroupName = doc.ColumnTitleOrName(RI.index);
    }
    SetRunData(rec, RI);
  }
  std::vector<RunValues> runs;
  SetupIndex(rec, RI);
  // Each GetAR call leaves one run's values in rec.sample.A_Array[1..N] and its name in
  // RI.CurrentName.
  while (GetAR(rec, RI)) {
    RunValues rv;
    rv.name = RI.CurrentName;
    rv.values.assign(rec.sample.A_Array.begin() + 1, rec.sample.A_Array.begin() + 1 + rec.sample.N);
    rv.rows = RunCaseRows(rec, RI, RI.v);
    for (int r : rv.rows)
      if (DataValid(rec.filters.Missing, doc.list.Value(req.dependent, r))) rv.valueRows.push_back(r);
    // Pairs values with valueRows by position; both are cut to the shorter length, so indexing one
    // by the other stays in range.
    rv.valueRows.resize(std::min(rv.valueRows.size(), rv.values.size()));
    rv.values.resize(rv.valueRows.size());
    runs.push_back(std::move(rv));
  }
  SetupIndex(rec, RI);
  return runs;
}

using Column = std::vector<std::optional<double>>;

void Deviations(const AnalysisRecords& rec, int option, const std::vector<RunValues>& runs, Column& out) {
  for (const RunValues& rv : runs) {
    const int m = static_cast<int>(rv.values.size());
    // Runs with fewer than two values leave their rows empty.
    if (m < 2) continue;
    SampleOf(rec.data, rec.sample, rv.values);
    const bool useMean = option == 2 || option == 6;
    long double c;
    double middle = 0.0;
    if (useMean) {
      c = SampleMeanOf(rec.sample);
    } else {
      c = SampleMedianOf(rec.sample);  // sorts A_Array
      // After the sort, position (m + 1) / 2 is the middle value (m = 5 gives 3) or, for even m,
      // the lower of the two middles (m = 4 gives 2).
      middle = rec.sample.A_Array[(m + 1) / 2];
    }
    // Only option 0 looks for a middle case to leave out; every other option starts with leftOut
    // true.
    bool leftOut = option != 0;
    for (int i = 0; i < m; ++i) {
      const double x = rv.values[i];
      if (!leftOut && x == middle) {
        leftOut = true;  // the first case holding the middle value stays empty
        continue;
      }
      const long double d = x - c;
      // Options 5 and 6 keep the sign of the deviation; options 0, 1 and 2 write its absolute
      // value.
      out[rv.valueRows[i]] = static_cast<double>((option == 5 || option == 6) ? d : std::fabs(d));
    }
  }
}

// Returns false when a question was cancelled.
bool BartlettKendall(const AnalysisRecords& rec, const ByGroupsRequest& req, std::vector<RunValues>& runs, Column& out,
                     UserPrompts& prompts) {
  int k = 1;
  // Option 4 asks for a subgroup count k; option 3 keeps k = 1, which is one subgroup per run.
  if (req.option == 4) {
    if (req.seedFromClock) SeedRandomFromClock();
    long long total = 0;
    int counted = 0, smallest = 0, largest = 0;
    for (const RunValues& rv : runs) {
      const int m = static_cast<int>(rv.values.size());
      if (m < 2) continue;
      total += m;
      smallest = counted == 0 ? m : std::min(smallest, m);
      largest = counted == 0 ? m : std::max(largest, m);
      ++counted;
    }
    const double avg = counted > 0 ? static_cast<double>(total) / counted : 0.0;
    // Runs of 8, 10 and 12 values give avg 10 and maxValue 4. The suggested count is 3, the
    // rounded root of 10, because the smallest run has more than 5 values.
    const int maxValue = std::max(1, smallest / 2);
    const int start = smallest > 5 ? static_cast<int>(std::nearbyint(std::sqrt(avg))) : 1;
    const std::optional<int> answer = prompts.AskSubgroupCount(
        {"Avg Sample Size per Run = " + FormatDecimals(avg, 1),
         "Min Sample Size per Run = " + std::to_string(smallest),
         "Max Sample Size per Run = " + std::to_string(largest)},
        maxValue, std::min(std::max(start, 1), maxValue));
    // A cancelled question or an answer of 0 stops the whole computation, so no column is added.
    if (!answer || *answer == 0) return false;
    k = std::clamp(*answer, 1, maxValue);
  }
  std::optional<long double> minRange;
  for (RunValues& rv : runs) {
    const int m = static_cast<int>(rv.values.size());
    if (m < 2) continue;
    int s = m;
    std::vector<double> vals = rv.values;
    if (k > 1) {
      // With m = 11 and k = 3, s = 4 and the subgroups are [0,4), [4,8), [8,11). With m = 13 and k
      // = 5, s rounds to 3, which would leave one value for the last subgroup, so s drops to 2 and
      // the last subgroup takes indices 8..12.
      s = static_cast<int>(std::nearbyint(static_cast<double>(m) / k));
      // Exactly k subgroups with the last running to the run's end: never let rounding
      // up leave the last one with fewer than two values.
      if (m - (k - 1) * s < 2) s = m / k;
      // Only the copy is shuffled, each position swapped with a randomly drawn one; rv.values
      // keeps its row order.
      for (int i = 0; i < m; ++i) std::swap(vals[i], vals[RandomInteger(m - 1)]);
    }
    const int groups = k;
    // The result of subgroup j goes to the run's j-th selected case, so with k = 1 each run writes
    // one value, at its first case.
    for (int j = 0; j < groups && j < static_cast<int>(rv.rows.size()); ++j) {
      const int first = j * s;
      const int last = (j == groups - 1) ? m : std::min(m, first + s);
      SampleOf(rec.data, rec.sample, std::vector<double>(vals.begin() + first, vals.begin() + last));
      const long double var = SampleVarianceOf(rec.sample);
      long double value;
      if (var > 0) {
        value = std::log(var);
      } else {
        // The minimum range is asked once and reused for every later zero-variance subgroup in any
        // run.
        if (!minRange) {
          prompts.Beep();
          prompts.Beep();
          const std::optional<double> r = prompts.AskMinimumRange("Zero Variance in Run " + rv.name);
          // Cancelling, or giving a range that is not above zero, stops the whole computation.
          if (!r || !(*r > 0)) return false;
          minRange = *r;
        }
        // range² / s stands in for the variance: range 0.1 with s = 5 gives ln(0.002).
        value = s == 0 ? 0.0L : std::log((*minRange) * (*minRange) / s);
      }
      out[rv.rows[j]] = static_cast<double>(value);
    }
  }
  return true;
}

void Combinable(const AnalysisRecords& rec, const std::vector<RunValues>& runs, Column& out) {
  // The pooled variance is vp = Σ(n−1)·var / Σ(n−1), taken over runs of two or more values; grand
  // and count cover every value.
  long double pooledNum = 0, pooledDen = 0, grand = 0, count = 0;
  std::vector<long double> means(runs.size(), 0), shifts(runs.size(), 0);
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& v = runs[i].values;
    if (v.empty()) continue;
    SampleOf(rec.data, rec.sample, v);
    means[i] = SampleMeanOf(rec.sample);
    if (v.size() >= 2) {
      pooledNum += (v.size() - 1) * SampleVarianceOf(rec.sample);
      pooledDen += v.size() - 1;
    }
    for (double x : v) grand += x;
    count += v.size();
  }
  if (count == 0) return;
  const long double vp = pooledDen > 0 ? pooledNum / pooledDen : 0;
  long double weighted = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const size_t n = runs[i].values.size();
    if (n == 0) continue;
    // Each run's shift is sqrt(vp / n) times a NormalRandom draw, so smaller runs tend to get
    // larger shifts.
    shifts[i] = std::sqrt(vp / n) * NormalRandom();
    weighted += n * shifts[i];
  }
  // q keeps the column total unchanged: Σ(x − mean + shift − q) = 0 + weighted − count·q = grand.
  const long double q = (weighted - grand) / count;
  for (size_t i = 0; i < runs.size(); ++i) {
    // Every value is centred on its run mean and then moved by the run's shift less q.
    const long double a = shifts[i] - q;
    for (size_t j = 0; j < runs[i].values.size(); ++j)
      out[runs[i].valueRows[j]] = static_cast<double>(runs[i].values[j] - means[i] + a);
  }
}

void RunStatistics(const AnalysisRecords& rec, int option, const std::vector<RunValues>& runs, Column& out) {
  for (const RunValues& rv : runs) {
    const size_t n = rv.values.size();
    if (n == 0 || rv.rows.empty()) continue;
    // Standard deviation, variance and range (options 10, 11 and 14) need at least two values.
    if ((option == 10 || option == 11 || option == 14) && n < 2) continue;
    SampleOf(rec.data, rec.sample, rv.values);
    // Each run writes one value, at its first selected case.
    out[rv.rows.front()] = static_cast<double>(RunStatistic(rec.sample, option));
  }
}

void Ranks(const std::vector<RunValues>& runs, Column& out) {
  for (const RunValues& rv : runs) {
    const size_t n = rv.values.size();
    std::vector<double> sorted = rv.values;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < n; ++i) {
      const double x = rv.values[i];
      // Tied values share the mean of their rank positions: among 3, 5, 5, 8 each 5 gets lo 2 and
      // hi 3, so rank 2.5.
      const auto lo = std::lower_bound(sorted.begin(), sorted.end(), x) - sorted.begin() + 1;
      const auto hi = std::upper_bound(sorted.begin(), sorted.end(), x) - sorted.begin();
      out[rv.valueRows[i]] = (lo + hi) / 2.0;
    }
  }
}

}  // namespace

const char* ByGroupsCaption(int option) {
  return option >= 0 && option < ByGroupsOptionCount ? kCaptions[option] : "";
}
const char* ByGroupsSuffix(int option) {
  return option >= 0 && option < ByGroupsOptionCount ? kSuffixes[option] : "";
}

std::string DefaultByGroupsName(const DataDocument& doc, int dependent, int option) {
  if (dependent < 1 || dependent > doc.MaxCol()) return std::string();
  // A dependent column named "Weight" with option 2 gives "Weight_ADA".
  return doc.ColumnName(dependent) + ByGroupsSuffix(option);
}

std::string NewVariableNameFromField(const std::string& typed) {
  std::string s = typed;
  // For example, "Shift A" becomes "Shift_A".
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

bool SubgroupsEntryValid(const std::string& spinText) {
  if (spinText.empty()) return false;
  // The text needs a digit from 1 to 9 somewhere, so "0" and "00" fail while "10" passes.
  return std::any_of(spinText.begin(), spinText.end(), [](char c) { return c >= '1' && c <= '9'; });
}

ComputeOutcome ComputeByIndependentVariables(const AnalysisRecords& rec, const ByGroupsRequest& req, UserPrompts& prompts) {
  ComputeOutcome outcome;
  DataDocument& doc = rec.data;
  if (doc.MaxCol() >= MaxVariables) {
    prompts.ErrorBox("Maximum Number of Columns Exceeded.");
    return outcome;
  }
  // Rejected requests return added false before any runs are built.
  if (req.dependent < 1 || req.dependent > doc.MaxCol() || req.option < 0 || req.option >= ByGroupsOptionCount)
    return outcome;
  TRunInfo RI;
  // Runs are walked before the new column exists, so the result column is never part of the data
  // it is computed from.
  std::vector<RunValues> runs = CollectRuns(rec, RI, req);
  const std::string name =
      req.newName.empty() ? DefaultByGroupsName(rec.data, req.dependent, req.option) : req.newName;

  // One entry per row, 1..Ncount; rows without a result stay empty in the new column.
  Column out(doc.list.Ncount + 1);
  const int option = req.option;
  if (option <= 2 || option == 5 || option == 6) {
    Deviations(rec, option, runs, out);
  } else if (option == 3 || option == 4) {
    // A cancelled question leaves the grid unchanged.
    if (!BartlettKendall(rec, req, runs, out, prompts)) return outcome;
  } else if (option == 7) {
    Combinable(rec, runs, out);
  } else if (option == 16) {
    Ranks(runs, out);
  } else {
    RunStatistics(rec, option, runs, out);
  }

  if (!doc.AppendColumn()) return outcome;
  const int col = doc.MaxCol();
  doc.SetColumnName(col, name);
  // Count (option 17) is written as a whole number, every other result in general format.
  for (int r = 1; r < static_cast<int>(out.size()); ++r)
    if (out[r]) doc.table.SetText(col, r, option == 17 ? std::to_string(static_cast<long long>(*out[r]))
                                                       : FormatGeneral(*out[r]));
  outcome.added = true;
  outcome.column = col;
  outcome.name = name;
  std::string by = "\t* " + doc.ColumnName(req.dependent);
  for (size_t i = 0; i < req.independents.size(); ++i)
    by += (i == 0 ? " by " : ", ") + doc.ColumnName(req.independents[i]);
  // The log lines give the new name, the option caption, then the dependent "by" the independents,
  // such as "* Y by A, B".
  outcome.log = {name + " added to Data Editor", std::string("\t* ") + ByGroupsCaption(option), by, ""};
  FinishComputedColumn(rec.data);
  return outcome;
}

}  // namespace dorove
