#pragma once
// The attributes chart as the shared chart model: one run of the attribute point table
// drawn as statistic points, step lines for the limits and the centre line, zone bands,
// set separators, code texts and the limit summary. The chart window and dorove-cli's
// pictures both draw what BuildAttrChartModel returns.
#include <map>
#include <string>
#include <vector>

#include "core/attrcharts/AttrChart.h"
#include "core/charts/ChartModel.h"

namespace dorove {

struct CaseFilterState;

// The chart window's view options (and dorove-cli's picture options).
struct AttrChartView {
  bool BlackAndWhite = false;
  bool Violations = true;  // "&Display Control Violations"
  bool Codes = false;      // "Display Control Codes" (only while violations are shown)
  bool Zones = false;      // "Display &Zones"
  bool Connect = true;     // "&Connect Points"
  bool AddLimitInfo = false;
  bool AddFileMods = false;
};

// What the chart takes from the data table besides the point table.
struct AttrChartTexts {
  std::string RunTitle;          // the run's name in the title
  std::string BottomTitle = "Point";
  bool LabelColumn = false;      // points labelled by a column's cells (labels turned)
  std::vector<std::string> AxisLabels;  // per point 1..N (index 0 unused)
  std::string SetName;           // the set column's title or name; empty without sets
  std::map<int, std::string> SetValues;  // a set number's text (blank set cells: empty)
  std::string ModRecord;         // the active case filters, for "Add File Modifications"
};

// The texts of the current run of ws.attrChart.
AttrChartTexts AttrChartTextsFor(const AttrChartState& a, const DataDocument& doc, const CaseFilterState& filters);

struct AttrChartPicture {
  ControlChartModel Model;
  // The report below the chart: the three-line limit summary, then the lines about
  // impossible points left out (AttrReportLines).
  std::vector<std::string> Summary;
};

// Series in drawing order: "Series_Codes" (code marks and the two range-fixing entries),
// "Series_Zone1a", "Series_Zone1b" (no entries: the zone bands are the model's Zones),
// "Series_UCL", "Series_CL", "Series_LCL",
// "Series_Stat". Point labels are taken from a.PointLabels by point number.
AttrChartPicture BuildAttrChartModel(const AttrChartState& a, const AttrChartTexts& texts,
                                     const AttrChartView& view);

// The value axis range: over the points that have a statistic, the statistics, limits and
// centre lines, widened by a twentieth of the span on each side and kept above 0 when
// nothing lies below it. A flat range is padded; no statistic at all gives [0, 1].
void AttrValueRange(const AttrChartState& a, double& lower, double& upper);

}  // namespace dorove
