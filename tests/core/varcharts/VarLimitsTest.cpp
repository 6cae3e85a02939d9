#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/varcharts/VarLimits.h"

namespace dorove {
namespace {

namespace Row = VarRow;

// Published d2, d3 (n = 2, 4, 5) of the range of normal samples.
constexpr double d2_2 = 1.12838, d2_4 = 2.05875, d2_5 = 2.32593, d3_2 = 0.8525, d3_5 = 0.8641;

void ExpectNear(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

// A point table built straight from subgroups: the test's own statement of what each row
// holds (size, mean or median, range / s / s^2, R / d2(n), s, set, mean).
struct Builder {
  ChartArrayType t{19, 64};
  int P = 0;
  VarChartSettings s;

  void Subgroup(std::vector<double> v, int set = 0) {
    const int i = ++P;
    const int n = static_cast<int>(v.size());
    for (int r = 0; r < 19; ++r) t[r][i] = MissingValue;
    double sum = 0;
    for (double x : v) sum += x;
    const double mean = sum / n;
    double ss = 0;
    for (double x : v) ss += (x - mean) * (x - mean);
    const double sd = n > 1 ? std::sqrt(ss / (n - 1)) : 0;
    std::sort(v.begin(), v.end());
    const double range = v.back() - v.front();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    static const double d2[] = {0, 0, 1.12838, 1.69257, 2.05875, 2.32593};
    t[Row::N][i] = n;
    t[Row::Loc][i] = s.LocChartType == ChartType::Median ? median : mean;
    if (s.DispChartType == ChartType::Range) t[Row::Disp][i] = range;
    if (s.DispChartType == ChartType::StdDev) t[Row::Disp][i] = sd;
    if (s.DispChartType == ChartType::Variance) t[Row::Disp][i] = sd * sd;
    if (s.LocChartType == ChartType::None) t[Row::Loc][i] = MissingValue;
    t[Row::PointSigma][i] = n > 1 ? range / d2[n] : 0;
    t[Row::S][i] = sd;
    t[Row::Set][i] = set;
    t[Row::Mean][i] = mean;
    t[Row::Break][i] = 0;
    s.FirstSet = P == 1 ? set : std::min(s.FirstSet, set);
    s.LastSet = P == 1 ? set : std::max(s.LastSet, set);
  }
  // Individual values with moving ranges of span 2.
  void Values(const std::vector<double>& x) {
    for (double v : x) {
      const int i = ++P;
      for (int r = 0; r < 19; ++r) t[r][i] = MissingValue;
      t[Row::N][i] = 1;
      t[Row::Loc][i] = t[Row::Mean][i] = v;
      t[Row::S][i] = 0;
      t[Row::Set][i] = 0;
      t[Row::Break][i] = 0;
      if (i > 1) {
        t[Row::Disp][i] = std::fabs(v - t[Row::Loc][i - 1]);
        t[Row::PointSigma][i] = t[Row::Disp][i] / d2_2;
      }
    }
  }
  void Run() { ComputeVarLimits(t, P, s); }
};

VarChartSettings Settings(int loc, int disp, int locCalc, int dispCalc, int layout) {
  VarChartSettings s;
  s.LocChartType = loc;
  s.DispChartType = disp;
  s.LocLimitCalc = locCalc;
  s.DispLimitCalc = dispCalc;
  s.LocCenter = locCalc ? Center::Average : 0;
  s.DispCenter = dispCalc ? Center::DispAverage : 0;
  s.LayoutKind = layout;
  return s;
}

TEST(VarLimits, XChartAverageMovingRange) {
  Builder b;
  b.s = Settings(ChartType::X, ChartType::MovingRange, LimitCalc::AverageMR, LimitCalc::AverageMR, 1);
  b.Values({1, 3, 2, 4});
  b.Run();
  // Moving ranges 2, 1, 2: A = (5/3) / d2(2); grand mean 2.5; limits 2.5 +- 3A.
  const double A = (5.0 / 3.0) / d2_2;
  for (int i = 1; i <= 4; ++i) {
    ExpectNear(b.t[Row::LocCL][i], 2.5, "CL");
    ExpectNear(b.t[Row::LocUCL][i], 2.5 + 3 * A, "UCL");
    ExpectNear(b.t[Row::LocLCL][i], 2.5 - 3 * A, "LCL");
    ExpectNear(b.t[Row::LocSE][i], A, "SE");
    // Moving range chart: centre A d2(2) = 5/3, UCL 5/3 + 3 d3(2) A, LCL below 0 dropped.
    ExpectNear(b.t[Row::DispCL][i], 5.0 / 3.0, "MR CL");
    ExpectNear(b.t[Row::DispUCL][i], 5.0 / 3.0 + 3 * d3_2 * A, "MR UCL");
    EXPECT_EQ(b.t[Row::DispLCL][i], MissingValue);
    ExpectNear(b.t[Row::DispSE][i], d3_2 * A, "MR SE");
    ExpectNear(b.t[Row::Sigma][i], A, "sigma");
    ExpectNear(b.t[Row::GrandMean][i], 2.5, "GM");
  }
  EXPECT_EQ(b.s.SigmaMethodUsed, LimitCalc::AverageMR);
}

TEST(VarLimits, MeanChartUnequalSubgroupsAndTwoSets) {
  Builder b;
  b.s = Settings(ChartType::Mean, ChartType::Range, LimitCalc::AverageRange, LimitCalc::AverageRange, 3);
  b.Subgroup({1, 2, 3, 4, 5}, 1);  // mean 3, range 4
  b.Subgroup({2, 4, 6, 8}, 1);     // mean 5, range 6
  b.Subgroup({10, 12}, 3);         // set 3 alone: mean 11, range 2
  b.Run();
  const double A = (4 / d2_5 + 6 / d2_4) / 2;
  const double gm = (5 * 3 + 4 * 5) / 9.0;
  ExpectNear(b.t[Row::LocUCL][1], gm + 3 * A / std::sqrt(5.0), "UCL n=5");
  ExpectNear(b.t[Row::LocUCL][2], gm + 3 * A / std::sqrt(4.0), "UCL n=4");
  ExpectNear(b.t[Row::DispCL][1], A * d2_5, "R CL n=5");
  ExpectNear(b.t[Row::DispUCL][1], A * d2_5 + 3 * d3_5 * A, "R UCL n=5");
  // The other set has its own grand mean and sigma; set 2 has no points and changes nothing.
  const double A3 = 2 / d2_2;
  ExpectNear(b.t[Row::LocCL][3], 11, "set 3 CL");
  ExpectNear(b.t[Row::LocUCL][3], 11 + 3 * A3 / std::sqrt(2.0), "set 3 UCL");
  // Range chart with n = 2, SM 3: A3 d2(2) - 3 d3(2) A3 < 0, so no lower limit.
  EXPECT_EQ(b.t[Row::DispLCL][3], MissingValue);
  ExpectNear(b.t[Row::Sigma][3], A3, "set 3 sigma");
}

TEST(VarLimits, PositiveLimitsUserDefinedAndCenterlineOnly) {
  Builder b;
  b.s = Settings(ChartType::X, ChartType::None, LimitCalc::KnownStdDev, 0, 1);
  b.s.KnownSigmaUsed = true;
  b.s.KnownSigma = 1;
  b.s.PositiveLimitsOnly = true;
  b.Values({1, 5});  // grand mean 3: lower limit 3 - 3 = 0 stays
  b.Run();
  ExpectNear(b.t[Row::LocLCL][1], 0, "LCL exactly 0");
  b.s.KnownSigma = 1.5;  // 3 - 4.5 < 0: dropped
  b.Run();
  EXPECT_EQ(b.t[Row::LocLCL][1], MissingValue);
  ExpectNear(b.t[Row::LocUCL][1], 7.5, "UCL");

  // User Defined with only UCL 10 and CL 8, SM 2: standard error (10 - 8) / 2 = 1.
  Builder u;
  u.s = Settings(ChartType::X, ChartType::None, LimitCalc::UserDefined, 0, 1);
  u.s.SigmaMultiplier = 2;
  u.s.LocUserUCL = 10;
  u.s.LocUserCL = 8;
  u.Values({1, 2, 3});
  u.Run();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(u.t[Row::LocUCL][i], 10);
    EXPECT_EQ(u.t[Row::LocCL][i], 8);
    EXPECT_EQ(u.t[Row::LocLCL][i], MissingValue);
    EXPECT_EQ(u.t[Row::LocSE][i], 1);
  }

  // Centerline Only: centre lines, no limits, no standard error.
  Builder c;
  c.s = Settings(ChartType::X, ChartType::MovingRange, LimitCalc::CenterlineOnly, LimitCalc::CenterlineOnly, 1);
  c.Values({1, 3, 2, 4});
  c.Run();
  ExpectNear(c.t[Row::LocCL][2], 2.5, "CL");
  ExpectNear(c.t[Row::DispCL][2], 5.0 / 3.0, "MR CL");
  for (int r : {Row::LocLCL, Row::LocUCL, Row::LocSE, Row::DispLCL, Row::DispUCL, Row::Sigma})
    EXPECT_EQ(c.t[r][2], MissingValue) << r;
  EXPECT_EQ(c.s.SigmaMethodUsed, 0);
}

// Upper-tail chi-square quantile with 4 degrees of freedom from its closed-form tail
// exp(-x/2) (1 + x/2), by bisection.
double Chi2Upper4(double p) {
  double lo = 0, hi = 200;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (std::exp(-mid / 2) * (1 + mid / 2) > p ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

TEST(VarLimits, VarianceChartChiSquareLimits) {
  Builder b;
  b.s = Settings(ChartType::Mean, ChartType::Variance, LimitCalc::AverageVariance, LimitCalc::AverageVariance, 4);
  b.Subgroup({1, 2, 3, 4, 5});  // s^2 = 2.5
  b.Subgroup({2, 3, 5, 6, 9});  // s^2 = 7.5
  b.Subgroup({7});              // one value: no variance, no limits
  b.Run();
  const double vp = (2.5 * 4 + 7.5 * 4) / 8;  // pooled variance
  // alpha = upper normal tail beyond 3 (0.0013498980316301, closed form via erfc).
  const double alpha = 0.5 * std::erfc(3 / std::sqrt(2.0));
  ExpectNear(b.t[Row::DispCL][1], vp, "CL");
  // The chart takes alpha from the Abramowitz and Stegun 26.2.17 normal tail (absolute
  // error below 7.5e-8, about 6e-5 of alpha), which moves the quantiles by up to 1e-5.
  const double ucl = vp * Chi2Upper4(alpha) / 4, lcl = vp * Chi2Upper4(1 - alpha) / 4;
  EXPECT_NEAR(b.t[Row::DispUCL][1], ucl, 5e-5 * ucl);
  EXPECT_NEAR(b.t[Row::DispLCL][1], lcl, 5e-5 * lcl);
  ExpectNear(b.t[Row::DispSE][1], (b.t[Row::DispUCL][1] - vp) / 3, "SE");
  for (int r : {Row::DispLCL, Row::DispUCL, Row::DispSE}) EXPECT_EQ(b.t[r][3], MissingValue) << r;
  // Mean chart: sqrt(Vp / n) for the point of five.
  ExpectNear(b.t[Row::LocSE][1], std::sqrt(vp / 5), "loc SE");
}

TEST(VarLimits, OneValueSubgroupsDoNotNarrowTheLimits) {
  // 21 cases in subgroups of 5: the last subgroup holds one value and has no range.
  Builder b;
  b.s = Settings(ChartType::Mean, ChartType::Range, LimitCalc::AverageRange, LimitCalc::AverageRange, 4);
  b.Subgroup({1, 2, 3, 4, 5});
  b.Subgroup({2, 3, 5, 6, 9});
  b.Subgroup({0, 2, 2, 3, 3});
  b.Subgroup({4, 4, 5, 6, 8});
  b.Subgroup({3});
  b.Run();
  const double A = (4 + 7 + 3 + 4) / 4.0 / d2_5;
  ExpectNear(b.t[Row::LocSE][1], A / std::sqrt(5.0), "SE from the four full subgroups");
  ExpectNear(b.t[Row::Sigma][1], A, "sigma");

  // A set whose subgroups all hold one value: no pooled variance and no s, so the limits
  // from them are missing rather than 0/0.
  Builder v;
  v.s = Settings(ChartType::Mean, ChartType::StdDev, LimitCalc::AverageVariance, LimitCalc::AverageStdDev, 3);
  v.Subgroup({3});
  v.Subgroup({4});
  v.Run();
  for (int r : {Row::LocLCL, Row::LocUCL, Row::LocSE, Row::DispLCL, Row::DispCL, Row::DispUCL, Row::Sigma})
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(v.t[r][i], MissingValue) << r;
  ExpectNear(v.t[Row::LocCL][1], 3.5, "CL");

  // Fewer values than the moving-range span: no moving range, no limits.
  Builder m;
  m.s = Settings(ChartType::Mean, ChartType::Range, LimitCalc::AverageMRofMeans, LimitCalc::AverageRange, 4);
  m.s.MRSpan = 3;
  m.Subgroup({1, 2});
  m.Subgroup({3, 5});
  m.Run();
  EXPECT_EQ(m.t[Row::LocSE][1], MissingValue);
  EXPECT_EQ(m.t[Row::LocUCL][1], MissingValue);
}

TEST(VarLimits, MedianChartAndDispersionOnlyGrandMean) {
  // Median chart, Average Range, n = 5: standard error sigma sqrt(0.2868336616) (exact
  // variance of the median of five normal values); the process sigma recovers sigma.
  Builder b;
  b.s = Settings(ChartType::Median, ChartType::None, LimitCalc::AverageRange, 0, 4);
  b.Subgroup({1, 2, 3, 4, 5});
  b.Subgroup({2, 3, 5, 6, 9});
  b.Run();
  const double A = (4 + 7) / 2.0 / d2_5;
  ExpectNear(b.t[Row::LocSE][1], A * std::sqrt(0.2868336616), "median SE");
  ExpectNear(b.t[Row::Sigma][1], A, "sigma from the median SE");
  ExpectNear(b.t[Row::LocCL][1], (15.0 + 25.0) / 10, "grand mean of the means");

  // Without a location chart the grand mean still comes from the subgroup means.
  Builder d;
  d.s = Settings(ChartType::None, ChartType::Range, 0, LimitCalc::AverageRange, 4);
  d.Subgroup({1, 2, 3, 4, 5});
  d.Subgroup({2, 3, 5, 6, 9});
  d.Run();
  ExpectNear(d.t[Row::GrandMean][1], 4, "GM");
  EXPECT_EQ(d.t[Row::LocCL][1], MissingValue);
}

}  // namespace
}  // namespace dorove
