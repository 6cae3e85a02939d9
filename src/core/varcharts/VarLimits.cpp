// Variables control limits.
//
// Every sigma estimate averages (or takes the median of) each point's own estimate, a
// range or moving range divided by d2 of its own size, so unequal subgroups are handled
// point by point (see SetEstimates). Standard errors of the mean are sigma / sqrt(n); of
// the median, the exact variance of the normal sample median for n <= 20 and the
// asymptotic sqrt(pi / 2) sigma / sqrt(n) above. Limits of the Variance chart are
// chi-square quantiles, sigma^2 chi2(alpha; n - 1) / (n - 1) with alpha the normal tail
// beyond the multiplier. Limits are computed for each set (the points sharing a set
// number) on its own. A quantity that has no data stays missing, and so do the limits
// built from it.

#include "core/varcharts/VarLimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/stats/Distributions.h"
#include "core/varcharts/SetEstimates.h"

namespace dorove {

namespace {

namespace Row = VarRow;
using varlimits::ChartConstantCache;
using varlimits::PointRange;
using varlimits::Product;
using varlimits::Quotient;
using varlimits::SetEstimates;
using varlimits::Usable;

constexpr double Missing = MissingValue;

// User-defined lines: rows lcl, cl, ucl and the standard error they imply.
void UserLines(ChartArrayType& t, int P, double u, double c, double l, double sm, int lclRow, int clRow, int uclRow,
               int seRow) {
  double se = Missing;
  if (Usable(u) && Usable(l)) se = (u - l) / sm / 2;
  else if (Usable(u) && Usable(c)) se = (u - c) / sm;
  else if (Usable(c) && Usable(l)) se = (c - l) / sm;
  for (int i = 1; i <= P; ++i) {
    t[lclRow][i] = l;
    t[clRow][i] = c;
    t[uclRow][i] = u;
    t[seRow][i] = se;
  }
}

bool IsSubgroupLayout(int kind) {
  switch (kind) {
    case 1: case 5: case 8: case 12: return false;
    default: return true;
  }
}

// A subgroup of one value has no range, s or variance: no dispersion centre line or
// limits at its point either, whatever the calculation (user-defined lines included).
void LeaveOutOneValueDispersion(ChartArrayType& t, int P, const VarChartSettings& s) {
  const int type = s.DispChartType;
  if (!IsSubgroupLayout(s.LayoutKind) ||
      (type != ChartType::Range && type != ChartType::StdDev && type != ChartType::Variance))
    return;
  for (int i = 1; i <= P; ++i)
    if (t[Row::N][i] == 1)
      for (int row : {Row::DispLCL, Row::DispCL, Row::DispUCL, Row::DispSE}) t[row][i] = Missing;
}

// The sets in ascending order of their numbers, each with its points in plotting order.
// Grouping (instead of walking every integer between the smallest and largest set number)
// keeps sparse or far-apart set numbers cheap; one set needs no sorting.
struct SetPartition {
  std::vector<int> order;          // the points sorted by set; empty for one set
  std::vector<PointRange> sets;    // slices of order, or 1..P for one set
};

SetPartition PartitionBySet(const ChartArrayType& t, int P) {
  auto setOf = [&](int i) {
    const double v = t[Row::Set][i];
    return Usable(v) ? varlimits::Whole(v) : -HUGE_VAL;
  };
  SetPartition p;
  bool oneSet = true;
  for (int i = 2; i <= P && oneSet; ++i) oneSet = setOf(i) == setOf(1);
  if (oneSet) {
    p.sets.push_back({nullptr, 1, P});
    return p;
  }
  std::vector<std::pair<double, int>> keyed(P);
  for (int i = 1; i <= P; ++i) keyed[i - 1] = {setOf(i), i};
  std::sort(keyed.begin(), keyed.end());
  p.order.resize(P);
  for (int j = 0; j < P; ++j) p.order[j] = keyed[j].second;
  for (int from = 0; from < P;) {
    int to = from;
    while (to < P && keyed[to].first == keyed[from].first) ++to;
    p.sets.push_back({p.order.data() + from, 1, to - from});
    from = to;
  }
  return p;
}

// Centre lines, limits and process sigma of the points of one set, step by step.
class SetLimits {
 public:
  SetLimits(ChartArrayType& t, const VarChartSettings& s, SetEstimates& e, ChartConstantCache& k, double alpha)
      : t_(t), s_(s), e_(e), k_(k), alpha_(alpha), sm_(s.SigmaMultiplier), span_(s.MRSpan),
        knownSigma_(s.KnownSigmaUsed ? s.KnownSigma : Missing) {}

  void LocationCentreLines();
  void DispersionCentreLines();
  void LocationLimits();
  // The process sigma the dispersion limits come from (missing when the dispersion
  // calculation gives none).
  double DispersionSigma();
  void DispersionLimits(double sigmaHat);
  // Row Sigma; sigmaMethod becomes the calculation it came from, anyPoint true when the
  // set has a point with a size.
  void ProcessSigma(double sigmaHat, int& sigmaMethod, bool& anyPoint);

 private:
  double DispersionCentre(int n);
  double LocationStdError(int n);
  void DispersionLimitsOfPoint(int i, int n, double sigmaHat);

  ChartArrayType& t_;
  const VarChartSettings& s_;
  SetEstimates& e_;
  ChartConstantCache& k_;
  const double alpha_, sm_;
  const int span_;
  const double knownSigma_;
};

void SetLimits::LocationCentreLines() {
  const double grandMean = e_.GrandMean();
  double centre = Missing;
  if (s_.LocChartType != ChartType::None) {
    if (s_.KnownMeanUsed) centre = s_.KnownMean;
    else if (s_.LocCenter == Center::Median) centre = e_.MedianLocation();
    else centre = grandMean;
  }
  const int calc = s_.LocLimitCalc;
  for (int i : e_.Points()) {
    if (calc != LimitCalc::UserDefined) t_[Row::LocCL][i] = calc == LimitCalc::None ? Missing : centre;
    t_[Row::GrandMean][i] = grandMean;
  }
}

double SetLimits::DispersionCentre(int n) {
  const int center = s_.DispCenter;
  switch (s_.DispChartType) {
    case ChartType::Range:
    case ChartType::MovingRange: {
      const long double d2 = k_.D2(s_.DispChartType == ChartType::MovingRange ? span_ : n);
      if (center == Center::DispAverage) return Product(e_.MeanPointSigma(), d2);
      if (center == Center::DispMedian) return Product(e_.MedianPointSigma(), d2);
      return Product(knownSigma_, d2);
    }
    case ChartType::StdDev:
      if (center == Center::DispAverage) return Product(e_.PooledS(), k_.C4(n));
      if (center == Center::DispMedian) return e_.MedianS();
      return knownSigma_;
    case ChartType::Variance:
      if (center == Center::DispAverage) return e_.PooledVariance();
      if (center == Center::DispMedian) return Product(e_.MedianS(), e_.MedianS());
      return Product(knownSigma_, knownSigma_);
    default: return Missing;
  }
}

void SetLimits::DispersionCentreLines() {
  const int calc = s_.DispLimitCalc;
  if (calc == LimitCalc::None || calc == LimitCalc::UserDefined || s_.DispChartType == ChartType::None ||
      s_.DispCenter == Center::None)
    return;
  for (int i : e_.Points()) {
    const int n = e_.Size(i);
    if (n >= 0) t_[Row::DispCL][i] = DispersionCentre(n);
  }
}

// The standard error of the plotted location statistic of a point of n values.
double SetLimits::LocationStdError(int n) {
  const int type = s_.LocChartType;
  const bool isX = type == ChartType::X;
  const long double rootN = std::sqrt(static_cast<long double>(n));
  // The sigma of one value and how it becomes the standard error of this chart's statistic.
  auto fromSigma = [&](double sigma) {
    if (isX) return sigma;
    if (type == ChartType::Mean) return Quotient(sigma, rootN);
    if (type == ChartType::Median) return k_.MedianSE(n, sigma);
    return Missing;
  };
  switch (s_.LocLimitCalc) {
    case LimitCalc::KnownStdDev: return fromSigma(knownSigma_);
    case LimitCalc::AverageMR:
    case LimitCalc::AverageRange: return fromSigma(e_.MeanPointSigma());
    case LimitCalc::MedianMR:
    case LimitCalc::MedianRange:
      if (isX) return Quotient(Product(e_.MedianPointSigma(), k_.D2(span_)), k_.D2Median(span_));
      return fromSigma(Quotient(Product(e_.MedianPointSigma(), k_.D2(n)), k_.D2Median(n)));
    case LimitCalc::StdDev:
    case LimitCalc::AverageStdDev: return isX ? e_.LocationStdDev() : fromSigma(e_.PooledS());
    case LimitCalc::MedianStdDev: return isX ? Missing : fromSigma(k_.SigmaFromMedianS(n, e_.MedianS()));
    case LimitCalc::AverageVariance:
      if (isX || !Usable(e_.PooledVariance())) return Missing;
      return fromSigma(std::sqrt(e_.PooledVariance()));
    case LimitCalc::AverageMRofMeans:
    case LimitCalc::AverageMRofMedians:
      return type == ChartType::None ? Missing : Quotient(e_.LocationMeanMR(), k_.D2(span_));
    case LimitCalc::MedianMRofMeans:
    case LimitCalc::MedianMRofMedians:
      return type == ChartType::None ? Missing : Quotient(e_.LocationMedianMR(), k_.D2Median(span_));
    case LimitCalc::StdDevOfMeans:
    case LimitCalc::StdDevOfMedians: return type == ChartType::None ? Missing : e_.LocationStdDev();
    default: return Missing;
  }
}

void SetLimits::LocationLimits() {
  if (s_.LocLimitCalc == LimitCalc::UserDefined) return;
  for (int i : e_.Points()) {
    const int n = e_.Size(i);
    if (n < 0) continue;
    const double se = LocationStdError(n);
    t_[Row::LocSE][i] = se;
    const double centre = t_[Row::LocCL][i];
    if (Usable(se) && Usable(centre)) {
      const double V = se * sm_;
      const double lower = centre - V;
      t_[Row::LocLCL][i] = s_.PositiveLimitsOnly && lower < 0 ? Missing : lower;
      t_[Row::LocUCL][i] = centre + V;
    }
  }
}

double SetLimits::DispersionSigma() {
  const int calc = s_.DispLimitCalc;
  if (s_.DispChartType == ChartType::None || calc < LimitCalc::KnownStdDev) return Missing;
  switch (calc) {
    case LimitCalc::KnownStdDev: return knownSigma_;
    case LimitCalc::AverageMR:
    case LimitCalc::AverageRange: return e_.MeanPointSigma();
    case LimitCalc::MedianMR: return Quotient(Product(e_.MedianPointSigma(), k_.D2(span_)), k_.D2Median(span_));
    case LimitCalc::StdDev: return e_.LocationStdDev();
    case LimitCalc::MedianRange: {
      const int b = e_.MedianSize();
      return b >= 2 ? Quotient(Product(e_.MedianPointSigma(), k_.D2(b)), k_.D2Median(b)) : Missing;
    }
    case LimitCalc::AverageStdDev: return e_.PooledS();
    case LimitCalc::MedianStdDev: {
      const int b = e_.MedianSize();
      return b >= 2 ? k_.SigmaFromMedianS(b, e_.MedianS()) : Missing;
    }
    case LimitCalc::AverageVariance: return Usable(e_.PooledVariance()) ? std::sqrt(e_.PooledVariance()) : Missing;
    default: return Missing;
  }
}

// Limits of one point from the process sigma: chi-square quantiles for the Variance chart,
// mean +- multiplier x standard deviation of the statistic for the others.
void SetLimits::DispersionLimitsOfPoint(int i, int n, double sigmaHat) {
  const int type = s_.DispChartType;
  if (type == ChartType::Variance) {
    // No variance from fewer than two values, so no limits for such a point.
    if (n < 2) return;
    const double cl = t_[Row::DispCL][i];
    const double var = sigmaHat * sigmaHat;
    const double ucl = var * k_.Chi2(n - 1, alpha_, 0) / (n - 1);
    const double lcl = var * k_.Chi2(n - 1, 1 - alpha_, 1) / (n - 1);
    t_[Row::DispUCL][i] = ucl;
    t_[Row::DispLCL][i] = lcl > 0 ? lcl : Missing;
    t_[Row::DispSE][i] = Usable(cl) ? (ucl - cl) / sm_ : Missing;
    return;
  }
  long double m = 0, e = 0;
  if (type == ChartType::MovingRange) {
    m = k_.D2(span_) * sigmaHat;
    e = k_.D3(span_) * sigmaHat;
  } else if (type == ChartType::Range) {
    m = k_.D2(n) * sigmaHat;
    e = k_.D3(n) * sigmaHat;
  } else if (type == ChartType::StdDev) {
    const long double c = k_.C4(n);
    m = c * sigmaHat;
    e = sigmaHat * std::sqrt(std::max(0.0L, 1 - c * c));
  }
  t_[Row::DispUCL][i] = static_cast<double>(m + sm_ * e);
  const double lo = static_cast<double>(m - sm_ * e);
  t_[Row::DispLCL][i] = lo > 0 ? lo : Missing;
  t_[Row::DispSE][i] = static_cast<double>(e);
}

void SetLimits::DispersionLimits(double sigmaHat) {
  const int calc = s_.DispLimitCalc;
  if (s_.DispChartType == ChartType::None || calc < LimitCalc::KnownStdDev) return;
  const bool spreadOfDisp = calc >= LimitCalc::AverageMRofDisp && calc <= LimitCalc::StdDevOfDisp;
  const double spread = spreadOfDisp ? e_.DispersionSpread(calc) : Missing;
  for (int i : e_.Points()) {
    const int n = e_.Size(i);
    if (n < 0) continue;
    if (!spreadOfDisp) {
      if (Usable(sigmaHat)) DispersionLimitsOfPoint(i, n, sigmaHat);
      continue;
    }
    // Limits from the spread of the plotted dispersion values themselves.
    const double cl = t_[Row::DispCL][i];
    if (!Usable(spread) || !Usable(cl)) continue;
    t_[Row::DispUCL][i] = cl + sm_ * spread;
    const double lo = cl - sm_ * spread;
    t_[Row::DispLCL][i] = lo > 0 ? lo : Missing;
    t_[Row::DispSE][i] = spread;
  }
}

void SetLimits::ProcessSigma(double sigmaHat, int& sigmaMethod, bool& anyPoint) {
  const int dispCalc = s_.DispLimitCalc;
  // The dispersion chart's sigma when its calculation estimates one (3-17), else the
  // sigma behind the location chart's standard error.
  const bool fromDispersion = s_.DispChartType != ChartType::None && dispCalc >= LimitCalc::KnownStdDev &&
                              dispCalc <= LimitCalc::StdDevOfMedians;
  for (int i : e_.Points()) {
    const int n = e_.Size(i);
    if (n < 0) continue;
    anyPoint = true;
    if (fromDispersion) {
      t_[Row::Sigma][i] = sigmaHat;
      sigmaMethod = dispCalc;
    } else if (Usable(t_[Row::LocSE][i])) {
      const double se = t_[Row::LocSE][i];
      // The sigma of one value whose statistic has this standard error.
      if (s_.LocChartType == ChartType::Median) t_[Row::Sigma][i] = k_.SigmaFromMedianSE(n, se);
      else if (s_.LocChartType == ChartType::Mean) t_[Row::Sigma][i] = se * std::sqrt(static_cast<double>(n));
      else t_[Row::Sigma][i] = se;
      sigmaMethod = s_.LocLimitCalc;
    } else {
      t_[Row::Sigma][i] = Missing;
      sigmaMethod = 0;
    }
  }
}

}  // namespace

void ComputeVarLimits(ChartArrayType& t, int P, VarChartSettings& s) {
  const int locCalc = s.LocLimitCalc, dispCalc = s.DispLimitCalc;
  // A chart without limits must not report the method of the chart built before it.
  s.SigmaMethodUsed = 0;
  if ((locCalc == LimitCalc::None && dispCalc == LimitCalc::None) || P < 1) return;
  const double SM = s.SigmaMultiplier;
  if (locCalc == LimitCalc::UserDefined && s.LocChartType != ChartType::None)
    UserLines(t, P, s.LocUserUCL, s.LocUserCL, s.LocUserLCL, SM, Row::LocLCL, Row::LocCL, Row::LocUCL, Row::LocSE);
  if (dispCalc == LimitCalc::UserDefined && s.DispChartType != ChartType::None)
    UserLines(t, P, s.DispUserUCL, s.DispUserCL, s.DispUserLCL, SM, Row::DispLCL, Row::DispCL, Row::DispUCL,
              Row::DispSE);
  if (locCalc == LimitCalc::UserDefined && dispCalc == LimitCalc::UserDefined) {
    LeaveOutOneValueDispersion(t, P, s);
    return;
  }

  const SetPartition partition = PartitionBySet(t, P);
  ChartConstantCache constants;
  const bool subgroups = IsSubgroupLayout(s.LayoutKind);
  const double alpha = static_cast<double>(NormalTail(1, SM));
  int sigmaMethod = 0;
  bool anyPoint = false;
  for (const PointRange& points : partition.sets) {
    SetEstimates estimates(t, points, s.MRSpan, subgroups, constants);
    SetLimits limits(t, s, estimates, constants, alpha);
    limits.LocationCentreLines();
    limits.DispersionCentreLines();
    limits.LocationLimits();
    const double sigmaHat = limits.DispersionSigma();
    limits.DispersionLimits(sigmaHat);
    limits.ProcessSigma(sigmaHat, sigmaMethod, anyPoint);
  }
  if (anyPoint) s.SigmaMethodUsed = sigmaMethod;
  LeaveOutOneValueDispersion(t, P, s);
}

}  // namespace dorove
