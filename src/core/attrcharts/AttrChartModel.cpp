/*
 * Turns the current run of the attribute point table into the shared chart model.
 * AttrChartTextsFor takes titles, axis labels and set names from the data table, and
 * AttrValueRange fixes the value axis. BuildAttrChartModel then walks points 1..N once, using
 * PointPositions for their x places. For each point it adds an entry to the three limit step lines
 * and the statistic series, plus its zone bands, code text and break gap. It then joins points,
 * adds set separators, moves the series into the model and attaches point labels.
 */
#include "core/attrcharts/AttrChartModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/attrcharts/AttrSummary.h"
#include "core/common/NumberFormat.h"
#include "core/filters/CaseFilters.h"
#include "core/filters/FilterTexts.h"
#include "core/table/DataDocument.h"

namespace dorove {

namespace {

// The line colour of the two zone series, which never get entries.
constexpr std::uint32_t kWhite = 0xFFFFFF;
// SetOf and AttrChartTextsFor give this set number to a Set cell that is not finite; SetLabel
// prints it as an empty value.
constexpr int kBlankSet = -2147483647;  // a set cell without a number

// Rejects both the MissingValue marker and NaN or infinity.
bool Present(double x) { return x != MissingValue && std::isfinite(x); }

const char* ValueAxisTitle(int type) {
  switch (type) {
    case AttrType::P: return "Proportion";
    case AttrType::U: return "Rate";
    default: return "Count";
  }
}

// Positions of points 1..N: one apart, one more after every break.
std::vector<double> PointPositions(const AttrChartState& a) {
  // Example: four points with a break after point 2 get positions 0, 1, 3, 4; entry 0 stays 0.
  std::vector<double> x(static_cast<size_t>(a.N) + 1, 0);
  double pos = 0;
  for (int i = 1; i <= a.N; ++i) {
    x[i] = pos;
    pos += a.Table[AttrRow::Break][i] == 1.0 ? 2 : 1;
  }
  return x;
}

ChartEntry Entry(double x, double value, std::uint32_t colour, int point) {
  ChartEntry e;
  e.X = x;
  e.Value = value;
  e.Colour = colour;
  e.Point = point;
  return e;
}

ChartEntry GapEntry(double x, int point) {
  ChartEntry e;
  e.X = x;
  e.Gap = true;
  e.Point = point;
  return e;
}

// Gives an empty label past the end of t.AxisLabels, so texts built for fewer points cannot index
// out of range.
const std::string& AxisLabel(const AttrChartTexts& t, int i) {
  static const std::string none;
  return i < static_cast<int>(t.AxisLabels.size()) ? t.AxisLabels[i] : none;
}

// The zone rectangles of one point: C within one sigma, B from one to two, A from two to
// the limits. Every band stays between the point's limits (0 where it has no LCL), so no
// band reaches past a limit line or below 0.
void AddZoneBands(ControlChartModel& m, double x, double right, double cl, double sigma, double lcl, double ucl,
                  bool bw) {
  // Example: cl 1, sigma 0.8, no LCL, UCL 3.4. C spans 0.2..1.8, the B bands 1.8..2.6 and 0..0.2,
  // upper A 2.6..3.4, and lower A (0 up to -0.6) is dropped by the y2 > y1 test.
  const double floor = Present(lcl) ? std::max(lcl, 0.0) : 0.0;
  const double ceiling = Present(ucl) ? ucl : std::numeric_limits<double>::infinity();
  auto band = [&](double y1, double y2, std::uint32_t colour) {
    y1 = std::max(y1, floor);
    y2 = std::min(y2, ceiling);
    if (y2 > y1) m.Zones.push_back({0, colour, x - 0.5, right, y1, y2});
  };
  using namespace ChartColour;
  // In black and white only the two B bands are drawn, in one colour.
  if (!bw) band(cl - sigma, cl + sigma, ZoneC);
  const std::uint32_t b = bw ? ZoneBW : ZoneB;
  band(cl + sigma, cl + 2 * sigma, b);
  band(cl - 2 * sigma, cl - sigma, b);
  if (bw) return;
  if (Present(ucl)) band(cl + 2 * sigma, ucl, ZoneA);
  band(Present(lcl) ? lcl : 0.0, cl - 2 * sigma, ZoneA);
}

std::string SetLabel(const AttrChartTexts& t, int set) {
  const auto it = t.SetValues.find(set);
  // A name in SetValues wins; otherwise a blank set shows nothing and any other set shows its
  // number in decimal.
  const std::string value = it != t.SetValues.end() ? it->second : set == kBlankSet ? "" : std::to_string(set);
  return " " + t.SetName + "=" + value + " ";
}

int SetOf(const AttrChartState& a, int i) {
  const double s = a.Table[AttrRow::Set][i];
  // Clamping before the cast keeps out-of-range doubles from an undefined conversion to int.
  return std::isfinite(s) ? static_cast<int>(std::clamp(s, -2147483647.0, 2147483647.0)) : kBlankSet;
}

void AddSeparators(ControlChartModel& m, const AttrChartState& a, const AttrChartTexts& t,
                   const std::vector<double>& x) {
  // Needs a set column, a set name and at least two points; the first separator, flagged true,
  // sits at the left edge and names point 1's set.
  if (a.Settings.SetColumn == 0 || t.SetName.empty() || a.N < 2) return;
  m.Separators.push_back({m.XLower, SetLabel(t, SetOf(a, 1)), true});
  // A change of set between positions 3 and 4 puts a separator at 3.5.
  for (int i = 2; i <= a.N; ++i)
    if (SetOf(a, i) != SetOf(a, i - 1)) m.Separators.push_back({(x[i - 1] + x[i]) / 2, SetLabel(t, SetOf(a, i)), false});
}

void AddConnections(ControlChartModel& m, const ChartSeries& stat, const AttrChartState& a) {
  // Entries of Series_Stat are the points 1..N in order; a missing statistic is a gap
  // that neither neighbour is joined to.
  const auto& e = stat.Entries;
  // Joins each statistic entry to the one before it, so the walk starts at the second entry.
  for (size_t k = 1; k < e.size(); ++k) {
    const int i = e[k - 1].Point;
    if (e[k - 1].Gap || e[k].Gap) continue;
    // No line crosses a break or a change of set.
    if (a.Table[AttrRow::Break][i] == 1.0 || SetOf(a, i) != SetOf(a, e[k].Point)) continue;
    m.Connections.push_back({0, e[k].Colour, {e[k - 1].X, e[k - 1].Value}, {e[k].X, e[k].Value}});
  }
}

ChartSeries MakeSeries(const char* name, const char* title, SeriesKind kind, std::uint32_t colour) {
  ChartSeries s;
  s.Name = name;
  s.Title = title;
  s.Kind = kind;
  s.LineColour = colour;
  return s;
}

}  // namespace

void AttrValueRange(const AttrChartState& a, double& lower, double& upper) {
  // With no present statistic lo stays above hi, and the test below gives [0, 1].
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (int i = 1; i <= a.N; ++i) {
    if (!Present(a.Table[AttrRow::Stat][i])) continue;
    for (int row : {AttrRow::Stat, AttrRow::LCL, AttrRow::CL, AttrRow::UCL}) {
      const double v = a.Table[row][i];
      if (!Present(v)) continue;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  if (!(lo <= hi)) {
    lower = 0;
    upper = 1;
    return;
  }
  double pad = (hi - lo) / 20;
  // Example: lo 0.1, hi 0.3 gives a pad of 0.01 and [0.09, 0.31]. A flat 0.2 is padded by 5% to
  // [0.19, 0.21]. A flat 0 is padded by 1 to [-1, 1], which the next lines raise to [0, 1].
  if (!(pad > std::abs(hi) * 1e-12)) pad = hi == 0 ? 1 : std::abs(hi) * 0.05;
  upper = hi + pad;
  lower = lo - pad;
  // A range that already reaches below 0 keeps its padded lower end.
  if (lo >= 0) lower = std::max(lower, 0.0);
}

AttrChartTexts AttrChartTextsFor(const AttrChartState& a, const DataDocument& doc, const CaseFilterState& filters) {
  const AttrChartSettings& s = a.Settings;
  const DataDocument& d = doc;
  AttrChartTexts t;
  // A column layout titles the run by its column; otherwise by the measure and the run's current
  // name.
  t.RunTitle = a.Run.ColRefRun == LayoutColumns ? d.ColumnTitleOrName(a.Run.v)
                                                : a.Run.MeasureName + " (" + a.Run.CurrentName + ")";
  // A label column outside 1..MaxCol is ignored, and points are labelled by their Label value as a
  // number.
  const bool labelColumn = s.AxisLabelColumn >= 1 && s.AxisLabelColumn <= d.MaxCol();
  t.LabelColumn = labelColumn;
  if (labelColumn) t.BottomTitle = d.ColumnTitleOrName(s.AxisLabelColumn);
  t.AxisLabels.assign(static_cast<size_t>(a.N) + 1, std::string());
  for (int i = 1; i <= a.N; ++i) {
    const double key = a.Table[AttrRow::Label][i];
    // With a label column the Label row holds the case's row, whose cell in that column becomes
    // the label.
    t.AxisLabels[i] = labelColumn ? d.CellText(s.AxisLabelColumn, static_cast<int>(key)) : FormatGeneral(key);
  }
  if (s.SetColumn >= 1 && s.SetColumn <= d.MaxCol()) {
    t.SetName = d.ColumnTitleOrName(s.SetColumn);
    for (int i = 1; i <= a.N; ++i) {
      const double v = a.Table[AttrRow::Set][i];
      const int set = std::isfinite(v) ? static_cast<int>(std::clamp(v, -2147483647.0, 2147483647.0)) : kBlankSet;
      // Each distinct set number is looked up only once.
      if (t.SetValues.count(set)) continue;
      t.SetValues[set] = set == kBlankSet ? std::string() : d.GetLevelName(s.SetColumn, set);
    }
  }
  FileModStrings mods;
  // ModRecord stays empty when GetFileModString gives nothing.
  if (GetFileModString(filters, mods)) t.ModRecord = mods.FileModString;
  return t;
}

AttrChartPicture BuildAttrChartModel(const AttrChartState& a, const AttrChartTexts& texts, const AttrChartView& view) {
  AttrChartPicture out;
  ControlChartModel& m = out.Model;
  const AttrChartSettings& s = a.Settings;
  const ChartArrayType& t = a.Table;
  const ChartColours colours = ChartColours::For(view.BlackAndWhite);
  m.BlackAndWhite = view.BlackAndWhite;
  m.TextColour = view.BlackAndWhite ? ChartColour::Black : ChartColour::Blue;
  m.Title = {s.TypeText + " Chart: " + texts.RunTitle};
  m.Panes[0].Shown = true;
  m.Panes[0].AxisTitle = ValueAxisTitle(s.ChartType);
  m.BottomTitle = texts.BottomTitle;
  m.LabelRotation = texts.LabelColumn ? 45 : 0;
  m.Foot = AttrFootLines(AttrSummaryLines(s, t, a.N), view.AddLimitInfo, view.AddFileMods, texts.ModRecord);
  out.Summary = AttrReportLines(a);
  double lower = 0, upper = 1;
  // The range is needed before the entries, because code marks are placed at its lower end.
  AttrValueRange(a, lower, upper);
  m.Panes[0].Lower = lower;
  m.Panes[0].Upper = upper;
  m.Empty = a.N == 0;
  // An empty run keeps its titles, foot, summary and axis range but no series.
  if (m.Empty) return out;
  // Half a spacing before the first point, which sits at 0.
  m.XLower = -0.5;

  const std::vector<double> x = PointPositions(a);
  ChartSeries codes = MakeSeries("Series_Codes", "Codes", SeriesKind::Codes, ChartColour::Black);
  ChartSeries zone1a = MakeSeries("Series_Zone1a", "Zone 1a", SeriesKind::Zone, kWhite);
  ChartSeries zone1b = MakeSeries("Series_Zone1b", "Zone 1b", SeriesKind::Zone, kWhite);
  ChartSeries ucl = MakeSeries("Series_UCL", "UCL", SeriesKind::StepLine, colours.Limit);
  ChartSeries cl = MakeSeries("Series_CL", "Centerline", SeriesKind::StepLine, colours.Centre);
  ChartSeries lcl = MakeSeries("Series_LCL", "LCL", SeriesKind::StepLine, colours.Limit);
  ChartSeries stat = MakeSeries("Series_Stat", "Statistic", SeriesKind::Statistic, colours.Point);
  stat.LabelArray = 0;
  // Code texts need both view options and real limits, so None and CenterlineOnly show none.
  const bool codeTexts = view.Violations && view.Codes && s.LimitCalc != AttrCalc::None &&
                         s.LimitCalc != AttrCalc::CenterlineOnly;
  const size_t points = static_cast<size_t>(a.N);
  for (ChartSeries* series : {&ucl, &cl, &lcl, &stat}) series->Entries.reserve(points + 8);
  // At most five bands per point in colour (C, two B, two A) and two in black and white.
  if (view.Zones) m.Zones.reserve(points * (view.BlackAndWhite ? 2 : 5));
  if (view.Connect) m.Connections.reserve(points);
  ChartSeries* lines[3] = {&ucl, &cl, &lcl};
  const int rows[3] = {AttrRow::UCL, AttrRow::CL, AttrRow::LCL};
  // One label per position, including the empty positions after breaks.
  m.PositionLabels.reserve(static_cast<size_t>(x[a.N]) + 1);
  for (int i = 1; i <= a.N; ++i) {
    const double xi = x[i];
    m.PositionLabels.push_back(AxisLabel(texts, i));
    for (int k = 0; k < 3; ++k) {
      const double v = t[rows[k]][i];
      lines[k]->Entries.push_back(Present(v) ? Entry(xi, v, lines[k]->LineColour, i) : GapEntry(xi, i));
    }
    const double c = t[AttrRow::CL][i], sigma = t[AttrRow::Sigma][i];
    if (view.Zones && Present(c) && Present(sigma)) {
      // Before a gap the strip ends where the limit lines end, a quarter spacing on.
      const bool gapNext = i < a.N && (t[AttrRow::Break][i] == 1.0 || !Present(t[AttrRow::CL][i + 1]) ||
                                       !Present(t[AttrRow::Sigma][i + 1]));
      // The strip ends a quarter spacing on before a break or a point without centre line or
      // sigma, and half a spacing on otherwise.
      AddZoneBands(m, xi, xi + (gapNext ? 0.25 : 0.5), c, sigma, t[AttrRow::LCL][i], t[AttrRow::UCL][i],
                   view.BlackAndWhite);
    }
    // Letters are fetched even when no code text is shown, because they also decide the violation
    // colour.
    const std::string letters = s.LimitCalc == AttrCalc::None ? std::string() : GetPointCodes(a.Codes, 0, i);
    if (codeTexts) {
      m.PositionCodes.push_back(letters);
      // The code mark sits on the axis floor under its point.
      if (!letters.empty()) codes.Entries.push_back(Entry(xi, lower, ChartColour::Black, i));
    }
    const double v = t[AttrRow::Stat][i];
    const bool violation = view.Violations && !letters.empty() && Present(v);
    ChartEntry e = Present(v) ? Entry(xi, v, violation ? colours.Violation : colours.Point, i) : GapEntry(xi, i);
    e.Violation = violation;
    stat.Entries.push_back(e);
    if (t[AttrRow::Break][i] == 1.0 && i < a.N) {
      // The gap of one position after a break: the lines end short of it.
      m.PositionLabels.push_back(" ");
      if (codeTexts) m.PositionCodes.push_back(" ");
      // These gap entries carry point 0, so they never pick up a point label.
      for (ChartSeries* line : lines) line->Entries.push_back(GapEntry(xi + 1, 0));
    }
  }
  // Two range-fixing entries keep the value axis over the whole range.
  codes.Entries.push_back(Entry(0, upper, ChartColour::Black, 0));
  // Both range-fixing entries sit at x 0 and carry point 0.
  codes.Entries.push_back(Entry(0, lower, ChartColour::Black, 0));
  m.XUpper = x[a.N] + 0.5;
  if (view.Connect) AddConnections(m, stat, a);
  AddSeparators(m, a, texts, x);
  // Moved, never copied: an initializer list would copy every entry of every series.
  m.Series.reserve(7);
  // After this the series indices are fixed: codes 0, zones 1 and 2, UCL 3, CL 4, LCL 5, statistic
  // 6. The loops below rely on them.
  for (ChartSeries* series : {&codes, &zone1a, &zone1b, &ucl, &cl, &lcl, &stat}) m.Series.push_back(std::move(*series));
  // Each piece of the UCL, CL and LCL entries becomes a step line tagged with its series index.
  for (int k = 3; k <= 5; ++k)
    for (auto& piece : StepLinePieces(m.Series[k].Entries)) m.StepLines.push_back({0, k, std::move(piece)});
  // Point labels by point number, so nothing but a statistic point carries one.
  const auto& entries = m.Series[6].Entries;
  for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
    const int i = entries[e].Point;
    // Gap entries get no mark, and the size check allows PointLabels to be shorter than N + 1 (for
    // example after they are emptied).
    if (!entries[e].Gap && i < static_cast<int>(a.PointLabels.size()) && !a.PointLabels[i].empty())
      m.Marks.push_back({6, e, a.PointLabels[i]});
  }
  return out;
}

}  // namespace dorove
