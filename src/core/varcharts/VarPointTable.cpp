// The variables point table: one column per chart point, one row per quantity, filled
// from the data table through the case filters for one chart (one chart variable and one
// group run). Every layout is built in one pass over its cases: subgroups by a Sample
// Variable are formed by sorting the cases once by their rounded sample value, never by
// scanning the table once per subgroup.

#include "core/varcharts/VarPointTable.h"

#include <algorithm>
#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SpanStats.h"
#include "core/stats/ChartConstants.h"
#include "core/varcharts/VarLimits.h"
#include "core/varcharts/VarSetupModel.h"

namespace dorove {

namespace Row = VarRow;

namespace {

bool IsIndividual(int kind) { return kind == 1 || kind == 5 || kind == 8 || kind == 12; }
bool ByRun(int kind) { return kind >= 8; }

// d2(n) for the subgroup sizes met, each looked up once.
class D2Cache {
 public:
  long double operator()(int n) {
    if (n < 2) return 0;
    if (n >= static_cast<int>(v_.size())) v_.resize(n + 1, -1);
    if (v_[n] < 0) v_[n] = d2(n);
    return v_[n];
  }

 private:
  std::vector<long double> v_;
};

// Fills the points of one chart.
class Filler {
 public:
  Filler(const AnalysisRecords& rec, VarChartSettings& s, VarChartData& d, const VarChartOptions& o)
      : rec_(rec), s_(s), d_(d), o_(o), t_(d.Table), list_(rec.data.list) {}

  // Cases of the current run in row order (all cases, passing or not).
  void RunRows(int run, std::vector<int>& rows) const {
    rows.clear();
    const RunIndex& idx = rec_.runs;
    if (run < 1 || run + 1 >= static_cast<int>(idx.RunStart.size())) return;
    for (int p = idx.RunStart[run]; p < idx.RunStart[run + 1]; ++p)
      if (idx.RunRows[p] <= list_.Ncount) rows.push_back(idx.RunRows[p]);
  }

  bool Passes(int row) const { return ProcessOK(rec_.filters.ProcessIf, list_, row); }

  // The value a case contributes: valid under the missing-value rule, transformed when a
  // transform is on. False when it contributes none (or the transform failed).
  bool Value(int col, int row, double& x) {
    x = list_.Value(col, row);
    if (!DataValid(rec_.filters.Missing, x)) return false;
    if (TransformOn(rec_.filters.Transform) && !TransformValue(rec_.filters.Transform, x)) {
      transformFailed = true;
      return false;
    }
    return true;
  }

  // A case or subgroup that yields no point marks a gap after the last point.
  void Gap() {
    if (o_.ShowBreaks && d_.P > 0) t_[Row::Break][d_.P] = 1;
  }

  void Individual(double x, int row) {
    const int i = ++d_.P;
    t_[Row::Break][i] = 0;
    t_[Row::N][i] = 1;
    t_[Row::Loc][i] = x;
    t_[Row::Mean][i] = x;
    t_[Row::S][i] = 0;
    vals_.assign(1, x);
    Finish(i, row);
    // The moving range spans this point and the MRSpan - 1 before it, all of one set
    // (a range across a set change would mix two processes).
    const int k = s_.MRSpan;
    sameSet_ = (i > 1 && t_[Row::Set][i] == t_[Row::Set][i - 1]) ? sameSet_ + 1 : 1;
    double mr = MissingValue;
    if (i >= k && sameSet_ >= k) {
      double lo = x, hi = x;
      for (int j = i - k + 1; j < i; ++j) {
        lo = std::min(lo, t_[Row::Mean][j]);
        hi = std::max(hi, t_[Row::Mean][j]);
      }
      mr = hi - lo;
    }
    t_[Row::Disp][i] = s_.DispChartType != ChartType::None ? mr : MissingValue;
    const long double dk = d2_(k);
    t_[Row::PointSigma][i] = IsPresent(mr) && dk > 0 ? static_cast<double>(mr / dk) : MissingValue;
  }

  // Values of the current subgroup are in vals_.
  void Subgroup(int firstCase) {
    const int n = static_cast<int>(vals_.size());
    if (n == 0) {
      Gap();
      return;
    }
    const int i = ++d_.P;
    t_[Row::Break][i] = 0;
    t_[Row::N][i] = n;
    double lo = vals_[0], hi = vals_[0];
    for (double v : vals_) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    const long double mean = *MeanOf(vals_);
    const double sd = n > 1 ? static_cast<double>(*StdDevOf(vals_)) : 0.0;
    const double range = hi - lo;
    switch (s_.LocChartType) {
      case ChartType::None: t_[Row::Loc][i] = MissingValue; break;
      case ChartType::Median: t_[Row::Loc][i] = Median(); break;
      default: t_[Row::Loc][i] = static_cast<double>(mean);
    }
    t_[Row::Mean][i] = static_cast<double>(mean);
    double disp = MissingValue;
    switch (s_.DispChartType) {
      case ChartType::Range: disp = range; break;
      case ChartType::StdDev: disp = sd; break;
      case ChartType::Variance: disp = sd * sd; break;
      default: break;
    }
    // The range, s and variance of one value are not defined: the point is a gap on
    // the dispersion chart (and ComputeVarLimits leaves its limits out).
    if (n == 1) disp = MissingValue;
    t_[Row::Disp][i] = disp;
    t_[Row::PointSigma][i] = n > 1 ? static_cast<double>(range / d2_(n)) : 0.0;
    t_[Row::S][i] = sd;
    Finish(i, firstCase);
  }

  std::vector<double>& Values() { return vals_; }
  bool transformFailed = false;

 private:
  // The median of the subgroup's values (there is at least one); vals_ keeps its order
  // for the point's value text.
  double Median() {
    scratch_ = vals_;
    return static_cast<double>(*MedianOf(scratch_));
  }

  void Finish(int i, int firstCase) {
    for (int r : {Row::LocLCL, Row::LocCL, Row::LocUCL, Row::DispLCL, Row::DispCL, Row::DispUCL, Row::LocSE,
                  Row::DispSE, Row::Sigma, Row::GrandMean})
      t_[r][i] = MissingValue;
    t_[Row::X][i] = s_.AxisLabelColumn != 0 ? firstCase : i;
    double set = 0;
    if (s_.SetColumn != 0) {
      set = std::nearbyint(list_.CellValues[s_.SetColumn][firstCase]);
      if (IsPresent(set)) {
        // Set numbers beyond int are kept in the table as they are; the first and last
        // set only bound the walk, so they are clamped rather than cast out of range.
        const int v = static_cast<int>(std::clamp(set, -2147483647.0, 2147483647.0));
        if (!setSeen_) s_.FirstSet = s_.LastSet = v;
        s_.FirstSet = std::min(s_.FirstSet, v);
        s_.LastSet = std::max(s_.LastSet, v);
        setSeen_ = true;
      }
    }
    t_[Row::Set][i] = set;
    if (o_.ShowAllPoints) {
      std::string text;
      for (double v : vals_) {
        if (!text.empty()) text += ' ';
        text += FormatGeneral(v);
      }
      d_.ValueTexts.push_back(std::move(text));
    }
  }

  const AnalysisRecords& rec_;
  VarChartSettings& s_;
  VarChartData& d_;
  const VarChartOptions& o_;
  ChartArrayType& t_;
  const TDataList& list_;
  std::vector<double> vals_, scratch_;
  D2Cache d2_;
  int sameSet_ = 0;
  bool setSeen_ = false;
};

// Fills the points of the chart at (CurrentColumn, CurrentRun); returns false when the
// transform failed on a value.
bool FillPoints(const AnalysisRecords& rec, VarChartSettings& s, const TRunInfo& RI, VarChartData& d, const VarChartOptions& o) {
  const TDataList& list = rec.data.list;
  const int N = list.Ncount;
  const int kind = s.LayoutKind;
  const int col = s.CurrentColumn;
  Filler f(rec, s, d, o);
  std::vector<int> runRows;
  if (ByRun(kind)) f.RunRows(s.CurrentRun, runRows);
  const int walked = ByRun(kind) ? static_cast<int>(runRows.size()) : N;
  // The table grows to the most points this chart can have (and never shrinks), so
  // filling it never reallocates.
  auto reserve = [&](int points) { d.Table.Ensure(Row::Count, points + 3); };
  auto forCases = [&](auto&& fn) {
    if (ByRun(kind))
      for (int r : runRows) fn(r);
    else
      for (int r = 1; r <= N; ++r) fn(r);
  };

  if (IsIndividual(kind) || kind == 2 || kind == 9) reserve(walked);
  if ((kind == 4 || kind == 7 || kind == 11 || kind == 14) && s.ConstantN > 0)
    reserve((walked + s.ConstantN - 1) / s.ConstantN);
  if (IsIndividual(kind)) {
    forCases([&](int r) {
      double x;
      if (f.Passes(r) && f.Value(col, r, x)) f.Individual(x, r);
      else f.Gap();
    });
  } else if (kind == 2 || kind == 9) {
    forCases([&](int r) {
      auto& v = f.Values();
      v.clear();
      if (f.Passes(r))
        for (int c = RI.ColFirst; c <= RI.ColLast; ++c) {
          double x;
          if (list.IncludeCol[c] && f.Value(c, r, x)) v.push_back(x);
        }
      f.Subgroup(r);
    });
  } else if (kind == 4 || kind == 7) {
    const int C = s.ConstantN;
    for (int first = 1; C > 0 && first <= N; first += C) {
      auto& v = f.Values();
      v.clear();
      for (int r = first; r < first + C && r <= N; ++r) {
        double x;
        if (f.Passes(r) && f.Value(col, r, x)) v.push_back(x);
      }
      f.Subgroup(first);
    }
  } else if (kind == 11 || kind == 14) {
    const int C = s.ConstantN;
    std::vector<int> rows;
    for (int r : runRows)
      if (f.Passes(r)) rows.push_back(r);
    for (size_t g = 0; C > 0 && g < rows.size(); g += C) {
      auto& v = f.Values();
      v.clear();
      for (size_t j = g; j < g + C && j < rows.size(); ++j) {
        double x;
        if (f.Value(col, rows[j], x)) v.push_back(x);
      }
      f.Subgroup(rows[g]);
    }
  } else if (kind == 3 || kind == 6 || kind == 10 || kind == 13) {
    const int sc = s.SampleColumn;
    if (sc >= 1 && sc < static_cast<int>(list.CellValues.size()) && list.Highlow[sc]) {
      // (subgroup, row) of every case in the walk with a sample value, sorted.
      std::vector<std::pair<double, int>> keyed;
      forCases([&](int r) {
        const double key = std::nearbyint(list.CellValues[sc][r]);
        if (IsPresent(key)) keyed.emplace_back(key, r);
      });
      std::sort(keyed.begin(), keyed.end());
      int subgroups = 0;
      for (size_t j = 0; j < keyed.size(); ++j) subgroups += j == 0 || keyed[j].first != keyed[j - 1].first;
      reserve(subgroups);
      double previous = std::nearbyint(list.ColumnLow[sc]) - 1;
      for (size_t a = 0; a < keyed.size();) {
        const double key = keyed[a].first;
        if (key > previous + 1) f.Gap();  // the subgroups in between have no case
        auto& v = f.Values();
        v.clear();
        int first = 0;
        size_t b = a;
        for (; b < keyed.size() && keyed[b].first == key; ++b) {
          const int r = keyed[b].second;
          double x;
          if (f.Passes(r) && f.Value(col, r, x)) {
            if (v.empty()) first = r;
            v.push_back(x);
          }
        }
        f.Subgroup(first);
        previous = key;
        a = b;
      }
    }
  }
  return !f.transformFailed;
}

}  // namespace

void VarChartSession::SetupRunInfo(const VarSetupModel& m, UserPrompts& prompts) {
  VarChartSettings& s = rec_.chart;
  // Labels were typed for points of the charts of the last setup (and of its table): a
  // new chart list starts without them.
  Chart.Labels = {};
  rec_.analysis.data.RefreshIfStale();
  TDataList& list = rec_.analysis.data.list;
  list.IncludeCol.fill(false);
  ChartColumns = m.ChartVariables;
  std::sort(ChartColumns.begin(), ChartColumns.end());
  for (int c : ChartColumns) list.IncludeCol[c] = true;
  RI.InitRunInfo();
  RI.RefArray[0] = static_cast<std::uint16_t>(m.ChartGroups.size());
  for (size_t g = 0; g < m.ChartGroups.size(); ++g) RI.RefArray[g + 1] = static_cast<std::uint16_t>(m.ChartGroups[g]);
  if (!ChartColumns.empty()) {
    RI.ColFirst = ChartColumns.front();
    RI.ColLast = ChartColumns.back();
    RI.measure = ChartColumns.front();
  }
  if (!m.ChartGroups.empty()) {
    RI.ColRefRun = LayoutRuns;
    SetRunData(rec_.analysis, RI);
    FirstRun = RI.MinRun;
    LastRun = RI.MaxRun;
  } else {
    FirstRun = LastRun = 0;
  }
  RI.GroupName.clear();
  RI.MeasureName = "Value";
  (void)s;
  ResetPosition();
  // A measurement column with a text cell holds level codes: say so before they are
  // charted as measurements.
  if (const std::string warning = TextColumnsWarning(rec_.analysis.data, ChartColumns); !warning.empty())
    prompts.Warning(warning);
}

void VarChartSession::ResetPosition() {
  VarChartSettings& s = rec_.chart;
  s.CurrentColumn = ChartColumns.empty() ? 0 : ChartColumns.front();
  s.CurrentRun = FirstRun - 1;
  done_ = ChartColumns.empty();
}

void VarChartSession::NextRun() {
  VarChartSettings& s = rec_.chart;
  if (done_) return;
  if (s.CurrentRun < LastRun) {
    ++s.CurrentRun;
    return;
  }
  // Past the last run: the next chart variable from its first run. All chart variables
  // form one subgroup in layouts 2 and 9, so there is only the first one's pass.
  auto next = std::upper_bound(ChartColumns.begin(), ChartColumns.end(), s.CurrentColumn);
  if (next == ChartColumns.end() || s.LayoutKind == 2 || s.LayoutKind == 9) {
    done_ = true;
    return;
  }
  s.CurrentColumn = *next;
  s.CurrentRun = FirstRun;
}

void VarChartSession::BuildPointTable() {
  VarChartSettings& s = rec_.chart;
  VarChartData& d = Chart;
  if (rec_.analysis.data.DataStale) {
    rec_.analysis.data.UpdateData();
    if (RI.RefArray[0] > 0) {
      SetRunData(rec_.analysis, RI);
      FirstRun = RI.MinRun;
      LastRun = RI.MaxRun;
    }
  }
  d.Table.Ensure(Row::Count, 3);
  for (int attempt = 0; attempt < 2; ++attempt) {
    s.FirstSet = s.LastSet = 0;
    d.P = 0;
    d.ValueTexts.clear();
    if (Options.ShowAllPoints) d.ValueTexts.emplace_back();
    if (FillPoints(rec_.analysis, s, RI, d, Options)) break;
    // A value outside the transform's domain: the transform is reported and switched
    // off, and the chart is built again from untransformed values.
    TransformErrorOff(rec_.analysis.filters.Transform);
  }
  ChartArrayType& t = d.Table;
  const int P = d.P;
  if (P > 0) t[Row::Break][P] = 0;
  ComputeVarLimits(t, P, s);
  // A chart without limit calculation is not tested: its points carry no codes, so the
  // picture, the JSON and the report ("No Control Tests Performed") agree.
  if (s.LocChartType != ChartType::None && s.LocLimitCalc != LimitCalc::None)
    RunControlTests(t, P, {Row::Loc, Row::LocLCL, Row::LocCL, Row::LocUCL, Row::LocSE, Row::Set, Row::Break}, 0,
                    false, rec_.tests, d.Codes);
  else
    d.Codes.Reset(0, P + 1);
  if (s.DispChartType != ChartType::None && s.DispLimitCalc != LimitCalc::None)
    RunControlTests(t, P, {Row::Disp, Row::DispLCL, Row::DispCL, Row::DispUCL, Row::DispSE, Row::Set, Row::Break},
                    1, s.DispChartType == ChartType::MovingRange, rec_.tests, d.Codes);
  else
    d.Codes.Reset(1, P + 1);
  // Row extremes: smallest in column P + 1, largest in P + 2.
  for (int r = 0; r < Row::Count; ++r) t[r][P + 1] = t[r][P + 2] = MissingValue;
  for (int r = Row::Loc; r <= Row::DispUCL; ++r) {
    double lo = MissingValue, hi = MissingValue;
    for (int i = 1; i <= P; ++i) {
      const double v = t[r][i];
      if (IsMissing(v)) continue;
      if (IsMissing(lo) || v < lo) lo = v;
      if (IsMissing(hi) || v > hi) hi = v;
    }
    t[r][P + 1] = lo;
    t[r][P + 2] = hi;
  }
  d.Breaks = 0;
  for (int i = 1; i <= P; ++i)
    if (t[Row::Break][i] > 0) ++d.Breaks;
  for (auto& labels : d.Labels) labels.Resize(P + d.Breaks + 1);
}

std::string VarChartSession::ChartName() const {
  const VarChartSettings& s = rec_.chart;
  const auto header = [&](int c) { return rec_.analysis.data.ColumnName(c); };
  const auto run = [&] { return GetRunName(rec_.analysis.data, rec_.analysis.runs, s.CurrentRun, RI); };
  const std::string span =
      ChartColumns.empty() ? std::string() : header(ChartColumns.front()) + ".." + header(ChartColumns.back());
  switch (s.LayoutKind) {
    case 2: return span;
    case 9: return span + "(" + run() + ")";
    case 8: case 10: case 11: return run();
    case 12: case 13: case 14: return header(s.CurrentColumn) + "(" + run() + ")";
    default: return header(s.CurrentColumn);
  }
}

bool VarChartSession::NextChartWithPoints() {
  NextRun();
  if (done_) return false;
  BuildPointTable();
  while (Chart.P == 0) {
    NextRun();
    if (done_) return false;
    BuildPointTable();
  }
  Chart.Name = ChartName();
  return true;
}

std::vector<VarChartListEntry> VarChartSession::BuildChartList() {
  std::vector<VarChartListEntry> list;
  ResetPosition();
  while (NextChartWithPoints())
    list.push_back({Chart.Name, rec_.chart.CurrentColumn, rec_.chart.CurrentRun});
  ResetPosition();
  return list;
}

bool VarChartSession::HasChartWithPoints() {
  ResetPosition();
  const bool any = NextChartWithPoints();
  ResetPosition();
  return any;
}

VarActionResult VarSetupAction(const VarSetupModel& m, VarChartSession& session, UserPrompts& prompts) {
  // Validated into a copy: a refused entry leaves the settings of the charts on show
  // alone, so that they never describe a chart they did not build.
  VarChartSettings s = session.Records().chart;
  if (!ValidateVarSetup(m, s, prompts)) return VarActionResult::Invalid;
  session.Records().chart = s;
  session.SetupRunInfo(m, prompts);
  if (!session.HasChartWithPoints()) {
    prompts.ErrorBox(NoChartsFoundMessage);
    return VarActionResult::NoCharts;
  }
  return VarActionResult::Charts;
}

void VarChartSession::RebuildChart(const VarChartListEntry& e) {
  rec_.chart.CurrentColumn = e.Column;
  rec_.chart.CurrentRun = e.Run;
  BuildPointTable();
  Chart.Name = e.Name;
}

}  // namespace dorove
