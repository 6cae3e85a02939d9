// Per-case statistics over the chosen columns (the three columns after the last
// variable of the numeric copy): mean, standard deviation (divisor n - 1, two-pass in
// extended precision) and count of each case's valid values.
#include <cmath>
#include <vector>

#include "core/analysisdata/AnalysisData.h"
#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"
#include "core/stats/SpanStats.h"

namespace dorove {

void ComputeCaseStatistics(DataDocument& doc, CaseFilterState& filters) {
  doc.RefreshIfStale();
  TDataList& d = doc.list;
  const int maxCol = doc.MaxCol();
  std::vector<int> cols;
  for (int c = 1; c <= maxCol; ++c)
    if (d.IncludeCol[c]) cols.push_back(c);
  std::vector<double>& meanCol = d.StatColumn(maxCol + 1);
  std::vector<double>& sdCol = d.StatColumn(maxCol + 2);
  std::vector<double>& countCol = d.StatColumn(maxCol + 3);
  TransformRec& t = filters.Transform;
  std::vector<long double> vals;
  for (int r = 1; r <= d.Ncount; ++r) {
    meanCol[r] = sdCol[r] = countCol[r] = MissingValue;
    if (!ProcessOK(filters.ProcessIf, d, r)) continue;
    vals.clear();
    bool failed = false;
    for (int c : cols) {
      double x = d.Value(c, r);
      if (!DataValid(filters.Missing, x)) continue;
      if (TransformOn(t)) {
        t.Error = false;
        if (!TransformValue(t, x)) {
          TransformErrorOff(t);
          failed = true;
          break;
        }
      }
      vals.push_back(x);
    }
    // The transform is off now: every case is computed again from the raw values, so
    // that no column mixes transformed and raw statistics.
    if (failed) {
      r = 0;
      continue;
    }
    const size_t n = vals.size();
    countCol[r] = static_cast<double>(n);
    if (n == 0) continue;
    meanCol[r] = static_cast<double>(*MeanOf(vals));
    if (n < 2) continue;
    sdCol[r] = static_cast<double>(*StdDevOf(vals));
  }
}

}  // namespace dorove
