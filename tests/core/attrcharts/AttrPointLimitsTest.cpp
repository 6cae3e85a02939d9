#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/attrcharts/AttrPointLimits.h"
#include "core/stats/SampleStats.h"

namespace dorove {
namespace {

constexpr double M = MissingValue;

// A point table filled as the collection fills it: count, n, statistic, set.
struct Table {
  AttrChartSettings s;
  ChartArrayType t{AttrRow::Rows, 1};
  int N = 0;
  SampleStats sample;

  void Add(double count, double n, int set = 0) {
    ++N;
    t.Ensure(AttrRow::Rows, N + 1);
    t[AttrRow::Count][N] = count;
    t[AttrRow::N][N] = n;
    const bool perUnit = s.ChartType == AttrType::P || s.ChartType == AttrType::U;
    t[AttrRow::Stat][N] = n > 0 ? (perUnit ? count / n : count) : M;
    t[AttrRow::Set][N] = set;
    t[AttrRow::Break][N] = 0;
  }
  void Compute() { ComputeAttrPointLimits(s, t, N, sample); }
  double Row(int row, int i) const { return t[row][i]; }
};

void ExpectRel(double actual, double expected, double rel = 1e-12) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
}

TEST(AttrLimitsTest, MeanCentreAndSteppedLimits) {
  // p chart, exact limits: counts 10, 30, 20, 20 of 100, 200, 200, 100: p = 80 / 600.
  Table a;
  for (auto [c, n] : {std::pair{10.0, 100.0}, {30.0, 200.0}, {20.0, 200.0}, {20.0, 100.0}}) a.Add(c, n);
  a.Compute();
  const double p = 80.0 / 600.0;
  for (int i = 1; i <= 4; ++i) ExpectRel(a.Row(AttrRow::CL, i), p);
  // Equal n, equal limits; the limits step where n changes.
  EXPECT_EQ(a.Row(AttrRow::UCL, 2), a.Row(AttrRow::UCL, 3));
  EXPECT_EQ(a.Row(AttrRow::UCL, 1), a.Row(AttrRow::UCL, 4));
  EXPECT_GT(a.Row(AttrRow::UCL, 1), a.Row(AttrRow::UCL, 2));
  // Sigma is the standard error at the point's n.
  ExpectRel(a.Row(AttrRow::Sigma, 1), std::sqrt(p * (1 - p) / 100));
  ExpectRel(a.Row(AttrRow::Sigma, 2), std::sqrt(p * (1 - p) / 200));

  // Mean rounds counts and sizes (halves to even): 2.5 -> 2, 3.5 -> 4; n 9.5 -> 10,
  // 10.5 -> 10: np = 6 / 20 as a proportion, centre 0.3 n per point.
  Table b;
  b.s.ChartType = AttrType::Np;
  b.s.LimitCalc = AttrCalc::CenterlineOnly;
  b.Add(2.5, 9.5);
  b.Add(3.5, 10.5);
  b.Compute();
  ExpectRel(b.Row(AttrRow::CL, 1), 0.3 * 9.5);
  ExpectRel(b.Row(AttrRow::CL, 2), 0.3 * 10.5);
  EXPECT_EQ(b.Row(AttrRow::UCL, 1), M);
  EXPECT_EQ(b.Row(AttrRow::Sigma, 1), M);

  // u chart: the units of inspection are summed as they stand (1.5 m2 each, 3 defects
  // each): u = 6 / 3 = 2 per m2, not 6 / 4; with 0.5 each, u = 2 / 1, not 2 / 0.
  for (double n : {1.5, 0.5}) {
    Table u;
    u.s.ChartType = AttrType::U;
    u.s.LimitCalc = AttrCalc::NormalApprox;
    u.Add(3 * n / 1.5, n);
    u.Add(3 * n / 1.5, n);
    u.Compute();
    ExpectRel(u.Row(AttrRow::CL, 1), 2.0);
    // Normal approximation, lambda = 2 n: UCL = (2n + 3 sqrt(2n)) / n.
    ExpectRel(u.Row(AttrRow::UCL, 2), (2 * n + 3 * std::sqrt(2 * n)) / n);
  }
}

TEST(AttrLimitsTest, SetsMedianAndMissingStatistics) {
  // Two sets (set numbers rounded: 1.4 -> 1, 2.6 -> 3), with a gap at set 2. Each set's
  // centre uses its own points only.
  Table a;
  a.s.ChartType = AttrType::C;
  a.s.LimitCalc = AttrCalc::Exact;
  a.Add(18, 1, 1);
  a.Add(22, 1, 1);
  a.t[AttrRow::Set][2] = 1.4;
  a.Add(4, 1, 3);
  a.Add(4, 1, 3);
  a.t[AttrRow::Set][4] = 2.6;
  a.Compute();
  // c = 20: exact counts 36 and 8; c = 4: 12 and no lower (Poisson tails summed with
  // 40-digit arithmetic).
  ExpectRel(a.Row(AttrRow::UCL, 1), 35.5);
  ExpectRel(a.Row(AttrRow::LCL, 2), 7.5);
  ExpectRel(a.Row(AttrRow::UCL, 4), 11.5);
  EXPECT_EQ(a.Row(AttrRow::LCL, 3), M);
  ExpectRel(a.Row(AttrRow::Sigma, 3), 2.0);

  // Median of the ratios with n > 0, even count: 1/10, 3/10, 2/10, 4/10 -> (0.2 + 0.3) / 2;
  // the n = 0 point has no statistic and keeps missing limits.
  Table m;
  m.s.CenterMedian = true;
  m.s.CenterText = "Median";
  m.s.LimitCalc = AttrCalc::NormalApprox;
  for (double c : {1.0, 3.0, 2.0, 4.0}) m.Add(c, 10);
  m.Add(5, 0);
  m.Compute();
  ExpectRel(m.Row(AttrRow::CL, 1), 0.25);
  EXPECT_EQ(m.Row(AttrRow::CL, 5), M);
  EXPECT_EQ(m.Row(AttrRow::UCL, 5), M);

  // A set whose counts are all 0: centre 0 and no limits.
  Table z;
  z.s.LimitCalc = AttrCalc::Exact;
  z.Add(0, 50);
  z.Add(0, 50);
  z.Compute();
  EXPECT_EQ(z.Row(AttrRow::CL, 1), 0.0);
  EXPECT_EQ(z.Row(AttrRow::UCL, 1), M);
  EXPECT_EQ(z.Row(AttrRow::LCL, 2), M);

  // A p point whose n rounds to 1 (status 6) gets the centre and no limits, not the
  // limits of the point before it.
  Table one;
  one.s.CenterKnown = true;
  one.s.KnownParameter = 0.2;
  one.Add(5, 50);
  one.Add(0, 1.2);
  one.Compute();
  EXPECT_NE(one.Row(AttrRow::UCL, 1), M);
  ExpectRel(one.Row(AttrRow::CL, 2), 0.2);
  EXPECT_EQ(one.Row(AttrRow::UCL, 2), M);
  EXPECT_EQ(one.Row(AttrRow::LCL, 2), M);
  EXPECT_EQ(one.Row(AttrRow::Sigma, 2), M);
}

TEST(AttrLimitsTest, DispersionAndUserDefined) {
  // np chart, statistics 4, 6, 5, 9 (n = 50): moving ranges 2, 1, 4, mean 7/3, sigma
  // 7/3 / 1.12838; median 2 / 0.954; standard deviation of the counts sqrt(14/3).
  // Centre np = 24 / 200 * 50 = 6.
  struct Case {
    int calc;
    double s;
  };
  for (const Case& c : {Case{AttrCalc::AverageMR, 7.0 / 3 / 1.12838}, Case{AttrCalc::MedianMR, 2 / 0.954},
                        Case{AttrCalc::StdDev, std::sqrt(14.0 / 3)}}) {
    Table a;
    a.s.ChartType = AttrType::Np;
    a.s.LimitCalc = c.calc;
    for (double x : {4.0, 6.0, 5.0, 9.0}) a.Add(x, 50);
    a.Compute();
    ExpectRel(a.Row(AttrRow::CL, 1), 6.0);
    ExpectRel(a.Row(AttrRow::UCL, 4), 6 + 3 * c.s, 1e-9);
    const double lcl = 6 - 3 * c.s;
    if (lcl > 0) ExpectRel(a.Row(AttrRow::LCL, 4), lcl, 1e-9);
    else EXPECT_EQ(a.Row(AttrRow::LCL, 4), M);
    EXPECT_EQ(a.Row(AttrRow::Sigma, 1), M);
  }
  // One point: s = 0, both limits on the centre (the lower shown as it is positive).
  Table one;
  one.s.LimitCalc = AttrCalc::AverageMR;
  one.Add(3, 30);
  one.Compute();
  ExpectRel(one.Row(AttrRow::UCL, 1), 0.1);
  ExpectRel(one.Row(AttrRow::LCL, 1), 0.1);
  // A p chart's moving-range UCL at or above 1 is dropped.
  Table wide;
  wide.s.LimitCalc = AttrCalc::StdDev;
  wide.Add(1, 2);
  wide.Add(0, 2);
  wide.Add(2, 2);
  wide.Compute();
  EXPECT_EQ(wide.Row(AttrRow::UCL, 1), M);

  // User defined, only UCL and CL ticked: sigma = (UCL - CL) / k, no lower line; sets
  // and n play no part.
  Table u;
  u.s.LimitCalc = AttrCalc::UserDefined;
  u.s.UserUCL = 0.4;
  u.s.UserCL = 0.1;
  u.Add(1, 10, 1);
  u.Add(2, 0, 5);
  u.Compute();
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(u.Row(AttrRow::UCL, i), 0.4);
    EXPECT_EQ(u.Row(AttrRow::LCL, i), M);
    ExpectRel(u.Row(AttrRow::Sigma, i), 0.1);
  }
  // None: nothing.
  Table none;
  none.s.LimitCalc = AttrCalc::None;
  none.Add(1, 10);
  none.Compute();
  EXPECT_EQ(none.Row(AttrRow::CL, 1), M);
}

}  // namespace
}  // namespace dorove
