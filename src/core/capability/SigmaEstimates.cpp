// Short-term ("potential") and within-stream standard deviations of the capability
// analysis. The potential sigma comes from the median moving range of values in case
// order (sigma = median MR / 0.954, the median of the range of two normal values being
// 0.954 sigma) or from the median subgroup standard deviation (sigma = s~ sqrt((n - 1) /
// chi2_0.5(n - 1)), the median of the chi-square law); the stream sigma pools the run
// variances with their degrees of freedom.

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/capability/CapAnalysis.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SpanStats.h"
#include "core/stats/ChartConstants.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

enum class PotMethod { None, MovingRange, SampleSubgroups, RowSubgroups };

PotMethod MethodOf(int c) {
  switch (c) {
    case 10000: case 20000: case 20200: case 11000: case 11010: case 21000: case 21010:
    case 21200: case 21210: case 20300: case 21300: case 21310:
      return PotMethod::MovingRange;
    case 10001: case 11001: case 11011: case 21001: case 21011: case 21201: case 21211:
    case 21301: case 21311: case 20001: case 20201: case 20301:
      return PotMethod::SampleSubgroups;
    case 20100: case 21100: case 21110:
      return PotMethod::RowSubgroups;
    default:
      return PotMethod::None;
  }
}

struct Estimate {
  long double value = 0;
  long double weight = 0;
  bool valid = false;  // there was something to estimate from
};

// Median-SD estimate over subgroups given as (size, standard deviation) pairs.
Estimate FromSubgroups(std::vector<long double>& sizes, std::vector<long double>& sds) {
  Estimate e;
  const size_t k = sizes.size();
  if (k == 0) return e;
  const long double sMed = *MedianOf(sds);
  const int nMed = static_cast<int>(std::nearbyint(*MedianOf(sizes)));
  e.value = SigmaFromMedianSD(nMed, sMed);
  e.weight = static_cast<long double>(k) - 1;
  e.valid = true;
  return e;
}

Estimate MovingRangeEstimate(const CapRecords& rec, CapAnalysis& cap, int run) {
  LoadRunInCaseOrder(rec, cap, run);
  Estimate e;
  SampleStats& s = rec.analysis.sample;
  if (s.N < 2) return e;
  const int n = s.N;
  s.SampleMovingRanges();
  s.N = n;
  e.value = s.MRMedianSigma;
  e.weight = n - 1;
  e.valid = true;
  return e;
}

// The column whose values form the subgroups of a run.
int ValueColumn(const DataDocument& doc, const TRunInfo& RI, const CapRunEntry& e) {
  switch (RI.ColRefRun) {
    case 1: return e.v;
    case 11:
    case 12: return e.ColIndex;
    case 8:
    case 9:
    case 10: return doc.MaxCol() + 1;
    default: return RI.measure;
  }
}

Estimate SampleSubgroupEstimate(const CapRecords& rec, CapAnalysis& cap, int run) {
  TRunInfo& RI = cap.Run;
  const CapRunEntry& e = cap.Runs[run];
  RI.v = e.v;
  RI.ColIndex = e.ColIndex;
  const std::vector<int> rows = RunCaseRows(rec.analysis, RI, e.v);
  const TDataList& list = rec.analysis.data.list;
  const int col = ValueColumn(rec.analysis.data, RI, e);
  const bool raw = col <= rec.analysis.data.MaxCol();
  const int sampleCol = cap.Settings.SampleColumn;
  TransformRec& t = rec.analysis.filters.Transform;
  // (rounded sample value, value) pairs; a stable sort keeps case order within a subgroup.
  std::vector<std::pair<long long, double>> pairs;
  pairs.reserve(rows.size());
  // A value outside the transform's domain turns the transform off, and the pairs are
  // collected again untransformed: no estimate mixes transformed and raw values.
  for (bool again = true; again;) {
    again = false;
    pairs.clear();
    for (int r : rows) {
      const double j = list.Value(sampleCol, r);
      if (IsMissing(j)) continue;
      double x = list.Value(col, r);
      if (!DataValid(rec.analysis.filters.Missing, x)) continue;
      if (raw && TransformOn(t)) {
        t.Error = false;
        if (!TransformValue(t, x)) {
          TransformErrorOff(t);
          again = true;
          break;
        }
      }
      pairs.emplace_back(std::llrint(std::nearbyint(j)), x);
    }
  }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<long double> sizes, sds;
  std::vector<double> values;
  for (size_t b = 0; b < pairs.size();) {
    values.clear();
    size_t e2 = b;
    while (e2 < pairs.size() && pairs[e2].first == pairs[b].first) values.push_back(pairs[e2++].second);
    sizes.push_back(static_cast<long double>(values.size()));
    sds.push_back(StdDevOf(values).value_or(0.0L));
    b = e2;
  }
  return FromSubgroups(sizes, sds);
}

Estimate RowSubgroupEstimate(const CapRecords& rec, CapAnalysis& cap, int run) {
  TRunInfo& RI = cap.Run;
  const CapRunEntry& e = cap.Runs[run];
  RI.v = e.v;
  RI.ColIndex = e.ColIndex;
  const TDataList& list = rec.analysis.data.list;
  const int sdCol = rec.analysis.data.MaxCol() + 2, countCol = rec.analysis.data.MaxCol() + 3;
  std::vector<long double> sizes, sds;
  for (int r : RunCaseRows(rec.analysis, RI, e.v)) {
    const double n = list.Value(countCol, r);
    if (IsMissing(n) || n < 2) continue;
    sizes.push_back(n);
    sds.push_back(list.Value(sdCol, r));
  }
  return FromSubgroups(sizes, sds);
}

}  // namespace

int SigmaPotCode(const CapSettings& s) {
  int c = s.MeasureCount > 1 ? 20000 + 100 * s.LayoutIndex : 10000;
  if (s.GroupCount > 0) c += 1000 + 10 * s.GroupsIndex;
  if (s.SampleColumn > 0) c += 1;
  return c;
}

void ComputeSigmaPot(const CapRecords& rec, CapAnalysis& cap) {
  cap.SigmaPot = MissingValue;
  const PotMethod method = MethodOf(SigmaPotCode(cap.Settings));
  if (method == PotMethod::None || cap.Runs.empty()) return;
  if (method == PotMethod::RowSubgroups) ComputeRowStats(rec, cap);
  auto estimate = [&](int run) {
    switch (method) {
      case PotMethod::MovingRange: return MovingRangeEstimate(rec, cap, run);
      case PotMethod::SampleSubgroups: return SampleSubgroupEstimate(rec, cap, run);
      default: return RowSubgroupEstimate(rec, cap, run);
    }
  };
  if (cap.AllChosen()) {
    long double sum = 0, weights = 0;
    for (int i = 0; i < static_cast<int>(cap.Runs.size()); ++i) {
      const Estimate e = estimate(i);
      if (!e.valid) continue;
      sum += e.weight * e.value;
      weights += e.weight;
    }
    if (weights >= 1) cap.SigmaPot = static_cast<double>(sum / weights);
    return;
  }
  const int run = cap.Runs.size() > 1 ? cap.Selection - 1 : 0;
  const Estimate e = estimate(run);
  if (e.valid) cap.SigmaPot = static_cast<double>(e.value);
}

void ComputeSigmaStream(const CapRecords& rec, CapAnalysis& cap) {
  cap.SigmaStream = MissingValue;
  const CapSettings& s = cap.Settings;
  if (!cap.AllChosen() || !(s.MeasuresAreStreams || s.GroupsAreStreams)) return;
  long double S = 0, W = 0;
  for (int i = 0; i < static_cast<int>(cap.Runs.size()); ++i) {
    LoadRunInCaseOrder(rec, cap, i);
    SampleStats& sample = rec.analysis.sample;
    if (sample.N < 1) continue;
    sample.SampleMeanSD();
    S += (sample.N - 1) * sample.Variance;
    W += sample.N - 1;
  }
  if (W > 0) cap.SigmaStream = static_cast<double>(std::sqrt(S / W));
}

}  // namespace dorove
