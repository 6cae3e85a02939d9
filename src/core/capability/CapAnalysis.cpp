/*
 * Turns the setup's settings into a run description, walks those runs into a selection list, loads
 * the chosen selection into the shared analysis sample, and builds the statistics table and the
 * chart data from it. CapabilityAction must run first because it fills Settings and Run, which
 * BuildSelectionList walks to fill Runs and SelectionList. LoadSelection and the two redraw
 * functions then read Selection and Runs. All of them share the sample in rec.analysis, so each
 * load replaces the previous one; BuildStatsTable reloads the selection between its steps so each
 * estimate starts from the chosen run.
 */
#include "core/capability/CapAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/stats/DistributionFit.h"
#include "core/capability/SpecLimits.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/ConfidenceCorrelation.h"
#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// ColRefRun codes 5 to 12 read the per-case statistics, so ComputeRowStats must run before their
// runs are walked or loaded.
bool IsRowStatsLayout(int layout) { return layout >= 5 && layout <= 12; }
// Codes 8 to 10 load the per-case means instead of the raw cells, and name the measure
// "Mean(...)".
bool IsMeansLayout(int layout) { return layout >= 8 && layout <= 10; }
// Codes whose analysis title is prefixed with the group names.
bool TitledWithGroup(int layout) {
  return layout == 2 || layout == 3 || layout == 6 || layout == 7 || layout == 9 ||
         layout == 10;
}

// An empty column list gives an empty string; columns named A and B with ", " give "A, B".
std::string JoinNames(const DataDocument& doc, const std::vector<int>& cols, const char* sep) {
  std::string t;
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) t += sep;
    t += doc.ColumnName(cols[i]);
  }
  return t;
}

}  // namespace

CapAnalysisView CapAnalysisViewOf(const CapAnalysis& cap, int distKind) {
  CapAnalysisView v;
  // "(All)" is added only with several runs, so more than one entry means several runs, and only
  // then is a constant X axis useful.
  v.ConstantXShown = cap.SelectionList.size() > 1;
  v.DistListShown = cap.CapabilityMode;
  v.FitShown = cap.CapabilityMode && distKind > 0;
  v.CalculatorShown = cap.CapabilityMode && distKind > 0;
  v.CapabilityCaption = cap.CapabilityMode ? "Capability" : "Performance";
  return v;
}

bool CapabilityAction(const CapRecords& rec, const CapSetupModel& setup, CapAnalysis& cap) {
  cap.Settings = ReadCapSettings(setup);
  const CapSettings& s = cap.Settings;
  // No measures, or a code that ColRefRunOfCode maps to 0, ends the Action before the include
  // flags or run info change.
  if (s.MeasureCount == 0 || s.ColRefRun == 0) return false;
  rec.analysis.data.RefreshIfStale();
  TDataList& list = rec.analysis.data.list;
  // All flags are cleared first so that columns from an earlier Action are not still included.
  list.IncludeCol.fill(false);
  for (int c : s.Measures) list.IncludeCol[c] = true;

  TRunInfo& RI = cap.Run;
  RI.InitRunInfo();
  RI.ColRefRun = static_cast<std::uint8_t>(s.ColRefRun);
  // RefArray[0] holds the group count, and RefArray[1..] holds the group column numbers.
  RI.RefArray[0] = static_cast<std::uint16_t>(s.GroupCount);
  for (int i = 0; i < s.GroupCount; ++i) RI.RefArray[i + 1] = static_cast<std::uint16_t>(s.Groups[i]);
  // The setup keeps Measures in ascending column order, so front and back are the lowest and
  // highest measure columns.
  const int first = s.Measures.front(), last = s.Measures.back();
  RI.measure = first;
  switch (s.ColRefRun) {
    // Layouts without a group column: the run spans the measure columns Afirst..Alast.
    case 1:
    case 5:
    case 8:
      RI.Afirst = first;
      RI.Alast = last;
      break;
    // Layouts with one group column: the runs are the levels of that column, so its level range is
    // set once here.
    case 6:
    case 9:
    case 11:
      RI.index = s.Groups.front();
      RI.ColFirst = first;
      RI.ColLast = last;
      SetLevelRange(rec.analysis.data, RI);
      break;
    default:  // 3, 7, 10, 12, 20: runs of the group columns
      RI.ColFirst = first;
      RI.ColLast = last;
      SetRunData(rec.analysis, RI);
      break;
  }
  RI.MeasureName = CapMeasureName(rec.analysis.data, cap);
  RI.GroupName = JoinNames(rec.analysis.data, s.Groups, ", ");
  // A measurement column with a text cell holds level codes: say so before they are
  // analysed as measurements.
  if (const std::string warning = TextColumnsWarning(rec.analysis.data, s.Measures); !warning.empty())
    Prompts().Warning(warning);
  return true;
}

std::string CapMeasureName(const DataDocument& doc, const CapAnalysis& cap) {
  const CapSettings& s = cap.Settings;
  if (s.Measures.empty()) return "";
  if (s.MeasureCount == 1) return doc.ColumnName(s.Measures.front());
  if (IsMeansLayout(s.ColRefRun)) return "Mean(" + JoinNames(doc, s.Measures, ",") + ")";
  return JoinNames(doc, s.Measures, ", ");
}

void BuildSelectionList(const CapRecords& rec, CapAnalysis& cap) {
  TRunInfo& RI = cap.Run;
  cap.Runs.clear();
  cap.SelectionList.clear();
  cap.Selection = 0;
  if (RI.ColRefRun == 0) return;
  // Run numbers depend on the table; the level layouts keep their level range.
  if (RI.RefArray[0] > 0) SetRunData(rec.analysis, RI);
  if (IsRowStatsLayout(RI.ColRefRun)) ComputeRowStats(rec, cap);
  // The first SetupIndex starts the walk that GetAR advances one run at a time; the second rewinds
  // it so later walks start at the first run again.
  SetupIndex(rec.analysis, RI);
  while (GetAR(rec.analysis, RI)) cap.Runs.push_back({RI.CurrentName, RI.CurrentTitle, RI.v, RI.ColIndex});
  SetupIndex(rec.analysis, RI);
  if (cap.Runs.size() > 1) cap.SelectionList.push_back("(All)");
  for (const CapRunEntry& e : cap.Runs) cap.SelectionList.push_back(e.Name);
  // Three runs give "(All)", r1, r2, r3 and load all three together, so GrandLow/GrandHigh span
  // every run; a single run loads only itself.
  LoadRunInCaseOrder(rec, cap, cap.Runs.size() > 1 ? -1 : 0);
  rec.analysis.sample.SampleMinMax();
  cap.GrandLow = static_cast<double>(rec.analysis.sample.Min);
  cap.GrandHigh = static_cast<double>(rec.analysis.sample.Max);
}

void ComputeRowStats(const CapRecords& rec, CapAnalysis&) {
  ComputeCaseStatistics(rec.analysis.data, rec.analysis.filters);
}

void LoadRunInCaseOrder(const CapRecords& rec, CapAnalysis& cap, int run) {
  TRunInfo& RI = cap.Run;
  // N is cleared first so an out-of-range run index leaves an empty sample.
  rec.analysis.sample.N = 0;
  if (run < 0) {
    LoadAllToA_Array(rec.analysis, RI);
    return;
  }
  if (run >= static_cast<int>(cap.Runs.size())) return;
  const CapRunEntry& e = cap.Runs[run];
  // The entry's v and ColIndex are put back into the run info because the load functions read the
  // run from there.
  RI.v = e.v;
  RI.ColIndex = e.ColIndex;
  if (IsMeansLayout(RI.ColRefRun)) {
    SubgroupStatsToA_Array(rec.analysis, 1, RI);  // the per-case means
  } else {
    DataToA_Array(rec.analysis, e.v, RI);
  }
  RI.CurrentName = e.Name;
  RI.CurrentTitle = e.Title;
}

void LoadSelection(const CapRecords& rec, CapAnalysis& cap) {
  rec.analysis.sample.N = 0;
  if (cap.Runs.empty()) return;
  // Every layout that reads the per-case columns needs them fresh for this table.
  if (IsRowStatsLayout(cap.Run.ColRefRun)) ComputeRowStats(rec, cap);
  if (cap.AllChosen()) {
    LoadRunInCaseOrder(rec, cap, -1);
    cap.AnalysisTitle = "(All)";
  } else {
    // With several runs, entry 0 of SelectionList is "(All)", so run i sits at Selection i+1; for
    // example, Selection 2 loads Runs[1]. With one run, its entry is 0.
    const int i = cap.Runs.size() > 1 ? cap.Selection - 1 : 0;
    LoadRunInCaseOrder(rec, cap, i);
    const CapRunEntry& e = cap.Runs[i];
    cap.AnalysisTitle = TitledWithGroup(cap.Run.ColRefRun)
                            ? cap.Run.GroupName + " (" + e.Title + ")"
                            : e.Title;
  }
  // An empty selection is left unsorted and without mean or SD.
  if (rec.analysis.sample.N <= 0) return;
  if (cap.Interpolate) {
    rec.analysis.sample.SpreadTies();
  } else {
    rec.analysis.sample.SampleOrderStats();
  }
  rec.analysis.sample.SampleMeanSD();
}

void ApplyColumnSpecLimits(DataDocument& doc, SpecLimits& spec) {
  // A DescCol outside 1..MaxCol marks all three limits missing rather than reading a nonexistent
  // column.
  const int c = doc.list.DescCol;
  if (c < 1 || c > doc.MaxCol()) {
    SetSpecLimits(spec, MissingValue, MissingValue, MissingValue);
    return;
  }
  SetSpecLimits(spec, doc.ColumnUSL(c), doc.ColumnTarget(c), doc.ColumnLSL(c));
}

bool BuildStatsTable(const CapRecords& rec, CapAnalysis& cap) {
  LoadSelection(rec, cap);
  // The table always reads the analysed column's limits; "Display Specifications" only
  // governs the lines and the range of the charts.
  ApplyColumnSpecLimits(rec.analysis.data, rec.spec);
  // N = 0 leaves cap.Table as it was, although the limits above are already applied.
  if (rec.analysis.sample.N <= 0) return false;
  SampleStats& s = rec.analysis.sample;
  // Performance mode describes the data without a family, fixed or estimated.
  const int savedFixed = rec.dist.FixedKind;
  if (!cap.CapabilityMode) {
    rec.dist.FixedKind = 0;
    rec.dist.DistKind = DistNone;
  }
  s.SampleMeanSD();
  EstimateDistribution(s, rec.dist, rec.johnson);
  // After a Johnson fit the selection is reloaded before ComputeSigmaPot reads it.
  if (rec.dist.DistKind == DistJohnson) LoadSelection(rec, cap);
  ComputeSigmaPot(rec, cap);
  LoadSelection(rec, cap);
  // The pooled stream deviation is computed only in Performance mode; Capability mode marks it
  // missing.
  if (!cap.CapabilityMode) {
    ComputeSigmaStream(rec, cap);
    LoadSelection(rec, cap);
  } else {
    cap.SigmaStream = MissingValue;
  }
  s.SampleOrderStats();
  StatsTableInput in{s, rec.dist, rec.johnson, rec.spec, cap.CapabilityMode, cap.Decimals,
                     cap.Sections};
  in.SigmaPot = cap.SigmaPot;
  in.SigmaStream = cap.SigmaStream;
  in.Alpha = rec.confI.alpha;
  cap.Table = BuildStatsRows(in);
  rec.dist.FixedKind = savedFixed;
  return true;
}

void SetCapabilityMode(DistributionState& dist, CapAnalysis& cap, bool capability) {
  // A call for the current mode returns at once, so a repeated Performance call cannot overwrite
  // the saved family with DistNone.
  if (capability == cap.CapabilityMode) return;
  cap.CapabilityMode = capability;
  if (!capability) {
    cap.SavedDistKind = dist.DistKind;
    dist.DistKind = DistNone;
  } else {
    dist.DistKind = cap.SavedDistKind;
  }
}

void ChooseDistKind(DistributionState& dist, CapAnalysis& cap, int kind) {
  if (!cap.CapabilityMode) return;  // the list is hidden in Performance mode
  // Out-of-range kinds are pinned to 0..11; for example, 15 becomes 11.
  dist.DistKind = std::clamp(kind, 0, 11);
  dist.FixedKind = 0;
}

HistogramData RedrawHistogram(const CapRecords& rec, CapAnalysis& cap, const PlotOptions& opt) {
  if (!BuildStatsTable(rec, cap)) return HistogramData{};
  // The options are copied so the caller's set keeps its own DisplaySpecs and grand range.
  PlotOptions o = opt;
  o.Classes.DisplaySpecs = cap.DisplaySpecs;
  o.Classes.GrandLow = cap.GrandLow;
  o.Classes.GrandHigh = cap.GrandHigh;
  return ComputeHistogram(rec.analysis.sample, rec.spec, {rec.dist, rec.johnson}, o, cap.AnalysisTitle,
                          CapMeasureName(rec.analysis.data, cap));
}

ProbabilityPlotData RedrawProbabilityPlot(const CapRecords& rec, CapAnalysis& cap,
                                          const PlotOptions& opt) {
  if (!BuildStatsTable(rec, cap)) return ProbabilityPlotData{};
  PlotOptions o = opt;
  // The probability plot takes only DisplaySpecs; the grand range is used by the histogram alone.
  o.Classes.DisplaySpecs = cap.DisplaySpecs;
  return ComputeProbabilityPlot(rec.analysis.sample, rec.spec, {rec.dist, rec.johnson}, o,
                                cap.AnalysisTitle, CapMeasureName(rec.analysis.data, cap));
}

}  // namespace dorove
