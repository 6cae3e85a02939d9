#pragma once

namespace dorove {

// Chart kinds of the shared limit routine, numbered as the calculator's pages: the
// variables kinds KindXBar..KindS2, then the attributes kinds KindP..KindU.
enum class ControlLimitKind : int {
  KindXBar = 1,
  KindMedian = 2,
  KindX = 3,
  KindR = 4,
  KindS = 5,
  KindS2 = 6,
  KindP = 7,
  KindNp = 8,
  KindC = 9,
  KindU = 10,
};
using enum ControlLimitKind;

// The kind's number 1..10 (its calculator page counted from 1).
constexpr int KindNumber(ControlLimitKind kind) { return static_cast<int>(kind); }
// The kind of an attributes chart type (AttrType::P, Np, C, U).
constexpr ControlLimitKind AttrLimitKind(int attrType) {
  return static_cast<ControlLimitKind>(KindNumber(KindP) + attrType);
}

// One call of CalcControlLimits. The routine writes the outputs (and center for the
// dispersion kinds KindR, KindS, KindS2) only when it gets past its checks of the
// statistic and the sample size.
struct ControlLimitCalc {
  // Inputs.
  ControlLimitKind kind = KindXBar;
  int method = 1;        // the choice index + 1 (the statistic used, or the method)
  double n = 0.0;        // sample size; rounded to a whole number, halves to even
  double k = 3.0;        // number of standard errors
  double statistic = 0.0;
  // In: the centre line entered (KindXBar, KindMedian, KindX and the attributes kinds);
  // out for the dispersion kinds.
  double center = 0.0;
  // Outputs: sigma (for the attributes kinds the standard error), the limits and the two
  // indications that a limit does not exist.
  double sigma = 0.0;
  double lcl = 0.0;
  double ucl = 0.0;
  bool noLower = false;
  bool noUpper = false;
};

// Status codes that CalcControlLimits returns.
inline constexpr int LimitsOk = 0;
inline constexpr int LimitsSampleSizeOutOfRange = 1;
inline constexpr int LimitsZeroSampleSize = 5;
inline constexpr int LimitsSampleSizeOne = 6;
inline constexpr int LimitsZeroStatistic = 10;
// A kind or method that does not exist.
inline constexpr int LimitsBadChoice = 2;

// Control limits from a summary statistic, for every chart kind. Returns one of the codes
// above; the outputs are only meaningful with LimitsOk.
int CalcControlLimits(ControlLimitCalc& c);

// The variables kinds KindXBar..KindS2 and the attributes kinds KindP..KindU, which CalcControlLimits
// dispatches to. The attribute kinds live with the attributes charts.
int CalcVariablesControlLimits(ControlLimitCalc& c);
int CalcAttributesControlLimits(ControlLimitCalc& c);

}  // namespace dorove
