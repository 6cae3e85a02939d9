#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/ControlLimits.h"

namespace dorove {
namespace {

// The calculation with the status it returned.
struct Limits : ControlLimitCalc {
  int status = -1;
};

Limits Calc(ControlLimitKind kind, int method, double n, double statistic, double center = 0.0, double k = 3.0) {
  Limits c;
  c.kind = kind;
  c.method = method;
  c.n = n;
  c.statistic = statistic;
  c.center = center;
  c.k = k;
  c.status = CalcControlLimits(c);
  return c;
}

void ExpectRel(double actual, double expected, double rel) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
}

TEST(ControlLimitsTest, XBarAndMedianFromAverageRange) {
  // sigma = 2.32593 / d2(5) = 1; limits 10 -+ 3 / sqrt(5) = 8.658359213, 11.341640787.
  auto c = Calc(KindXBar, 1, 5, 2.32593, 10);
  EXPECT_EQ(c.status, LimitsOk);
  ExpectRel(c.sigma, 1.0, 1e-12);
  ExpectRel(c.ucl, 11.341640786499874, 1e-12);
  ExpectRel(c.lcl, 8.658359213500126, 1e-12);
  EXPECT_FALSE(c.noLower);
  // Median chart: standard error sqrt(0.2868336616) = 0.535568541 (variance factor of
  // the median of five), limits 10 -+ 1.606705623.
  c = Calc(KindMedian, 1, 5, 2.32593, 10);
  ExpectRel(c.ucl, 10.0 + 3.0 * std::sqrt(0.2868336616), 1e-12);
  // Std Dev of X-bars (method 8): sigma = sqrt(5) * 0.5, back to 0.5 per mean.
  c = Calc(KindXBar, 8, 5, 0.5, 0);
  ExpectRel(c.sigma, std::sqrt(5.0) * 0.5, 1e-12);
  ExpectRel(c.ucl, 1.5, 1e-12);
}

TEST(ControlLimitsTest, DispersionCharts) {
  // R chart: centre d2(5) sigma = 2.32593, UCL = 2.32593 + 3 * 0.8641 = 4.91823; the LCL
  // 2.32593 - 2.5923 is negative: none.
  auto c = Calc(KindR, 1, 5, 2.32593);
  EXPECT_EQ(c.status, LimitsOk);
  ExpectRel(c.center, 2.32593, 1e-12);
  ExpectRel(c.ucl, 4.91823, 1e-12);
  EXPECT_EQ(c.lcl, 0.0);
  EXPECT_TRUE(c.noLower);
  // s chart, known sigma 1, n 25: centre c4(25) = 0.98964037559 (closed form),
  // spread sqrt(1 - c4^2) = 0.14358..., LCL = 0.98964 - 3 * 0.143581 > 0.
  c = Calc(KindS, 6, 25, 1.0);
  ExpectRel(c.center, 0.98964037559, 1e-9);
  const double spread = std::sqrt(1.0 - 0.98964037559 * 0.98964037559);
  ExpectRel(c.lcl, 0.98964037559 - 3 * spread, 1e-8);
  EXPECT_FALSE(c.noLower);
  // s-squared, known sigma 2, n 5, k 3: centre 4 * chi2(0.5; 4) / 4 = 3.356693980 (the
  // median of s^2, below sigma^2 = 4); with alpha = Q(3) = 0.0013498980 the limits are
  // the chi-square(4) points 17.80058 and 0.105763 (mpmath). The normal tail is the
  // Abramowitz and Stegun approximation, good to about 1e-4 relative at this alpha.
  c = Calc(KindS2, 6, 5, 2.0);
  ExpectRel(c.center, 3.356693980, 1e-6);
  EXPECT_LT(c.center, 4.0);
  ExpectRel(c.ucl, 17.80058, 1e-4);
  ExpectRel(c.lcl, 0.105763, 1e-4);
  EXPECT_FALSE(c.noLower);
}

TEST(ControlLimitsTest, IndividualsChart) {
  // Average MR of span 2: sigma = 1.12838 / d2(2) = 1, limits 5 -+ 3.
  auto c = Calc(KindX, 1, 2, 1.12838, 5);
  ExpectRel(c.sigma, 1.0, 1e-12);
  ExpectRel(c.ucl, 8.0, 1e-12);
  // Known Std Dev needs no n.
  c = Calc(KindX, 4, 0, 2.0, 5);
  EXPECT_EQ(c.status, LimitsOk);
  ExpectRel(c.lcl, -1.0, 1e-12);
}

TEST(ControlLimitsTest, FailuresWriteNothing) {
  struct Case {
    ControlLimitKind kind;
    int method;
    double n, statistic, k;
    int status;
  };
  const Case cases[] = {
      {KindXBar, 1, 5, 0.0, 3, LimitsZeroStatistic}, {KindR, 1, 5, 1.0, 0, LimitsZeroStatistic},
      {KindXBar, 1, 0, 1.0, 3, LimitsZeroSampleSize}, {KindX, 1, 0, 1.0, 3, LimitsZeroSampleSize},
      {KindXBar, 9, 1, 1.0, 3, LimitsSampleSizeOne},  {KindX, 4, 1, 1.0, 3, LimitsSampleSizeOne},
      {KindS2, 6, 1.4, 1.0, 3, LimitsSampleSizeOne},  // rounds to 1
      {KindXBar, 10, 5, 1.0, 3, LimitsBadChoice},     {KindR, 1, -4, 1.0, 3, LimitsSampleSizeOutOfRange},
      // A sample size beyond any integer the tables know (typed or read from a script).
      {KindR, 1, 1e12, 1.0, 3, LimitsSampleSizeOutOfRange},
  };
  for (const Case& t : cases) {
    ControlLimitCalc c;
    c.kind = t.kind;
    c.method = t.method;
    c.n = t.n;
    c.statistic = t.statistic;
    c.k = t.k;
    c.center = 7;
    c.sigma = c.lcl = c.ucl = -1;
    EXPECT_EQ(CalcControlLimits(c), t.status) << KindNumber(t.kind) << "/" << t.method << " n " << t.n;
    EXPECT_EQ(c.sigma, -1);
    EXPECT_EQ(c.ucl, -1);
    EXPECT_EQ(c.center, 7);
  }
}

}  // namespace
}  // namespace dorove
