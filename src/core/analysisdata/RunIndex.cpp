// Run numbering: each case gets a code from the rounded values of the grouping columns
// (mixed-radix, most significant column first), the distinct codes in ascending order
// become runs 1..MaxRun, and the cases are indexed by run so that a load of one run
// touches only its own cases.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/table/DataDocument.h"

namespace dorove {

int RoundLevel(double x) {
  // One short of the int limits, so that a walk can always step one past a level.
  const double r = std::nearbyint(x);
  if (r >= static_cast<double>(INT_MAX - 1)) return INT_MAX - 1;
  if (r <= static_cast<double>(INT_MIN + 1)) return INT_MIN + 1;
  return static_cast<int>(r);
}

namespace {

bool IsLevelLayout(int layout) {
  return layout == LayoutRef || layout == LayoutColsByRef || layout == LayoutMeansByRef ||
         layout == LayoutEachColByRef;
}

// Groups the cases 1..n by key (keys[r] for case r, rows with skip[r] left out), keeping
// rows ascending inside each key. Fills the distinct keys ascending, the slice starts and
// the rows. A counting pass when the key range is small, a sort otherwise.
template <typename Key>
void GroupRows(int n, const std::vector<Key>& keys, const std::vector<char>& skip, std::vector<Key>& distinct,
               std::vector<int>& start, std::vector<int>& rows) {
  distinct.clear();
  start.clear();
  rows.clear();
  Key lo = 0, hi = 0;
  bool any = false;
  for (int r = 1; r <= n; ++r) {
    if (skip[r]) continue;
    if (!any || keys[r] < lo) lo = keys[r];
    if (!any || keys[r] > hi) hi = keys[r];
    any = true;
  }
  if (!any) {
    start.push_back(0);
    return;
  }
  const long double span = static_cast<long double>(hi) - static_cast<long double>(lo) + 1.0L;
  if (span <= 4.0L * n + 1024.0L) {
    const size_t m = static_cast<size_t>(span);
    std::vector<int> count(m + 1, 0);
    for (int r = 1; r <= n; ++r)
      if (!skip[r]) ++count[static_cast<size_t>(keys[r] - lo) + 1];
    for (size_t k = 0; k < m; ++k) {
      if (count[k + 1] > 0) {
        distinct.push_back(static_cast<Key>(lo + static_cast<Key>(k)));
        start.push_back(count[k]);
      }
      count[k + 1] += count[k];
    }
    start.push_back(count[m]);
    rows.resize(count[m]);
    for (int r = 1; r <= n; ++r)
      if (!skip[r]) rows[count[static_cast<size_t>(keys[r] - lo)]++] = r;
    return;
  }
  std::vector<std::pair<Key, int>> pairs;
  pairs.reserve(n);
  for (int r = 1; r <= n; ++r)
    if (!skip[r]) pairs.emplace_back(keys[r], r);
  std::sort(pairs.begin(), pairs.end());
  rows.reserve(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i == 0 || pairs[i].first != pairs[i - 1].first) {
      distinct.push_back(pairs[i].first);
      start.push_back(static_cast<int>(i));
    }
    rows.push_back(pairs[i].second);
  }
  start.push_back(static_cast<int>(pairs.size()));
}

}  // namespace

void SetRunData(const AnalysisRecords& rec, TRunInfo& RI) {
  DataDocument& doc = rec.data;
  doc.RefreshIfStale();
  const TDataList& data = doc.list;
  RunIndex& idx = rec.runs;
  const int k = RI.RefArray[0];
  const int n = data.Ncount;

  std::array<std::int64_t, MaxVariables + 1> lo{};
  for (int i = 1; i <= k; ++i) {
    const int g = RI.RefArray[i];
    if (g >= 1 && g <= doc.MaxCol() && data.Highlow[g]) {
      lo[i] = RoundLevel(data.ColumnLow[g]);
      RI.MaxLevel[i] = static_cast<std::int64_t>(RoundLevel(data.ColumnHigh[g])) - lo[i] + 1;
    } else {
      lo[i] = 0;
      RI.MaxLevel[i] = 1;
    }
  }
  // Place values; when the combined range does not fit in 63 bits the codes become the
  // ranks of the value tuples instead, which order the runs the same way.
  bool wide = false;
  if (k >= 1) RI.Cpower[k] = 1;
  for (int i = k - 1; i >= 1; --i) {
    if (__builtin_mul_overflow(RI.Cpower[i + 1], RI.MaxLevel[i + 1], &RI.Cpower[i])) {
      RI.Cpower[i] = INT64_MAX;
      wide = true;
    }
  }
  if (k >= 1 && static_cast<long double>(RI.Cpower[1]) * RI.MaxLevel[1] > 4.0e18L) wide = true;

  auto valueOf = [&](int i, int r) {
    const int g = RI.RefArray[i];
    return (g >= 1 && g <= doc.MaxCol()) ? data.Value(g, r) : MissingValue;
  };
  idx.Cases = n;
  idx.CaseCode.assign(n + 1, 0);
  idx.CaseRun.assign(n + 1, 0);
  for (int r = 1; r <= n; ++r) {
    std::int64_t code = 1;
    for (int i = 1; i <= k; ++i) {
      const double x = valueOf(i, r);
      if (IsMissing(x)) {
        code = 0;
        break;
      }
      if (!wide) code += (RoundLevel(x) - lo[i]) * RI.Cpower[i];
    }
    idx.CaseCode[r] = code;
  }
  if (wide) {
    std::vector<int> rows;
    for (int r = 1; r <= n; ++r)
      if (idx.CaseCode[r] != 0) rows.push_back(r);
    auto less = [&](int a, int b) {
      for (int i = 1; i <= k; ++i) {
        const int x = RoundLevel(valueOf(i, a)), y = RoundLevel(valueOf(i, b));
        if (x != y) return x < y;
      }
      return false;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    std::int64_t rank = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
      if (j == 0 || less(rows[j - 1], rows[j])) ++rank;
      idx.CaseCode[rows[j]] = rank;
    }
  }

  if (n < 2) {
    // A table of one case (or none) is one run.
    idx.RunCode.assign(2, 0);
    idx.RunRow.assign(2, 0);
    idx.RunStart.assign({0, 0, n});
    idx.RunRows.clear();
    if (n == 1) {
      idx.RunCode[1] = idx.CaseCode[1];
      idx.RunRow[1] = 1;
      idx.RunRows.push_back(1);
      idx.CaseRun[1] = 1;
    }
    RI.MaxRun = 1;
  } else {
    std::vector<std::int64_t> codes;
    std::vector<int> start;
    GroupRows<std::int64_t>(n, idx.CaseCode, std::vector<char>(n + 1, 0), codes, start, idx.RunRows);
    const int runs = static_cast<int>(codes.size());
    idx.RunCode.assign(runs + 1, 0);
    idx.RunRow.assign(runs + 1, 0);
    idx.RunStart.assign(runs + 2, 0);
    for (int j = 0; j < runs; ++j) {
      idx.RunCode[j + 1] = codes[j];
      idx.RunStart[j + 1] = start[j];
      idx.RunRow[j + 1] = idx.RunRows[start[j]];
      for (int p = start[j]; p < start[j + 1]; ++p) idx.CaseRun[idx.RunRows[p]] = j + 1;
    }
    idx.RunStart[runs + 1] = start[runs];
    RI.MaxRun = runs;
  }
  RI.MinRun = 1;
  RI.Afirst = RI.MinRun;
  RI.Alast = RI.MaxRun;
  // The level layouts compare v with the rounded grouping value, so their walk runs
  // over those values, not over run numbers.
  if (IsLevelLayout(RI.ColRefRun)) SetLevelRange(rec.data, RI);
}

void SetLevelRange(DataDocument& doc, TRunInfo& RI) {
  doc.RefreshIfStale();
  const TDataList& data = doc.list;
  const int c = RI.index;
  if (c >= 1 && c <= doc.MaxCol() && data.Highlow[c]) {
    RI.Afirst = RoundLevel(data.ColumnLow[c]);
    RI.Alast = RoundLevel(data.ColumnHigh[c]);
  } else {
    RI.Afirst = 1;
    RI.Alast = 0;
  }
}

std::string GetRunName(const DataDocument& doc, const RunIndex& runs, int RN, const TRunInfo& RI) {
  const RunIndex& idx = runs;
  if (RN < 1 || RN >= static_cast<int>(idx.RunRow.size())) return std::string();
  const int row = idx.RunRow[RN];
  if (row == 0 || idx.RunCode[RN] == 0) return BlankRunName;
  std::string name;
  for (int i = 1; i <= RI.RefArray[0]; ++i) {
    if (i > 1) name += ", ";
    name += doc.CellText(RI.RefArray[i], row);
  }
  return name;
}

// Cases by rounded value of column col (blank cells at no level).
void BuildLevelIndex(const AnalysisRecords& rec, int col) {
  const TDataList& data = rec.data.list;
  RunIndex& idx = rec.runs;
  const int n = data.Ncount;
  std::vector<int> keys(n + 1, 0);
  std::vector<char> skip(n + 1, 1);
  for (int r = 1; r <= n; ++r) {
    const double x = data.Value(col, r);
    if (IsMissing(x)) continue;
    keys[r] = RoundLevel(x);
    skip[r] = 0;
  }
  GroupRows<int>(n, keys, skip, idx.Levels, idx.LevelStart, idx.LevelRows);
  idx.LevelColumn = col;
  idx.LevelCases = n;
}

}  // namespace dorove
