/*
 * Presents a variables chart's per-point data as a read-only grid. BuildPointInfoGrid picks
 * columns from the chart settings and copies a table row for each numeric one, and the accessors
 * turn a row and column into a value, text, shown text or colour. Row 0 is the header row and rows
 * 1..points_ are the points; a column is the point number, a copied number row, or the letters
 * from the copied point codes.
 */
#include "core/varcharts/PointInfoGrid.h"

#include "core/common/NumberFormat.h"

namespace dorove {

int PointInfoGrid::Column(const std::string& header) const {
  // Linear search for an exact header match; -1 when none matches, e.g. "CL(Loc)" when the
  // location chart has no limits.
  for (int c = 0; c < ColumnCount(); ++c)
    if (Header(c) == header) return c;
  return -1;
}

double PointInfoGrid::Value(int row, int col) const {
  if (row < 1 || row > points_ || col < 0 || col >= ColumnCount()) return MissingValue;
  const ColumnData& c = columns_[col];
  // The Point column reports the row number itself.
  if (c.kind == PointNumber) return row;
  // A Codes column has no numeric value.
  return c.kind == Number ? c.values[row] : MissingValue;
}

std::string PointInfoGrid::Text(int row, int col) const {
  // Unlike Value, row 0 is accepted here so the header can be returned.
  if (col < 0 || col >= ColumnCount() || row < 0 || row > points_) return std::string();
  const ColumnData& c = columns_[col];
  if (row == 0) return c.header;
  if (c.kind == Codes) return GetPointCodes(codes_, c.chart, row);
  const double v = Value(row, col);
  // Missing values show as empty cells.
  return IsPresent(v) ? FormatGeneral(v) : std::string();
}

std::string PointInfoGrid::Shown(int row, int col) const {
  // Columns flagged for decimals use the grid's fixed Decimals; the rest, and row 0, fall back to
  // Text's general format.
  if (row >= 1 && col >= 0 && col < ColumnCount() && columns_[col].decimals) {
    const double v = Value(row, col);
    return IsPresent(v) ? FormatDecimals(v, Decimals) : std::string();
  }
  return Text(row, col);
}

PointInfoColour PointInfoGrid::Colour(int row, int col) const {
  if (row < 1 || row > points_ || col < 0 || col >= ColumnCount()) return PointInfoColour::None;
  const ColumnData& c = columns_[col];
  // Only a chart's statistic column and its Codes column carry a chart index; limit, n, label and
  // sigma columns stay uncoloured.
  if (c.chart < 0) return PointInfoColour::None;
  const bool marked = !GetPointCodes(codes_, c.chart, row).empty();
  if (c.kind == Codes) return marked ? PointInfoColour::Yellow : PointInfoColour::None;
  // Statistic cells are lime green until a test marks the point, then yellow; Codes cells are
  // coloured only when marked.
  return marked ? PointInfoColour::Yellow : PointInfoColour::LimeGreen;
}

PointInfoGrid BuildPointInfoGrid(const VarChartData& d, const VarChartSettings& s, int decimals) {
  namespace Row = VarRow;
  using K = PointInfoGrid;
  PointInfoGrid g;
  g.Decimals = decimals;
  g.Status = "Point Count: " + std::to_string(d.P);
  g.points_ = d.P;
  g.codes_ = d.Codes;
  auto add = [&](std::string header, K::Kind kind, int row, bool dec, int chart) {
    K::ColumnData c{std::move(header), kind, dec, chart, {}};
    // Entries 0..P are copied so the row index equals the point number; with P = 25 that is 26
    // entries, entry 0 unused.
    if (kind == K::Number) c.values.assign(d.Table[row].begin(), d.Table[row].begin() + d.P + 1);
    g.columns_.push_back(std::move(c));
  };
  auto number = [&](std::string header, int row, bool dec = true, int chart = -1) {
    add(std::move(header), K::Number, row, dec, chart);
  };
  add("Point", K::PointNumber, 0, false, -1);
  if (s.AxisLabelColumn > 0) number("Labels", Row::X, false);
  if (s.SetColumn > 0) number("Set", Row::Set, false);
  // An X chart plots single values, so it gets no n column.
  if (s.LocChartType != ChartType::X) number("n", Row::N, false);
  auto chart = [&](int type, int calc, int chartIndex, int stat, int lcl, int cl, int ucl, const char* tag) {
    if (type == ChartType::None) return;
    // CenterlineOnly still shows CL; the limits and the Codes column appear only with real limits,
    // which the tests need.
    const bool limits = calc != LimitCalc::None && calc != LimitCalc::CenterlineOnly;
    const std::string t(tag);
    number(ChartTypeNames[type], stat, true, chartIndex);
    if (limits) number("LCL(" + t + ")", lcl);
    if (calc != LimitCalc::None) number("CL(" + t + ")", cl);
    if (limits) {
      number("UCL(" + t + ")", ucl);
      add("Codes (" + t + ")", K::Codes, 0, false, chartIndex);
    }
  };
  // Location columns come first; chart indices 0 and 1 select the codes of the location and
  // dispersion charts.
  chart(s.LocChartType, s.LocLimitCalc, 0, Row::Loc, Row::LocLCL, Row::LocCL, Row::LocUCL, "Loc");
  chart(s.DispChartType, s.DispLimitCalc, 1, Row::Disp, Row::DispLCL, Row::DispCL, Row::DispUCL, "Disp");
  // Sigma Est is always the last column.
  number("Sigma Est", Row::Sigma);
  return g;
}

}  // namespace dorove
