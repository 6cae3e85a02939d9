#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/common/Constants.h"
#include "core/stats/Distributions.h"
#include "core/stats/SampleStats.h"

namespace dorove {

namespace {
// A right-skewed sample used for the moment and normality tests.
const std::vector<double> kSkewed = {1.2, 1.5, 1.7, 2.0, 2.1, 2.4, 2.9, 3.3,
                                     3.8, 4.6, 5.9, 7.7, 9.8, 2.2, 1.9, 3.0};
}  // namespace

TEST(ShapiroWilk, CoefficientsAgainstPublishedTable) {
  // Exact coefficients from Shapiro and Wilk (1965), Table 5; the polynomial
  // approximations are within about 1 % of them.
  struct Case {
    int n;
    std::vector<double> a;
  };
  const Case cases[] = {
      {10, {0.5739, 0.3291, 0.2141, 0.1224, 0.0399}},
      {20, {0.4734, 0.3211, 0.2565, 0.2085, 0.1686, 0.1334, 0.1013, 0.0711, 0.0422, 0.0140}}};
  SampleStats s;
  for (const auto& c : cases) {
    s.ShapiroWilkCoefficients(c.n);
    ASSERT_EQ(s.SWCoefficientsN(), c.n);
    long double sumSq = 0;
    for (size_t i = 1; i <= c.a.size(); ++i) {
      EXPECT_NEAR(s.SWCoefficients()[i] / c.a[i - 1], 1, i == c.a.size() ? 0.03 : 0.01)
          << c.n << " a" << i;
      sumSq += 2.0L * s.SWCoefficients()[i] * s.SWCoefficients()[i];
    }
    EXPECT_NEAR(sumSq, 1, 1e-12L);  // normalised by construction
  }
  s.ShapiroWilkCoefficients(3);
  EXPECT_EQ(s.SWCoefficients()[1], std::sqrt(0.5));
}

TEST(ShapiroWilk, StatisticAndPValue) {
  SampleStats s;
  // n = 3 is exact: a1 = sqrt(1/2), W = (a1 (x3 - x1))^2 / SS; for 1, 2, 4 that is
  // 4.5 / (42/9) = 0.9642857..., p = (asin sqrt(W) - pi/3) 6/pi = 0.636886885 (with
  // the rounded constants 0.636885882; mpmath).
  s.LoadValues(std::vector<double>{4, 1, 2});
  s.ShapiroWilkTest(true);
  EXPECT_NEAR(s.SWStat / (4.5L / (42.0L / 9)), 1, 1e-15L);
  EXPECT_NEAR(s.SWPValue / 0.636885882132494806836L, 1, 1e-12L);
  // Equally spaced: W = 1, p = (pi/2 - 1.047198) 1.909859 = 0.999998977.
  s.LoadValues(std::vector<double>{3, 5, 7});
  s.ShapiroWilkTest(true);
  EXPECT_NEAR(s.SWStat, 1, 1e-15L);
  EXPECT_NEAR(s.SWPValue / 0.999998976814174462L, 1, 1e-12L);
  // The smallest W for n = 3 is 3/4 (a tie); the rounded constants would give -8.6e-7.
  s.LoadValues(std::vector<double>{5, 5, 6});
  s.ShapiroWilkTest(true);
  EXPECT_NEAR(s.SWStat, 0.75L, 1e-15L);
  EXPECT_EQ(s.SWPValue, 0);

  // Shapiro and Wilk (1965), weights of 11 men: W = 0.79, below the 1 % point 0.792.
  s.LoadValues(std::vector<double>{148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236});
  s.ShapiroWilkTest(true);
  EXPECT_NEAR(s.SWStat / 0.79L, 1, 0.01L);
  EXPECT_LT(s.SWPValue, 0.01L);
  EXPECT_GT(s.SWPValue, 0.001L);

  // W is unchanged by a change of location and scale; the coefficients are reused.
  s.LoadValues(kSkewed);
  s.SampleTests('T');
  const long double w = s.SWStat, p = s.SWPValue;
  std::vector<double> shifted;
  for (double v : kSkewed) shifted.push_back(1000 - 3 * v);
  s.LoadValues(shifted);
  s.SampleTests('T');
  EXPECT_NEAR(s.SWStat / w, 1, 1e-12L);
  EXPECT_NEAR(s.SWPValue / p, 1, 1e-9L);
  EXPECT_LT(p, 0.01L);  // clearly skewed
}

TEST(NormalityTests, AndersonDarlingLinMudholkarMoments) {
  SampleStats s;
  s.LoadValues(kSkewed);
  s.SampleTests('T');
  // References from the definitions with mpmath (exact normal CDF, leave-one-out
  // variances, moments); tolerances cover 26.2.17's 7.5e-8 inside A^2.
  EXPECT_NEAR(s.Mean, 3.5L, 1e-15L);
  EXPECT_NEAR(s.StdDev / 2.411638447197257794524636L, 1, 1e-15L);
  EXPECT_NEAR(s.Skewness / 1.468878361037170774438182L, 1, 1e-15L);
  EXPECT_NEAR(s.Kurtosis / 1.195226121303971801512879L, 1, 1e-15L);
  EXPECT_NEAR(s.ADStat / 1.239916905483575218544697L, 1, 1e-6L);
  // Table interpolation between (1.2, 0.9963) and (1.3, 0.998).
  const long double adP = 1 - (0.9963L + (1.239916905483575218544697L - 1.2L) / 0.1L * 0.0017L);
  EXPECT_NEAR(s.ADPValue / adP, 1, 1e-5L);
  EXPECT_NEAR(s.LMStat / 0.8171329830757543915889022L, 1, 1e-14L);
  // Cornish-Fisher cubic solved numerically (mpmath findroot), exact two-sided normal
  // tail; 26.2.17 is within 2 * 7.5e-8 of it, 2.2e-4 relative here.
  EXPECT_NEAR(s.LMPValue / 0.0007076857080584749596867L, 1, 2.2e-4L);
  // t on trunc(nu) = 15 degrees of freedom (mpmath betainc).
  EXPECT_NEAR(SkewnessPValue(16, s.Skewness) / 0.007422173438089621411108L, 1, 1e-12L);
}

TEST(NormalityTests, PValueFunctions) {
  EXPECT_NEAR(AndersonDarlingPValue(0.631L), 0.1L, 1e-15L);  // table pair (0.631, 0.9)
  EXPECT_EQ(AndersonDarlingPValue(0.05L), 1);
  EXPECT_EQ(AndersonDarlingPValue(2.0L), 0);
  EXPECT_EQ(AndersonDarlingPValue(MissingStat), MissingStat);
  EXPECT_EQ(AndersonDarlingPValue(0.5L), NormalTail(1, (std::log(0.46L) + 1.2026L) / 0.527L));
  EXPECT_NEAR(AndersonDarlingPValue(0.65L), 1 - (0.9L + 0.019L / 0.069L * 0.0327L), 1e-15L);

  EXPECT_EQ(SkewnessPValue(7, 0.5L), MissingStat);
  EXPECT_EQ(SkewnessPValue(20, MissingStat), MissingStat);
  EXPECT_EQ(LinMudholkarPValue(20, 0.999L), 0);  // beyond the Cornish-Fisher range
  EXPECT_NEAR(LinMudholkarPValue(50, 0), 1, 1.5e-7L);  // u = 0; 26.2.17 within 2 * 7.5e-8

  // sqrt(24 n (n-1)^2 / ((n-2)(n-3)(n+3)(n+5))) at n = 10: sqrt(19440/10920).
  EXPECT_NEAR(KurtosisStdError(10) / std::sqrt(19440.0L / 10920), 1, 1e-18L);
  EXPECT_EQ(KurtosisStdError(3), MissingStat);

  long double band = 0;
  EXPECT_EQ(KurtosisPValueText(6, 2.0L, band), "999.000");
  EXPECT_EQ(band, MissingStat);
  EXPECT_EQ(KurtosisPValueText(7, 1.3L, band), "<.02");  // upper 1 % point 1.23
  EXPECT_EQ(band, 0.02L - 1e-10L);
  EXPECT_EQ(KurtosisPValueText(7, 0.6L, band), ".10-.05");
  EXPECT_EQ(KurtosisPValueText(7, -1.7L, band), ".05-.02");
  EXPECT_EQ(band, 0.05L - 1e-10L);
  EXPECT_EQ(KurtosisPValueText(7, 0.2L, band), ">.10");
  EXPECT_EQ(KurtosisPValueText(30, 0, band), "1.000");
  // n = 11 halfway between the rows for 10 and 12: upper 1 % (2 + 2.2)/2 = 2.1.
  EXPECT_EQ(KurtosisPValueText(11, 2.1L, band), "<.02");
  EXPECT_EQ(KurtosisPValueText(11, 2.09L, band), ".05-.02");
  // n = 16 between 15 and 20: upper 5 % 1.138, so g2 = 1.195 is in the .10-.05 band.
  SampleStats s;
  EXPECT_EQ(s.KurtosisPValueText(16, 1.195226L), ".10-.05");
  EXPECT_EQ(s.KurtosisBandP, 0.10L - 1e-10L);
  // Beyond 5000 the normal approximation with the standard error of g2.
  // Standard error 0.0632192 at n = 6000; two-sided p 0.0015583 and 0.4290031 (mpmath).
  EXPECT_EQ(KurtosisPValueText(6000, 0.2L, band), "0.002");
  EXPECT_EQ(band, NormalTail(2, 0.2L / KurtosisStdError(6000)));
  EXPECT_EQ(KurtosisPValueText(6000, 0.05L, band), "0.429");
}

}  // namespace dorove
