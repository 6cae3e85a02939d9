#pragma once
// The point information grid of the chart analysis window as data: one column per
// quantity shown for the chart, one row per point (row 0 the headers). The window only
// displays it.
#include <string>
#include <vector>

#include "core/varcharts/VarPointTable.h"

namespace dorove {

enum class PointInfoColour { None, Yellow, LimeGreen };

struct PointInfoCell {
  // Numeric cells: the value in general notation (empty when missing); other cells: text.
  std::string text;
  // What the grid shows: report decimals for the limit and statistic columns.
  std::string shown;
  double value = MissingValue;
  PointInfoColour colour = PointInfoColour::None;
};

struct PointInfoGrid {
  // rows[0] holds the headers, rows[i] point i; every row has one cell per column.
  std::vector<std::vector<PointInfoCell>> rows;
  // "Point Count: " + P.
  std::string status;
  int ColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
  const std::string& Header(int c) const { return rows[0][c].text; }
  // The column with this header; -1 when there is none.
  int Column(const std::string& header) const;
};

// The grid of a chart's points from its point table, settings and codes; numeric cells
// of every column except "Point", "Labels", "Set", "n" and the codes are shown with
// `decimals` decimals.
PointInfoGrid BuildPointInfoGrid(const VarChartData& d, const VarChartSettings& s, int decimals);

}  // namespace dorove
