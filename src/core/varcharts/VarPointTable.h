#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunInfo.h"
#include "core/charts/ChartArray.h"
#include "core/charts/ControlTests.h"
#include "core/varcharts/VarChartSettings.h"

namespace dorove {

class UserPrompts;
class VarSetupModel;

// Chart window options that change the points.
struct VarChartOptions {
  bool ShowBreaks = false;
  bool ShowAllPoints = false;
};

// The point label texts of one chart, entries 0..Size() - 1. Most points carry no label,
// so only the entries given a text are held.
class PointLabelArray {
 public:
  int Size() const { return size_; }
  // Entries at n and beyond are dropped; the others are kept.
  void Resize(int n) {
    size_ = n < 0 ? 0 : n;
    texts_.erase(texts_.lower_bound(size_), texts_.end());
  }
  std::string Get(int i) const {
    auto it = texts_.find(i);
    return it == texts_.end() ? std::string() : it->second;
  }
  // Ignored outside 0..Size() - 1; an empty text clears the entry.
  void Set(int i, std::string text) {
    if (i < 0 || i >= size_) return;
    if (text.empty()) texts_.erase(i);
    else texts_[i] = std::move(text);
  }

 private:
  int size_ = 0;
  std::map<int, std::string> texts_;
};

// One chart's point table and what goes with it.
struct VarChartData {
  ChartArrayType Table{VarRow::Count, 0};
  int P = 0;
  // Each point's values as text, entry 0 empty (only with Show All Points).
  std::vector<std::string> ValueTexts;
  int Breaks = 0;
  // Point label texts of the two charts, sized P + Breaks + 1 (entries kept across builds
  // of one chart list; a new run description starts without them).
  std::array<PointLabelArray, 2> Labels;
  PointCodes Codes;
  std::string Name;
};

// The records the variables charts read and write: the analysis data, the chart settings
// (the current column and run among them) and the control test switches.
struct VarChartRecords {
  AnalysisRecords analysis;
  VarChartSettings& chart;
  const ControlTestSettings& tests;
};

// An entry of the chart selection list: the chart's name and its position.
struct VarChartListEntry {
  std::string Name;
  int Column = 0;
  int Run = 0;
  // The column and run as text: column number, a blank, run number.
  std::string Key() const { return std::to_string(Column) + " " + std::to_string(Run); }
};

// The variables charts of one setup: the run description, the walk over (column, run)
// positions and the chart being built. Settings and test switches are read from the
// records; the position is the settings' CurrentColumn/CurrentRun.
class VarChartSession {
 public:
  explicit VarChartSession(const VarChartRecords& rec) : rec_(rec) {}

  const VarChartRecords& Records() const { return rec_; }

  // The run description from the setup (after ValidateVarSetup): include flags for the
  // chart variables, the chart group columns and their runs, first and last column. The
  // point labels are emptied.
  void SetupRunInfo(const VarSetupModel& m, UserPrompts& prompts);

  // Builds the table of the chart at the current position, its limits and codes.
  void BuildPointTable();
  // Moves to the next (column, run); Done() after the last.
  void NextRun();
  // Moves on and builds until a chart has points; false when the charts are exhausted.
  bool NextChartWithPoints();
  // Every chart with points, in order; the position is reset to the start afterwards.
  std::vector<VarChartListEntry> BuildChartList();
  // Whether any chart has points (the walk stops at the first); the position is reset to
  // the start afterwards.
  bool HasChartWithPoints();
  // Rebuilds a listed chart and gives it the listed name.
  void RebuildChart(const VarChartListEntry& e);
  // Positions before the first chart.
  void ResetPosition();

  VarChartOptions Options;
  TRunInfo RI;
  VarChartData Chart;
  std::vector<int> ChartColumns;  // chart variables in table order
  int FirstRun = 0, LastRun = 0;

 private:
  std::string ChartName() const;
  VarChartRecords rec_;
  bool done_ = false;
};

// What the setup's Action came to.
enum class VarActionResult {
  Invalid,   // an entry's message was shown; settings and session are as they were
  NoCharts,  // "No Charts Found!": settings and session are the new ones, without a chart
  Charts     // settings stored, session set up; at least one chart has points
};

// The setup's Action: validates the choices (ValidateVarSetup) and, only when they are
// valid, stores them in the session's chart settings, fills the session's run description
// and makes sure a chart has points. Choices that chart nothing (no value left by the case
// filters, say) give "No Charts Found!" instead of an empty chart window.
VarActionResult VarSetupAction(const VarSetupModel& m, VarChartSession& session,
                               UserPrompts& prompts);

}  // namespace dorove
