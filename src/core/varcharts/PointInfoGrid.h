#pragma once
// The point information grid of the chart analysis window as data: one column per
// quantity shown for the chart, one row per point (row 0 the headers). The window only
// displays it. Cell texts are made when asked for, so a chart of a million points costs
// its values (a double per cell), not a million strings per column.
#include <string>
#include <vector>

#include "core/varcharts/VarPointTable.h"

namespace dorove {

enum class PointInfoColour { None, Yellow, LimeGreen };

class PointInfoGrid {
 public:
  // Rows 0 (headers) .. P.
  int RowCount() const { return points_ + 1; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const std::string& Header(int col) const { return columns_[col].header; }
  // The column with this header; -1 when there is none.
  int Column(const std::string& header) const;

  // Row 0: the header. Numeric cells: the value in general notation, empty when missing;
  // code cells: the point's code letters.
  std::string Text(int row, int col) const;
  // What the grid shows: numeric cells of the statistic and limit columns with the
  // report decimals, other cells as Text.
  std::string Shown(int row, int col) const;
  // The numeric value (MissingValue for headers, code cells and missing entries).
  double Value(int row, int col) const;
  // The statistic cells are yellow when the point has codes on that chart, lime green
  // otherwise; a code cell with codes is yellow.
  PointInfoColour Colour(int row, int col) const;

  // The report decimals (0..9) of Shown.
  int Decimals = 2;
  // "Point Count: " + P.
  std::string Status;

 private:
  friend PointInfoGrid BuildPointInfoGrid(const VarChartData& d, const VarChartSettings& s, int decimals);
  enum Kind { PointNumber, Number, Codes };
  struct ColumnData {
    std::string header;
    Kind kind = Number;
    bool decimals = false;  // shown with the report decimals
    int chart = -1;         // codes of chart 0 or 1 (code columns and statistic columns)
    std::vector<double> values;  // entries 1..P
  };
  std::vector<ColumnData> columns_;
  PointCodes codes_;
  int points_ = 0;
};

// The grid of a chart's points from its point table, settings and codes.
PointInfoGrid BuildPointInfoGrid(const VarChartData& d, const VarChartSettings& s, int decimals);

}  // namespace dorove
