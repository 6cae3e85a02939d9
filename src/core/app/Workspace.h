#pragma once
#include "core/attrcharts/AttrChart.h"
#include "core/capability/CapAnalysis.h"
#include "core/capability/SpecLimits.h"
#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"
#include "core/filters/FilterHooks.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/editing/SampleDataVariables.h"
#include "core/stats/ConfidenceCorrelation.h"
#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"

#include "core/charts/ControlTests.h"
#include "core/varcharts/VarChartSettings.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReport.h"

namespace dorove {

// The program-wide records live here, owned by one Workspace that the application
// creates at start; functions receive the parts they need. Tests create a fresh one each.
// Each subsystem adds its records as a member.
struct Workspace {
  // The table's filter hooks are installed here, so every workspace (the program's, the
  // command line's, a test's) switches its filters off as the table changes.
  Workspace() { InstallFilterHooks(data, filters); }
  // The hooks point into this object: a copy would act on the original's filters.
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // The data table with its editor state, column summary and change counters.
  DataDocument data;
  // The shared sample workspace with the analysis array A_Array / N.
  SampleStats sample;
  // Confidence-interval calculator (alpha 0.05 at start) and correlation accumulator.
  TConfI confI;
  TCorr corr;
  // Which tests for statistical control run and their parameters (loaded from the
  // settings store at start).
  ControlTestSettings controlTests;
  VarChartSettings varChart;
  // The fitted distribution of the capability analysis and its Johnson curve.
  DistributionState dist;
  JohnsonO johnson;
  // Specification limits of the column last analysed (capability table, chart report).
  SpecLimits spec;
  // The case filters: missing-value rule, Process If and transform, with the copies
  // their dialogs edit.
  CaseFilterState filters;
  // Run numbers of the cases, the case lists of runs and levels, the run name lists.
  RunIndex runs;
  // How many "Across Rows" columns of each statistic were added in this run.
  AcrossRowsCounters computedCounters;
  // The attributes chart: settings, run description, point table of the current run.
  AttrChartState attrChart;

  // The records the analysis data assembly loads from and into.
  AnalysisRecords Analysis() { return {data, sample, filters, runs}; }
  // The records of the attributes chart.
  AttrChartRecords AttrCharts() { return {Analysis(), attrChart, controlTests}; }
  // The records of the capability analysis.
  CapRecords Capability() { return {Analysis(), spec, dist, johnson, confI}; }
  // The records of the variables charts and of their report.
  VarChartRecords VarCharts() { return {Analysis(), varChart, controlTests}; }
  VarReportRecords VarReport() { return {spec, corr, confI}; }
};

}  // namespace dorove
