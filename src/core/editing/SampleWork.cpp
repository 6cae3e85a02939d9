/*
 * Fills the sample workspace from a vector of values and reads single statistics back from it.
 * Each reader first runs the SampleStats computation that sets the field it returns, so SampleOf
 * must come before any of them. FinishComputedColumn flags the document after a computed column is
 * added.
 */
#include "core/editing/SampleWork.h"

#include "core/analysisdata/AnalysisData.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

void SampleOf(DataDocument& doc, SampleStats& sample, const std::vector<double>& values) {
  MaxSizeA_Array(doc, sample, static_cast<int>(values.size()));
  SampleStats& s = sample;
  s.N = static_cast<int>(values.size());
  // A_Array is 1-based: values[0] lands in A_Array[1], values[N-1] in A_Array[N].
  for (int i = 0; i < s.N; ++i) s.A_Array[i + 1] = values[i];
}

long double SampleMeanOf(SampleStats& sample) {
  sample.SampleMean();
  return sample.Mean;
}

long double SampleMedianOf(SampleStats& sample) {
  sample.SampleOrderStats();
  return sample.Median;
}

long double SampleVarianceOf(SampleStats& sample) {
  sample.SampleMeanSD();
  // The result is never below 0, whatever Variance the computation left.
  return sample.Variance < 0 ? 0.0L : sample.Variance;
}

long double RunStatistic(SampleStats& sample, int option) {
  SampleStats& s = sample;
  switch (option) {
    case 8: s.SampleMean(); return s.Mean;
    case 9: s.SampleOrderStats(); return s.Median;
    // With fewer than two values, the standard deviation and variance (options 10, 11) are
    // reported as 0.
    case 10: s.SampleMeanSD(); return s.N < 2 ? 0.0L : s.StdDev;
    case 11: s.SampleMeanSD(); return s.N < 2 ? 0.0L : s.Variance;
    case 12: s.SampleMinMax(); return s.Min;
    case 13: s.SampleMinMax(); return s.Max;
    case 14: s.SampleMinMax(); return s.Range;
    case 15: s.SampleMean(); return s.Sum;
    // The count needs no computation. Option 16 and any other unlisted option fall to the default
    // and give 0.
    case 17: return s.N;
    case 18: s.SampleMode(); return s.Mode;
    default: return 0.0L;
  }
}

void FinishComputedColumn(DataDocument& doc) {
  // UpdateData comes last, so the numeric copy is rebuilt after the rows and variables are marked
  // changed.
  doc.SetAllRowsModified();
  doc.CountVariablesChange();
  doc.SetFileModified(true);
  doc.UpdateData();
}

}  // namespace dorove
