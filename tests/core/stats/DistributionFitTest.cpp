#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/common/Constants.h"
#include "core/common/UserPrompts.h"
#include "core/stats/DistributionFit.h"
#include "core/stats/FitTestSupport.h"

namespace dorove {
namespace {

struct Fitted {
  SampleStats s;
  DistributionState d;
  JohnsonO j;
};

Fitted Fit(int kind, const std::vector<double>& values) {
  Fitted f{MakeSample(values), {}, {}};
  f.d.DistKind = kind;
  EstimateDistribution(f.s, f.d, f.j);
  return f;
}

void ExpectReset(const DistributionState& d) {
  EXPECT_NE(d.FitFailCode, 0);
  EXPECT_EQ(d.DistParamCount, 0);
  EXPECT_EQ(d.FitR2, 0);
  EXPECT_EQ(d.LPL, MissingValue);
  EXPECT_EQ(d.UPL, MissingValue);
}

}  // namespace

TEST(DistributionFit, EstimatesOfSmallSamples) {
  // Exponential (Low) on 2..6: start 2, mean 4; UPL = 2 - ln(0.00135)*2; F(4) = 1 - 1/e.
  Fitted e = Fit(DistExponentialLow, {2, 3, 4, 5, 6});
  EXPECT_EQ(e.d.DistLow, 2);
  EXPECT_EQ(e.d.DistMu, 4);
  EXPECT_DOUBLE_EQ(e.d.LPL, 2);
  EXPECT_NEAR(e.d.UPL, 2 - std::log(0.00135) * 2, 1e-12);
  EXPECT_NEAR(DistCDF(e.d, e.j, 4), 1 - std::exp(-1.0), 1e-15);
  EXPECT_EQ(e.d.DistParamName[1], "Min");
  EXPECT_EQ(e.d.DistParamName[2], "Mean");

  // Uniform on 1..9: limits are the extremes; F(3) = 2/8; median 5.
  Fitted u = Fit(DistUniform, {1, 4, 6, 9});
  EXPECT_EQ(u.d.LPL, 1);
  EXPECT_EQ(u.d.UPL, 9);
  EXPECT_EQ(u.d.NT, 8);
  EXPECT_DOUBLE_EQ(DistCDF(u.d, u.j, 3), 0.25);
  EXPECT_DOUBLE_EQ(DistQuantile(u.d, u.j, 0.5), 5);

  // Rayleigh(0) on 1, 2, 3: beta = sqrt(14/6) (maximum likelihood).
  Fitted r = Fit(DistRayleigh0, {1, 2, 3});
  EXPECT_NEAR(static_cast<double>(r.d.DistBeta), std::sqrt(14.0 / 6), 1e-15);

  // Gamma (0) on 1..5: mean 3, variance 2.5: rate 3/2.5, shape 9/2.5; F = 0 at and below 0.
  Fitted g = Fit(DistGamma0, {1, 2, 3, 4, 5});
  EXPECT_NEAR(static_cast<double>(g.d.DistLambda), 1.2, 1e-15);
  EXPECT_NEAR(static_cast<double>(g.d.DistNu), 3.6, 1e-15);
  EXPECT_EQ(DistCDF(g.d, g.j, 0), 0);
  EXPECT_EQ(DistCDF(g.d, g.j, -1), 0);
  EXPECT_EQ(g.d.FitFailCode, 0);
}

TEST(DistributionFit, WeibullLineOfAnExactSample) {
  // x(i) = eta (-ln(1 - MedianRank(i)))^(1/beta) lies exactly on the probability-plot
  // line with slope beta = 2 and eta = 10; mode eta (1 - 1/beta)^(1/beta) = 10/sqrt(2).
  std::vector<double> v;
  for (int i = 1; i <= 50; ++i) v.push_back(10 * std::sqrt(-std::log(1 - MedianRank(i, 50))));
  Fitted w = Fit(DistWeibull, v);
  EXPECT_NEAR(static_cast<double>(w.d.DistBeta), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(w.d.DistEta), 10, 1e-11);
  EXPECT_NEAR(static_cast<double>(w.d.WeibullMode), 10 / std::sqrt(2.0), 1e-11);
  EXPECT_NEAR(w.d.FitR2, 1, 1e-12);
  // The closed-form limits are the 0.135 % and 99.865 % quantiles.
  w.d.DistKind = DistWeibull;
  EXPECT_NEAR(w.d.LPL, DistQuantile(w.d, w.j, 0.00135), 1e-9);
  EXPECT_NEAR(w.d.UPL, DistQuantile(w.d, w.j, 0.99865), 1e-9);
}

TEST(DistributionFit, QuantileInvertsCdfForEveryFamily) {
  struct Case {
    const char* name;
    std::function<void(DistributionState&, JohnsonO&)> set;
    std::vector<double> xs;
  };
  auto johnson = [](int type, double g, double n, double l, double e) {
    return [=](DistributionState& d, JohnsonO& j) {
      d.DistKind = DistJohnson;
      j = MakeJohnson(type, g, n, l, e);
    };
  };
  const Case cases[] = {
      {"normal", [](DistributionState& d, JohnsonO&) { d.DistKind = 1; d.DistMu = 10; d.DistSigma = 2; }, {5, 9, 10.5, 14}},
      {"exponential 0", [](DistributionState& d, JohnsonO&) { d.DistKind = 2; d.DistLow = 0; d.DistMu = 3; }, {0.1, 2, 9}},
      {"exponential low", [](DistributionState& d, JohnsonO&) { d.DistKind = 3; d.DistLow = 2; d.DistMu = 5; }, {2.5, 4, 12}},
      {"weibull", [](DistributionState& d, JohnsonO&) { d.DistKind = 4; d.DistBeta = 1.7; d.DistEta = 4; }, {0.5, 3, 9}},
      {"uniform", [](DistributionState& d, JohnsonO&) { d.DistKind = 5; d.DistLow = -1; d.DistHigh = 3; }, {-0.5, 0, 2.9}},
      {"johnson su", johnson(JohnsonSU, -1, 1.5, 2, 10), {8, 11, 20}},
      {"johnson sb", johnson(JohnsonSB, 0.8, 1.3, 10, 5), {5.5, 9, 14.5}},
      {"johnson sl", johnson(JohnsonSL, 1, 2, 0, 3), {3.1, 3.5, 5}},
      {"gamma 0", [](DistributionState& d, JohnsonO&) { d.DistKind = 7; d.DistLow = 0; d.DistLambda = 1.2; d.DistNu = 3.6; }, {0.5, 3, 8}},
      {"gamma low", [](DistributionState& d, JohnsonO&) { d.DistKind = 8; d.DistLow = -4; d.DistLambda = 0.5; d.DistNu = 0.7; }, {-3.9, -2, 3}},
      {"beta", [](DistributionState& d, JohnsonO&) { d.DistKind = 9; d.DistLow = 1; d.DistHigh = 5; d.DistWidth = 4; d.DistGamma = 2.5; d.DistNu = 0.8; }, {1.5, 3, 4.9}},
      {"rayleigh 0", [](DistributionState& d, JohnsonO&) { d.DistKind = 10; d.DistLow = 0; d.DistBeta = 1.5; }, {0.2, 1.5, 5}},
      {"rayleigh low", [](DistributionState& d, JohnsonO&) { d.DistKind = 11; d.DistLow = 7; d.DistBeta = 0.3; }, {7.05, 7.3, 8}},
  };
  for (const Case& c : cases) {
    DistributionState d;
    JohnsonO j;
    c.set(d, j);
    for (double x : c.xs) {
      const double p = DistCDF(d, j, x);
      EXPECT_GT(p, 0) << c.name << " x=" << x;
      EXPECT_LT(p, 1) << c.name << " x=" << x;
      EXPECT_NEAR(DistQuantile(d, j, p), x, 1e-6 * std::max(1.0, std::fabs(x))) << c.name << " x=" << x;
      EXPECT_GT(DistDensity(d, j, x), 0) << c.name << " x=" << x;
    }
    EXPECT_EQ(d.FitFailCode, 0) << c.name;
    EXPECT_EQ(DistQuantile(d, j, 1.5), 0) << c.name;
  }
}

TEST(DistributionFit, SamplesWithoutSpreadOrWithTwoValuesNeverBreak) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  const std::vector<std::vector<double>> samples = {
      {5, 5, 5, 5}, {5}, {3, 7}, {1, 1, 1, 2, 2}, {0, 0, 0, 0, 4}, {-2, -2, -1}};
  for (int kind = 0; kind < 12; ++kind) {
    for (const auto& v : samples) {
      Fitted f = Fit(kind, v);
      SCOPED_TRACE(testing::Message() << "kind " << kind << " n " << v.size() << " first " << v[0]);
      if (f.s.Range == 0) {
        ExpectReset(f.d);
        EXPECT_EQ(f.d.FitFailCode, FitFailReset);
        EXPECT_EQ(DistCDF(f.d, f.j, 5), 0);
        EXPECT_EQ(DistQuantile(f.d, f.j, 0.5), static_cast<double>(f.d.DistMu));
      } else if (f.d.FitFailCode != 0) {
        ExpectReset(f.d);
      } else {
        EXPECT_TRUE(std::isfinite(f.d.LPL) && std::isfinite(f.d.UPL));
        EXPECT_LE(f.d.LPL, f.d.UPL);
        EXPECT_GE(f.d.FitR2, 0);
        EXPECT_LE(f.d.FitR2, 1 + 1e-12);
      }
    }
  }
}

TEST(DistributionFit, ParametersOutsideTheFamilyDomainFailTheFit) {
  // Every value <= 0: the Weibull plot has no spread in ln x, slope 0.
  ExpectReset(Fit(DistWeibull, {-3, -2, -1, 0}).d);
  // Mean below the start 0: no exponential or gamma curve starts there.
  ExpectReset(Fit(DistExponential0, {-3, -2, -1}).d);
  ExpectReset(Fit(DistGamma0, {-3, -2, -1}).d);
  ExpectReset(Fit(DistGamma0, {-1, 0, 1}).d);
  // Two values: the beta moment equations give shapes <= 0.
  ExpectReset(Fit(DistBetaKind, {1, 1, 2, 2}).d);
}

TEST(DistributionFit, GammaQuantileBracketsInItsOwnUnits) {
  // Sample means 0 and -10 with the start at Min: the bisection ends, and the limits are
  // the 0.135 % and 99.865 % points above the start.
  for (const std::vector<double>& v :
       {std::vector<double>{-2, -1, 0, 1, 2}, std::vector<double>{-12, -11, -10, -9.5, -7.5}}) {
    Fitted g = Fit(DistGammaLow, v);
    ASSERT_EQ(g.d.FitFailCode, 0);
    EXPECT_GT(g.d.LPL, g.s.Min);
    EXPECT_LT(g.d.LPL, g.d.UPL);
    EXPECT_NEAR(DistCDF(g.d, g.j, g.d.LPL), 0.00135, 1e-9);
    EXPECT_NEAR(DistCDF(g.d, g.j, g.d.UPL), 0.99865, 1e-9);
  }
  // Shape 4e7 (mean 1000, SD 0.158: coefficient of variation 1.6e-4, ordinary for
  // measurements): the incomplete gamma cannot reach 1e-12 everywhere; the bisection
  // still ends at the normal-like limits mean +- 3 SD (to well within 0.1 %).
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistGamma0;
  d.DistNu = 4e7;
  d.DistLambda = 4e4;
  const double sd = std::sqrt(4e7) / 4e4;
  ComputeProcessLimits(d, j);
  EXPECT_NEAR(d.UPL, 1000 + 3 * sd, 0.05 * sd);
  EXPECT_NEAR(d.LPL, 1000 - 3 * sd, 0.05 * sd);
}

TEST(DistributionFit, BetaQuantileEndsForTinyShapes) {
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistBetaKind;
  d.DistLow = 0;
  d.DistHigh = 1;
  d.DistWidth = 1;
  d.DistGamma = 0.05;
  d.DistNu = 0.05;
  ComputeProcessLimits(d, j);
  EXPECT_GE(d.LPL, 0);
  EXPECT_LE(d.UPL, 1);
  // Symmetric shapes: the median is the midpoint.
  EXPECT_NEAR(DistQuantile(d, j, 0.5), 0.5, 1e-9);
  // Fitted beta: F is 0 below Min and 1 from Max on; the limits lie inside.
  Fitted b = Fit(DistBetaKind, {1, 2, 2.5, 3, 3.2, 4, 6});
  ASSERT_EQ(b.d.FitFailCode, 0);
  EXPECT_EQ(DistCDF(b.d, b.j, 0.99), 0);
  EXPECT_EQ(DistCDF(b.d, b.j, 6), 1);
  EXPECT_GT(b.d.LPL, 1);
  EXPECT_LT(b.d.UPL, 6);
}

TEST(DistributionFit, FixedParametersReplaceEstimation) {
  // Fixed normal, mean 10 and SD 2, on a constant sample: limits 10 -+ 6, no parameters.
  Fitted f{MakeSample({3, 3, 3}), {}, {}};
  f.d.DistKind = DistNormal;
  f.d.FixedKind = 1;
  f.d.FixedEntry = {0, 10, 2, 0, 0};
  EstimateDistribution(f.s, f.d, f.j);
  EXPECT_EQ(f.d.FitFailCode, 0);
  EXPECT_EQ(f.d.LPL, 4);
  EXPECT_EQ(f.d.UPL, 16);
  EXPECT_EQ(f.d.DistParamCount, 0);

  // Fixed Johnson SL: nu, gamma, epsilon; Criteria shown as 0.
  Fitted l{MakeSample({3.5, 3.7, 4.2, 5}), {}, {}};
  l.d.FixedKind = 7;
  l.d.FixedEntry = {0, 2, 1, 3, 0};
  EstimateDistribution(l.s, l.d, l.j);
  EXPECT_EQ(l.d.DistKind, DistJohnson);
  EXPECT_EQ(l.j.JohnsonType, JohnsonSL);
  EXPECT_EQ(l.d.DistParamCount, 4);
  EXPECT_EQ(l.d.DistParamName[3], "Epsilon");
  EXPECT_EQ(l.d.DistParamValue[4], 0);
  // Median of the SL curve: exp(-gamma/nu) + epsilon.
  EXPECT_NEAR(DistQuantile(l.d, l.j, 0.5), std::exp(-0.5) + 3, 1e-9);
  EXPECT_GT(l.d.FitR2, 0.9);
}

TEST(DistributionFit, FailedJohnsonFitShowsNothing) {
  // A symmetric bounded sample with one far value: no percentile set fits, and the moment
  // fit either fails (SB iteration) or gives a support that misses sample values.
  for (double far : {12.0, 20.0}) {
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    std::vector<double> v = JohnsonQuantileSample(MakeJohnson(JohnsonSB, 0, 4, 10, 0), 100);
    v.back() = far;
    Fitted f = Fit(DistJohnson, v);
    EXPECT_EQ(f.d.FitFailCode, FitFailJohnson);
    ExpectReset(f.d);
    EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"Johnson Distribution Fit Failed"});
    EXPECT_EQ(DistCDF(f.d, f.j, 5), 0);
    EXPECT_EQ(DistDensity(f.d, f.j, 5), 0);
    EXPECT_EQ(DistQuantile(f.d, f.j, 0.5), static_cast<double>(f.d.DistMu));
  }
}

}  // namespace dorove
