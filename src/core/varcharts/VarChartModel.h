#pragma once
// The variables chart as drawn: the location chart over the dispersion chart, their
// series, limit steps, zones, codes, set separators, titles and foot, computed from one
// chart's point table and the chart window's view options.

#include <string>

#include "core/charts/ChartModel.h"
#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"
#include "core/varcharts/VarChartSettings.h"
#include "core/varcharts/VarPointTable.h"

namespace dorove {

// The chart window's view options that change the drawing (not the points).
struct VarChartView {
  bool ShowViolations = true;   // "&Display Control Violations"
  bool ShowCodes = false;       // "Display Control Violation Codes"
  bool ShowZones = false;       // "Display Zones"
  bool ShowAllPoints = false;   // "Show &All Points" (the point table holds the values)
  bool ShowSigmaLines = false;  // "Show ±&3 Sigma Lines"
  bool ShowSpecs = false;       // "Show Specifications"
  bool RemoveLocation = false;  // "Remove Plot of Location Statistics"
  bool Connect = true;          // "&Connect Points"
  bool LimitInfo = false;       // "&Add Limit Information to Chart"
  bool FileMods = false;        // "Add File &Modifications to Chart"
  bool BlackAndWhite = false;
  int SizingPercent = 60;       // the sizing slider, 10..90
};

// Which charts a draw shows. A chart type chosen alone is always shown (the sizing slider
// only divides the plot between two charts); with both, the slider at 10 leaves only the
// dispersion chart and at 90 only the location chart.
struct VarChartFlags {
  bool LocShown = false;
  bool DispShown = false;
  bool LocLimitsShown = false;   // LocShown and limits beyond "Centerline Only"
  bool DispLimitsShown = false;
};
VarChartFlags VarDisplayFlags(const VarChartSettings& s, int sizingPercent);

struct VarChartModelInput {
  const VarChartData& Chart;
  const VarChartSettings& Settings;
  const DataDocument& Data;
  const CaseFilterState& Filters;
  std::string RunName;  // the run's name, shown in the title for group layouts (kind > 7)
  VarChartView View;
};

ControlChartModel BuildVarChartModel(const VarChartModelInput& in);

// The sizing slider's hint: "Location/Dispersion Chart Sizing (60%/40%)".
std::string SizingHint(int position);
// Whether moving the slider adds a chart to the plot or removes one (onto or off 10 or 90).
bool SizingChangesCharts(int from, int to);
// "Axis Decimal &Places (Floating)" for -1, else "Axis Decimal &Places (" + d + ")".
std::string AxisDecimalsCaption(int decimals);

}  // namespace dorove
