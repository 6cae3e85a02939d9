#pragma once
#include <array>
#include <string>

#include "core/common/Constants.h"

namespace dorove {

// Chart types (index of "&Type").
namespace AttrType {
inline constexpr int P = 0, Np = 1, C = 2, U = 3;
}

// Limit calculations (index of "Control &Limit Calculation").
namespace AttrCalc {
inline constexpr int None = 0, Exact = 1, NormalApprox = 2, AverageMR = 3, MedianMR = 4, StdDev = 5,
                     CenterlineOnly = 6, UserDefined = 7;
}

// Centre line choices (index of "&Centerline").
namespace AttrCenter {
inline constexpr int Mean = 0, Median = 1, Known = 2;
}

inline constexpr std::array<const char*, 4> AttrTypeNames = {"p", "np", "c", "u"};
inline constexpr std::array<const char*, 8> AttrCalcNames = {
    "None",        "Exact",       "Normal Approximation", "Average Moving Range", "Median Moving Range",
    "Standard Deviation", "Centerline Only", "User Defined"};
inline constexpr std::array<const char*, 3> AttrCenterNames = {"Mean", "Median", "Known Parameter"};

// The attributes chart settings, written by ValidateAttrSetup and read by the point
// table, the limits and the chart window.
struct AttrChartSettings {
  int ChartType = AttrType::P;
  std::string TypeText = "p";
  int LimitCalc = AttrCalc::Exact;
  bool CenterMedian = false;
  bool CenterKnown = false;
  std::string CenterText = "Mean";
  double KnownParameter = 0;  // Pi (p, np) or Lambda (c, u)
  // Missing where the line's box is not ticked.
  double UserUCL = MissingValue, UserCL = MissingValue, UserLCL = MissingValue;
  double SigmaMultiplier = 3;
  std::string SigmaMultiplierText = "3";
  int AxisLabelColumn = 0;  // 0: points labelled by order number
  int SampleSizeColumn = 0;
  bool ConstantSampleSize = false;
  double ConstantN = 0;
  int SetColumn = 0;
  int FirstSet = 0, LastSet = 0;  // recomputed by every collection
};

// Rows of the attribute point table.
namespace AttrRow {
inline constexpr int Count = 0;  // the measure value
inline constexpr int N = 1;      // sample size
inline constexpr int Stat = 2;   // plotted statistic
inline constexpr int LCL = 3;
inline constexpr int CL = 4;
inline constexpr int UCL = 5;
inline constexpr int Label = 6;  // order number, or the case's row with a label column
inline constexpr int Set = 7;
inline constexpr int Sigma = 8;  // standard error of the statistic
inline constexpr int Break = 9;  // 1 when a gap follows the point
inline constexpr int Rows = 10;
}  // namespace AttrRow

}  // namespace dorove
