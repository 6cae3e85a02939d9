#include <gtest/gtest.h>

#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/stats/SpecialFunctions.h"

namespace dorove {

// Reference values in this file: mpmath at 40 digits (loggamma, gammainc, betainc).

TEST(SpecialFunctions, LnGammaAndLnFactorial) {
  struct Case {
    long double x, expected;
  };
  const Case cases[] = {{0.1L, 2.2527126517342059599L},   {0.5L, 0.57236494292470008707L},
                        {3.7L, 1.4280723266653879219L},   {10, 12.801827480081469611L},
                        {100.5L, 361.43554046777762156L}, {1000, 5905.2204232091812118L}};
  // The Lanczos series of this form is good to about 2e-10 absolute.
  for (const auto& c : cases) EXPECT_NEAR(LnGamma(c.x) / c.expected, 1, 2e-10L) << c.x;
  EXPECT_EQ(LnGamma(1), 0);
  EXPECT_EQ(LnGamma(0), 0);
  EXPECT_EQ(LnGamma(-2.5L), 0);

  EXPECT_EQ(LnFactorial(0), 0);
  EXPECT_NEAR(LnFactorial(5) / std::log(120.0L), 1, 1e-18L);  // ln 5!
  EXPECT_NEAR(LnFactorial(300) / 1414.905849945067988546808L, 1, 1e-15L);  // cached
  EXPECT_NEAR(LnFactorial(301) / 1420.612960209816864275387L, 1, 1e-10L);  // LnGamma(302)
  EXPECT_EQ(LnFactorial(4.6L), LnFactorial(5));  // rounded to the nearest whole number
  EXPECT_EQ(LnFactorial(-3), 0);
}

TEST(SpecialFunctions, IncompleteGammaIncludingLargeShapes) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  struct Case {
    long double a, x, expected, tol;
  };
  // Shapes above ~230 need more than 100 terms; measurements with a small coefficient
  // of variation fit such shapes.
  // Tolerance: the stopping rule compares the last term with 3e-10 of the sum, but near
  // x = a the terms fall slowly (ratio about 1 - n/a), so the neglected rest is larger
  // than the last term by a factor growing like sqrt(a): ~5e-8 relative at a = 1e6.
  const Case cases[] = {{0.5L, 0.3L, 0.56142197391900013648L, 2e-9L},
                        {3, 2, 0.32332358381693654053L, 2e-9L},
                        {3, 10, 0.99723060428448842406L, 2e-9L},
                        {230, 230, 0.5087687013993700063L, 2e-9L},
                        {1000, 980, 0.26560403888218051115L, 2e-9L},
                        {10000, 10050, 0.69234244070256555786L, 1e-8L},
                        {1e6L, 1e6L, 0.50013298076087259124L, 1e-7L},
                        {1e6L, 1.001e6L, 0.84134478636834029163L, 1e-7L}};
  for (const auto& c : cases) {
    const StatValue p = GAMMP(c.a, c.x);
    EXPECT_NEAR(p.value / c.expected, 1, c.tol) << c.a << "," << c.x;
    EXPECT_EQ(p.status, 0) << c.a;
  }
  EXPECT_TRUE(prompts.log.empty());
  long double gln;
  EXPECT_EQ(GSER(2, 0, gln).value, 0);
  EXPECT_NEAR(gln, 0, 1e-9L);  // ln Gamma(2) = 0
}

TEST(SpecialFunctions, IncompleteBeta) {
  struct Case {
    long double a, b, x, expected;
  };
  const Case cases[] = {{2, 3, 0.4L, 0.5248L},  // closed form: sum over j >= 2 of C(4,j) x^j (1-x)^(4-j)
                        {0.5L, 0.5L, 0.1L, 0.20483276469913345754L},
                        {10, 20, 0.35L, 0.59238666366390500246L},
                        {50, 3, 0.97L, 0.79539345657966885434L},
                        {1000, 1000, 0.49L, 0.18555265943151144994L}};
  // The continued fraction stops at 3e-7 relative change.
  for (const auto& c : cases)
    EXPECT_NEAR(IncompleteBeta(c.a, c.b, c.x).value / c.expected, 1, 1e-6L) << c.a << "," << c.b;
  EXPECT_EQ(IncompleteBeta(2, 3, 0).value, 0);
  EXPECT_EQ(IncompleteBeta(2, 3, 1).value, 1);

  for (long double x : {1.5L, -0.1L}) {
    const StatValue outside = IncompleteBeta(2, 3, x);
    EXPECT_EQ(outside.value, 0);
    EXPECT_EQ(outside.status, StatArgumentOutOfRange);
  }
}

}  // namespace dorove
