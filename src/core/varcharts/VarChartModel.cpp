/*
 * Turns a variables chart (its point table, settings and view options) into a ControlChartModel
 * that the chart control can draw. VarDisplayFlags decides from the chart types and the sizing
 * split which of the two charts appear. When only the dispersion chart is shown, it is drawn on
 * the upper pane through the location series. The Builder fills the model in a fixed order:
 * series, axis ranges, per-point entries, then spec lines, foot text, step lines, zones,
 * connections, set separators, marks and final ranges. Several later steps read what earlier ones
 * left behind, such as lastX_, series entries, separators and pane titles. For each row, the table
 * holds a summary value at column P and low and high extents at columns P+1 and P+2.
 */
#include "core/varcharts/VarChartModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/common/NumberFormat.h"
#include "core/filters/FilterTexts.h"

namespace dorove {

namespace Row = VarRow;

VarChartFlags VarDisplayFlags(const VarChartSettings& s, int sizing) {
  VarChartFlags f;
  const bool loc = s.LocChartType != ChartType::None;
  const bool disp = s.DispChartType != ChartType::None;
  // A split of 10% or less hides the location chart, and 90% or more hides the dispersion chart,
  // but only when the other chart exists. For example, with both types set and sizing 5, only
  // dispersion is shown.
  f.LocShown = loc && (!disp || sizing > 10);
  f.DispShown = disp && (!loc || sizing < 90);
  // This relies on the LimitCalc order: only calculations at or after UserDefined draw limit
  // lines.
  f.LocLimitsShown = f.LocShown && s.LocLimitCalc >= LimitCalc::UserDefined;
  f.DispLimitsShown = f.DispShown && s.DispLimitCalc >= LimitCalc::UserDefined;
  return f;
}

std::string SizingHint(int p) {
  std::string t = "Location/Dispersion Chart Sizing (";
  // Splits are shown as they take effect. For example, 7 reads "0%/100%" and 50 reads "50%/50%".
  if (p <= 10) return t + "0%/100%)";
  if (p >= 90) return t + "100%/0%)";
  return t + std::to_string(p) + "%/" + std::to_string(100 - p) + "%)";
}

bool SizingChangesCharts(int from, int to) {
  // Only crossing the 10 or 90 edges changes which charts exist. Moving from 50 to 85 returns
  // false, and 85 to 95 returns true.
  const auto edge = [](int p) { return p <= 10 ? -1 : p >= 90 ? 1 : 0; };
  return edge(from) != edge(to);
}

std::string AxisDecimalsCaption(int d) {
  // Any decimals outside 0..9 are taken to mean floating decimals.
  if (d < 0 || d > 9) return "Axis Decimal &Places (Floating)";
  return "Axis Decimal &Places (" + std::to_string(d) + ")";
}

namespace {

const char* DispAxisTitle(int type) {
  switch (type) {
    case ChartType::MovingRange: return "MR";
    case ChartType::Range: return "R";
    case ChartType::StdDev: return "s";
    case ChartType::Variance: return "s\u00b2";
    default: return "";
  }
}

std::string PadLeft(const std::string& s, size_t width) {
  // Widths count characters, not bytes ("s²" is three bytes, two characters).
  size_t chars = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++chars;
  return chars >= width ? s : std::string(width - chars, ' ') + s;
}

size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Builds the model in the order of a draw: series, ranges, points, texts.
class Builder {
 public:
  explicit Builder(const VarChartModelInput& in)
      : in_(in), s_(in.Settings), d_(in.Chart), t_(in.Chart.Table), v_(in.View),
        c_(ChartColours::For(in.View.BlackAndWhite)), f_(VarDisplayFlags(in.Settings, in.View.SizingPercent)) {}

  ControlChartModel Build() {
    m_.BlackAndWhite = v_.BlackAndWhite;
    m_.TextColour = c_.Point;
    // When nothing is shown or there are no points, the model keeps only its colours and stays
    // marked empty.
    if (!(f_.LocShown || f_.DispShown) || d_.P <= 0) return std::move(m_);
    m_.Empty = false;
    MakeSeries();
    // Order matters here. Ranges puts the range-fixing entries first at X = 0. Points sets lastX_
    // for SpecLines and fills the entries that StepLines, Connections and Marks read. Separators
    // uses XLower before FinishRanges fixes it.
    Panes();
    Ranges();
    Points();
    SpecLines();
    Foot();
    StepLines();
    Zones();
    Connections();
    Separators();
    Marks();
    FinishRanges();
    return std::move(m_);
  }

 private:
  struct SeriesDef {
    const char* name;
    const char* title;
    SeriesKind kind;
    int pane;
  };

  int Add(const SeriesDef& d, std::uint32_t line, LineStyle style) {
    ChartSeries s;
    s.Name = d.name;
    s.Title = d.title;
    s.Kind = d.kind;
    s.Pane = d.pane;
    // Black-and-white output draws every line black, whatever colour was asked for.
    s.LineColour = v_.BlackAndWhite ? ChartColour::Black : line;
    s.Style = style;
    m_.Series.push_back(std::move(s));
    return static_cast<int>(m_.Series.size()) - 1;
  }

  void MakeSeries() {
    using K = SeriesKind;
    // Without a location chart the location series carry the dispersion chart on the
    // upper pane; the dispersion series stay empty.
    const int dp = f_.LocShown ? 1 : 0;
    locHeight_ = Add({"Series_LocHeight", "Series_LocHeight", K::RangeFix, 0}, 0, LineStyle::Solid);
    Add({"Series_zone1a", "Upper Zone 1 Line", K::Zone, 0}, 0, LineStyle::Solid);
    Add({"Series_zone1b", "Lower Zone 1 Line", K::Zone, 0}, 0, LineStyle::Solid);
    lcl_ = Add({"Series_LCL", "Location LCL", K::StepLine, 0}, ChartColour::Red, LineStyle::Solid);
    cl_ = Add({"Series_CL", "Location Centerline", K::StepLine, 0}, ChartColour::Lime, LineStyle::Solid);
    ucl_ = Add({"Series_UCL", "Location UCL", K::StepLine, 0}, ChartColour::Red, LineStyle::Solid);
    usl_ = Add({"Series_USL", "Upper Spec Limit", K::SpecLine, 0}, ChartColour::Red, LineStyle::Dash);
    target_ = Add({"Series_Target", "Target", K::SpecLine, 0}, ChartColour::Lime, LineStyle::Dash);
    lsl_ = Add({"Series_LSL", "Lower Spec Limit", K::SpecLine, 0}, ChartColour::Red, LineStyle::Dash);
    Add({"Series_CCodes", "Series_CCodes", K::Codes, 0}, 0, LineStyle::Solid);
    plus3_ = Add({"Series_Plus3Sigma", "Plus 3 Sigma Line", K::StepLine, 0}, 0, LineStyle::Dot);
    minus3_ = Add({"Series_Minus3Sigma", "Minus 3 Sigma Line", K::StepLine, 0}, 0, LineStyle::Dot);
    all_ = Add({"Series_AllPoints", "Individual Point", K::AllPoints, 0}, 0, LineStyle::Solid);
    loc_ = Add({"Series_Loc", "Location Statistic", K::Statistic, 0}, 0, LineStyle::Solid);
    // Label array 0 belongs to the location chart and 1 to the dispersion chart. When the location
    // series carries the dispersion chart, it takes the dispersion labels.
    m_.Series[loc_].LabelArray = f_.LocShown ? 0 : 1;
    dispHeight_ = Add({"Series_DispHeight", "", K::RangeFix, dp}, 0, LineStyle::Solid);
    Add({"Series_zone1d", "Lower Zone 2 Line", K::Zone, dp}, 0, LineStyle::Solid);
    Add({"Series_zone1c", "Upper Zone 2 Line", K::Zone, dp}, 0, LineStyle::Solid);
    dlcl_ = Add({"Series_DLCL", "Dispersion LCL", K::StepLine, dp}, ChartColour::Red, LineStyle::Solid);
    dcl_ = Add({"Series_DCL", "Dispersion Centerline", K::StepLine, dp}, ChartColour::Lime, LineStyle::Solid);
    ducl_ = Add({"Series_DUCL", "Dispersion UCL", K::StepLine, dp}, ChartColour::Red, LineStyle::Solid);
    disp_ = Add({"Series_Disp", "Dispersion Statistic", K::Statistic, dp}, 0, LineStyle::Solid);
    m_.Series[disp_].LabelArray = 1;
  }

  void Panes() {
    const std::string locCaption = ChartTypeNames[s_.LocChartType];
    const std::string dispCaption = ChartTypeNames[s_.DispChartType];
    std::string title;
    if (f_.LocShown && f_.DispShown) title = locCaption + " and " + dispCaption + " Chart: ";
    else title = (f_.LocShown ? locCaption : dispCaption) + " Chart: ";
    title += in_.Data.ColumnTitleOrName(s_.CurrentColumn);
    if (s_.LayoutKind > 7) title += " (" + in_.RunName + ")";
    m_.Title = {title};
    m_.Panes[0].Shown = true;
    m_.Panes[1].Shown = f_.LocShown && f_.DispShown;
    // The split is held within 10..90 even when only one pane is shown.
    m_.SplitPercent = std::clamp(v_.SizingPercent, 10, 90);
    if (f_.LocShown) m_.Panes[0].AxisTitle = locCaption;
    const std::string dispTitle = DispAxisTitle(s_.DispChartType);
    // A dispersion-only chart puts its axis title on the upper pane.
    if (f_.DispShown) m_.Panes[f_.LocShown ? 1 : 0].AxisTitle = dispTitle;
    if (s_.AxisLabelColumn != 0) {
      m_.BottomTitle = in_.Data.ColumnTitleOrName(s_.AxisLabelColumn);
      m_.LabelRotation = 45;
    } else {
      m_.BottomTitle = "Point";
    }
  }

  double Ext(int row, int which) const { return t_[row][d_.P + which]; }

  // Widens [lo, hi] by v when present.
  static void Widen(double& lo, double& hi, double v) {
    if (IsMissing(v)) return;
    if (IsMissing(lo) || v < lo) lo = v;
    if (IsMissing(hi) || v > hi) hi = v;
  }

  void Ranges() {
    const int P = d_.P;
    double locLo = MissingValue, locHi = MissingValue, locLower = MissingValue;
    if (f_.LocShown) {
      locLo = Ext(Row::Loc, 1);
      locHi = Ext(Row::Loc, 2);
      // Limit lines widen the range only when they are drawn.
      if (!v_.RemoveLocation)
        for (int r = Row::LocLCL; r <= Row::LocUCL; ++r) {
          Widen(locLo, locHi, Ext(r, 1));
          Widen(locLo, locHi, Ext(r, 2));
        }
      if (v_.ShowSigmaLines)
        for (int i = 1; i <= P; ++i) {
          const double sg = t_[Row::Sigma][i], cl = t_[Row::LocCL][i];
          if (IsMissing(sg) || IsMissing(cl)) continue;
          // The ±3 sigma lines are drawn around the grand mean, but the range is widened around
          // the centre line here.
          Widen(locLo, locHi, cl - 3 * sg);
          Widen(locLo, locHi, cl + 3 * sg);
        }
      if (v_.ShowSpecs)
        for (double sp : {in_.Data.ColumnUSL(s_.CurrentColumn), in_.Data.ColumnTarget(s_.CurrentColumn),
                          in_.Data.ColumnLSL(s_.CurrentColumn)})
          Widen(locLo, locHi, sp);
      if (IsPresent(locLo)) {
        // Adds a margin of 1/20 of the span on each side. For example, data from 10 to 30 gives m
        // = 1 and an axis from 9 to 31. Positive-only limits floor the lower end at 0.
        const double m = (locHi - locLo) / 20;
        locUpper_ = locHi + m;
        locLower = locLo - m;
        if (s_.PositiveLimitsOnly && locLower < 0) locLower = 0;
      }
    }
    double dispLower = MissingValue;
    if (f_.DispShown) {
      double lo = MissingValue, hi = MissingValue;
      for (int r : {Row::Disp, Row::DispLCL, Row::DispCL, Row::DispUCL}) {
        Widen(lo, hi, Ext(r, 1));
        Widen(lo, hi, Ext(r, 2));
      }
      if (IsPresent(lo)) {
        // The dispersion pane is smaller when both charts are shown, so it gets a wider margin
        // (1/10). Its lower end never goes below zero.
        const double m = (hi - lo) / (f_.LocShown ? 10 : 20);
        dispUpper_ = hi + m;
        dispLower = std::max(0.0, lo - m);
      }
      if (!f_.LocShown) {
        locUpper_ = dispUpper_;
        locLower = dispLower;
      }
    }
    // Range-fixing entries at X = 0.
    if (IsPresent(locUpper_)) {
      // Two invisible entries at X = 0 force the pane to cover the computed upper and lower ends.
      Entry(locHeight_, 0, locUpper_, 0, 0);
      Entry(locHeight_, 0, locLower, 0, 0);
    }
    if (f_.LocShown && f_.DispShown && IsPresent(dispUpper_)) {
      Entry(dispHeight_, 0, dispUpper_, 0, 0);
      Entry(dispHeight_, 0, dispLower, 0, 0);
    }
  }

  // A series that gets entries gets room for one per position at once.
  std::vector<ChartEntry>& Entries(int series) {
    auto& v = m_.Series[series].Entries;
    // Reserves one entry per point, one gap per break, and two more for range-fixing or spec
    // endpoint entries.
    if (v.empty()) v.reserve(static_cast<size_t>(d_.P + d_.Breaks + 2));
    return v;
  }

  void Entry(int series, double x, double value, std::uint32_t colour, int point, bool violation = false) {
    ChartEntry e;
    e.X = x;
    e.Value = value;
    e.Colour = colour;
    e.Point = point;
    e.Violation = violation;
    Entries(series).push_back(e);
  }

  void GapEntry(int series, double x) {
    ChartEntry e;
    e.X = x;
    e.Gap = true;
    Entries(series).push_back(e);
  }

  // A value or a gap where it is missing.
  void ValueOrGap(int series, double x, double v, std::uint32_t colour, int point) {
    if (IsMissing(v)) GapEntry(series, x);
    else Entry(series, x, v, colour, point);
  }

  std::string PointLabel(int i) const {
    const double x = t_[Row::X][i];
    if (s_.AxisLabelColumn == 0) {
      // Point numbers are whole: written directly, the general format only otherwise.
      if (x == std::nearbyint(x) && std::abs(x) < 1e15) return std::to_string(static_cast<long long>(x));
      return FormatGeneral(x);
    }
    // X names a row of the axis-label column. A missing X, or one beyond int range, gives an empty
    // label.
    if (IsMissing(x) || std::abs(x) > 2e9) return std::string();
    return in_.Data.CellText(s_.AxisLabelColumn, static_cast<int>(std::nearbyint(x)));
  }

  std::string CodeText(int i) const {
    std::string loc = f_.LocShown ? d_.Codes.Get(0, i) : std::string();
    std::string disp = f_.DispShown ? d_.Codes.Get(1, i) : std::string();
    std::string t = disp;
    if (!loc.empty() && !disp.empty()) t += " | ";
    t += loc;
    // Dispersion codes come before location codes, joined by " | " when both exist. A position
    // without codes gets a single space, so each position has a text.
    return t.empty() ? " " : t;
  }

  void Points();
  void PointLocation(int i, double x);
  void PointDispersion(int i, double x);
  void SpecLines();
  void Foot();
  void StepLines();
  void Zones();
  void ZoneStrip(int pane, double x, double cl, double se, double lcl, double ucl, bool dispersion);
  void Connections();
  void ConnectSeries(int series);
  void Separators();
  void Marks();
  void FinishRanges();

  const VarChartModelInput& in_;
  const VarChartSettings& s_;
  const VarChartData& d_;
  const ChartArrayType& t_;
  const VarChartView& v_;
  const ChartColours c_;
  const VarChartFlags f_;
  ControlChartModel m_;
  double locUpper_ = MissingValue, dispUpper_ = MissingValue;
  std::array<int, 10> lastBand_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  double lastX_ = 0;
  int locHeight_ = 0, lcl_ = 0, cl_ = 0, ucl_ = 0, usl_ = 0, target_ = 0, lsl_ = 0, plus3_ = 0, minus3_ = 0,
      all_ = 0, loc_ = 0, dispHeight_ = 0,
      dlcl_ = 0, dcl_ = 0, ducl_ = 0, disp_ = 0;
};

void Builder::Points() {
  const int P = d_.P;
  const bool plotLoc = !v_.RemoveLocation;
  double x = 0;
  // Labels get one slot per point plus one per break, because each break inserts an empty
  // position.
  m_.PositionLabels.reserve(static_cast<size_t>(P + d_.Breaks));
  if (v_.ShowCodes) m_.PositionCodes.reserve(static_cast<size_t>(P + d_.Breaks));
  for (int i = 1; i <= P; ++i) {
    m_.PositionLabels.push_back(PointLabel(i));
    if (f_.LocShown) PointLocation(i, x);
    if (f_.DispShown) PointDispersion(i, x);
    if (v_.ShowCodes) m_.PositionCodes.push_back(CodeText(i));
    if (f_.LocShown && plotLoc && IsPresent(t_[Row::Loc][i])) {
      // An entry is a violation when its chart has any code at the point: chart 0 for location,
      // chart 1 for dispersion.
      const bool bad = v_.ShowViolations && !d_.Codes.Get(0, i).empty();
      Entry(loc_, x, t_[Row::Loc][i], bad ? c_.Violation : c_.Point, i, bad);
    }
    if (f_.LocShown && v_.ShowAllPoints && i < static_cast<int>(d_.ValueTexts.size())) {
      const std::string& vt = d_.ValueTexts[i];
      // Value texts are space-separated numbers. Parsing stops at the first token that is not a
      // number, and trailing spaces end the loop the same way.
      if (vt.find(' ') != std::string::npos) {  // more than one value
        const char* p = vt.data();
        const char* end = p + vt.size();
        while (p < end) {
          while (p < end && *p == ' ') ++p;
          double v = 0;
          auto r = std::from_chars(p, end, v);
          if (r.ec != std::errc()) break;
          Entry(all_, x, v, 0, i);
          p = r.ptr;
        }
      }
    }
    if (f_.DispShown && IsPresent(t_[Row::Disp][i])) {
      const bool bad = v_.ShowViolations && !d_.Codes.Get(1, i).empty();
      // Without a location chart, the dispersion statistic is drawn through the location series on
      // the upper pane.
      Entry(f_.LocShown ? disp_ : loc_, x, t_[Row::Disp][i], bad ? c_.Violation : c_.Point, i, bad);
    }
    lastX_ = x;
    // A break after any point except the last takes one extra position. For example, with a break
    // after point 1, points 1..3 sit at x = 0, 2, 3.
    if (t_[Row::Break][i] > 0 && i < P) {  // a gap follows: one empty position
      x += 1;
      m_.PositionLabels.push_back(" ");
      for (ChartSeries& s : m_.Series)
        if (s.Kind == SeriesKind::StepLine && !s.Entries.empty()) GapEntry(static_cast<int>(&s - &m_.Series[0]), x);
      if (v_.ShowCodes) m_.PositionCodes.push_back(" ");
    }
    x += 1;
  }
}

void Builder::PointLocation(int i, double x) {
  if (!v_.RemoveLocation) {
    ValueOrGap(lcl_, x, t_[Row::LocLCL][i], c_.Limit, i);
    ValueOrGap(cl_, x, t_[Row::LocCL][i], c_.Centre, i);
    ValueOrGap(ucl_, x, t_[Row::LocUCL][i], c_.Limit, i);
  }
  if (v_.ShowSigmaLines) {
    // The lines use the set's mean; a point without a sigma estimate breaks them, so one
    // set's level never runs into another's.
    const double sg = t_[Row::Sigma][i], mean = t_[Row::GrandMean][i];
    if (IsMissing(sg) || IsMissing(mean)) {
      GapEntry(plus3_, x);
      GapEntry(minus3_, x);
    } else {
      Entry(plus3_, x, mean + 3 * sg, 0, i);
      const double lo = mean - 3 * sg;
      // With positive-only limits, a negative lower sigma line is left out as a gap instead of
      // being drawn at 0.
      if (s_.PositiveLimitsOnly && lo < 0) GapEntry(minus3_, x);
      else Entry(minus3_, x, lo, 0, i);
    }
  }
}

void Builder::PointDispersion(int i, double x) {
  const bool only = !f_.LocShown;
  // A dispersion-only chart fills the location limit series, which sit on the upper pane.
  ValueOrGap(only ? lcl_ : dlcl_, x, t_[Row::DispLCL][i], c_.Limit, i);
  ValueOrGap(only ? cl_ : dcl_, x, t_[Row::DispCL][i], c_.Centre, i);
  ValueOrGap(only ? ucl_ : ducl_, x, t_[Row::DispUCL][i], c_.Limit, i);
}

void Builder::SpecLines() {
  if (!f_.LocShown || !v_.ShowSpecs) return;
  const int c = s_.CurrentColumn;
  const struct {
    int series;
    double v;
    std::uint32_t colour;
  } specs[] = {{usl_, in_.Data.ColumnUSL(c), c_.Limit},
               {target_, in_.Data.ColumnTarget(c), c_.Centre},
               {lsl_, in_.Data.ColumnLSL(c), c_.Limit}};
  for (const auto& sp : specs) {
    if (IsMissing(sp.v)) continue;
    // Each spec line runs flat from the first position to the last point's position. It uses point
    // 0, so it belongs to no point.
    Entry(sp.series, 0, sp.v, sp.colour, 0);
    Entry(sp.series, lastX_, sp.v, sp.colour, 0);
  }
}

void Builder::Foot() {
  std::vector<std::string>& foot = m_.Foot;
  if (v_.LimitInfo) {
    const int P = d_.P;
    const auto val = [&](int row) {
      // Column P of each row holds the set-wide value shown in the foot.
      const double v = t_[row][P];
      return IsMissing(v) ? std::string("None") : FormatSignificant(v, 5);
    };
    const std::string& leftTitle = m_.Panes[0].AxisTitle;
    size_t b = CharCount(leftTitle);
    // b is the longest axis title in characters. The location title always counts: it is pane 0's
    // title, or the dispersion title when only dispersion is shown.
    if (f_.LocShown && f_.DispShown) b = std::max(b, CharCount(m_.Panes[1].AxisTitle));
    // Each block goes on top, so the foot reads dispersion above location, and every
    // opening bracket stands in one column.
    const auto block = [&](const std::string& title, int calc, int lcl, int cl, int ucl, int center,
                           bool limits) {
      const std::string prefix = title + " Chart ";
      const std::string centre = "Centerline [" + val(cl) + "] using " +
                                 CenterDisplayName(center, s_.LocChartType, s_.DispChartType);
      if (limits) {
        // Title + " Chart " is padded to b + 7 characters and the centre line to b + 11
        // characters. With the 16-character "Control Limits [" and the 12-character "Centerline
        // [", both brackets fall at column b + 22.
        foot.insert(foot.begin(), PadLeft(prefix, b + 7) + "Control Limits [" + val(ucl) + ", " + val(lcl) +
                                      "] from " + LimitCalcDisplayName(calc, s_.DispChartType));
        // Inserted after the limits line, so it ends up above it.
        foot.insert(foot.begin(), std::string(b + 11, ' ') + centre);
      } else {
        foot.insert(foot.begin(), PadLeft(prefix, b + 11) + centre);
      }
    };
    if (f_.LocShown && s_.LocLimitCalc != LimitCalc::None)
      block(leftTitle, s_.LocLimitCalc, Row::LocLCL, Row::LocCL, Row::LocUCL, s_.LocCenter, f_.LocLimitsShown);
    // Added after the location block, so the dispersion lines read above the location lines.
    if (f_.DispShown && s_.DispLimitCalc != LimitCalc::None)
      block(DispAxisTitle(s_.DispChartType), s_.DispLimitCalc, Row::DispLCL, Row::DispCL, Row::DispUCL,
            s_.DispCenter, f_.DispLimitsShown);
  }
  FileModStrings mods;
  if (v_.FileMods && GetFileModString(in_.Filters, mods)) {
    // A blank line is appended at the end when the foot has text. The file modification line then
    // goes on top.
    if (!foot.empty()) foot.push_back(std::string());
    foot.insert(foot.begin(), mods.FileModStringLine);
  }
}

void Builder::StepLines() {
  for (int k = 0; k < static_cast<int>(m_.Series.size()); ++k) {
    const ChartSeries& s = m_.Series[k];
    if (s.Kind != SeriesKind::StepLine || s.Entries.empty()) continue;
    // Each piece keeps its pane and series index, so it can be drawn in the series' colour.
    for (auto& piece : StepLinePieces(s.Entries)) m_.StepLines.push_back({s.Pane, k, std::move(piece)});
  }
}

// One point's bands: C within one standard error of the centre line, B between one and
// two, A from two to the limit. Every band is cut at the point's limits (a limit closer
// than two standard errors never lets a band poke past it) and, for dispersion, at zero.
void Builder::ZoneStrip(int pane, double x, double cl, double se, double lcl, double ucl, bool dispersion) {
  // A missing limit leaves the band open on that side.
  double lo = IsPresent(lcl) ? lcl : -std::numeric_limits<double>::infinity();
  const double hi = IsPresent(ucl) ? ucl : std::numeric_limits<double>::infinity();
  if (dispersion && IsMissing(lcl)) lo = 0;
  if (dispersion) lo = std::max(lo, 0.0);
  const double x1 = x - 0.5, x2 = x + 0.5;
  // Strips of equal height side by side become one rectangle (constant limits give one
  // band per zone, not one per point).
  const auto band = [&](int slot, double y1, double y2, std::uint32_t colour) {
    y1 = std::max(y1, lo);
    y2 = std::min(y2, hi);
    if (!(y1 < y2) || !std::isfinite(y1) || !std::isfinite(y2)) return;
    // Each pane has five slots: C, upper B, lower B, upper A and lower A. So lastBand_ holds 2 × 5
    // = 10 entries.
    int& last = lastBand_[pane * 5 + slot];
    if (last >= 0) {
      ChartBand& z = m_.Zones[last];
      // A band merges only when it starts exactly where the last one in its slot ends. With
      // constant limits, three neighbouring points give one rectangle from -0.5 to 2.5. A gap
      // position skips x, so a new band starts after it.
      if (z.X2 == x1 && z.Y1 == y1 && z.Y2 == y2 && z.Colour == colour) {
        z.X2 = x2;
        return;
      }
    }
    last = static_cast<int>(m_.Zones.size());
    m_.Zones.push_back({pane, colour, x1, x2, y1, y2});
  };
  const bool bw = v_.BlackAndWhite;
  // Black-and-white shows only the two B bands, in the black-and-white colour, with no C or A
  // bands.
  if (!bw) band(0, cl - se, cl + se, ChartColour::ZoneC);
  const std::uint32_t b = bw ? ChartColour::ZoneBW : ChartColour::ZoneB;
  band(1, cl + se, cl + 2 * se, b);
  band(2, cl - 2 * se, cl - se, b);
  if (bw) return;
  if (IsPresent(ucl)) band(3, cl + 2 * se, ucl, ChartColour::ZoneA);
  // A dispersion chart without a lower limit has lo = 0, so its lower A band reaches down to zero.
  if (IsPresent(lcl) || dispersion) band(4, lo, cl - 2 * se, ChartColour::ZoneA);
}

void Builder::Zones() {
  if (!v_.ShowZones) return;
  const int P = d_.P;
  double x = 0;
  bool dlclAny = false;
  for (int i = 1; i <= P; ++i)
    if (IsPresent(t_[Row::DispLCL][i])) dlclAny = true;
  for (int i = 1; i <= P; ++i) {
    if (f_.LocShown && !v_.RemoveLocation && IsPresent(t_[Row::LocCL][i]) && IsPresent(t_[Row::LocSE][i]))
      ZoneStrip(0, x, t_[Row::LocCL][i], t_[Row::LocSE][i], t_[Row::LocLCL][i], t_[Row::LocUCL][i], false);
    if (f_.DispShown && IsPresent(t_[Row::DispCL][i]) && IsPresent(t_[Row::DispSE][i])) {
      // Below the centre line the A band reaches down to zero only while the chart has no
      // lower limit anywhere.
      const double lcl = t_[Row::DispLCL][i];
      // When any point has a lower limit, a point without one gets cl - 2·se. That makes the lower
      // A band empty for that point, because it is cut at its own lower end or at zero.
      const double lower = IsPresent(lcl) ? lcl : (dlclAny ? t_[Row::DispCL][i] - 2 * t_[Row::DispSE][i] : 0.0);
      ZoneStrip(f_.LocShown ? 1 : 0, x, t_[Row::DispCL][i], t_[Row::DispSE][i], lower, t_[Row::DispUCL][i], true);
    }
    // This steps x exactly as Points does, so the bands line up with the entries.
    if (t_[Row::Break][i] > 0 && i < P) x += 1;
    x += 1;
  }
}

// Joins each statistic entry to the series' next entry when the points between them stay
// in one set with no break after any of them.
void Builder::ConnectSeries(int series) {
  const ChartSeries& s = m_.Series[series];
  const auto& e = s.Entries;
  for (size_t k = 0; k + 1 < e.size(); ++k) {
    const int a = e[k].Point, b = e[k + 1].Point;
    // Entries with no point (0), such as range-fixing ones, are skipped, as are any pairs out of
    // point order.
    if (a <= 0 || b <= a) continue;
    bool joined = true;
    for (int p = a; p < b && joined; ++p)
      joined = t_[Row::Break][p] <= 0 && t_[Row::Set][p + 1] == t_[Row::Set][p];
    if (joined) m_.Connections.push_back({s.Pane, e[k + 1].Colour, {e[k].X, e[k].Value}, {e[k + 1].X, e[k + 1].Value}});
  }
}

void Builder::Connections() {
  if (!v_.Connect) return;
  // There is at most one connection per statistic entry.
  m_.Connections.reserve(m_.Series[loc_].Entries.size() + m_.Series[disp_].Entries.size());
  ConnectSeries(loc_);
  ConnectSeries(disp_);
}

void Builder::Separators() {
  const int P = d_.P;
  // There are no separators without a set column, with a single point, or when no plotted series
  // has two entries.
  if (s_.SetColumn == 0 || P <= 1) return;
  if (m_.Series[loc_].Entries.size() < 2 && m_.Series[disp_].Entries.size() < 2 &&
      m_.Series[all_].Entries.size() < 2)
    return;
  const int col = s_.SetColumn;
  const bool text = col >= 0 && col < static_cast<int>(in_.Data.list.StringVar.size()) && in_.Data.list.StringVar[col];
  const auto label = [&](double set) {
    std::string value;
    if (IsPresent(set) && std::isfinite(set)) {
      const double r = std::nearbyint(set);
      if (text && std::abs(r) <= std::numeric_limits<int>::max()) value = in_.Data.GetLevelName(col, static_cast<int>(r));
      else if (!text) value = FormatGeneral(r == 0 ? 0.0 : r);  // never cast: sets beyond int stay whole
    }
    std::string out(1, ' ');
    out.append(in_.Data.ColumnTitleOrName(col)).append(1, '=').append(value).append(1, ' ');
    return out;
  };
  // The left-edge label is placed at XLower now. FinishRanges then moves it to the final XLower.
  m_.Separators.push_back({m_.XLower, label(t_[Row::Set][1]), true});
  double x = 0;
  for (int i = 2; i <= P; ++i) {
    // Follows the x of Points, where a break adds an empty position. Each separator sits half a
    // position before the first point of the new set.
    x += t_[Row::Break][i - 1] > 0 ? 2 : 1;
    if (t_[Row::Set][i] != t_[Row::Set][i - 1]) m_.Separators.push_back({x - 0.5, label(t_[Row::Set][i]), false});
  }
}

void Builder::Marks() {
  for (int k : {loc_, disp_}) {
    const ChartSeries& s = m_.Series[k];
    // Series without a label array get no marks.
    if (s.LabelArray < 0) continue;
    const PointLabelArray& labels = d_.Labels[s.LabelArray];
    for (int e = 0; e < static_cast<int>(s.Entries.size()); ++e) {
      std::string text = labels.Get(s.Entries[e].Point);
      // A mark names its series and the entry's index within it, so it follows the plotted entry
      // and not the raw point number.
      if (!text.empty()) m_.Marks.push_back({k, e, std::move(text)});
    }
  }
}

void Builder::FinishRanges() {
  m_.XLower = -0.5;
  // The axis spans every position, including the empty ones after breaks, with half a position of
  // room at each end.
  m_.XUpper = static_cast<double>(m_.PositionLabels.size()) - 0.5;
  if (!m_.Separators.empty() && m_.Separators[0].AtLeftEdge) m_.Separators[0].X = m_.XLower;
  for (int pane = 0; pane < 2; ++pane) {
    if (!m_.Panes[pane].Shown) continue;
    FitPaneRange(m_, pane, 0, 1, m_.Panes[pane].Lower, m_.Panes[pane].Upper);
  }
}

}  // namespace

// Each call builds a new model from its input.
ControlChartModel BuildVarChartModel(const VarChartModelInput& in) { return Builder(in).Build(); }

}  // namespace dorove
