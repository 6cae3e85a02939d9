#include "core/capability/StatsTable.h"

#include <gtest/gtest.h>

#include "core/stats/DistributionFit.h"

namespace dorove {
namespace {

constexpr double M = MissingValue;

struct Fixture {
  SampleStats s;
  DistributionState d;
  JohnsonO j;
  SpecLimits spec;

  Fixture(std::vector<double> values, int kind, double usl, double target, double lsl) {
    s.LoadValues(values);
    s.SampleMeanSD();
    d.DistKind = kind;
    EstimateDistribution(s, d, j);
    s.SampleOrderStats();
    s.SampleMeanSD();
    SetSpecLimits(spec, usl, target, lsl);
  }
  StatsTable Build(bool capability = true, double sigmaPot = M, double sigmaStream = M) {
    StatsTableInput in{s, d, j, spec, true, 4, StatsTableSections{}};
    in.CapabilityMode = capability;
    in.SigmaPot = sigmaPot;
    in.SigmaStream = sigmaStream;
    return BuildStatsRows(in);
  }
};

std::string Value(const StatsTable& t, const std::string& label) {
  for (const StatsRow& r : t)
    if (r.Label == label) return r.Value;
  return "<absent>";
}

// A normal sample of 25 (seeded gauss(50, 2), two decimals). Every expected number below
// was computed independently in Python from the definitions: sample moments, Phi from
// statistics.NormalDist, R^2 of Phi((x - mean)/sd) against (i - 0.3)/(n + 0.4),
// A^2 (1 + 0.75/n + 2.25/n^2), |r| of the Lin-Mudholkar leave-one-out correlation, W with
// Royston's AS R94 coefficients, and the median moving range / 0.954 in data order.
const std::vector<double> kNormal25 = {
    53.95, 50.83, 51.46, 49.32, 49.49, 52.86, 48.0,  49.17, 48.86, 53.71, 48.21, 48.79, 50.17,
    47.52, 47.33, 47.09, 48.98, 53.67, 54.51, 51.46, 49.88, 45.21, 52.97, 48.19, 51.18};
constexpr double kSigmaPot25 = 2.510482;

TEST(StatsTable, FullNormalTableMatchesIndependentValues) {
  Fixture f(kNormal25, DistNormal, 56, 50.5, 46);
  const StatsTable t = f.Build(true, kSigmaPot25);
  const StatsTable expected = {
      {"n", "25"}, {"Mean", "50.1124"}, {"Median", "49.4900"}, {"Std Dev", "2.4718"},
      {"Std Dev(pot)", "2.5105"}, {"Low", "45.2100"}, {"High", "54.5100"}, {"Range", "9.3000"},
      {"", ""}, {"Normal", ""}, {"LPL", "42.6970"}, {"UPL", "57.5278"}, {"NT", "14.8308"},
      {"", ""}, {"Fit", "0.974"},
      {"(A-D)A\u00b2*", "p-value"}, {"0.413", "*p*"},
      {"(S-W)W", "p-value"}, {"0.961", "*p*"},
      {"(L-M)r", "p-value"}, {"0.172", "*p*"},
      {"Skewness", "p-value"}, {"0.206", "*p*"},
      {"Kurtosis", "p-value"}, {"-0.731", "*p*"},
      {"", ""}, {"LSL", "46"}, {"Target", "50.5"}, {"USL", "56"},
      {"n Below Spec", "1"}, {"n Above Spec", "0"}, {"n Out Spec", "1"},
      {"% Below Spec", "4.000"}, {"% Above Spec", "0.000"}, {"% Out Spec", "4.000"},
      {"Est %Below Spec", "4.808"}, {"Est %Above Spec", "0.861"}, {"Est %Out Spec", "5.670"},
      {"Cpm", "0.666"}, {"Cpk", "0.555"}, {"Cp", "0.674"}, {"Cp(potential)", "0.664"},
      {"% Off-Target", "3.88"}};
  ASSERT_EQ(t.size(), expected.size());
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i].Label, expected[i].Label);
    if (expected[i].Value == "*p*") {
      // A normal sample: no test rejects at 5 % (W's own p is 0.43).
      EXPECT_NE(t[i].Value.back(), '*') << t[i].Value;
      EXPECT_EQ(StatsCellColourAt(t, static_cast<int>(i), 1), StatsCellColour::Plain);
    } else {
      EXPECT_EQ(t[i].Value, expected[i].Value);
    }
  }
  EXPECT_TRUE(StatsTableVisible(t));
}

TEST(StatsTable, PerformanceModeAndVarianceComponents) {
  Fixture f(kNormal25, DistNone, 56, 50.5, 46);
  const StatsTable t = f.Build(false, kSigmaPot25);
  // Same independent computation: Var(Total) = s^2 + (mean - T)^2 = 6.260036; shares of
  // 6.302521 (potential), 0.150234 (target), s^2 - pot^2 = -0.192718 (time).
  EXPECT_EQ(Value(t, "Cpk"), "<absent>");
  EXPECT_EQ(Value(t, "Est %Out Spec"), "<absent>");
  EXPECT_EQ(Value(t, "Ppk"), "0.555");
  EXPECT_EQ(Value(t, "Ppm"), "0.666");
  EXPECT_EQ(Value(t, "Pp"), "0.674");
  EXPECT_EQ(Value(t, "Pp(stream)"), "<absent>");
  EXPECT_EQ(Value(t, "Cp(potential)"), "0.664");
  EXPECT_EQ(Value(t, "Var(Total)"), "6.2600(100.0%)");
  EXPECT_EQ(Value(t, "Var(Potential)"), "6.3025(100.7%)");
  EXPECT_EQ(Value(t, "Var(Target)"), "0.1502(2.4%)");
  EXPECT_EQ(Value(t, "Var(Stream)"), "<absent>");
  EXPECT_EQ(Value(t, "Var(Time)"), "-0.1927(-3.1%)");
  EXPECT_EQ(t.back().Label, "Var(Time)");

  // Two streams with a pooled within-stream SD of 2: Pp(stream) = 10/12, Var(Stream) =
  // s^2 - 4 = 2.109802, Var(Time) = 4 - pot^2 = -2.302521 (closed forms).
  const StatsTable u = f.Build(false, kSigmaPot25, 2.0);
  EXPECT_EQ(Value(u, "Pp(stream)"), "0.833");
  EXPECT_EQ(Value(u, "Var(Stream)"), "2.1098(33.7%)");
  EXPECT_EQ(Value(u, "Var(Time)"), "-2.3025(-36.8%)");
}

TEST(StatsTable, WorkedExampleAndLimitCases) {
  // 9, 10, 11, 10, 10 with LSL 7 and USL 13: SD = sqrt(0.5), Cp = Cpk = 6/(6 * 0.7071).
  Fixture f({9, 10, 11, 10, 10}, DistNormal, 13, M, 7);
  StatsTable t = f.Build();
  EXPECT_EQ(Value(t, "Std Dev"), "0.7071");
  EXPECT_EQ(Value(t, "Cp"), "1.414");
  EXPECT_EQ(Value(t, "Cpk"), "1.414");
  EXPECT_EQ(Value(t, "n Out Spec"), "0");
  EXPECT_EQ(Value(t, "% Out Spec"), "0.000");
  EXPECT_EQ(Value(t, "Cpm"), "<absent>");
  f.spec = SpecLimits{};
  SetSpecLimits(f.spec, 13, 10, 7);
  t = f.Build();
  EXPECT_EQ(Value(t, "Cpm"), "1.414");
  EXPECT_EQ(Value(t, "% Off-Target"), "0.00");

  // Only a USL, with a value on it: not counted above; Cp = (USL - mean)/(3 SD) = Cpk.
  Fixture g({9, 10, 11, 10, 10}, DistNormal, 11, M, M);
  t = g.Build();
  EXPECT_EQ(Value(t, "n Above Spec"), "0");
  EXPECT_EQ(Value(t, "n Out Spec"), "<absent>");
  EXPECT_EQ(Value(t, "% Out Spec"), "<absent>");
  EXPECT_EQ(Value(t, "Cp"), "0.471");  // 1/(3 * 0.7071)
  EXPECT_EQ(Value(t, "Cpk"), "0.471");

  // Constant data on target: Var(Total) = 0 gives 0.0 % shares, not a division by zero.
  Fixture c({5, 5, 5}, DistNone, 6, 5, 4);
  t = c.Build(false, 0.0);
  EXPECT_EQ(Value(t, "Var(Total)"), "0.0000(100.0%)");
  EXPECT_EQ(Value(t, "Var(Potential)"), "0.0000(0.0%)");
  EXPECT_EQ(Value(t, "Var(Time)"), "0.0000(0.0%)");
  EXPECT_EQ(Value(t, "Ppk"), "0.000");  // SD 0: every index 0

  // Limits that coincide are out of order: no percentage off target (0/0 showed "NAN",
  // then 999), no Cp; a Johnson
  // fit that fails on constant data leaves its process limits empty, where the
  // missing-value marker showed as -2,147,483,647.0000.
  Fixture z({5, 5, 5}, DistJohnson, 5, 5, 5);
  t = z.Build();
  EXPECT_EQ(Value(t, "% Off-Target"), "");
  EXPECT_EQ(Value(t, "Cp"), "");
  EXPECT_EQ(Value(t, "Fit"), "0.000");
  for (const char* row : {"LPL", "UPL", "NT"}) EXPECT_EQ(Value(t, row), "") << row;
}

TEST(StatsTable, FittedFamilyRowsAndFixedParameters) {
  // Exponential (Low) on 2..6: Min 2, Mean 4; W(E) = 5 * 4/(16 * 2.5) = 0.5 (closed form).
  Fixture f({2, 3, 4, 5, 6}, DistExponentialLow, 20, M, M);
  StatsTable t = f.Build();
  const auto at = [&](const std::string& label) {
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].Label == label) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("Exponential "), 0);
  EXPECT_EQ(t[at("Exponential ")].Value, "(Low)");
  EXPECT_EQ(Value(t, "UPL"), "15.2153");  // 2 - ln(0.00135) * 2
  EXPECT_EQ(Value(t, "W(E)"), "0.5000");
  EXPECT_EQ(Value(t, "Min"), "2.0000");
  ASSERT_NE(Value(t, "Cpk(E)"), "<absent>");
  EXPECT_EQ(Value(t, "Cpk"), "<absent>");
  // Est %Above Spec = 100 exp(-18/2) (closed form).
  EXPECT_EQ(Value(t, "Est %Above Spec"), "0.012");

  // Fixed gamma parameters: a red family row, labels without colons, the rate entry.
  f.d.FixedKind = 8;
  f.d.FixedEntry = {0, 1, 0.5, 2, 0};
  t = f.Build();
  EXPECT_EQ(t[0], (StatsRow{"Gamma", "Set"}));
  EXPECT_EQ(t[1], (StatsRow{"Min", "1.0000"}));
  EXPECT_EQ(t[2], (StatsRow{"Lambda (rate)", "0.5000"}));
  EXPECT_EQ(t[3], (StatsRow{"Nu (shape)", "2.0000"}));
  EXPECT_EQ(t[4], (StatsRow{"", ""}));
  EXPECT_EQ(StatsCellColourAt(t, 0, 0), StatsCellColour::Red);
  EXPECT_EQ(StatsCellColourAt(t, 1, 0), StatsCellColour::Plain);

  const StatsTable marks = {{"(S-W)W", "p-value"}, {"0.850", "0.004*"}, {"x", "0.2*"}};
  EXPECT_EQ(StatsCellColourAt(marks, 1, 1), StatsCellColour::Yellow);
  EXPECT_EQ(StatsCellColourAt(marks, 2, 1), StatsCellColour::Plain);
}

}  // namespace
}  // namespace dorove
