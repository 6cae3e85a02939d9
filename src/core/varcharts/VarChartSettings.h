#pragma once
#include <array>
#include <string>

#include "core/common/Constants.h"

namespace dorove {

// Chart types (indices into ChartTypeNames).
namespace ChartType {
inline constexpr int None = 0, X = 1, Mean = 2, Median = 3, MovingRange = 4, Range = 5, StdDev = 6,
                     Variance = 7, IndividualPoints = 8;
}

// Limit calculations (indices into LimitCalcNames).
namespace LimitCalc {
inline constexpr int None = 0, CenterlineOnly = 1, UserDefined = 2, KnownStdDev = 3, AverageMR = 4,
                     MedianMR = 5, StdDev = 6, AverageRange = 7, MedianRange = 8, AverageStdDev = 9,
                     MedianStdDev = 10, AverageVariance = 11, AverageMRofMeans = 12,
                     AverageMRofMedians = 13, MedianMRofMeans = 14, MedianMRofMedians = 15,
                     StdDevOfMeans = 16, StdDevOfMedians = 17, AverageMRofDisp = 18,
                     MedianMRofDisp = 19, StdDevOfDisp = 20;
}

// Centre line choices (indices into CenterNames): 1-3 location, 4-6 dispersion.
namespace Center {
inline constexpr int None = 0, Average = 1, Median = 2, KnownMean = 3, DispAverage = 4, DispMedian = 5,
                     KnownStdDev = 6;
}

inline constexpr std::array<const char*, 9> ChartTypeNames = {
    "None", "X", "Mean", "Median", "Moving Range", "Range", "Std Dev (s)", "Variance (s\u00b2)",
    "Individual Points"};

inline constexpr std::array<const char*, 21> LimitCalcNames = {
    "None", "Centerline Only", "User Defined", "Known Std Dev", "Average MR", "Median MR", "Std Dev",
    "Average Range", "Median Range", "Average Std Dev", "Median Std Dev", "Average Variance",
    "Average MR of Means", "Average MR of Medians", "Median MR of Means", "Median MR of Medians",
    "Std Dev of Means", "Std Dev of Medians", "Average MR of @", "Median MR of @", "Std Dev of @"};

inline constexpr std::array<const char*, 7> CenterNames = {
    "None", "Average @", "Median of @", "Known Mean", "Average @", "Median @", "Known Std Dev"};

// The name shown for a centre line choice: "@" replaced by the location chart type's
// caption (indices 1-3, with a plural "s" after "of") or the dispersion type's (4-6).
std::string CenterDisplayName(int center, int locChartType, int dispChartType);
// The name shown for a limit calculation: for 18-20 "@" is replaced by the dispersion
// type's caption cut at its first "(" (the blank before it stays).
std::string LimitCalcDisplayName(int calc, int dispChartType);

// The variables chart settings, filled by the setup's Action step and read by every later
// step of the variables charts.
struct VarChartSettings {
  int LocChartType = ChartType::None;
  int DispChartType = ChartType::None;
  int LocLimitCalc = LimitCalc::None;
  int DispLimitCalc = LimitCalc::None;
  int LocCenter = Center::None;
  int DispCenter = Center::None;
  bool KnownSigmaUsed = false;
  double KnownSigma = 0;
  bool KnownMeanUsed = false;
  double KnownMean = 0;
  double LocUserUCL = MissingValue, LocUserCL = MissingValue, LocUserLCL = MissingValue;
  double DispUserUCL = MissingValue, DispUserCL = MissingValue, DispUserLCL = MissingValue;
  double SigmaMultiplier = 3;
  std::string SigmaMultiplierText = "3";
  bool PositiveLimitsOnly = false;
  int ConstantN = 0;
  int MRSpan = 2;
  int AxisLabelColumn = 0;
  int SampleColumn = 0;
  int SetColumn = 0;
  int FirstSet = 0, LastSet = 0;
  int LayoutKind = 0;
  int CurrentColumn = 0, CurrentRun = 0;
  int SigmaMethodUsed = 0;
};

// The data layout code from five facts: chart groups chosen (G), more than one chart
// variable (M), a Sample Variable (S), a constant sample size (C), Subgroups in Rows (R).
// 0 for a combination that yields no chart.
int ComputeLayoutKind(bool groups, bool several, bool sample, bool constantSize, bool rows);

}  // namespace dorove
