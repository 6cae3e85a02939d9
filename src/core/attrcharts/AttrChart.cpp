/*
 * Sets up an attributes chart and collects its points run by run. ValidateAttrSetup turns the
 * setup choices into the run description and marks the included columns. BuildAttrRunList walks
 * NextAttrRun to list every run that has points. CollectAttrRun fills the point table for one run
 * through AddAttrPoint, then computes limits and runs the control tests. Rows with an impossible
 * count or size are gathered for each run and reported as left-out lines. All calls share the
 * chart state, so collecting a run overwrites the previous run's table.
 */
#include "core/attrcharts/AttrChart.h"

#include <algorithm>
#include <cmath>

#include "core/attrcharts/AttrPointLimits.h"
#include "core/attrcharts/AttrSummary.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// FirstSet and LastSet start at this value while a set column is chosen, and the first point's set
// replaces it.
constexpr int kUnsetSet = -2147483647;

bool ValidColumn(const DataDocument& doc, int col) { return col >= 1 && col <= doc.MaxCol(); }

// A validated setup goes on after the warning that a count or size column holds text.
bool TextColumnsChecked(const AttrChartRecords& rec, UserPrompts& prompts) {
  // The warning only informs, so the setup goes on regardless.
  if (const std::string warning = AttrTextColumnsWarning(rec.chart, rec.analysis.data); !warning.empty())
    prompts.Warning(warning);
  return true;
}

// "Row 4", "Rows 4, 9, 12": the first ten rows, then how many more.
std::string RowList(const std::vector<int>& rows) {
  constexpr size_t kShown = 10;
  std::string text = rows.size() == 1 ? "Row " : "Rows ";
  // With 12 rows this gives "Rows" followed by the first ten rows and " and 2 More".
  for (size_t i = 0; i < rows.size() && i < kShown; ++i) text += (i ? ", " : "") + std::to_string(rows[i]);
  if (rows.size() > kShown) text += " and " + std::to_string(rows.size() - kShown) + " More";
  return text;
}

}  // namespace

bool ValidateAttrSetup(const AttrChartRecords& rec, const AttrSetupModel& m, UserPrompts& prompts) {
  AttrChartState& a = rec.chart;
  AttrRunLayout layout;
  if (!ValidateAttrChoices(m, a.Settings, layout, prompts)) return false;
  TRunInfo& RI = a.Run;
  RI.InitRunInfo();
  DataDocument& d = rec.analysis.data;
  d.RefreshIfStale();
  // Every column is excluded first, so only this setup's measure columns remain included.
  for (auto& included : d.list.IncludeCol) included = false;
  RI.ColRefRun = static_cast<std::uint8_t>(layout.ColRefRun);
  // In layout 1 each chosen column is a run, from the first to the last chosen one, and no
  // grouping columns are recorded.
  if (layout.ColRefRun == LayoutColumns) {
    for (int c : layout.Measures) d.list.IncludeCol[c] = true;
    RI.Afirst = layout.Measures.front();
    RI.Alast = layout.Measures.back();
    RI.MeasureName = "Value";
    return TextColumnsChecked(rec, prompts);
  }
  RI.measure = layout.Measure;
  d.list.IncludeCol[layout.Measure] = true;
  // Entry 0 holds the count and entries 1.. hold the grouping columns in chosen order; SetRunData
  // is given the run description only after they are filled in.
  RI.RefArray[0] = static_cast<std::uint16_t>(layout.Groups.size());
  for (size_t i = 0; i < layout.Groups.size(); ++i) RI.RefArray[i + 1] = static_cast<std::uint16_t>(layout.Groups[i]);
  if (layout.Groups.size() == 1) {
    RI.index = layout.Groups[0];
    RI.GroupName = d.ColumnTitleOrName(RI.index);
  } else {
    // With several grouping columns their plain names are joined with ", ", while a single
    // grouping column uses its title when it has one.
    for (int c : layout.Groups) RI.GroupName += (RI.GroupName.empty() ? "" : ", ") + d.ColumnName(c);
  }
  SetRunData(rec.analysis, RI);
  RI.MeasureName = d.ColumnTitleOrName(layout.Measure);
  return TextColumnsChecked(rec, prompts);
}

void AddAttrPoint(const AttrChartRecords& rec, int col, int row) {
  AttrChartState& a = rec.chart;
  const AttrChartSettings& s = a.Settings;
  ChartArrayType& t = a.Table;
  const TDataList& list = rec.analysis.data.list;
  const double value = list.Value(col, row);
  // A missing count adds no point; with ShowBreaks on, the previous point is marked as a break.
  if (!DataValid(rec.analysis.filters.Missing, value)) {
    if (a.ShowBreaks && a.N > 0) t[AttrRow::Break][a.N] = 1.0;
    return;
  }
  const int i = ++a.N;
  t.Ensure(AttrRow::Rows, i + 1);
  t[AttrRow::Break][i] = 0;
  t[AttrRow::Count][i] = value;
  // The label is the table row when an axis label column is chosen, otherwise the point's position
  // in the run.
  t[AttrRow::Label][i] = s.AxisLabelColumn != 0 ? row : i;
  const double n = s.ConstantSampleSize        ? s.ConstantN
                   : ValidColumn(rec.analysis.data, s.SampleSizeColumn) ? list.Value(s.SampleSizeColumn, row)
                                                        : MissingValue;
  t[AttrRow::N][i] = n;
  const bool perUnit = s.ChartType == AttrType::P || s.ChartType == AttrType::U;
  const bool binomial = s.ChartType == AttrType::P || s.ChartType == AttrType::Np;
  // A missing sample size leaves the point without a statistic; an impossible count or
  // size does too, and is named in the warning.
  const bool sized = DataValid(rec.analysis.filters.Missing, n);
  const bool badSize = sized && !(n > 0);
  // On a p chart, count 7 with size 5 is a bad count and its statistic is missing. A size of 0 is
  // a bad size, and the count is then not checked against it.
  const bool badCount = value < 0 || (binomial && sized && !badSize && value > n);
  if (badSize) a.BadSizeRows.push_back(row);
  if (badCount) a.BadCountRows.push_back(row);
  // p and u charts divide by the size (count 3 of 20 gives 0.15); np and c charts keep the count.
  t[AttrRow::Stat][i] = sized && !badSize && !badCount ? (perUnit ? value / n : value) : MissingValue;
  int set = 0;
  if (s.SetColumn != 0) {
    const double x = ValidColumn(rec.analysis.data, s.SetColumn) ? list.Value(s.SetColumn, row) : MissingValue;
    // A blank set cell forms a set of its own (the missing-value marker's number).
    const double r = std::isfinite(x) ? std::nearbyint(x) : MissingValue;
    set = static_cast<int>(std::clamp(r, -2147483647.0, 2147483647.0));
    AttrChartSettings& w = a.Settings;
    if (a.N == 1) {
      w.FirstSet = w.LastSet = set;
    } else {
      w.FirstSet = std::min(w.FirstSet, set);
      w.LastSet = std::max(w.LastSet, set);
    }
  }
  t[AttrRow::Set][i] = set;
  // Limits and sigma start as missing; ComputeAttrPointLimits fills them after the whole run is
  // collected.
  for (int row3 : {AttrRow::LCL, AttrRow::CL, AttrRow::UCL, AttrRow::Sigma}) t[row3][i] = MissingValue;
}

void CollectAttrRun(const AttrChartRecords& rec, int run) {
  AttrChartState& a = rec.chart;
  AttrChartSettings& s = a.Settings;
  const TRunInfo& RI = a.Run;
  s.FirstSet = s.LastSet = s.SetColumn != 0 ? kUnsetSet : 0;
  rec.analysis.data.RefreshIfStale();
  a.N = 0;
  a.BadCountRows.clear();
  a.BadSizeRows.clear();
  // The table is sized for every case plus the unused entry 0, so each run fits.
  a.Table.Ensure(AttrRow::Rows, rec.analysis.data.list.Ncount + 1);
  const bool columns = RI.ColRefRun == LayoutColumns;
  const int col = columns ? run : RI.measure;
  const DataDocument& doc = rec.analysis.data;
  // In layout 1 the run number is a column and must be an included one; other layouts only need a
  // valid measure column.
  const bool usable = columns ? ValidColumn(doc, run) && doc.list.IncludeCol[run] : ValidColumn(doc, col);
  if (usable)
    for (int row : RunCaseRows(rec.analysis, RI, run)) AddAttrPoint(rec, col, row);
  // A run without points reports set range 0..0 instead of the unset marker.
  if (a.N == 0 && s.SetColumn != 0) s.FirstSet = s.LastSet = 0;
  ComputeAttrPointLimits(s, a.Table, a.N, rec.analysis.sample);
  const ControlTestRows rows{AttrRow::Stat, AttrRow::LCL, AttrRow::CL, AttrRow::UCL,
                             AttrRow::Sigma, AttrRow::Set, AttrRow::Break};
  // Without limits there is nothing to test the points against: no codes at all.
  if (s.LimitCalc == AttrCalc::None) a.Codes.Reset(0, a.N + 1);
  else RunControlTests(a.Table, a.N, rows, 0, false, rec.tests, a.Codes);
  // One empty label per point, with entry 0 unused.
  a.PointLabels.assign(static_cast<size_t>(a.N + 1), std::string());
}

void RecollectAttrRun(const AttrChartRecords& rec, int run) {
  AttrChartState& a = rec.chart;
  const bool same = run == a.Run.v;
  std::vector<std::string> labels = std::move(a.PointLabels);
  const int before = a.N;
  CollectAttrRun(rec, run);
  a.Run.v = run;
  // Labels are kept only when the same run is collected again with the same point count; otherwise
  // they would belong to other points.
  if (same && a.N == before) a.PointLabels = std::move(labels);
}

void ClearAttrPointLabels(AttrChartState& a) {
  for (auto& label : a.PointLabels) label.clear();
}

bool AnyAttrPointLabel(const AttrChartState& a) {
  return std::any_of(a.PointLabels.begin(), a.PointLabels.end(), [](const std::string& l) { return !l.empty(); });
}

bool NextAttrRun(const AttrChartRecords& rec) {
  AttrChartState& a = rec.chart;
  TRunInfo& RI = a.Run;
  bool found = false;
  // Starts after the current run and skips runs whose collection gives no point.
  for (++RI.v; RI.v <= RI.Alast; ++RI.v) {
    CollectAttrRun(rec, RI.v);
    if (a.N > 0) {
      found = true;
      break;
    }
  }
  if (found) {
    const DataDocument& doc = rec.analysis.data;
    RI.CurrentName = RI.ColRefRun == LayoutColumns ? doc.ColumnName(RI.v) : GetRunName(doc, rec.analysis.runs, RI.v, RI);
  }
  // The loop can leave v at Alast + 1, so it is brought back into range; once no run is found,
  // later calls also find none.
  RI.v = std::min(RI.v, RI.Alast);
  return found;
}

void BuildAttrRunList(const AttrChartRecords& rec, UserPrompts& prompts) {
  AttrChartState& a = rec.chart;
  SetupIndex(rec.analysis, a.Run);
  a.RunNames.clear();
  a.RunNumbers.clear();
  std::string warning;
  // Each run with points adds its name, its number and its left-out lines, and the lines are shown
  // together after the walk.
  while (NextAttrRun(rec)) {
    a.RunNames.push_back(a.Run.CurrentName);
    a.RunNumbers.push_back(std::to_string(a.Run.v));
    // A blank line between the lines: each names a run and a kind, and wraps in the box.
    for (const std::string& line : AttrRunLeftOutLines(a)) warning += (warning.empty() ? "" : "\n\n") + line;
  }
  SetupIndex(rec.analysis, a.Run);
  if (!warning.empty()) prompts.Warning(warning);
}

std::vector<std::string> AttrLeftOutLines(const AttrChartState& a) {
  std::vector<std::string> lines;
  const bool binomial = a.Settings.ChartType == AttrType::P || a.Settings.ChartType == AttrType::Np;
  const auto add = [&](const char* what, const std::vector<int>& rows) {
    if (!rows.empty()) lines.push_back(std::string(what) + " Left Out of the Limits and Drawn as Gaps: " + RowList(rows));
  };
  // Binomial charts also reject counts above the sample size.
  add(binomial ? "Counts Above the Sample Size or Below Zero" : "Counts Below Zero", a.BadCountRows);
  add("Sample Sizes of Zero or Below", a.BadSizeRows);
  return lines;
}

std::vector<std::string> AttrRunLeftOutLines(const AttrChartState& a) {
  std::vector<std::string> lines = AttrLeftOutLines(a);
  // Each line is prefixed with the run name, so a warning that covers several runs says which run
  // each line is about.
  for (std::string& line : lines) line = a.Run.CurrentName + ": " + line;
  return lines;
}

std::vector<std::string> AttrReportLines(const AttrChartState& a) {
  std::vector<std::string> lines = AttrSummaryLines(a.Settings, a.Table, a.N);
  for (std::string& line : AttrLeftOutLines(a)) lines.push_back(std::move(line));
  return lines;
}

std::string AttrTextColumnsWarning(const AttrChartState& a, const DataDocument& doc) {
  std::vector<int> columns;
  // Layout 1 checks every included column, while other layouts check only the measure column; the
  // size column is added unless the size is constant.
  if (a.Run.ColRefRun == LayoutColumns) {
    for (int c = 1; c <= doc.MaxCol(); ++c)
      if (doc.list.IncludeCol[c]) columns.push_back(c);
  } else {
    columns.push_back(a.Run.measure);
  }
  if (!a.Settings.ConstantSampleSize && ValidColumn(doc, a.Settings.SampleSizeColumn))
    columns.push_back(a.Settings.SampleSizeColumn);
  return TextColumnsWarning(doc, columns);
}

}  // namespace dorove
