#pragma once
// The attributes chart's runs: the validated setup, the point table of the current run,
// its control codes and the list of runs that have points.
#include <string>
#include <vector>

#include "core/attrcharts/AttrChartSettings.h"
#include "core/attrcharts/AttrSetupModel.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunInfo.h"
#include "core/charts/ChartArray.h"
#include "core/charts/ControlTests.h"

namespace dorove {

class UserPrompts;

struct AttrChartState {
  AttrChartSettings Settings;
  TRunInfo Run;
  // The point table of the current run, points 1..N; it only grows.
  ChartArrayType Table{AttrRow::Rows, 1};
  int N = 0;
  PointCodes Codes;
  // The point labels the chart shows beside its points, by point number 1..N (entry 0
  // unused); every collection empties them.
  std::vector<std::string> PointLabels;
  // The runs that have points: names and run numbers (as decimal text).
  std::vector<std::string> RunNames, RunNumbers;
  // "&Show Breaks" of the chart window: a rejected value ends the line before it.
  bool ShowBreaks = false;
  // The data rows of the current run's impossible points, which keep no statistic (left
  // out of the limits, drawn as gaps): a count below zero, or above its sample size on a
  // p or np chart (defects may exceed the units of a c or u chart); a sample size of zero
  // or below.
  std::vector<int> BadCountRows, BadSizeRows;
};

// The records the attributes chart works on: the analysis records it loads its runs
// through, its own state and the control test switches.
struct AttrChartRecords {
  AnalysisRecords analysis;
  AttrChartState& chart;
  const ControlTestSettings& tests;
};

// The Action step's validation: the choices into the settings and the run description
// (columns included, layout, first and last run, names; the run numbers of the grouping
// variables). False after an error message or a beep.
bool ValidateAttrSetup(const AttrChartRecords& rec, const AttrSetupModel& m, UserPrompts& prompts);

// Appends case `row` of column `col` to the point table (or marks a break after the last
// point when the value is missing or rejected and breaks are shown).
void AddAttrPoint(const AttrChartRecords& rec, int col, int row);

// Clears and refills the point table with run `run` of the run description, then computes
// the limits and runs the control tests.
void CollectAttrRun(const AttrChartRecords& rec, int run);

// Collects run `run` again (Enter in the chart window's run list) and makes it the
// current run. When it already was, and still has as many points, its point labels stay.
void RecollectAttrRun(const AttrChartRecords& rec, int run);

void ClearAttrPointLabels(AttrChartState& a);
bool AnyAttrPointLabel(const AttrChartState& a);

// Moves Run.v to the next run that has points, collects and names it; false after the
// last run.
bool NextAttrRun(const AttrChartRecords& rec);

// Lists the names and numbers of all runs that have points. When any run has impossible
// points, one warning lists AttrRunLeftOutLines of every such run, a blank line apart.
void BuildAttrRunList(const AttrChartRecords& rec, UserPrompts& prompts);

// The current run's impossible points, one line per kind naming their rows, e.g.
// "Counts Above the Sample Size or Below Zero Left Out of the Limits and Drawn as Gaps:
// Rows 4, 9"; empty when there are none.
std::vector<std::string> AttrLeftOutLines(const AttrChartState& a);
// The same lines led by the run's name ("Defects: Counts ..."), for the warning after
// Action and dorove-cli's standard error.
std::vector<std::string> AttrRunLeftOutLines(const AttrChartState& a);
// The report of the current run below the chart: the limit summary (AttrSummaryLines),
// then AttrLeftOutLines.
std::vector<std::string> AttrReportLines(const AttrChartState& a);

// The warning, at Action, that a count or sample-size column of the validated setup holds
// text, so that its values are level codes (TextColumnsWarning); empty when none does.
std::string AttrTextColumnsWarning(const AttrChartState& a, const DataDocument& doc);

}  // namespace dorove
