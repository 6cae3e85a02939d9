#pragma once
// The drawn form of one control chart as plain data: what the chart windows and
// dorove-cli's pictures show, computed in core and drawn by src/charting. Positions are
// plot coordinates (X in point positions, Y in the pane's values), never pixels, so the
// model is tested without a screen. Both the variables and the attributes charts build
// this one model; one drawing layer draws it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dorove {

// Colours as 0xRRGGBB. Colour value 0 (black) marks entries that the mouse read-out passes
// over: gaps, range-fixing and code entries, individual values and, in black-and-white
// mode, every ordinary point and limit entry.
namespace ChartColour {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t Green = 0x008000;
inline constexpr std::uint32_t Lime = 0x00FF00;
inline constexpr std::uint32_t Blue = 0x0000FF;
// Out-of-control points in black-and-white mode: drawn black, told apart from ordinary
// points by the red component 1.
inline constexpr std::uint32_t ViolationBW = 0x010000;
inline constexpr std::uint32_t ZoneC = 0x80FF80;
inline constexpr std::uint32_t ZoneB = 0xFFFF00;
inline constexpr std::uint32_t ZoneA = 0xFF8080;
inline constexpr std::uint32_t ZoneBW = 0xC0C0C0;  // silver: the only band in black-and-white
}  // namespace ChartColour

// The four colours of one draw, from the program-wide black-and-white flag.
struct ChartColours {
  std::uint32_t Limit, Centre, Point, Violation;
  static ChartColours For(bool blackAndWhite) {
    if (blackAndWhite) return {ChartColour::Black, ChartColour::Black, ChartColour::Black, ChartColour::ViolationBW};
    return {ChartColour::Red, ChartColour::Green, ChartColour::Blue, ChartColour::Red};
  }
};

enum class SeriesKind {
  RangeFix,   // invisible: makes the pane's value range reach its edges
  Zone,       // invisible and without entries: the bands are in ControlChartModel::Zones
  StepLine,   // limit, centre and ±3 sigma lines: drawn from StepLines, not from the entries
  SpecLine,   // USL, Target, LSL: a dashed straight line between its two entries
  Codes,      // invisible and without entries: PositionCodes carries the code texts
  Statistic,  // the plotted statistic: filled circles with point-label marks
  AllPoints,  // every value of each subgroup: small black circles
};

enum class LineStyle { Solid, Dash, Dot };

// One entry of a series. Kept small (a chart may have a million entries): the texts of a
// position (its axis label, its code text) live once in the model, not in each entry.
struct ChartEntry {
  double X = 0;
  double Value = 0;        // meaningless when Gap
  std::uint32_t Colour = 0;
  int Point = 0;           // 1..P for entries that belong to a point, else 0
  bool Gap = false;        // a hole in the series (never a sentinel value)
  bool Violation = false;  // the point carries control codes (hollow in black-and-white)
};

struct ChartSeries {
  std::string Name;   // "Series_LCL"
  std::string Title;  // "Location LCL": the read-out's first line
  SeriesKind Kind = SeriesKind::Statistic;
  int Pane = 0;       // 0 the upper (left axis), 1 the lower (dispersion) pane
  // Statistic series: which point-label array (0 location, 1 dispersion) its entries' marks
  // come from, indexed by the entries' Point; -1 none. A click on an entry edits that text.
  int LabelArray = -1;
  std::uint32_t LineColour = 0;
  LineStyle Style = LineStyle::Solid;
  std::vector<ChartEntry> Entries;
};

struct ChartXY {
  double X = 0, Y = 0;
  bool operator==(const ChartXY&) const = default;
};

// One unbroken piece of a step line.
struct ChartPolyline {
  int Pane = 0;
  int Series = -1;  // index into ControlChartModel::Series
  std::vector<ChartXY> Points;
};

// A straight line joining two statistic points, in the colour of the second.
// Pane and colour side by side keep these at 40 bytes: charts of many points hold one
// connection per point and up to five bands per point.
struct ChartConnection {
  int Pane = 0;
  std::uint32_t Colour = 0;
  ChartXY From, To;
};

// A filled zone rectangle (outline of the same colour).
struct ChartBand {
  int Pane = 0;
  std::uint32_t Colour = 0;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // X1 < X2, Y1 < Y2
};

// A set change: a thick black line at X across both panes with the label at its top.
// The first set's label has no line (AtLeftEdge): it sits at the plot's left edge.
struct SetSeparator {
  double X = 0;
  std::string Label;
  bool AtLeftEdge = false;
};

// A point label shown beside an entry of a statistic series.
struct ChartMark {
  int Series = -1;  // index into ControlChartModel::Series
  int Entry = -1;   // index into that series' entries
  std::string Text;
};

struct ChartPane {
  bool Shown = false;
  double Lower = 0, Upper = 1;  // the value range, padded when flat
  std::string AxisTitle;
};

struct ControlChartModel {
  // Title lines (bold), foot lines (fixed-width font, left-aligned).
  std::vector<std::string> Title;
  std::vector<std::string> Foot;
  std::uint32_t TextColour = ChartColour::Blue;
  // Pane 0 above pane 1; with one pane shown it takes the full height.
  std::array<ChartPane, 2> Panes;
  // Share of the height of pane 0 in percent when both are shown.
  int SplitPercent = 60;
  // The horizontal range and its axis. Positions are the whole numbers 0..n-1:
  // PositionLabels[x] is the axis label of position x (drawn rotated by LabelRotation
  // degrees clockwise, thinned to the pixels available; " " at a gap) and the read-out's
  // "X="; PositionCodes[x] the code text above it (turned 90 degrees; empty vector when
  // the codes are not shown).
  double XLower = -0.5, XUpper = 0.5;
  std::string BottomTitle;
  int LabelRotation = 0;
  std::vector<std::string> PositionLabels;
  std::vector<std::string> PositionCodes;
  std::vector<ChartMark> Marks;
  // Series in drawing order; the own drawing's parts in plot coordinates.
  std::vector<ChartSeries> Series;
  std::vector<ChartPolyline> StepLines;
  std::vector<ChartConnection> Connections;
  std::vector<ChartBand> Zones;
  std::vector<SetSeparator> Separators;
  bool BlackAndWhite = false;
  bool Empty = true;  // nothing to draw (no chart shown)

  int FindSeries(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(Series.size()); ++i)
      if (Series[i].Name == name) return i;
    return -1;
  }
};

// The step line through a series' entries: each level changes halfway between two
// points, the first and the last level reach half a spacing beyond their point, a level
// before a gap ends a quarter spacing past its point and the level after it starts half a
// spacing before its point. The spacing is the X distance of the first two entries (1 for
// a single entry). Gap entries break the line; entries are taken in order.
std::vector<std::vector<ChartXY>> StepLinePieces(const std::vector<ChartEntry>& entries);

// The value range over the entries of a pane's series (gaps left out) and its zone bands
// (range-fixing entries are ordinary entries here). A flat range
// is padded by 1 % of its magnitude (1 at zero); with no value at all the range is
// [fallbackLower, fallbackUpper].
void FitPaneRange(const ControlChartModel& m, int pane, double fallbackLower, double fallbackUpper,
                  double& lower, double& upper);

// The read-out of one entry (the mouse over it): the series title (with "Location"
// replaced by "Dispersion" when dispersionOnly) and "X=" + the position's label (or X)
// + "  Y=" + ReadOutNumber(value, decimals). Entries of colour 0 and gaps give no
// read-out: false.
bool ChartReadOut(const ControlChartModel& m, int series, int entry, bool dispersionOnly, std::string& title,
                  std::string& values, int decimals = -1);

// A value as the read-out shows it, "." as the decimal mark and no grouping. With the
// chart's axis decimals (0..9): fixed with that many decimals. Floating (-1): the value
// rounded as the floating axis rounds ("#,##0.#########": 9 decimals, and never more
// than the 15 significant digits a double carries), in the shortest text that reads back
// as that: a mean of 74.030, 74.002, ... shows as "74.0148", not as its computed binary
// neighbour 74.01480000000001.
std::string ReadOutNumber(double v, int decimals);

// Axis number text under the format "#,##0." + "#########" (decimals -1, floating) or
// decimals zeros (0..9): thousands grouped with ",", "." as the decimal mark.
std::string FormatAxisNumber(double v, int decimals);

}  // namespace dorove
