#include "core/capability/CapAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/app/Workspace.h"
#include "core/common/StatusCode.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/stats/DistributionFit.h"

namespace dorove {

namespace {

bool IsRowStatsLayout(int layout) { return layout >= 5 && layout <= 12; }
bool IsMeansLayout(int layout) { return layout >= 8 && layout <= 10; }
bool TitledWithGroup(int layout) {
  return layout == 2 || layout == 3 || layout == 6 || layout == 7 || layout == 9 ||
         layout == 10;
}

std::string JoinNames(const Workspace& ws, const std::vector<int>& cols, const char* sep) {
  std::string t;
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) t += sep;
    t += ws.data.ColumnName(cols[i]);
  }
  return t;
}

}  // namespace

CapAnalysisView CapAnalysisViewOf(const CapAnalysis& cap, int distKind) {
  CapAnalysisView v;
  v.ConstantXShown = cap.SelectionList.size() > 1;
  v.DistListShown = cap.CapabilityMode;
  v.FitShown = cap.CapabilityMode && distKind > 0;
  v.CalculatorShown = cap.CapabilityMode && distKind > 0;
  v.CapabilityCaption = cap.CapabilityMode ? "Capability" : "Performance";
  return v;
}

bool CapabilityAction(Workspace& ws, const CapSetupModel& setup, CapAnalysis& cap) {
  StatusCode = 0;
  cap.Settings = ReadCapSettings(setup);
  const CapSettings& s = cap.Settings;
  if (s.MeasureCount == 0 || s.ColRefRun == 0) {
    StatusCode = 1;
    return false;
  }
  ws.data.RefreshIfStale();
  TDataList& list = ws.data.list;
  list.IncludeCol.fill(false);
  for (int c : s.Measures) list.IncludeCol[c] = true;

  TRunInfo& RI = cap.Run;
  RI.InitRunInfo();
  RI.ColRefRun = static_cast<std::uint8_t>(s.ColRefRun);
  RI.RefArray[0] = static_cast<std::uint16_t>(s.GroupCount);
  for (int i = 0; i < s.GroupCount; ++i) RI.RefArray[i + 1] = static_cast<std::uint16_t>(s.Groups[i]);
  const int first = s.Measures.front(), last = s.Measures.back();
  RI.measure = first;
  switch (s.ColRefRun) {
    case 1:
    case 5:
    case 8:
      RI.Afirst = first;
      RI.Alast = last;
      break;
    case 6:
    case 9:
    case 11:
      RI.index = s.Groups.front();
      RI.ColFirst = first;
      RI.ColLast = last;
      SetLevelRange(ws.data, RI);
      break;
    default:  // 3, 7, 10, 12, 20: runs of the group columns
      RI.ColFirst = first;
      RI.ColLast = last;
      SetRunData(ws.Analysis(), RI);
      break;
  }
  RI.MeasureName = CapMeasureName(ws, cap);
  RI.GroupName = JoinNames(ws, s.Groups, ", ");
  if (StatusCode != 0) return false;
  // A measurement column with a text cell holds level codes: say so before they are
  // analysed as measurements.
  if (const std::string warning = TextColumnsWarning(ws.data, s.Measures); !warning.empty()) Prompts().Warning(warning);
  return true;
}

std::string CapMeasureName(const Workspace& ws, const CapAnalysis& cap) {
  const CapSettings& s = cap.Settings;
  if (s.Measures.empty()) return "";
  if (s.MeasureCount == 1) return ws.data.ColumnName(s.Measures.front());
  if (IsMeansLayout(s.ColRefRun)) return "Mean(" + JoinNames(ws, s.Measures, ",") + ")";
  return JoinNames(ws, s.Measures, ", ");
}

void BuildSelectionList(Workspace& ws, CapAnalysis& cap) {
  TRunInfo& RI = cap.Run;
  cap.Runs.clear();
  cap.SelectionList.clear();
  cap.Selection = 0;
  if (RI.ColRefRun == 0) return;
  // Run numbers depend on the table; the level layouts keep their level range.
  if (RI.RefArray[0] > 0) SetRunData(ws.Analysis(), RI);
  if (IsRowStatsLayout(RI.ColRefRun)) ComputeRowStats(ws, cap);
  SetupIndex(ws.Analysis(), RI);
  while (GetAR(ws.Analysis(), RI)) cap.Runs.push_back({RI.CurrentName, RI.CurrentTitle, RI.v, RI.ColIndex});
  SetupIndex(ws.Analysis(), RI);
  if (cap.Runs.size() > 1) cap.SelectionList.push_back("(All)");
  for (const CapRunEntry& e : cap.Runs) cap.SelectionList.push_back(e.Name);
  LoadRunInCaseOrder(ws, cap, cap.Runs.size() > 1 ? -1 : 0);
  ws.sample.SampleMinMax();
  cap.GrandLow = static_cast<double>(ws.sample.Min);
  cap.GrandHigh = static_cast<double>(ws.sample.Max);
}

void ComputeRowStats(Workspace& ws, CapAnalysis&) { ComputeCaseStatistics(ws.data, ws.filters); }

void LoadRunInCaseOrder(Workspace& ws, CapAnalysis& cap, int run) {
  TRunInfo& RI = cap.Run;
  ws.sample.N = 0;
  if (run < 0) {
    LoadAllToA_Array(ws.Analysis(), RI);
    return;
  }
  if (run >= static_cast<int>(cap.Runs.size())) return;
  const CapRunEntry& e = cap.Runs[run];
  RI.v = e.v;
  RI.ColIndex = e.ColIndex;
  if (IsMeansLayout(RI.ColRefRun)) {
    SubgroupStatsToA_Array(ws.Analysis(), 1, RI);  // the per-case means
  } else {
    DataToA_Array(ws.Analysis(), e.v, RI);
  }
  RI.CurrentName = e.Name;
  RI.CurrentTitle = e.Title;
}

void LoadSelection(Workspace& ws, CapAnalysis& cap) {
  ws.sample.N = 0;
  if (cap.Runs.empty()) return;
  // Every layout that reads the per-case columns needs them fresh for this table.
  if (IsRowStatsLayout(cap.Run.ColRefRun)) ComputeRowStats(ws, cap);
  if (cap.AllChosen()) {
    LoadRunInCaseOrder(ws, cap, -1);
    cap.AnalysisTitle = "(All)";
  } else {
    const int i = cap.Runs.size() > 1 ? cap.Selection - 1 : 0;
    LoadRunInCaseOrder(ws, cap, i);
    const CapRunEntry& e = cap.Runs[i];
    cap.AnalysisTitle = TitledWithGroup(cap.Run.ColRefRun)
                            ? cap.Run.GroupName + " (" + e.Title + ")"
                            : e.Title;
  }
  if (ws.sample.N <= 0) return;
  if (cap.Interpolate) {
    ws.sample.SpreadTies();
  } else {
    ws.sample.SampleOrderStats();
  }
  ws.sample.SampleMeanSD();
}

void ApplyColumnSpecLimits(DataDocument& doc, SpecLimits& spec) {
  const int c = doc.list.DescCol;
  if (c < 1 || c > doc.MaxCol()) {
    SetSpecLimits(spec, MissingValue, MissingValue, MissingValue);
    return;
  }
  SetSpecLimits(spec, doc.ColumnUSL(c), doc.ColumnTarget(c), doc.ColumnLSL(c));
}

bool BuildStatsTable(Workspace& ws, CapAnalysis& cap) {
  LoadSelection(ws, cap);
  // The table always reads the analysed column's limits; "Display Specifications" only
  // governs the lines and the range of the charts.
  ApplyColumnSpecLimits(ws.data, ws.spec);
  if (ws.sample.N <= 0) return false;
  SampleStats& s = ws.sample;
  // Performance mode describes the data without a family, fixed or estimated.
  const int savedFixed = ws.dist.FixedKind;
  if (!cap.CapabilityMode) {
    ws.dist.FixedKind = 0;
    ws.dist.DistKind = DistNone;
  }
  s.SampleMeanSD();
  EstimateDistribution(s, ws.dist, ws.johnson);
  if (ws.dist.DistKind == DistJohnson) LoadSelection(ws, cap);
  ComputeSigmaPot(ws, cap);
  LoadSelection(ws, cap);
  if (!cap.CapabilityMode) {
    ComputeSigmaStream(ws, cap);
    LoadSelection(ws, cap);
  } else {
    cap.SigmaStream = MissingValue;
  }
  s.SampleOrderStats();
  StatsTableInput in{s, ws.dist, ws.johnson, ws.spec, cap.CapabilityMode, cap.Decimals,
                     cap.Sections};
  in.SigmaPot = cap.SigmaPot;
  in.SigmaStream = cap.SigmaStream;
  in.Alpha = ws.confI.alpha;
  cap.Table = BuildStatsRows(in);
  ws.dist.FixedKind = savedFixed;
  return true;
}

void SetCapabilityMode(DistributionState& dist, CapAnalysis& cap, bool capability) {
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
  dist.DistKind = std::clamp(kind, 0, 11);
  dist.FixedKind = 0;
}

HistogramData RedrawHistogram(Workspace& ws, CapAnalysis& cap, const PlotOptions& opt) {
  if (!BuildStatsTable(ws, cap)) return HistogramData{};
  PlotOptions o = opt;
  o.Classes.DisplaySpecs = cap.DisplaySpecs;
  o.Classes.GrandLow = cap.GrandLow;
  o.Classes.GrandHigh = cap.GrandHigh;
  return ComputeHistogram(ws.sample, ws.spec, {ws.dist, ws.johnson}, o, cap.AnalysisTitle,
                          CapMeasureName(ws, cap));
}

ProbabilityPlotData RedrawProbabilityPlot(Workspace& ws, CapAnalysis& cap,
                                          const PlotOptions& opt) {
  if (!BuildStatsTable(ws, cap)) return ProbabilityPlotData{};
  PlotOptions o = opt;
  o.Classes.DisplaySpecs = cap.DisplaySpecs;
  return ComputeProbabilityPlot(ws.sample, ws.spec, {ws.dist, ws.johnson}, o,
                                cap.AnalysisTitle, CapMeasureName(ws, cap));
}

}  // namespace dorove
