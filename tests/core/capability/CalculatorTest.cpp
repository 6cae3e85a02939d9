#include <gtest/gtest.h>

#include <string>

#include "core/capability/DistCalc.h"
#include "core/capability/FixedParams.h"
#include "core/common/UserPrompts.h"
#include "core/stats/DistributionFit.h"

namespace dorove {
namespace {

struct NormalFit {
  SampleStats s;
  DistributionState d;
  JohnsonO j;
  NormalFit() {
    s.LoadValues(std::vector<double>{9, 10, 11, 10, 10});
    d.DistKind = DistNormal;
    EstimateDistribution(s, d, j);  // sorts; mean 10, SD sqrt(0.5)
  }
  DistCalcAnswer Ask(int want, int display, const std::string& value) {
    return DistCalcAction(s, d, j, want, display, value, 4);
  }
};

TEST(DistCalc, AnswersUnitsAndErrors) {
  NormalFit f;
  // F(mean) = 0.5; observed below 10 counts only the 9 (strictly below): 1/5.
  DistCalcAnswer a = f.Ask(WantProportionBelow, DisplayPercent, "10");
  EXPECT_EQ(a.Result, "50.0000%");
  EXPECT_EQ(a.Observed, "20.0000%");
  a = f.Ask(WantProportionAbove, DisplayPpm, "10");
  EXPECT_EQ(a.Result.substr(0, 10), "500,000.00");  // the normal tail is good to 1e-9
  EXPECT_EQ(a.Result.substr(a.Result.size() - 4), " ppm");
  EXPECT_EQ(a.Observed, "200,000.0000 ppm");  // the 11
  a = f.Ask(WantProportionBelow, DisplayProportion, "10");
  EXPECT_EQ(a.Result, "0.5000");
  // 0.135 % above: the 99.865 % point, UPL = 10 + 3 sqrt(0.5) = 12.1213; the sample's
  // percentile at rank 0.99865 * 5.4 + 0.3 > 5 is the largest value.
  a = f.Ask(WantValueGivenUpper, DisplayPercent, "0.135");
  EXPECT_EQ(a.Result, "12.1213");
  EXPECT_EQ(a.Observed, "11.0000");
  for (const char* bad : {"100", "0", "-5", ""}) {
    a = f.Ask(WantValueGivenLower, DisplayPercent, bad);
    EXPECT_EQ(a.Result, "Error") << bad;
    EXPECT_EQ(a.Observed, "Error") << bad;
  }
  // ppb: 1e9 parts; 500,000,000 ppb below the mean.
  EXPECT_EQ(f.Ask(WantValueGivenLower, DisplayPpb, "500000000").Result, "10.0000");

  const DistCalcLabels l = DistCalcLabelsFor(WantValueGivenUpper, DisplayPpm);
  EXPECT_EQ(l.Value, "Proportion Above:");
  EXPECT_EQ(l.Result, "Est. Value:");
  EXPECT_EQ(l.Observed, "Actual Value:");
  EXPECT_EQ(l.Dtype, "ppm");
  EXPECT_EQ(DistCalcLabelsFor(WantProportionAbove, DisplayPpm).Dtype, "");
  EXPECT_EQ(DistCalcLabelsFor(WantProportionAbove, DisplayPpm).Observed, "Observed Above:");
  EXPECT_TRUE(DistCalcUsesProbabilityFilter(WantValueGivenLower, DisplayProportion));
  EXPECT_FALSE(DistCalcUsesProbabilityFilter(WantValueGivenLower, DisplayPercent));
  EXPECT_EQ(DistCalcDistTitle(DistNormal), "Distribution: Normal");

  // A failed fit: proportion below 0, above 1 (times F), DistMu for a value.
  f.d.FitFailCode = FitFailReset;
  EXPECT_EQ(f.Ask(WantProportionAbove, DisplayPercent, "10").Result, "100.0000%");
  EXPECT_EQ(f.Ask(WantValueGivenLower, DisplayPercent, "5").Result, "10.0000");
}

// Tiny upper proportions: the value comes from log Q, not from 1 - Q, which is 1 in a
// double below about 1e-16 (an infinite value) and coarse just above. Expected values
// are the closed forms -ln Q (exponential, mean 1), sqrt(-ln Q) (Weibull, eta 1,
// beta 2) and sqrt(-2 ln Q) (Rayleigh, scale 1).
TEST(DistCalc, TinyUpperProportionsKeepTheirPrecision) {
  SampleStats s;
  s.LoadValues(std::vector<double>{1, 2, 3});
  JohnsonO j;
  struct Case {
    int kind;
    const char* proportionPercent;
    const char* value;
  };
  const Case cases[] = {
      {DistExponential0, "1e-14", "36.8414"}, {DistExponential0, "1e-15", "39.1439"},
      {DistWeibull, "1e-14", "6.0697"},       {DistWeibull, "1e-15", "6.2565"},
      {DistRayleigh0, "1e-14", "8.5839"},     {DistRayleigh0, "1e-15", "8.8480"},
  };
  for (const Case& c : cases) {
    DistributionState d;
    d.DistKind = c.kind;
    d.FitFailCode = 0;
    d.DistMu = 1;
    d.DistEta = 1;
    d.DistBeta = c.kind == DistWeibull ? 2 : 1;
    EXPECT_EQ(DistCalcAction(s, d, j, WantValueGivenUpper, DisplayPercent, c.proportionPercent, 4).Result, c.value)
        << DistKindTexts[c.kind] << " " << c.proportionPercent << " %";
  }
  // The normal tails, each from its own proportion (1 - 1e-17 is 1 in a double, which
  // gave an infinite value): z(1e-17) = 8.49379 (AS 241); NormalQuantile's own accuracy
  // that far out is about 1e-4 relative.
  DistributionState n;
  n.DistKind = DistNormal;
  n.FitFailCode = 0;
  n.DistMu = 0;
  n.DistSigma = 1;
  const double upper = std::stod(DistCalcAction(s, n, j, WantValueGivenUpper, DisplayPercent, "1e-15", 6).Result);
  const double lower = std::stod(DistCalcAction(s, n, j, WantValueGivenLower, DisplayPercent, "1e-15", 6).Result);
  EXPECT_NEAR(upper, 8.49379, 8.49379 * 1e-4);
  EXPECT_EQ(lower, -upper);
}

TEST(FixedParams, ChecksLastFailingConditionSpeaks) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  DistributionState d;
  FixedParamModel m;
  struct Case {
    int family;
    std::array<std::string, 4> entries;
    std::string message;
  };
  const Case cases[] = {
      {9, {"1", "1", "2", "2"}, "Max must be greater than Min!"},
      {9, {"2", "1", "0", "2"}, "Gamma must be greater than Zero!"},
      {3, {"0", "0", "0", "0"}, "Eta must be greater than Zero!"},
      {1, {"10", "0", "0", "0"}, "Standard Deviation cannot be <= to Zero!"},
      {2, {"3", "3", "0", "0"}, "Mean must be greater than Low!"},
      {6, {"-1", "5", "0", "9"}, "Lambda must be greater than Zero!"},
      {10, {"0", "-2", "0", "0"}, "Beta cannot be <= to Zero!"},
      {8, {"-7", "0.5", "2", "0"}, ""},  // no test on the gamma Min
      {7, {"1", "-3", "-4", "0"}, ""},   // none on Johnson's Gamma and Epsilon
  };
  for (const Case& c : cases) {
    m.Entries = c.entries;
    m.SelectFamily(d, c.family);
    EXPECT_EQ(m.CheckMessage(), c.message) << c.family;
  }
  // Set with a failing check: FixedKind back to 0 and the message in an error box.
  m.Entries = {"1", "1", "2", "2"};
  m.SelectFamily(d, 9);
  EXPECT_EQ(d.FixedKind, 9);  // the shown family is in force while the window is open
  EXPECT_EQ(m.Set(d), -1);
  EXPECT_EQ(d.FixedKind, 0);
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"Max must be greater than Min!"});
  m.Entries = {"1", "3", "2", "2"};
  EXPECT_EQ(m.Set(d), DistBetaKind);
  EXPECT_EQ(d.FixedKind, 9);
  EXPECT_EQ(d.FixedEntry[2], 3);
}

TEST(FixedParams, OpenPrefillsFromFitAndCancelRestores) {
  DistributionState d;
  JohnsonO j;
  FixedParamModel m;
  d.DistKind = DistJohnson;
  j.JohnsonType = JohnsonSL;
  j.nu = 1.5;
  j.gamma = -0.25;
  j.epsilon = 3;
  m.Begin(d, j);
  EXPECT_EQ(m.Index, 7);  // "Johnson SL"
  EXPECT_EQ(m.Entries[0], "1.5");
  EXPECT_EQ(m.Entries[1], "-0.25");
  EXPECT_EQ(m.Entries[2], "3");
  EXPECT_EQ(m.Labels[2], "Epsilon:");
  EXPECT_FALSE(m.EntryShown[3]);

  // The gamma entry is the rate the fit uses, and says so.
  d.DistKind = DistGammaLow;
  d.DistLow = 1;
  d.DistLambda = 0.25;
  d.DistNu = 4;
  m.Begin(d, j);
  EXPECT_EQ(m.Index, 8);
  EXPECT_EQ(m.Labels[1], "Lambda (rate):");
  EXPECT_EQ(m.Entries[1], "0.25");
  EXPECT_EQ(FixedParamRowLabel(8, 1), "Lambda (rate)");

  // Cancel returns to the texts and family saved at this opening (the SL ones).
  EXPECT_TRUE(m.RestoreSaved(d));
  EXPECT_EQ(m.Index, 7);
  EXPECT_EQ(m.Entries[0], "1.5");
  EXPECT_EQ(d.FixedKind, 7);
  m.Reset(d);
  EXPECT_EQ(d.FixedKind, 0);
  EXPECT_EQ(m.Entries, (std::array<std::string, 4>{"0", "0", "0", "0"}));
  EXPECT_FALSE(m.EntryShown[0]);
}

}  // namespace
}  // namespace dorove
