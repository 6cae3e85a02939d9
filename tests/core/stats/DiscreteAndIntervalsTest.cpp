#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/common/Constants.h"
#include "core/stats/ConfidenceCorrelation.h"
#include "core/stats/DiscreteDistributions.h"

namespace dorove {

// Reference values: exact sums with mpmath at 40 digits unless a closed form is named.

TEST(Binomial, TermsAndTails) {
  EXPECT_NEAR(BinomialTerm(3, 10, 0.3L).value / 0.266827932L, 1, 1e-15L);  // C(10,3) .3^3 .7^7
  const StatValue half = BinomialTerm(500, 1000, 0.5L);
  EXPECT_NEAR(half.value / 0.02522501817836080190684169L, 1, 1e-14L);
  EXPECT_EQ(half.status, 0);
  EXPECT_EQ(BinomialTerm(0, 20, 0).value, 1);
  EXPECT_EQ(BinomialTerm(3, 20, 0).value, 0);
  EXPECT_EQ(BinomialTerm(20, 20, 1).value, 1);
  EXPECT_EQ(BinomialTerm(-1, 20, 0.5L).value, 0);
  EXPECT_EQ(BinomialTerm(21, 20, 0.5L).value, 0);
  // C(40000, 20000) is about 1e12040: out of range.
  const StatValue huge = BinomialTerm(20000, 40000, 0.5L);
  EXPECT_EQ(huge.value, 0);
  EXPECT_EQ(huge.status, 1);

  for (int n : {1, 5, 40}) {
    for (long double p : {0.05L, 0.5L, 0.93L}) {
      EXPECT_EQ(BinomialUpperTail(0, n, p), 1);
      EXPECT_NEAR(BinomialUpperTail(n, n, p) / std::pow(p, n), 1, 1e-15L);  // p^n
    }
  }
  // Through the incomplete beta function: 3e-7 relative.
  EXPECT_NEAR(BinomialUpperTail(4, 20, 0.1L) / 0.13295332343433507769L, 1, 1e-6L);
  EXPECT_NEAR(BinomialUpperTail(30, 200, 0.1L) / 0.01632656593176643316094781L, 1, 1e-6L);
}

TEST(Poisson, TermsAndTails) {
  EXPECT_NEAR(PoissonTerm(3, 2.5L) / 0.2137630172497364457539809L, 1, 1e-15L);
  EXPECT_EQ(PoissonTerm(3, 0), 0);
  for (long double lambda : {0.2L, 3.0L, 45.0L}) {
    EXPECT_EQ(PoissonUpperTail(0, lambda), 1);
    EXPECT_NEAR(PoissonUpperTail(1, lambda) / (1 - std::exp(-lambda)), 1, 1e-15L);
  }
  EXPECT_NEAR(PoissonUpperTail(5, 3.2L) / 0.2193874889326956330835157L, 1, 1e-14L);
  // Tail by subtraction from 1 with cached ln k! (k < 300): about 1e-17 absolute.
  EXPECT_NEAR(PoissonUpperTail(30, 20) / 0.02181821752555739155905926L, 1, 1e-14L);
  // Beyond k = 300 the terms use LnGamma (2e-10 absolute), which bounds the accuracy.
  EXPECT_NEAR(PoissonUpperTail(1200, 1000) / 4.684203855872280758323293e-10L, 1, 0.05L);
  EXPECT_NEAR(PoissonUpperTail(4.6L, 3.2L), PoissonUpperTail(5, 3.2L), 0);  // rounded k
  // Far beyond the mean, no long loop. The lower sum ends within a bit or two of 1, and
  // where it lands depends on the last bit of the x87 exp and log of the processor at hand
  // (the suite passed on one host and gave 2^-63 on another), so the tail is 0 or about 1e-19.
  EXPECT_NEAR(PoissonUpperTail(1e9L, 3), 0, 1e-18L);
}

TEST(ConfidenceIntervals, MeanAndStdDev) {
  TConfI ci;
  EXPECT_EQ(ci.alpha, 0.05L);
  ci.SetConf(0.9L);
  EXPECT_NEAR(ci.alpha, 0.1L, 1e-18L);
  EXPECT_EQ(ci.SetConfText("95"), 0);
  EXPECT_NEAR(ci.alpha / 0.05L, 1, 1e-15L);  // 1 - 95/100 in extended precision
  EXPECT_EQ(ci.SetConfText("9x5"), 2);

  ci.SetAlpha(0.05L);
  ci.m = 10;
  ci.S = 2;
  ci.ni = 25;
  ci.CalcIntervals();
  // t(24, .025) = 2.0638985616280258492; chi-square(24) points 39.364077026603912635
  // (upper .025) and 12.401150217444433054 (upper .975): mpmath.
  const long double h = 2.0638985616280258492L * 2 / 5;
  EXPECT_NEAR(ci.m1 / (10 - h), 1, 1e-10L);
  EXPECT_NEAR(ci.m2 / (10 + h), 1, 1e-10L);
  EXPECT_NEAR(ci.s1 / std::sqrt(24 * 4 / 39.364077026603912635L), 1, 1e-10L);
  EXPECT_NEAR(ci.s2 / std::sqrt(24 * 4 / 12.401150217444433054L), 1, 1e-10L);

  ci.ni = 1;  // one value: normal quantile for the mean, no interval for the spread
  ci.CalcIntervals();
  EXPECT_NEAR((ci.m2 - ci.m) / (2 * 1.959963984540054L), 1, 1e-6L);
  EXPECT_EQ(ci.s1, 0);
  EXPECT_EQ(ci.s2, 0);
  ci.ni = 0;
  ci.CalcIntervals();
  EXPECT_EQ(ci.m1, 10);
  EXPECT_EQ(ci.m2, 10);
}

TEST(Correlation, PearsonAndRegression) {
  TCorr c;
  c.Init();
  // x = 1..6, y = 2, 4, 5, 4, 5, 7: Sxy = 13.5, Sxx = 17.5, Syy = 13.5 (hand sums), so
  // r = 13.5/sqrt(17.5 * 13.5); t = r sqrt(4/(1 - r^2)), two-sided p from mpmath betainc.
  const long double xs[] = {1, 2, 3, 4, 5, 6}, ys[] = {2, 4, 5, 4, 5, 7};
  for (int i = 0; i < 6; ++i) c.AddPair(xs[i], ys[i]);
  c.AddPair(MissingValue, 3);  // ignored
  EXPECT_EQ(c.n, 6);
  const long double r = c.PearsonR();
  EXPECT_FALSE(c.Error);
  EXPECT_NEAR(r / (13.5L / std::sqrt(17.5L * 13.5L)), 1, 1e-15L);
  EXPECT_NEAR(c.pvalue / 0.02131164112875672584745997908L, 1, 1e-15L);
  EXPECT_EQ(c.LinearRegression(), 0);
  EXPECT_NEAR(c.B / (13.5L / 17.5L), 1, 1e-15L);  // Sxy / Sxx
  EXPECT_NEAR(c.A / (4.5L - 13.5L / 17.5L * 3.5L), 1, 1e-15L);

  c.Init();
  for (int i = 0; i < 5; ++i) c.AddPair(i, 3);  // constant Y
  EXPECT_EQ(c.PearsonR(), 0);
  EXPECT_TRUE(c.Error);
  EXPECT_EQ(c.pvalue, MissingStat);

  c.Init();
  c.AddPair(1, 2);
  c.AddPair(2, 5);  // two pairs: r = 1 with no degrees of freedom
  EXPECT_EQ(c.PearsonR(), 0);
  EXPECT_TRUE(c.Error);
  EXPECT_EQ(c.pvalue, MissingStat);

  c.Init();
  for (int i = 0; i < 5; ++i) c.AddPair(i, 7 - 2 * i);  // perfect negative line
  EXPECT_NEAR(c.PearsonR(), -1, 1e-15L);
  EXPECT_FALSE(c.Error);
  EXPECT_EQ(c.pvalue, 0);

  c.Init();
  for (int i = 0; i < 3; ++i) c.AddPair(4, i);  // constant X
  EXPECT_EQ(c.LinearRegression(), 1);
  c.Init();
  EXPECT_EQ(c.LinearRegression(), 2);
}

TEST(Correlation, UndefinedWhenSumsCannotResolveIt) {
  // Each case must give Error, r 0 and p 999 rather than a NaN r or p. A constant Y of
  // sqrt(0.5) (the s of every pair of consecutive whole numbers) leaves a variance from
  // the sums of rounding noise, which can be negative; values of +-1e308 with an
  // overflowed Y (a range of 2e308 stored as a double) leave infinite sums.
  struct Case {
    const char* what;
    std::vector<std::pair<long double, long double>> pairs;
  };
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Case> cases = {{"constant sqrt(0.5)", {}}, {"infinite Y", {}}, {"infinite X and Y", {}}};
  for (int i = 0; i < 50; ++i) cases[0].pairs.push_back({2 * i + 1.5L, std::sqrt(0.5)});
  for (int i = 0; i < 40; ++i) {
    const double x = i < 20 ? 1e308 : -1e308;
    cases[1].pairs.push_back({x, i == 20 ? inf : 0.0});
    cases[2].pairs.push_back({i == 7 ? inf : x, i == 20 ? inf : i});
  }
  for (const Case& k : cases) {
    TCorr c;
    c.Init();
    for (const auto& [x, y] : k.pairs) c.AddPair(x, y);
    EXPECT_EQ(c.PearsonR(), 0) << k.what;
    EXPECT_TRUE(c.Error) << k.what;
    EXPECT_EQ(c.pvalue, MissingStat) << k.what;
  }
}

}  // namespace dorove
