#pragma once
// The capability analysis window as a model: the setup's Action into a run description,
// the selection list, loading the chosen selection, the two extra standard deviations
// and the statistics table, and the page data of each redraw.

#include <string>
#include <vector>

#include "core/capability/CapSetup.h"
#include "core/capability/PlotData.h"
#include "core/capability/StatsTable.h"
#include "core/common/Constants.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunInfo.h"

namespace dorove {

class DataDocument;
struct DistributionState;
struct SpecLimits;
class JohnsonO;
class TConfI;

// The records the capability analysis works on: the analysis records it loads the
// selection through, the measure's USL, target and LSL, the fitted distribution
// with its Johnson curve, and the confidence level of the statistics table.
struct CapRecords {
  AnalysisRecords analysis;
  SpecLimits& spec;
  DistributionState& dist;
  JohnsonO& johnson;
  const TConfI& confI;
};

// One run of the selection list, as the walk found it.
struct CapRunEntry {
  std::string Name, Title;
  int v = 0;
  int ColIndex = 0;
};

struct CapAnalysis {
  CapSettings Settings;
  TRunInfo Run;
  std::vector<CapRunEntry> Runs;          // the runs, without "(All)"
  std::vector<std::string> SelectionList;  // as shown: "(All)" first with several runs
  int Selection = 0;                       // index into SelectionList

  bool CapabilityMode = true;
  int SavedDistKind = 0;  // family restored when Capability mode comes back
  int Decimals = 4;
  bool Interpolate = false;
  bool DisplaySpecs = true;
  StatsTableSections Sections;

  double SigmaPot = MissingValue;
  double SigmaStream = MissingValue;
  double GrandLow = 0, GrandHigh = 0;  // values of entry 0: the constant X axis
  std::string AnalysisTitle;
  StatsTable Table;

  bool AllChosen() const { return Runs.size() > 1 && Selection == 0; }
};

// What the analysis window shows beside the charts.
struct CapAnalysisView {
  bool ConstantXShown = false;   // "&Constant &X Axis": more than one entry
  bool DistListShown = true;     // family list and its label: Capability mode
  bool FitShown = false;         // "Fit" and "Parameters": a family chosen
  bool CalculatorShown = false;  // "Distribution Calculations": Capability mode and a family
  std::string CapabilityCaption = "Capability";  // the section check box
};
CapAnalysisView CapAnalysisViewOf(const CapAnalysis& cap, int distKind);

// Setup Action: the settings, the include flags and the run description (run numbers for
// group columns, the level range for the level layouts). False when the layout cannot
// run.
bool CapabilityAction(const CapRecords& rec, const CapSetupModel& setup, CapAnalysis& cap);

// Opening or activation: renumbers the runs when there are group columns, rebuilds the
// selection list, chooses entry 0 and notes its value range.
void BuildSelectionList(const CapRecords& rec, CapAnalysis& cap);

// Per-case mean, standard deviation and count over the measure columns.
void ComputeRowStats(const CapRecords& rec, CapAnalysis& cap);

// Loads the chosen selection, sorted (ties spread with Interpolate), with SampleMeanSD;
// sets the analysis title. N = 0 when there is nothing to load.
void LoadSelection(const CapRecords& rec, CapAnalysis& cap);
// Loads one run (index into Runs, or -1 for all runs) in case order, unsorted.
void LoadRunInCaseOrder(const CapRecords& rec, CapAnalysis& cap, int run);

// Potential (short-term) standard deviation by the layout code C; MissingValue when the
// layout has none or there is nothing to estimate from.
void ComputeSigmaPot(const CapRecords& rec, CapAnalysis& cap);
// Pooled within-stream standard deviation over all runs of a stream layout with "(All)".
void ComputeSigmaStream(const CapRecords& rec, CapAnalysis& cap);
// The layout code C of the potential standard deviation.
int SigmaPotCode(const CapSettings& s);

// Specification limits of the analysed column into ws.spec.
void ApplyColumnSpecLimits(DataDocument& doc, SpecLimits& spec);
// Rebuilds cap.Table from the chosen selection; false (table unchanged) when N = 0.
bool BuildStatsTable(const CapRecords& rec, CapAnalysis& cap);

// Mode and family changes as the window makes them.
void SetCapabilityMode(DistributionState& dist, CapAnalysis& cap, bool capability);
// A family chosen in the analysis window clears fixed parameters.
void ChooseDistKind(DistributionState& dist, CapAnalysis& cap, int kind);

// The measure's name for the bottom axis.
std::string CapMeasureName(const DataDocument& doc, const CapAnalysis& cap);

// A redraw of each page: selection, statistics table, page data.
HistogramData RedrawHistogram(const CapRecords& rec, CapAnalysis& cap, const PlotOptions& opt);
ProbabilityPlotData RedrawProbabilityPlot(const CapRecords& rec, CapAnalysis& cap,
                                          const PlotOptions& opt);

}  // namespace dorove
