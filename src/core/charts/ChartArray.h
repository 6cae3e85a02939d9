#pragma once
#include <vector>

#include "core/common/Constants.h"

namespace dorove {

// A chart's point table: one row per quantity, one column per point. Column 0 holds no
// point; points are 1..P. Each row is its own resizable array, and the table only grows,
// so building chart after chart allocates at most once. The variables charts use 19
// rows, the attributes charts 10.
class ChartArrayType {
 public:
  ChartArrayType() = default;
  ChartArrayType(int rows, int columns) { Ensure(rows, columns); }

  // Grows to at least rows x columns; new entries hold the missing-value marker and
  // existing ones are kept.
  void Ensure(int rows, int columns) {
    if (static_cast<int>(rows_.size()) < rows) rows_.resize(rows);
    for (auto& r : rows_)
      if (static_cast<int>(r.size()) < columns) r.resize(columns, MissingValue);
  }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColumnCount() const { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }

  std::vector<double>& operator[](int row) { return rows_[row]; }
  const std::vector<double>& operator[](int row) const { return rows_[row]; }

 private:
  std::vector<std::vector<double>> rows_;
};

// Rows of the variables point table.
namespace VarRow {
inline constexpr int N = 0;           // subgroup size (valid values in the point)
inline constexpr int Loc = 1;         // plotted location statistic
inline constexpr int Disp = 2;        // plotted dispersion statistic
inline constexpr int LocLCL = 3;
inline constexpr int LocCL = 4;
inline constexpr int LocUCL = 5;
inline constexpr int DispLCL = 6;
inline constexpr int DispCL = 7;
inline constexpr int DispUCL = 8;
inline constexpr int PointSigma = 9;  // the point's own sigma from its range
inline constexpr int S = 10;          // subgroup standard deviation
inline constexpr int X = 11;          // horizontal position
inline constexpr int Set = 12;        // set number
inline constexpr int LocSE = 13;      // standard error of the location statistic
inline constexpr int DispSE = 14;     // standard error of the dispersion statistic
inline constexpr int Sigma = 15;      // process sigma estimate
inline constexpr int Mean = 16;       // subgroup mean
inline constexpr int GrandMean = 17;  // n-weighted mean of the set's subgroup means
inline constexpr int Break = 18;      // 1 when a gap follows the point
inline constexpr int Count = 19;
}  // namespace VarRow

}  // namespace dorove
