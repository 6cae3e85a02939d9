#include <gtest/gtest.h>

#include <cmath>

#include "core/common/UserPrompts.h"
#include "core/stats/DistributionFit.h"
#include "core/stats/FitTestSupport.h"

namespace dorove {
namespace {

struct Moments {
  long double mean, sd, skew, exkurt;
};

// Mean, standard deviation, skewness and excess kurtosis of a Johnson curve by the
// trapezoidal rule over z in [-12, 12] of RTX(z) against the normal density: an
// independent numerical computation, not the Goodwin series of the moment fit.
Moments CurveMoments(const JohnsonO& j) {
  constexpr int n = 48000;
  constexpr long double a = -12, h = 24.0L / n;
  long double mean = 0;
  long double c[5] = {};
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= n; ++i) {
      const long double z = a + i * h;
      const long double w = (i == 0 || i == n ? 0.5L : 1.0L) * h * std::exp(-0.5L * z * z) /
                            std::sqrt(2 * 3.14159265358979323846L);
      const long double x = j.RTX(static_cast<double>(z));
      if (pass == 0) {
        mean += w * x;
      } else {
        long double p = 1;
        for (int k = 1; k <= 4; ++k) c[k] += w * (p *= x - mean);
      }
    }
  }
  return {mean, std::sqrt(c[2]), c[3] / std::pow(c[2], 1.5L), c[4] / (c[2] * c[2]) - 3};
}

void ExpectRel(long double got, long double want, double rel, const char* what) {
  EXPECT_NEAR(static_cast<double>(got), static_cast<double>(want),
              rel * std::max<double>(1, std::fabs(static_cast<double>(want))))
      << what;
}

}  // namespace

// SU curves lie above the lognormal line, SB curves below it: the moments of each curve
// must bring the moment fit back to its own type and parameters.
TEST(JohnsonMoments, FitReturnsTheCurveTheMomentsCameFrom) {
  const JohnsonO curves[] = {
      MakeJohnson(JohnsonSU, -1.0, 1.5, 2.0, 10.0), MakeJohnson(JohnsonSU, 0.5, 2.0, 1.0, 0.0),
      MakeJohnson(JohnsonSU, 0.0, 1.2, 1.0, 0.0),   MakeJohnson(JohnsonSB, 0.8, 1.3, 10.0, 5.0),
      MakeJohnson(JohnsonSB, -0.5, 0.9, 4.0, 0.0),  MakeJohnson(JohnsonSB, 0.0, 0.7, 1.0, 0.0),
      MakeJohnson(JohnsonSB, 1.5, 2.5, 3.0, 1.0),
  };
  for (const JohnsonO& c : curves) {
    const Moments m = CurveMoments(c);
    int type = 0, fault = -1;
    long double g, d, l, x;
    JohnsonO::FitJohnsonFromMoments(m.mean, m.sd, m.skew, m.exkurt, type, g, d, l, x, fault);
    SCOPED_TRACE(testing::Message() << "type " << c.JohnsonType << " gamma " << static_cast<double>(c.gamma)
                                    << " delta " << static_cast<double>(c.nu));
    EXPECT_EQ(fault, 0);
    EXPECT_EQ(type, c.JohnsonType);
    ExpectRel(g, c.gamma, 0.01, "gamma");
    ExpectRel(d, c.nu, 0.01, "delta");
    ExpectRel(l, c.lambda, 0.01, "lambda");
    ExpectRel(x, c.epsilon, 0.01, "xi");
  }
}

TEST(JohnsonMoments, RegionsOfTheMomentPlane) {
  int type = 0, fault = -1;
  long double g, d, l, x;
  // Normal: |skew| and |excess kurtosis| within 0.01; delta = 1/SD, gamma = -mean/SD.
  JohnsonO::FitJohnsonFromMoments(10, 2, 0.005, 0.005, type, g, d, l, x, fault);
  EXPECT_EQ(fault, 0);
  EXPECT_EQ(type, JohnsonND);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(g), -5.0);

  // Two-point curve for beta2 = beta1 + 1.005 (skew 1): y = 1/2 - sqrt(1 - 4/5)/2,
  // spacing SD/sqrt(y(1 - y)) = sqrt(5).
  JohnsonO::FitJohnsonFromMoments(0, 1, 1, -0.995, type, g, d, l, x, fault);
  const double y = 0.5 - 0.5 * std::sqrt(0.2);
  EXPECT_EQ(fault, 0);
  EXPECT_EQ(type, JohnsonST);
  EXPECT_NEAR(static_cast<double>(d), y, 1e-12);
  EXPECT_NEAR(static_cast<double>(x), -y * std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(static_cast<double>(l), (1 - y) * std::sqrt(5.0), 1e-12);

  // Below the boundary beta2 = beta1 + 1: impossible.
  JohnsonO::FitJohnsonFromMoments(0, 1, 1, -1.5, type, g, d, l, x, fault);
  EXPECT_EQ(fault, 2);

  // On the lognormal line: X = 3 + exp(-0.5 + 0.5 Z), i.e. gamma 1, delta 2. With
  // w = exp(0.25): skew (w + 2)sqrt(w - 1), excess w^4 + 2w^3 + 3w^2 - 6, mean
  // 3 + exp(-0.375), SD exp(-0.375)sqrt(w - 1) (lognormal closed forms).
  const long double w = std::exp(0.25L);
  const long double skew = (w + 2) * std::sqrt(w - 1);
  const long double exk = w * w * w * w + 2 * w * w * w + 3 * w * w - 6;
  const long double mean = std::exp(-0.375L), sd = mean * std::sqrt(w - 1);
  JohnsonO::FitJohnsonFromMoments(3 + mean, sd, skew, exk, type, g, d, l, x, fault);
  EXPECT_EQ(fault, 0);
  EXPECT_EQ(type, JohnsonSL);
  EXPECT_EQ(l, 1);
  ExpectRel(g, 1, 1e-9, "gamma");
  ExpectRel(d, 2, 1e-9, "delta");
  ExpectRel(x, 3, 1e-9, "xi");
  // Its mirror image has lambda -1 and xi above the data.
  JohnsonO::FitJohnsonFromMoments(-3 - mean, sd, -skew, exk, type, g, d, l, x, fault);
  EXPECT_EQ(type, JohnsonSL);
  EXPECT_EQ(l, -1);
  ExpectRel(x, -3, 1e-9, "mirrored xi");
}

// Samples that follow a known curve exactly (RTX of normal quantiles) are fitted with
// their own type and roughly their own parameters.
TEST(JohnsonFit, RecoversCurvesOfKnownSamples) {
  const JohnsonO curves[] = {
      MakeJohnson(JohnsonSU, -1.0, 1.5, 2.0, 10.0), MakeJohnson(JohnsonSU, 0.0, 1.2, 1.0, 0.0),
      MakeJohnson(JohnsonSB, 0.8, 1.3, 10.0, 5.0),  MakeJohnson(JohnsonSB, -0.5, 0.9, 4.0, 0.0),
      MakeJohnson(JohnsonSL, 1.0, 2.0, 0.0, 3.0),   MakeJohnson(JohnsonSL, -2.0, 3.0, 0.0, 0.0),
  };
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  for (const JohnsonO& c : curves) {
    SCOPED_TRACE(testing::Message() << "type " << c.JohnsonType);
    SampleStats s = MakeSample(JohnsonQuantileSample(c, 500));
    DistributionState d;
    d.DistKind = DistJohnson;
    JohnsonO j;
    EstimateDistribution(s, d, j);
    EXPECT_EQ(d.FitFailCode, 0);
    EXPECT_EQ(j.JohnsonType, c.JohnsonType);
    ExpectRel(j.gamma, c.gamma, 0.02, "gamma");
    ExpectRel(j.nu, c.nu, 0.02, "nu");
    if (c.JohnsonType != JohnsonSL) ExpectRel(j.lambda, c.lambda, 0.02, "lambda");
    ExpectRel(j.epsilon, c.epsilon, 0.02, "epsilon");
    EXPECT_GT(d.FitR2, 0.999);
    EXPECT_EQ(d.DistParamCount, c.JohnsonType == JohnsonSL ? 4 : 5);
    EXPECT_EQ(d.DistParamName[1], "Nu");
    EXPECT_EQ(d.DistParamName[d.DistParamCount], "Criteria");
  }
  EXPECT_EQ(prompts.Count("error"), 0);
}

// A symmetric bounded sample close to the normal: every percentile set has Criteria in
// [0.95, 1) and m/p < 1, so no SL fit and no retry; only the moment fit (below the
// lognormal line, hence SB) can describe it.
TEST(JohnsonFit, MomentFitRescuesWhenPercentileSweepFails) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  SampleStats s = MakeSample(JohnsonQuantileSample(MakeJohnson(JohnsonSB, 0, 4, 10, 0), 100));
  DistributionState d;
  d.DistKind = DistJohnson;
  JohnsonO j;
  EstimateDistribution(s, d, j);
  EXPECT_EQ(prompts.Count("error"), 0);
  EXPECT_EQ(d.FitFailCode, 0);
  EXPECT_EQ(j.JohnsonType, JohnsonSB);
  EXPECT_EQ(j.Jtype, "Sb");
  EXPECT_EQ(j.Criteria, -1);
  EXPECT_EQ(d.DistParamValue[5], -1);  // "Criteria" row of a moment fit
  EXPECT_GT(d.FitR2, 0.999);
}

// Exact percentiles of a curve at -3z, -z, z, 3z give back its parameters through the
// Slifker-Shapiro formulas; an SB support that misses the sample extremes is rejected.
TEST(JohnsonFit, PercentileFormulasInvertExactPercentiles) {
  const JohnsonO curves[] = {MakeJohnson(JohnsonSU, -1.0, 1.5, 2.0, 10.0),
                             MakeJohnson(JohnsonSB, 0.8, 1.3, 10.0, 5.0),
                             MakeJohnson(JohnsonSL, 1.0, 2.0, 0.0, 3.0)};
  for (const JohnsonO& c : curves) {
    SCOPED_TRACE(testing::Message() << "type " << c.JohnsonType);
    JohnsonO j;
    j.z = 0.5;
    j.Xm3z = c.RTX(-1.5);
    j.Xmz = c.RTX(-0.5);
    j.Xz = c.RTX(0.5);
    j.X3z = c.RTX(1.5);
    j.m = j.X3z - j.Xz;
    j.nj = j.Xmz - j.Xm3z;
    j.p = j.Xz - j.Xmz;
    j.Criteria = j.m * j.nj / (j.p * j.p);
    SampleStats s = MakeSample({static_cast<double>(j.Xm3z), static_cast<double>(j.X3z)});
    s.Min = j.Xm3z;
    s.Max = j.X3z;
    DistributionState d;
    d.FitFailCode = 7;  // each fit clears it first
    if (c.JohnsonType == JohnsonSU) j.SU(d);
    if (c.JohnsonType == JohnsonSB) j.SB(s, d);
    if (c.JohnsonType == JohnsonSL) j.SL(d);
    EXPECT_EQ(d.FitFailCode, 0);
    EXPECT_EQ(j.JohnsonType, c.JohnsonType);
    ExpectRel(j.gamma, c.gamma, 1e-9, "gamma");
    ExpectRel(j.nu, c.nu, 1e-9, "nu");
    ExpectRel(j.lambda, c.lambda, 1e-9, "lambda");
    ExpectRel(j.epsilon, c.epsilon, 1e-9, "epsilon");
    if (c.JohnsonType == JohnsonSB) {
      s.Min = c.epsilon - 0.1;  // a value below the fitted lower bound
      j.SB(s, d);
      EXPECT_EQ(d.FitFailCode, FitFailJohnson);
    }
  }
}

TEST(JohnsonFit, ValuesOutsideTheSupportDoNotFailAGoodFit) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  for (const JohnsonO& c : {MakeJohnson(JohnsonSB, 0.8, 1.3, 10.0, 5.0),
                            MakeJohnson(JohnsonSL, 1.0, 2.0, 0.0, 3.0)}) {
    SampleStats s = MakeSample(JohnsonQuantileSample(c, 300));
    DistributionState d;
    d.DistKind = DistJohnson;
    JohnsonO j;
    EstimateDistribution(s, d, j);
    ASSERT_EQ(d.FitFailCode, 0);
    ASSERT_EQ(j.JohnsonType, c.JohnsonType);
    EXPECT_EQ(DistCDF(d, j, static_cast<double>(j.epsilon - 1)), 0.0);
    EXPECT_EQ(DistDensity(d, j, static_cast<double>(j.epsilon - 1)), 0.0);
    if (j.JohnsonType == JohnsonSB) {
      EXPECT_EQ(DistCDF(d, j, static_cast<double>(j.epsilon + j.lambda + 1)), 1.0);
    }
    EXPECT_EQ(d.FitFailCode, 0);
    // The curve is still usable afterwards.
    EXPECT_NEAR(DistCDF(d, j, DistQuantile(d, j, 0.3)), 0.3, 1e-6);
  }
}

TEST(JohnsonFit, TransformsAtTheSupportBounds) {
  const JohnsonO sb = MakeJohnson(JohnsonSB, 0.5, 1.5, 10, 5);
  EXPECT_EQ(sb.TX(5), -10);
  EXPECT_EQ(sb.TX(15), 10);
  EXPECT_FALSE(sb.InSupport(5));
  EXPECT_TRUE(sb.InSupport(5.5));
  const JohnsonO sl = MakeJohnson(JohnsonSL, 0.5, 1.5, 0, 3);
  EXPECT_EQ(sl.TX(3), 0);
  EXPECT_FALSE(sl.InSupport(3));
  // SU: z = gamma + nu asinh((x - epsilon)/lambda); x = epsilon + lambda sinh(1) gives
  // gamma + nu, and RTX inverts it.
  const JohnsonO su = MakeJohnson(JohnsonSU, 0.5, 1.5, 2, 1);
  EXPECT_NEAR(static_cast<double>(su.TX(1 + 2 * std::sinh(1.0))), 2.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(su.RTX(2.0)), 1 + 2 * std::sinh(1.0), 1e-12);
}


// The SU transform far out in the tails: z = gamma + nu asinh((x - epsilon) / lambda) with
// asinh u = -(ln(-2u) + 1/(4u^2)) for large -u (series), finite and to full precision, and
// its inverse gives x back.
TEST(JohnsonFit, SuTransformFarOutInTheTails) {
  JohnsonO su;
  su.gamma = 0.5L;
  su.nu = 2;
  su.epsilon = 0;
  su.lambda = 1;
  for (double x : {-1e8, -1e9, -1e10, -1e300}) {
    const long double u = x;
    const long double expected = 0.5L - 2 * (std::log(-2 * u) + 1 / (4 * u * u));
    EXPECT_NEAR(su.TSu(x) / expected, 1, 1e-17L) << x;
    EXPECT_NEAR(su.RTSu(static_cast<double>(su.TSu(x))) / x, 1, 1e-12L) << x;
  }
}

}  // namespace dorove
