#include <gtest/gtest.h>

#include <cmath>

#include "core/common/Constants.h"
#include "core/stats/Distributions.h"

namespace dorove {

// Reference values in this file: mpmath at 40 digits (ncdf, betainc for the t and F
// tails, gammainc for the chi-square tail, findroot on those for quantiles), or the
// closed form named beside them.

TEST(NormalDistribution, TailApproximationAndSeries) {
  struct Case {
    long double z, upper, seriesTol;
  };
  // The series is good to about 1e-19 absolute; seriesTol is that relative to the tail.
  const Case cases[] = {{0.5L, 0.3085375387259868963622954L, 1e-16L},
                        {1.959964L, 0.02499999909644240430249511L, 1e-16L},
                        {3, 0.001349898031630094526651815L, 1e-15L},
                        {5, 2.866515718791939116737523e-7L, 1e-12L},
                        {8, 6.220960574271784123515995e-16L, 1e-3L}};
  for (const auto& c : cases) {
    // A&S 26.2.17: absolute error below 7.5e-8.
    EXPECT_NEAR(NormalTail(1, c.z), c.upper, 7.5e-8L) << c.z;
    EXPECT_NEAR(NormalTail(1, -c.z), 1 - c.upper, 7.5e-8L) << c.z;
    EXPECT_EQ(NormalTail(2, -c.z), 2 * NormalTail(1, c.z));
    EXPECT_NEAR(NormalTailSeries(1, c.z) / c.upper, 1, c.seriesTol) << c.z;
    EXPECT_NEAR(NormalTailSeries(2, -c.z) / (2 * c.upper), 1, c.seriesTol) << c.z;
  }
  EXPECT_EQ(NormalTail(1, -9), 1);
  EXPECT_EQ(NormalTail(1, 9), 0);
  EXPECT_EQ(NormalTailSeries(1, -9), 1);
  EXPECT_EQ(NormalTailSeries(2, -9), 0);
  EXPECT_EQ(NormalTailSeries(1, 0), 0.5L);
  EXPECT_EQ(NormalTailSeries(2, 0), 1);
}

TEST(TDistribution, ExactSeriesAndExpansion) {
  struct Case {
    long double nu, t, twoSided, tol;
  };
  const Case cases[] = {
      {5, 1.3L, 0.25030063417067722395L, 1e-15L},  // exact series
      {10, 2.228L, 0.050011771817111365362L, 1e-15L},
      {29, 0.7L, 0.48950514861448368943L, 1e-15L},
      {4, 3, 0.039941968071718827276L, 1e-15L},
      {3, 0.2L, 0.85427032924627894528L, 1e-15L},
      {30, 2, 0.054625044962983103921L, 1e-15L},   // last whole nu of the exact series
      {31, 2, 0.054327215367175707669L, 2e-5L},    // Fisher expansion: 1e-6 absolute
      {45.5L, 1.7L, 0.095958154839531362696L, 1e-5L},
      {200, 2.6L, 0.010017888169646053003L, 1e-5L}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TTail(2, c.nu, c.t) / c.twoSided, 1, c.tol) << c.nu << "," << c.t;
    EXPECT_NEAR(TTail(1, c.nu, -c.t) / (c.twoSided / 2), 1, c.tol);  // beyond |t|
  }
  EXPECT_EQ(TTail(2, 1, 1), 0.5L);  // theta = pi/4
  for (long double t : {0.3L, 1.0L, 4.5L})  // nu = 2: 1 - t/sqrt(t^2 + 2)
    EXPECT_NEAR(TTail(2, 2, t) / (1 - t / std::sqrt(t * t + 2)), 1, 1e-15L);
  EXPECT_EQ(TTail(2, 0, 1.5L), MissingStat);
}

TEST(ChiSquareDistribution, TailForms) {
  struct Case {
    long double nu, x, upper, tol;
  };
  const Case cases[] = {
      {3, 2.5L, 0.47529108334302059016L, 1e-15L},  // odd, exact sum
      {7, 12, 0.10055886850835884234L, 1e-15L},
      {10, 18.307038053275146L, 0.050000000000000006706L, 1e-15L},  // even, exact sum
      {29, 40, 0.083936898491518246222L, 1e-15L},
      {30, 43.77L, 0.050030830865544139413L, 1e-15L},
      {31, 20, 0.93580362074115442023L, 2e-4L},  // Peizer-Pratt from nu = 31
      {40, 55.758L, 0.050004436269208545682L, 2e-4L},
      {100, 124.3L, 0.050266398300158396277L, 2e-4L}};
  for (const auto& c : cases)
    EXPECT_NEAR(ChiSquareTail(1, c.nu, c.x) / c.upper, 1, c.tol) << c.nu << "," << c.x;
  for (long double x : {0.01L, 1.0L, 7.0L, 60.0L})  // nu = 2: e^(-x/2)
    EXPECT_NEAR(ChiSquareTail(1, 2, x) / std::exp(-x / 2), 1, 1e-15L) << x;
  EXPECT_NEAR(ChiSquareTail(1, 1, 3.841459L), 0.05L, 1e-7L);  // 1.959964^2
  EXPECT_EQ(ChiSquareTail(1, 5, 0), 1);
  EXPECT_EQ(ChiSquareTail(1, 5, -2), 1);
  EXPECT_EQ(ChiSquareTail(1, 0.5L, 2), 1);
  EXPECT_NEAR(ChiSquareTail(2, 4, 1) / (2 * (1 - ChiSquareTail(1, 4, 1))), 1, 1e-15L);

  // nu = 40, x = 39 = nu - 1 takes the special form; its neighbours agree with it.
  const long double z = -(1.0L / 3 + 0.08L / 40) / std::sqrt(78.0L);
  EXPECT_EQ(ChiSquareTail(1, 40, 39), NormalTail(1, z));
  for (long double dx : {1e-12L, -1e-9L, 1e-6L})
    EXPECT_NEAR(ChiSquareTail(1, 40, 39 + dx) / ChiSquareTail(1, 40, 39), 1, 1e-6L) << dx;
  EXPECT_NEAR(ChiSquareTail(1, 40, 39) / 0.51514425331406267941L, 1, 2e-4L);
}

TEST(FDistribution, TailForms) {
  struct Case {
    long double nu1, nu2, F, upper;
  };
  const Case cases[] = {{3, 10, 2.5L, 0.11903956265827815426L},
                        {5, 1, 3, 0.41127555191031678355L},  // through the t tail of nu1
                        {1, 7, 4, 0.08561932856297607676L},  // through the t tail of nu2
                        {12, 30, 0.6L, 0.82480011785936630207L},
                        {4, 4, 1, 0.5L}};  // symmetry F(n, n) at 1
  for (const auto& c : cases)
    EXPECT_NEAR(FTail(1, c.nu1, c.nu2, c.F) / c.upper, 1, 1e-6L) << c.nu1 << "," << c.nu2;
  for (long double nu2 : {3.0L, 12.0L, 40.0L})
    EXPECT_EQ(FTail(1, 1, nu2, 2.7L), TTail(2, nu2, std::sqrt(2.7L)));
  EXPECT_NEAR(FTail(2, 12, 30, 0.6L) / (2 * (1 - 0.82480011785936630207L)), 1, 1e-5L);
  EXPECT_EQ(FTail(1, 0, 5, 1), MissingStat);
}

TEST(Quantiles, KnownValues) {
  EXPECT_EQ(NormalQuantile(1, 0.5L), 0);
  // A&S 26.2.17 is within 7.5e-8 of the true tail; the quantile inverts it exactly, so
  // it is within 7.5e-8 / phi(z) of the true quantile.
  EXPECT_NEAR(NormalQuantile(1, 0.025L) / 1.959963984540054L, 1, 1e-6L);
  EXPECT_NEAR(NormalTail(1, 1.959964L), 0.025L, 1e-7L);
  EXPECT_EQ(NormalQuantile(1, 0), NormalQuantile(1, 1e-9L));
  // The true 1e-9 point is 5.997807 (mpmath); 26.2.17's 7.5e-8 absolute error is large
  // against 1e-9, so only "about 6".
  EXPECT_NEAR(NormalQuantile(1, 0) / 5.997807015L, 1, 1e-3L);
  EXPECT_EQ(NormalQuantile(1, 1.5L), NormalQuantile(1, 0.999999999L));

  EXPECT_NEAR(TQuantile(1, 5, 0.025L) / 2.5705818356363155147L, 1, 1e-9L);
  EXPECT_NEAR(TQuantile(1, 24, 0.975L) / -2.0638985616280258492L, 1, 1e-9L);
  EXPECT_EQ(TQuantile(1, 0.5L, 0.1L), 0);
  EXPECT_EQ(TQuantile(1, 7, 0.5L), 0);

  EXPECT_NEAR(ChiSquareQuantile(1, 1, 0.05L) / 3.841458820694124L, 1, 2e-6L);  // 1.959964^2
  EXPECT_NEAR(ChiSquareQuantile(1, 10, 0.05L) / 18.307038053275146872L, 1, 1e-9L);
  EXPECT_NEAR(ChiSquareQuantile(1, 24, 0.025L) / 39.364077026603912635L, 1, 1e-9L);
  EXPECT_NEAR(ChiSquareQuantile(1, 24, 0.975L) / 12.401150217444433054L, 1, 1e-9L);
  EXPECT_EQ(ChiSquareQuantile(1, 0, 0.3L), 0);
}

TEST(Quantiles, MendedChiSquareCases) {
  // The median of chi-square(18): a converged Newton step must be kept, not replaced by
  // the middle of the bracket (which gave 17.3397).
  EXPECT_NEAR(ChiSquareQuantile(1, 18, 0.5L) / 17.337902368740744304L, 1, 1e-9L);
  // Upper tails near 1 with few degrees of freedom: the quantile is small but positive.
  // nu = 2 closed form -2 ln p.
  EXPECT_NEAR(ChiSquareQuantile(1, 2, 0.99865L) / (-2 * std::log(0.99865L)), 1, 1e-7L);
  EXPECT_NEAR(ChiSquareQuantile(1, 2, 0.9999L) / (-2 * std::log(0.9999L)), 1, 1e-6L);
  EXPECT_NEAR(ChiSquareQuantile(1, 3, 0.9999L) / 0.0052148323290279778413L, 1, 1e-6L);
  EXPECT_GT(ChiSquareQuantile(1, 2, 1), 0);
}

TEST(Quantiles, RoundTripsOverGrid) {
  const long double ps[] = {1e-4L, 0.001L, 0.01L, 0.025L, 0.05L, 0.1L, 0.3L, 0.5L,
                            0.7L,  0.9L,   0.95L, 0.99L,  0.999L, 0.9999L};
  // The solver stops when the tail misses p by less than 1e-10 or the bracket is 1e-10
  // wide; 26.2.17 (used by the normal kind, t beyond 30 and chi-square beyond 30 degrees
  // of freedom) jumps by 1e-9 at z = 0, so the median can only be met to 1e-9.
  const long double tol = 1e-9L;
  for (long double p : ps) {
    EXPECT_NEAR(NormalTail(1, NormalQuantile(1, p)), p, tol) << p;
    for (long double nu : {1.0L, 2.0L, 3.0L, 5.0L, 10.0L, 29.0L, 30.0L, 31.0L, 50.0L, 200.0L, 7.5L}) {
      const long double t = TQuantile(1, nu, p);
      const long double back = p <= 0.5L ? TTail(1, nu, t) : 1 - TTail(1, nu, t);
      EXPECT_NEAR(back, p, tol) << "t nu=" << nu << " p=" << p;
    }
    for (long double nu : {1.0L, 2.0L, 3.0L, 4.0L, 5.0L, 10.0L, 18.0L, 30.0L, 31.0L, 100.0L}) {
      const long double x = ChiSquareQuantile(1, nu, p);
      EXPECT_GT(x, 0) << nu << "," << p;
      // nu = 1 squares the normal quantile (26.2.17, 7.5e-8 absolute) but its tail uses
      // the exact series: two such errors apart.
      EXPECT_NEAR(ChiSquareTail(1, nu, x), p, nu == 1 ? 1.5e-7L : tol)
          << "chi nu=" << nu << " p=" << p;
    }
  }
}

}  // namespace dorove

namespace dorove {

TEST(Distributions, ExtremeArgumentsGiveLimits) {
  // Limits of each tail (closed forms: 0 and 1); the point is that nothing overflows,
  // turns into NaN or loops.
  for (long double big : {1e300L, -1e300L}) {
    const long double upper = big > 0 ? 0 : 1;
    EXPECT_EQ(NormalTail(1, big), upper);
    EXPECT_EQ(NormalTailSeries(1, big), upper);
    EXPECT_EQ(TTail(1, 5, big), 0);  // beyond |t|
    EXPECT_EQ(TTail(2, 45, big), 0);
    EXPECT_EQ(ChiSquareTail(1, 5, big), upper);
    EXPECT_EQ(ChiSquareTail(1, 6, big), upper);
    EXPECT_EQ(ChiSquareTail(1, 40, big), upper);
  }
  EXPECT_NEAR(FTail(1, 3, 10, 1e300L), 0, 1e-300L);
  EXPECT_NEAR(FTail(1, 3, 10, 0), 1, 1e-15L);
  EXPECT_NEAR(TTail(2, 1e300L, 1.959964L) / NormalTail(2, 1.959964L), 1, 1e-15L);
  for (long double p : {-0.5L, 1.5L, -1e300L, 1e300L}) {
    const long double clamped = p < 0 ? 1e-9L : 0.999999999L;
    EXPECT_EQ(NormalQuantile(1, p), NormalQuantile(1, clamped));
    EXPECT_EQ(TQuantile(1, 4, p), TQuantile(1, 4, clamped));
    EXPECT_EQ(ChiSquareQuantile(1, 4, p), ChiSquareQuantile(1, 4, clamped));
  }
}

}  // namespace dorove
