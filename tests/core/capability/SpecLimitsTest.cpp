#include "core/capability/SpecLimits.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/stats/DistributionFit.h"

namespace dorove {
namespace {

constexpr double M = MissingValue;

TEST(SpecLimits, FlagsTextsAndOrder) {
  struct Case {
    double usl, target, lsl;
    bool orderOK;
  };
  // Ordered exactly when a limit is present and every present pair is in order.
  const Case cases[] = {
      {13, 10, 7, true},  {M, M, 7, true},   {13, M, M, true},  {M, 10, 7, true},
      {7, M, 13, false},  {13, 14, 7, false}, {13, 6, 7, false}, {M, 10, M, false},
      {M, M, M, false},   {10, M, 10, false}, {13, 13, M, false},
  };
  for (const Case& c : cases) {
    SpecLimits s;
    SetSpecLimits(s, c.usl, c.target, c.lsl);
    SCOPED_TRACE(testing::Message() << c.usl << " " << c.target << " " << c.lsl);
    EXPECT_EQ(s.SpecOrderOK, c.orderOK);
    EXPECT_EQ(s.AnyLimit, IsPresent(c.usl) || IsPresent(c.lsl));
    EXPECT_EQ(s.AnySpec, s.AnyLimit || IsPresent(c.target));
  }
  SpecLimits s;
  SetSpecLimits(s, 13.5, M, 7);
  EXPECT_TRUE(s.BothLimits);
  EXPECT_DOUBLE_EQ(s.SpecWidth, 6.5);
  EXPECT_EQ(s.USLText, "13.5");
  EXPECT_EQ(s.LSLText, "7");
  EXPECT_EQ(s.TargetText, "");
}

TEST(SpecLimits, NormalIndices) {
  // Values 9, 10, 11, 10, 10: mean 10, SD sqrt(0.5) (closed form).
  const long double sd = std::sqrt(0.5L);
  SpecLimits s;
  SetSpecLimits(s, 13, 10, 7);
  // Cp = 6/(6 sd) = Cpk = sqrt(2); Cpm with the mean on target equals Cp.
  EXPECT_NEAR(CpIndex(s, 1, sd, 10), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(CpkIndex(s, 1, sd, 10), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(CpmIndex(s, 5, sd, 10), std::sqrt(2.0), 1e-12);
  // Off centre at 11: Cpk = 2/(3 sd); Cpm tau = sqrt(0.5 + 1 * 5/4) = sqrt(1.75).
  EXPECT_NEAR(CpkIndex(s, 0, sd, 11), 2 / (3 * std::sqrt(0.5)), 1e-12);
  EXPECT_NEAR(CpmIndex(s, 5, sd, 11), 6 / (6 * std::sqrt(1.75)), 1e-12);
  // Negative n: population form, tau = sqrt(0.5 + 1).
  EXPECT_NEAR(CpmIndex(s, -5, sd, 11), 1 / std::sqrt(1.5), 1e-12);
  EXPECT_EQ(CpmIndex(s, 1, sd, 11), 0);
  EXPECT_EQ(CpIndex(s, 1, 0, 10), 0);

  // Only a USL: Cp = 2 (USL - mean)/(6 sd) = Cpk.
  SetSpecLimits(s, 13, M, M);
  EXPECT_NEAR(CpIndex(s, 1, sd, 10), 3 / (3 * std::sqrt(0.5)), 1e-12);
  EXPECT_NEAR(CpkIndex(s, 1, sd, 10), CpIndex(s, 1, sd, 10), 1e-12);
  EXPECT_EQ(CpmIndex(s, 5, sd, 10), 0);  // no target
  // Only an LSL.
  SetSpecLimits(s, M, 10, 7);
  EXPECT_NEAR(CpIndex(s, 0, sd, 10), 1 / std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(CpmIndex(s, 5, sd, 10), 1 / std::sqrt(0.5), 1e-12);
  SetSpecLimits(s, M, 10, M);
  EXPECT_EQ(CpIndex(s, 1, sd, 10), 0);
  EXPECT_EQ(CpkIndex(s, 1, sd, 10), 0);
}

TEST(SpecLimits, FittedFamilyIndices) {
  DistributionState d;
  JohnsonO j;
  d.DistKind = DistWeibull;
  d.DistBeta = 2;
  d.DistEta = 5;
  ComputeProcessLimits(d, j);
  FittedFamily fit{d, j};
  SpecLimits s;
  // USL at the Weibull 99.865 % point: the tail 0.00135 is z = 2.99998 (1 - Phi(3) =
  // 0.0013499, normal table), so Cpk(E) = 1.000 to three decimals.
  SetSpecLimits(s, d.UPL, M, 0.0);
  EXPECT_NEAR(CpkIndex(s, DistWeibull, 1, 3, &fit), 1.0, 1e-4);
  // Cp divides the width by NT = UPL - LPL.
  EXPECT_NEAR(CpIndex(s, DistWeibull, 1, 3, &fit), d.UPL / (d.UPL - d.LPL), 1e-12);

  // Uniform on 0..10: NT = 10; spec 0..20 gives Cp 2 whatever SD is.
  d = DistributionState{};
  d.DistKind = DistUniform;
  d.DistLow = 0;
  d.DistHigh = 10;
  d.DistWidth = 10;
  ComputeProcessLimits(d, j);
  SetSpecLimits(s, 20, M, 0);
  EXPECT_NEAR(CpIndex(s, DistUniform, 2.9, 5, &fit), 2.0, 1e-12);
  // A failed fit has no process spread: the indices are 0.
  ResetDistribution(d);
  EXPECT_EQ(CpIndex(s, DistUniform, 2.9, 5, &fit), 0);
  EXPECT_EQ(CpkIndex(s, DistUniform, 2.9, 5, &fit), 0);
}

TEST(SpecLimits, OffTargetPercent) {
  struct Case {
    double usl, target, lsl;
    long double center;
    double expected;  // hand arithmetic: |center - target| * 100 / (USL - LSL)
  } cases[] = {
      {13, 10, 7, 11, 100.0 / 6},
      {13, 10, 7, 10, 0},
      {5, 5, 5, 5, MissingStat},  // coinciding limits: 0/0 gave NaN
      {5, 5, 5, 7, MissingStat},  // and 2/0 an infinity
  };
  for (const Case& c : cases) {
    SpecLimits s;
    SetSpecLimits(s, c.usl, c.target, c.lsl);
    const double got = OffTargetPercent(s, c.center);
    if (c.expected == 0) {
      EXPECT_EQ(got, 0);
    } else {
      EXPECT_NEAR(got / c.expected, 1, 1e-15) << c.usl << " " << c.lsl << " " << static_cast<double>(c.center);
    }
  }
}

}  // namespace
}  // namespace dorove
