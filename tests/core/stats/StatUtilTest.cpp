#include <gtest/gtest.h>

#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/stats/StatFunctions.h"

namespace dorove {

TEST(StatUtil, RealPowerCases) {
  struct Case {
    long double base, exponent, expected;
  };
  // Expected values are closed forms.
  const Case cases[] = {
      {-8, 1.0L / 3, 0},                       // negative base, fractional exponent
      {-2, 3, -8},                             // whole exponent keeps the sign
      {-2, -2, 0.25L},                         // reciprocal of the integer power
      {0, 2, 0},                               // zero base, positive exponent
      {0, 0, 1},                               // any x^0 = 1
      {-7.5L, 0, 1},
      {2, 0.5L, std::sqrt(2.0L)},              // sqrt 2
      {1e300L, 1.5L, 1e450L},                  // (1e300)^1.5
      {10, 5000, 1.1e4932L},                   // overflow clamps
      {10, 5000.5L, 1.1e4932L},
      {10, -5000.5L, 0},                       // underflow gives 0
      {3, 40, 12157665459056928801.0L},        // 3^40 exactly
  };
  for (const auto& c : cases) {
    const long double got = RealPower(c.base, c.exponent);
    if (c.expected == 0) {
      EXPECT_EQ(got, 0) << c.base << "^" << c.exponent;
    } else {
      EXPECT_NEAR(got / c.expected, 1, 1e-15L) << c.base << "^" << c.exponent;
    }
  }
}

// The hyperbolic functions keep their relative accuracy where the textbook formulas
// cancel or overflow. Expected values: asinh x = -(ln(-2x) + 1/(4x^2)) for large -x and
// asinh x = x - x^3/6, sinh x = x + x^3/6 for small x (series), acosh(1 + d) =
// sqrt(2d) (1 - d/12 + 3d^2/160) (series), acosh x = ln 2x - 1/(4x^2) for large x.
TEST(StatUtil, HyperbolicFunctionsKeepPrecision) {
  for (long double x : {-1e8L, -1e9L, -1e10L, -1e300L, -1e3000L}) {
    const long double expected = -(std::log(-2 * x) + 1 / (4 * x * x));
    EXPECT_NEAR(ArcSinh(x) / expected, 1, 1e-17L) << static_cast<double>(x);
    EXPECT_NEAR(ArcSinh(-x) / -expected, 1, 1e-17L) << static_cast<double>(x);
  }
  for (long double x : {1e-10L, -3e-12L}) {
    EXPECT_NEAR(ArcSinh(x) / (x - x * x * x / 6), 1, 1e-17L);
    EXPECT_NEAR(Sinh(x) / (x + x * x * x / 6), 1, 1e-17L);
  }
  const long double nearOne = 1 + 1e-12L, d = nearOne - 1;  // d exact
  EXPECT_NEAR(ArcCosh(nearOne) / (std::sqrt(2 * d) * (1 - d / 12)), 1, 1e-15L);
  EXPECT_NEAR(ArcCosh(1e10L) / (std::log(2e10L) - 1 / (4 * 1e20L)), 1, 1e-17L);
  EXPECT_NEAR(ArcCosh(1e3000L) / std::log(2e3000L), 1, 1e-17L);
}

TEST(StatUtil, SmallRoutines) {
  EXPECT_EQ(MinOf(3, 2), 2);
  EXPECT_EQ(MaxOf(2.5, 2.5), 2.5);
  EXPECT_EQ(SignOf(0), 1);
  EXPECT_EQ(SignOf(-1e-30L), -1);
  // Closed forms: sinh 1 = (e - 1/e)/2, asinh(sinh 1) = 1, acosh(cosh 2) = 2.
  EXPECT_NEAR(Sinh(1), (std::exp(1.0L) - std::exp(-1.0L)) / 2, 1e-18L);
  EXPECT_NEAR(ArcSinh(Sinh(1)), 1, 1e-17L);
  EXPECT_NEAR(ArcCosh(std::cosh(2.0L)) / 2, 1, 1e-17L);
  EXPECT_EQ(ArcCosh(0.5L), 0);
  EXPECT_NEAR(Log10Or99(1000) / 3, 1, 1e-18L);
  EXPECT_EQ(Log10Or99(0), 99);
  EXPECT_EQ(Log10Or99(-1), 99);
  EXPECT_EQ(PowerOfTen(0), 1);
  EXPECT_EQ(PowerOfTen(4), 10000);
  EXPECT_NEAR(PowerOfTen(-3) / 0.001L, 1, 1e-18L);
  EXPECT_TRUE(std::isinf(PowerOfTen(1000000)));  // stops once infinite, no long loop
  EXPECT_EQ(PowerOfTen(-1000000), 0);
  // 1, 2, 3, 4: sum 10, sum of squares 30, variance 5/3 (closed form).
  EXPECT_NEAR(VarianceFromSums(4, 30, 10) / (5.0L / 3), 1, 1e-18L);
  EXPECT_NEAR(StdDevFromSums(4, 30, 10) / std::sqrt(5.0L / 3), 1, 1e-18L);
  EXPECT_EQ(VarianceFromSums(0, 0, 0), 0);
  EXPECT_EQ(VarianceFromSums(1, 4, 2), 0);
  EXPECT_EQ(StdDevFromSums(3, 2.9999999L, 3), 0);  // negative by rounding
}

TEST(StatUtil, PValueTextAndRoutineError) {
  EXPECT_EQ(PValueText(0.05L, 0.03L), "0.030*");
  EXPECT_EQ(PValueText(0.05L, 0.05L), "0.050*");
  EXPECT_EQ(PValueText(0.05L, 0.2L), "0.200");
  EXPECT_EQ(PValueText(0.05L, 999), "999.000");

  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  const StatValue p = GAMMP(-1, 2);
  EXPECT_EQ(p.value, 0);
  EXPECT_EQ(p.status, StatRoutineFailed);
  EXPECT_EQ(prompts.Texts("warning"),
            std::vector<std::string>{"Error in Statistical Routine - GAMMP routine"});
}

TEST(RandomNumbers, SeededStreamRepeatsAndHasUnitMoments) {
  SeedRandom(12345);
  const long double first = NormalRandom(), second = NormalRandom();
  SeedRandom(12345);  // also drops the held spare
  EXPECT_EQ(NormalRandom(), first);
  EXPECT_EQ(NormalRandom(), second);

  const int n = 200000;
  long double sum = 0, sumSq = 0;
  for (int i = 0; i < n; ++i) {
    const long double z = NormalRandomMS(10, 2);
    sum += z;
    sumSq += z * z;
  }
  // Mean 10 and SD 2 within about five standard errors (2/sqrt(n) = 0.0045).
  EXPECT_NEAR(sum / n / 10, 1, 0.0025);
  EXPECT_NEAR(StdDevFromSums(n, sumSq, sum) / 2, 1, 0.01);
  for (int i = 0; i < 1000; ++i) {
    const double u = UniformRandom();
    ASSERT_TRUE(u >= 0 && u < 1);
  }
}

}  // namespace dorove
