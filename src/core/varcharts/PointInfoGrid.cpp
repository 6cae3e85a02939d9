#include "core/varcharts/PointInfoGrid.h"

#include "core/common/NumberFormat.h"

namespace dorove {

int PointInfoGrid::Column(const std::string& header) const {
  for (int c = 0; c < ColumnCount(); ++c)
    if (Header(c) == header) return c;
  return -1;
}

namespace {

struct ColumnDef {
  std::string header;
  int row = -1;          // point table row; -1 for the point number, -2/-3 location/dispersion codes
  bool decimals = false;  // shown with report decimals
  int codesOf = -1;       // colour by the codes of chart 0 or 1 (statistic cells)
};

}  // namespace

PointInfoGrid BuildPointInfoGrid(const VarChartData& d, const VarChartSettings& s, int decimals) {
  namespace Row = VarRow;
  std::vector<ColumnDef> cols;
  cols.push_back({"Point", -1});
  if (s.AxisLabelColumn > 0) cols.push_back({"Labels", Row::X});
  if (s.SetColumn > 0) cols.push_back({"Set", Row::Set});
  if (s.LocChartType != ChartType::X) cols.push_back({"n", Row::N});
  const bool limits[2] = {s.LocLimitCalc != LimitCalc::None && s.LocLimitCalc != LimitCalc::CenterlineOnly,
                          s.DispLimitCalc != LimitCalc::None && s.DispLimitCalc != LimitCalc::CenterlineOnly};
  if (s.LocChartType != ChartType::None) {
    cols.push_back({ChartTypeNames[s.LocChartType], Row::Loc, true, 0});
    if (limits[0]) cols.push_back({"LCL(Loc)", Row::LocLCL, true});
    if (s.LocLimitCalc != LimitCalc::None) cols.push_back({"CL(Loc)", Row::LocCL, true});
    if (limits[0]) {
      cols.push_back({"UCL(Loc)", Row::LocUCL, true});
      cols.push_back({"Codes (Loc)", -2});
    }
  }
  if (s.DispChartType != ChartType::None) {
    cols.push_back({ChartTypeNames[s.DispChartType], Row::Disp, true, 1});
    if (limits[1]) cols.push_back({"LCL(Disp)", Row::DispLCL, true});
    if (s.DispLimitCalc != LimitCalc::None) cols.push_back({"CL(Disp)", Row::DispCL, true});
    if (limits[1]) {
      cols.push_back({"UCL(Disp)", Row::DispUCL, true});
      cols.push_back({"Codes (Disp)", -3});
    }
  }
  cols.push_back({"Sigma Est", Row::Sigma, true});

  PointInfoGrid g;
  g.status = "Point Count: " + std::to_string(d.P);
  g.rows.assign(d.P + 1, std::vector<PointInfoCell>(cols.size()));
  for (size_t c = 0; c < cols.size(); ++c) {
    const ColumnDef& def = cols[c];
    g.rows[0][c].text = g.rows[0][c].shown = def.header;
    for (int i = 1; i <= d.P; ++i) {
      PointInfoCell& cell = g.rows[i][c];
      if (def.row == -1) {
        cell.value = i;
        cell.text = cell.shown = std::to_string(i);
      } else if (def.row <= -2) {
        cell.text = cell.shown = GetPointCodes(d.Codes, def.row == -2 ? 0 : 1, i);
        if (!cell.text.empty()) cell.colour = PointInfoColour::Yellow;
      } else {
        cell.value = d.Table[def.row][i];
        if (IsPresent(cell.value)) {
          cell.text = FormatGeneral(cell.value);
          cell.shown = def.decimals ? FormatDecimals(cell.value, decimals) : cell.text;
        }
        if (def.codesOf >= 0)
          cell.colour = GetPointCodes(d.Codes, def.codesOf, i).empty() ? PointInfoColour::LimeGreen
                                                                       : PointInfoColour::Yellow;
      }
    }
  }
  return g;
}

}  // namespace dorove
