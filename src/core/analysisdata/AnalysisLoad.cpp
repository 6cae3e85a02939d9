// Loading runs into A_Array and walking them. Each load visits only the cases of its run
// (through the run and level indexes), in row order, so the values of a run are the same
// and in the same order as a scan of the whole table would give.
#include <algorithm>
#include <climits>

#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

// Rebuilds Levels, LevelStart and LevelRows of the run index for one column; defined with the run
// numbering.
void BuildLevelIndex(const AnalysisRecords& rec, int col);

namespace {

// The level layouts walk v over rounded values of column RI.index and find their cases through the
// level index.
bool IsLevelLayout(int l) {
  return l == LayoutRef || l == LayoutColsByRef || l == LayoutMeansByRef || l == LayoutEachColByRef;
}
// The run layouts walk v over run numbers 1..MaxRun and find their cases through RunStart and
// RunRows.
bool IsRunLayout(int l) {
  return l == LayoutRuns || l == LayoutRunsOneGroup || l == LayoutColsByRun || l == LayoutMeansByRun ||
         l == LayoutEachColByRun;
}
// These layouts take every passing case in a single load, so a walk over them yields one run.
bool IsOnePass(int l) { return l == LayoutSubgroupRows || l == LayoutRepeated; }

// After a stale table is rebuilt, the level index is dropped, since its rows and rounded values
// may no longer match the data.
void Refresh(const AnalysisRecords& rec) {
  if (rec.data.DataStale) {
    rec.data.UpdateData();
    rec.runs.InvalidateLevels();
  }
}

void EnsureLevelIndex(const AnalysisRecords& rec, int col) {
  // The level index is reused only while it was built for this column and the current case count;
  // another column or a changed Ncount rebuilds it.
  if (rec.runs.LevelColumn != col || rec.runs.LevelCases != rec.data.list.Ncount) BuildLevelIndex(rec, col);
}

// The slice of rows at level v of column col; empty when no case has that level.
std::pair<const int*, const int*> LevelSlice(const AnalysisRecords& rec, int col, int v) {
  // A column out of range has no levels, so a load through it finds no cases.
  if (col < 1 || col > rec.data.MaxCol()) return {nullptr, nullptr};
  EnsureLevelIndex(rec, col);
  const RunIndex& idx = rec.runs;
  // Levels is ascending and distinct, so a binary search finds v, and slice j spans
  // LevelRows[LevelStart[j]] up to LevelStart[j+1]. With Levels {2,5} and LevelStart {0,3,4},
  // level 5 gives the single row at position 3.
  auto it = std::lower_bound(idx.Levels.begin(), idx.Levels.end(), v);
  if (it == idx.Levels.end() || *it != v) return {nullptr, nullptr};
  const size_t j = static_cast<size_t>(it - idx.Levels.begin());
  const int* base = idx.LevelRows.data();
  return {base + idx.LevelStart[j], base + idx.LevelStart[j + 1]};
}

std::pair<const int*, const int*> RunSlice(const AnalysisRecords& rec, int run) {
  const RunIndex& idx = rec.runs;
  // RunStart has MaxRun + 2 entries, so only runs 1..MaxRun give a slice; run 0 and anything
  // beyond give an empty one.
  if (run < 1 || run + 1 >= static_cast<int>(idx.RunStart.size())) return {nullptr, nullptr};
  const int* base = idx.RunRows.data();
  return {base + idx.RunStart[run], base + idx.RunStart[run + 1]};
}

// The smallest level of column col that is >= v (INT_MAX when none): levels in between
// hold no case, so a walk may step over them.
int NextLevelFrom(const AnalysisRecords& rec, int col, int v) {
  if (col < 1 || col > rec.data.MaxCol()) return INT_MAX;
  EnsureLevelIndex(rec, col);
  const RunIndex& idx = rec.runs;
  auto it = std::lower_bound(idx.Levels.begin(), idx.Levels.end(), v);
  return it == idx.Levels.end() ? INT_MAX : *it;
}

// Calls f(row) for every case of run R of the layout that passes ProcessOK, ascending.
template <typename F>
void ForRunCases(const AnalysisRecords& rec, const TRunInfo& RI, int layout, int R, F&& f) {
  const ProcessIfRec& pif = rec.filters.ProcessIf;
  const int n = rec.data.list.Ncount;
  // Indexed layouts visit only their slice. Rows past Ncount, which an index built for more cases
  // could hold, are left out.
  if (IsLevelLayout(layout) || IsRunLayout(layout)) {
    auto [b, e] = IsLevelLayout(layout) ? LevelSlice(rec, RI.index, R) : RunSlice(rec, R);
    for (const int* p = b; p != e; ++p)
      if (*p <= n && ProcessOK(pif, rec.data.list, *p)) f(*p);
    return;
  }
  // Every other layout scans all cases in row order.
  for (int r = 1; r <= n; ++r)
    if (ProcessOK(pif, rec.data.list, r)) f(r);
}

// Returns 0 when no column is included.
int FirstIncluded(const DataDocument& d) {
  for (int c = 1; c <= d.MaxCol(); ++c)
    if (d.list.IncludeCol[c]) return c;
  return 0;
}

// The range is clamped to 1..MaxCol, so an Afirst..Alast that reaches into the statistic columns
// reads only variables.
std::vector<int> IncludedColumns(const DataDocument& d, int from, int to) {
  std::vector<int> cols;
  for (int c = std::max(from, 1); c <= std::min(to, d.MaxCol()); ++c)
    if (d.list.IncludeCol[c]) cols.push_back(c);
  return cols;
}

void Push(const AnalysisRecords& rec, double x) {
  // A_Array is 1-based, so N is both the count and the index of the last value stored;
  // MaxSizeA_Array must already have made room.
  if (DataValid(rec.filters.Missing, x)) rec.sample.A_Array[++rec.sample.N] = x;
}

void TransformLoaded(const AnalysisRecords& rec, int layout) {
  // Loads of the per-case mean column are not transformed here, since ComputeCaseStatistics
  // already transforms the values behind it. A failed transform is switched off.
  if (rec.sample.N > 0 && TransformOn(rec.filters.Transform) && layout != LayoutRepeated &&
      layout != LayoutMeansByRef && layout != LayoutMeansByRun) {
    if (!TransformArray(rec.filters.Transform, rec.sample)) TransformErrorOff(rec.filters.Transform);
  }
}

// Next included column after c, up to ColLast (0 when none).
int NextIncludedColumn(const AnalysisRecords& rec, const TRunInfo& RI, int c) {
  // The search stops at ColLast or the last variable, whichever is lower.
  const int last = std::min(RI.ColLast, static_cast<int>(rec.data.MaxCol()));
  for (int j = c + 1; j <= last; ++j)
    if (rec.data.list.IncludeCol[j]) return j;
  return 0;
}

}  // namespace

std::vector<int> RunCaseRows(const AnalysisRecords& rec, const TRunInfo& RI, int R) {
  // Uses the same refresh and ProcessOK filter as a load, so the rows match what DataToA_Array
  // reads for run R under the layout in ColRefRun.
  Refresh(rec);
  std::vector<int> rows;
  ForRunCases(rec, RI, RI.ColRefRun, R, [&](int r) { rows.push_back(r); });
  return rows;
}

void MaxSizeA_Array(DataDocument& doc, SampleStats& sample, int n) {
  // A_Array only grows; slot 0 is unused, so n values need n + 1 entries.
  if (doc.list.Acount < n || static_cast<int>(sample.A_Array.size()) < n + 1) {
    sample.A_Array.resize(static_cast<size_t>(n) + 1, 0.0);
    doc.list.Acount = n;
  }
}

void SetupIndex(const AnalysisRecords& rec, TRunInfo& RI) {
  // v starts one before Afirst because GetAR steps before loading. Dropping the level index makes
  // the first level lookup rebuild it.
  RI.v = RI.Afirst - 1;
  RI.ColIndex = RI.ColFirst;
  rec.runs.InvalidateLevels();
}

void DataToA_Array(const AnalysisRecords& rec, int R, TRunInfo& RI) {
  Refresh(rec);
  DataDocument& d = rec.data;
  SampleStats& s = rec.sample;
  s.N = 0;
  const int layout = RI.ColRefRun;
  const int n = d.list.Ncount;
  const bool several = layout == LayoutSubgroupRows || layout == LayoutColsByRef || layout == LayoutColsByRun;
  const int lastCol = d.MaxCol() + 3;  // the per-case statistic columns follow the variables
  std::vector<int> cols;
  if (layout == LayoutSubgroupRows) {
    // Beyond the variables, R names one per-case statistic column (MaxCol+1..+3); otherwise every
    // included column in Afirst..Alast is read.
    if (R > d.MaxCol()) {
      if (R <= lastCol) cols.push_back(R);
    } else {
      cols = IncludedColumns(d, RI.Afirst, RI.Alast);
    }
  } else if (layout == LayoutColsByRef || layout == LayoutColsByRun) {
    cols = IncludedColumns(d, 1, d.MaxCol());
  }
  if (several) {
    // Room for every value the run can hold (at least Ncount): the cases of the run times
    // the columns, rather than all cases times all columns.
    long long rows = n;
    if (layout != LayoutSubgroupRows) {
      auto [b, e] = layout == LayoutColsByRef ? LevelSlice(rec, RI.index, R) : RunSlice(rec, R);
      rows = e - b;
    }
    // A run of 50 cases over 3 columns with Ncount 1000 reserves max(1000, 150) = 1000 slots.
    MaxSizeA_Array(rec.data, rec.sample, static_cast<int>(std::max<long long>(n, rows * static_cast<long long>(cols.size()))));
  } else {
    MaxSizeA_Array(rec.data, rec.sample, n);
  }
  // This layout loads column R itself, so a column out of range or not included leaves N = 0 and
  // DescCol unchanged.
  if (layout == LayoutColumns && (R < 1 || R > MaxVariables || R > lastCol || !d.list.IncludeCol[R])) return;

  int single = 0;  // the one column read per case
  switch (layout) {
    case LayoutColumns: single = R; break;
    case LayoutRef: case LayoutRuns: case LayoutRunsOneGroup: single = RI.measure; break;
    case LayoutRepeated: case LayoutMeansByRef: case LayoutMeansByRun: single = d.MaxCol() + 1; break;
    case LayoutEachColByRef: case LayoutEachColByRun: single = RI.ColIndex; break;
    default: break;
  }
  if (several) {
    ForRunCases(rec, RI, layout, R, [&](int r) {
      for (int c : cols) Push(rec, d.list.Value(c, r));
    });
  } else if (single > 0 && single <= lastCol) {
    ForRunCases(rec, RI, layout, R, [&](int r) { Push(rec, d.list.Value(single, r)); });
  }
  // Parking v at Alast makes the next GetAR step past the end.
  if (IsOnePass(layout)) RI.v = RI.Alast;

  switch (layout) {
    case LayoutColumns: d.list.DescCol = R; break;
    case LayoutRef: case LayoutRuns: case LayoutRunsOneGroup: d.list.DescCol = RI.measure; break;
    case LayoutSubgroupRows: d.list.DescCol = RI.Afirst; break;
    // Each run is judged against the specification limits of its own measure column.
    case LayoutEachColByRef: case LayoutEachColByRun: d.list.DescCol = RI.ColIndex; break;
    default: d.list.DescCol = FirstIncluded(d); break;
  }
  TransformLoaded(rec, layout);
}

bool GetAR(const AnalysisRecords& rec, TRunInfo& RI) {
  const int layout = RI.ColRefRun;
  const bool perColumn = layout == LayoutEachColByRef || layout == LayoutEachColByRun;
  ++RI.v;
  for (;;) {
    // v is tested against Alast before every load, so the one-pass layouts (which set
    // v to Alast) end after one run.
    if (IsLevelLayout(layout) && RI.v <= RI.Alast) RI.v = std::min(NextLevelFrom(rec, RI.index, RI.v), RI.Alast + 1);
    // A per-column layout that runs past Alast moves to the next included column and starts again
    // at Afirst. With no column left, v is parked at Alast and the walk ends.
    if (RI.v > RI.Alast) {
      const int next = perColumn ? NextIncludedColumn(rec, RI, RI.ColIndex) : 0;
      if (next == 0) {
        RI.v = RI.Alast;
        return false;
      }
      RI.ColIndex = next;
      RI.v = RI.Afirst;
      continue;
    }
    DataToA_Array(rec, RI.v, RI);
    // Runs whose cases all fail the filters or hold no valid value are skipped, so every run
    // returned has N > 0.
    if (rec.sample.N > 0) {
      SetCurrentTitles(rec, RI);
      return true;
    }
    ++RI.v;
  }
}

void SubgroupStatsToA_Array(const AnalysisRecords& rec, int m, TRunInfo& RI) {
  Refresh(rec);
  DataDocument& d = rec.data;
  rec.sample.N = 0;
  MaxSizeA_Array(rec.data, rec.sample, d.list.Ncount);
  const int layout = RI.ColRefRun;
  // Other layouts, and m outside 1..3, return with N = 0; these values are never transformed here.
  if (!IsOnePass(layout) && layout != LayoutColsByRef && layout != LayoutMeansByRef &&
      layout != LayoutEachColByRef && layout != LayoutColsByRun && layout != LayoutMeansByRun &&
      layout != LayoutEachColByRun)
    return;
  if (m < 1 || m > 3) return;
  const int col = d.MaxCol() + m;
  // The run loaded is the walk's current v; m only picks the column, so m = 2 reads MaxCol + 2.
  ForRunCases(rec, RI, layout, RI.v, [&](int r) { Push(rec, d.list.Value(col, r)); });
  // The one-pass layouts take every case whatever v is: one run, like GetAR.
  if (IsOnePass(layout)) RI.v = RI.Alast;
}

bool GetARsubgroupStats(const AnalysisRecords& rec, int m, TRunInfo& RI) {
  const int layout = RI.ColRefRun;
  // Unlike GetAR, this walk never moves on to another column, so the per-column layouts give one
  // pass over their runs.
  ++RI.v;
  for (;;) {
    if (IsLevelLayout(layout) && RI.v <= RI.Alast) RI.v = std::min(NextLevelFrom(rec, RI.index, RI.v), RI.Alast + 1);
    if (RI.v > RI.Alast) {
      RI.v = RI.Alast;
      return false;
    }
    // v is kept before the load because a one-pass load moves v to Alast, and the name must come
    // from the run actually loaded.
    const int at = RI.v;
    SubgroupStatsToA_Array(rec, m, RI);
    if (rec.sample.N > 0) {
      switch (layout) {
        case LayoutSubgroupRows: RI.CurrentName = "Group"; break;
        case LayoutRepeated: RI.CurrentName = "Mean"; break;
        case LayoutColsByRun: case LayoutMeansByRun: case LayoutEachColByRun:
          RI.CurrentName = GetRunName(rec.data, rec.runs, at, RI);
          break;
        default: RI.CurrentName = rec.data.GetLevelName(RI.index, at); break;
      }
      RI.CurrentTitle = RI.CurrentName;
      return true;
    }
    ++RI.v;
  }
}

void LoadAllToA_Array(const AnalysisRecords& rec, TRunInfo& RI) {
  Refresh(rec);
  DataDocument& d = rec.data;
  rec.sample.N = 0;
  const int layout = RI.ColRefRun;
  const int n = d.list.Ncount;
  const std::vector<int> cols = IncludedColumns(d, 1, d.MaxCol());
  const bool many = layout == LayoutColumns || layout == LayoutSubgroupRows || layout == LayoutColsByRef ||
                    layout == LayoutColsByRun || layout == LayoutEachColByRef || layout == LayoutEachColByRun;
  // Layouts reading several columns need room for each case times each included column (at least
  // one). For example, 1000 cases and 4 columns reserve 4000 slots.
  MaxSizeA_Array(rec.data, rec.sample, many ? n * static_cast<int>(std::max<size_t>(cols.size(), 1)) : n);
  const ProcessIfRec& pif = rec.filters.ProcessIf;
  // Every layout, the indexed ones included, loads by one full scan in row order, so values come
  // grouped by case, not by run.
  for (int r = 1; r <= n; ++r) {
    if (!ProcessOK(pif, d.list, r)) continue;
    if (many) {
      for (int c : cols) Push(rec, d.list.Value(c, r));
    } else if (layout == LayoutRef || layout == LayoutRuns || layout == LayoutRunsOneGroup) {
      if (RI.measure >= 1 && RI.measure <= d.MaxCol()) Push(rec, d.list.Value(RI.measure, r));
    } else if (layout == LayoutRepeated || layout == LayoutMeansByRef || layout == LayoutMeansByRun) {
      Push(rec, d.list.Value(d.MaxCol() + 1, r));
    }
  }
  TransformLoaded(rec, layout);
  d.list.DescCol = (layout == LayoutRef || layout == LayoutRuns || layout == LayoutRunsOneGroup) ? RI.measure
                                                                                           : FirstIncluded(d);
  RI.CurrentName = RI.CurrentTitle = "(All)";
}

void GetGroupCount(const AnalysisRecords& rec, TRunInfo& RI) {
  RI.NumberOfGroups = 0;
  RI.TotalCount = 0;
  // SetupIndex before and after starts the count at the first run and leaves the walk ready for
  // the caller; TotalCount sums each run's N of valid values.
  SetupIndex(rec, RI);
  // The same runs a walk finds: every run that loads at least one value.
  while (GetAR(rec, RI)) {
    ++RI.NumberOfGroups;
    RI.TotalCount += rec.sample.N;
  }
  SetupIndex(rec, RI);
}

void SetupVarList(const AnalysisRecords& rec, TRunInfo& RI) {
  RunIndex& idx = rec.runs;
  SetupIndex(rec, RI);
  idx.RunNameList.clear();
  idx.RunKeyList.clear();
  const bool perColumn = RI.ColRefRun == LayoutEachColByRef || RI.ColRefRun == LayoutEachColByRun;
  while (GetAR(rec, RI)) {
    idx.RunNameList.push_back(RI.CurrentName);
    // Per-column layouts key by column and run value (column 4 at run 2 gives "4,2"), since the
    // same run value repeats for every column; others use the run value alone.
    idx.RunKeyList.push_back(perColumn ? std::to_string(RI.ColIndex) + "," + std::to_string(RI.v)
                                       : std::to_string(RI.v));
  }
  SetupIndex(rec, RI);
}

void SetCurrentTitles(const AnalysisRecords& rec, TRunInfo& RI) {
  const DataDocument& d = rec.data;
  const int v = RI.v;
  const int maxCol = d.MaxCol();
  switch (RI.ColRefRun) {
    case LayoutColumns:
      // This layout walks column numbers, so a v past the variables is a statistic column; with
      // MaxCol 10, v = 12 gives StdDev.
      if (v > maxCol && v <= maxCol + 3) {
        static const char* stats[] = {"Mean", "StdDev", "n"};
        RI.CurrentName = RI.CurrentTitle = stats[v - maxCol - 1];
      } else {
        RI.CurrentName = d.ColumnName(v);
        RI.CurrentTitle = d.ColumnTitleOrName(v);
      }
      break;
    case LayoutRef: case LayoutColsByRef: case LayoutMeansByRef:
      RI.CurrentName = RI.CurrentTitle = d.GetLevelName(RI.index, v);
      break;
    case LayoutRuns: case LayoutRunsOneGroup: case LayoutColsByRun: case LayoutMeansByRun:
      RI.CurrentName = RI.CurrentTitle = GetRunName(rec.data, rec.runs, v, RI);
      break;
    case LayoutSubgroupRows:
      RI.CurrentName = RI.CurrentTitle = "Group";
      break;
    // Each case's value is its mean over the included columns, so the name lists them, for example
    // Mean(A,B,C).
    case LayoutRepeated: {
      std::string names;
      for (int c : IncludedColumns(d, 1, maxCol)) {
        if (!names.empty()) names += ",";
        names += d.ColumnName(c);
      }
      RI.CurrentName = RI.CurrentTitle = "Mean(" + names + ")";
      break;
    }
    case LayoutEachColByRef: case LayoutEachColByRun: {
      const std::string run =
          RI.ColRefRun == LayoutEachColByRef ? d.GetLevelName(RI.index, v) : GetRunName(rec.data, rec.runs, v, RI);
      // Pairs the measure column with its run: column D at level 3 gives D(3).
      RI.CurrentName = d.ColumnName(RI.ColIndex) + "(" + run + ")";
      RI.CurrentTitle = d.ColumnTitleOrName(RI.ColIndex) + "(" + run + ")";
      break;
    }
    // Unknown layouts leave the names as they were.
    default:
      break;
  }
}

}  // namespace dorove
