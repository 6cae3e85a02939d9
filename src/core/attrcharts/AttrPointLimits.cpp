#include "core/attrcharts/AttrPointLimits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "core/stats/SampleStats.h"
#include "core/charts/ControlLimits.h"

namespace dorove {

namespace {

bool Present(double x) { return x != MissingValue; }

struct PointLimits {
  double lcl = MissingValue, cl = MissingValue, ucl = MissingValue, sigma = MissingValue;
};

void LoadStatistics(const ChartArrayType& t, const std::vector<int>& points, SampleStats& sample) {
  std::vector<double> x;
  x.reserve(points.size());
  for (int i : points) x.push_back(t[AttrRow::Stat][i]);
  sample.LoadValues(x);
}

// The spread of the set's statistics for the three dispersion calculations.
double SetSpread(int calc, const ChartArrayType& t, const std::vector<int>& points, SampleStats& sample) {
  LoadStatistics(t, points, sample);
  if (calc == AttrCalc::StdDev) {
    sample.SampleMeanSD();
    return static_cast<double>(sample.StdDev);
  }
  sample.SampleMovingRanges();
  return static_cast<double>(calc == AttrCalc::AverageMR ? sample.MRSigma : sample.MRMedianSigma);
}

PointLimits DispersionLimits(const AttrChartSettings& s, double centre, double spread) {
  PointLimits r;
  r.cl = centre;
  const double k = s.SigmaMultiplier;
  const double lcl = centre - k * spread, ucl = centre + k * spread;
  if (lcl > 0) r.lcl = lcl;
  if (ucl != 0 && !(s.ChartType == AttrType::P && ucl >= 1)) r.ucl = ucl;
  return r;
}

PointLimits DistributionLimits(const AttrChartSettings& s, double centre, double n) {
  ControlLimitCalc c;
  c.kind = AttrLimitKind(s.ChartType);
  c.method = s.LimitCalc == AttrCalc::NormalApprox ? 1 : 2;
  c.n = n;
  c.k = s.SigmaMultiplier;
  c.statistic = centre;
  const int status = CalcControlLimits(c);
  PointLimits r;
  // A failed binomial tail (status 10, after its warning) shares the zero-centre code.
  if (status == LimitsZeroStatistic) {
    r.cl = 0;
  } else if (status != LimitsOk) {
    // p at or above 1, or a sample size that rounds to 0 or 1: the centre without limits.
    r.cl = centre;
  } else {
    r.cl = c.center;
    r.sigma = c.sigma;
    if (!c.noLower) r.lcl = c.lcl;
    if (!c.noUpper) r.ucl = c.ucl;
  }
  return r;
}

void ComputeSet(const AttrChartSettings& s, ChartArrayType& t, const std::vector<int>& points, SampleStats& sample) {
  const double d = AttrSetCenter(s, t, points, sample);
  const bool perItem = s.ChartType == AttrType::Np || s.ChartType == AttrType::C;
  const int calc = s.LimitCalc;
  const bool dispersion = calc == AttrCalc::AverageMR || calc == AttrCalc::MedianMR || calc == AttrCalc::StdDev;
  const double spread = dispersion ? SetSpread(calc, t, points, sample) : 0;
  // The limits depend on the sample size alone within a set. Sizes that repeat (a constant
  // n, or a few sizes in turn) are computed once: the last few sizes are remembered.
  constexpr int kRecent = 8;
  std::array<std::pair<double, PointLimits>, kRecent> recent;
  int stored = 0, next = 0;
  for (int i : points) {
    const double n = t[AttrRow::N][i];
    const PointLimits* hit = nullptr;
    for (int j = 0; j < stored && !hit; ++j)
      if (recent[j].first == n) hit = &recent[j].second;
    if (!hit) {
      const double centre = perItem ? d * n : d;
      PointLimits r;
      if (calc == AttrCalc::CenterlineOnly) r.cl = centre;
      else if (dispersion) r = DispersionLimits(s, centre, spread);
      else r = DistributionLimits(s, centre, n);
      recent[next] = {n, r};
      hit = &recent[next].second;
      next = (next + 1) % kRecent;
      stored = std::max(stored, next == 0 ? kRecent : next);
    }
    t[AttrRow::LCL][i] = hit->lcl;
    t[AttrRow::CL][i] = hit->cl;
    t[AttrRow::UCL][i] = hit->ucl;
    t[AttrRow::Sigma][i] = hit->sigma;
  }
}

}  // namespace

double AttrSetCenter(const AttrChartSettings& s, const ChartArrayType& t, const std::vector<int>& points,
                     SampleStats& sample) {
  if (s.CenterKnown) return s.KnownParameter;
  if (s.CenterMedian) {
    std::vector<double> ratios;
    for (int i : points)
      if (t[AttrRow::N][i] > 0) ratios.push_back(t[AttrRow::Count][i] / t[AttrRow::N][i]);
    if (ratios.empty()) return 0;
    sample.LoadValues(ratios);
    const int m = sample.N;
    sample.SortSample(1, m);
    const auto& a = sample.A_Array;
    return m % 2 == 1 ? a[m / 2 + 1] : (a[m / 2] + a[m / 2 + 1]) / 2;
  }
  // Mean: counts are whole, and so are the items of p and np samples; the units of
  // inspection of a u chart (square metres, hours) are summed as they stand.
  long double counts = 0, sizes = 0;
  for (int i : points) {
    counts += std::nearbyint(t[AttrRow::Count][i]);
    const double n = t[AttrRow::N][i];
    sizes += s.ChartType == AttrType::U ? n : std::nearbyint(n);
  }
  const bool none = s.ChartType == AttrType::U ? !(sizes > 0) : sizes < 1;
  return none ? 0.0 : static_cast<double>(counts / sizes);
}

void ComputeAttrPointLimits(const AttrChartSettings& s, ChartArrayType& t, int N, SampleStats& sample) {
  for (int row : {AttrRow::LCL, AttrRow::CL, AttrRow::UCL, AttrRow::Sigma})
    for (int i = 1; i <= N; ++i) t[row][i] = MissingValue;
  if (s.LimitCalc == AttrCalc::None) return;
  if (s.LimitCalc == AttrCalc::UserDefined) {
    const double k = s.SigmaMultiplier;
    double sigma = MissingValue;
    if (Present(s.UserUCL) && Present(s.UserLCL)) sigma = (s.UserUCL - s.UserLCL) / k / 2;
    else if (Present(s.UserUCL) && Present(s.UserCL)) sigma = (s.UserUCL - s.UserCL) / k;
    else if (Present(s.UserCL) && Present(s.UserLCL)) sigma = (s.UserCL - s.UserLCL) / k;
    for (int i = 1; i <= N; ++i) {
      t[AttrRow::LCL][i] = s.UserLCL;
      t[AttrRow::CL][i] = s.UserCL;
      t[AttrRow::UCL][i] = s.UserUCL;
      t[AttrRow::Sigma][i] = sigma;
    }
    return;
  }
  // The sets that have points, in ascending order; a set's points in point order.
  std::map<long long, std::vector<int>> sets;
  for (int i = 1; i <= N; ++i) {
    if (!Present(t[AttrRow::Stat][i])) continue;
    sets[static_cast<long long>(std::nearbyint(t[AttrRow::Set][i]))].push_back(i);
  }
  for (const auto& [set, points] : sets) ComputeSet(s, t, points, sample);
}

}  // namespace dorove
