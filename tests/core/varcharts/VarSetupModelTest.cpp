#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/varcharts/VarSetupModel.h"

namespace dorove {
namespace {

using Items = std::vector<std::string>;

TEST(VarChartNames, DisplayNames) {
  using namespace ChartType;
  EXPECT_EQ(CenterDisplayName(1, X, MovingRange), "Average X");
  EXPECT_EQ(CenterDisplayName(2, X, MovingRange), "Median of Xs");
  EXPECT_EQ(CenterDisplayName(2, Mean, Range), "Median of Means");
  EXPECT_EQ(CenterDisplayName(2, Median, Range), "Median of Medians");
  EXPECT_EQ(CenterDisplayName(3, Mean, Range), "Known Mean");
  EXPECT_EQ(CenterDisplayName(4, Mean, Range), "Average Range");
  EXPECT_EQ(CenterDisplayName(5, Mean, StdDev), "Median Std Dev (s)");
  EXPECT_EQ(CenterDisplayName(6, Mean, StdDev), "Known Std Dev");
  EXPECT_EQ(LimitCalcDisplayName(18, Range), "Average MR of Range");
  EXPECT_EQ(LimitCalcDisplayName(18, StdDev), "Average MR of Std Dev ");
  EXPECT_EQ(LimitCalcDisplayName(19, Variance), "Median MR of Variance ");
  EXPECT_EQ(LimitCalcDisplayName(20, Range), "Std Dev of Range");
  EXPECT_EQ(LimitCalcDisplayName(13, Range), "Average MR of Medians");
}

TEST(VarChartNames, LayoutKindFromFiveFacts) {
  struct Case { bool g, m, s, c, r; int kind; };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 4},  {0, 0, 1, 0, 0, 3},  {0, 1, 0, 0, 0, 5},
      {0, 1, 0, 0, 1, 2}, {0, 1, 0, 1, 0, 7},  {0, 1, 1, 0, 0, 6},  {1, 0, 0, 0, 0, 8},
      {1, 0, 0, 1, 0, 11}, {1, 0, 1, 0, 0, 10}, {1, 1, 0, 0, 0, 12}, {1, 1, 0, 0, 1, 9},
      {1, 1, 0, 1, 0, 14}, {1, 1, 1, 0, 0, 13}, {0, 0, 1, 1, 0, 0},  {0, 0, 0, 0, 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(ComputeLayoutKind(c.g, c.m, c.s, c.c, c.r), c.kind) << c.kind;
}

VarSetupModel Model(int columns) {
  VarSetupModel m;
  Items h;
  for (int c = 1; c <= columns; ++c) h.push_back(std::string("C") + std::to_string(c));
  m.Reset(h);
  return m;
}

TEST(VarSetupModel, ModesAndOfferedLists) {
  VarSetupModel m = Model(1);
  EXPECT_TRUE(m.IndividualMode());
  EXPECT_EQ(m.LocType.Items, (Items{"X", "None"}));
  EXPECT_EQ(m.DispType.Items, (Items{"Moving Range", "None"}));
  const Items indiv{"Average MR", "Median MR", "Std Dev", "Known Std Dev", "Centerline Only", "User Defined", "None"};
  EXPECT_EQ(m.LocCalc.Items, indiv);
  EXPECT_EQ(m.DispCalc.Items, indiv);
  EXPECT_EQ(m.LocCenter.Items, (Items{"Average X", "Median of Xs", "Known Mean"}));
  EXPECT_EQ(m.DispCenter.Items, (Items{"Average Moving Range", "Median Moving Range", "Known Std Dev"}));
  // One column: no groups, sets or sample variable; a constant size is offered.
  EXPECT_FALSE(m.View.ChartGroupsShown);
  EXPECT_FALSE(m.View.SetsShown);
  EXPECT_FALSE(m.View.SampleShown);
  EXPECT_TRUE(m.View.ConstantSizeShown);
  EXPECT_FALSE(m.View.ActionEnabled);
  m.IncludeChartVariable(1);
  EXPECT_TRUE(m.View.ActionEnabled);
  EXPECT_TRUE(m.View.MRCountShown);

  m.SetConstantSize(true);
  EXPECT_FALSE(m.IndividualMode());
  EXPECT_EQ(m.View.SampleLabelCaption, "  Sample Size");
  EXPECT_EQ(m.LocType.Items, (Items{"Mean", "Median", "None"}));
  EXPECT_EQ(m.DispType.Items, (Items{"Range", "Std Dev (s)", "Variance (s\u00b2)", "None"}));
  EXPECT_EQ(m.LocCalc.Items,
            (Items{"Average Range", "Median Range", "Average Std Dev", "Median Std Dev", "Average Variance",
                   "Average MR of Means", "Median MR of Means", "Std Dev of Means", "Known Std Dev",
                   "Centerline Only", "User Defined", "None"}));
  EXPECT_EQ(m.DispCalc.Items[5], "Average MR of Range");
  EXPECT_EQ(m.LocCalc.Index, 0);

  // Two chart variables show the layout box; Subgroups in Rows is subgroup mode.
  VarSetupModel r = Model(3);
  r.IncludeChartVariable(1);
  EXPECT_FALSE(r.View.LayoutShown);
  r.IncludeChartVariable(2);
  EXPECT_TRUE(r.View.LayoutShown);
  r.SetSubgroupsInRows(true);
  EXPECT_FALSE(r.IndividualMode());
  EXPECT_EQ(r.LocType.Text(), "Mean");
  EXPECT_EQ(r.View.ChartVariablesCaption, "Subgroup Measures");
  EXPECT_FALSE(r.View.SampleShown);
  EXPECT_FALSE(r.View.ConstantSizeShown);
  // Removing a variable hides the box, which resets it to columns.
  r.ExcludeChartVariable(2);
  EXPECT_FALSE(r.SubgroupsInRows);
  EXPECT_TRUE(r.IndividualMode());
}

TEST(VarSetupModel, SampleVariableComesBackWithConstantSize) {
  VarSetupModel m = Model(3);
  m.IncludeChartVariable(1);
  const int before = m.DiscardCount;
  m.ChooseSampleVariable(3);
  EXPECT_EQ(m.DataVariables, (std::vector<int>{2}));
  EXPECT_GT(m.DiscardCount, before);
  EXPECT_EQ(m.View.SampleButtonCaption, "<");
  m.SetConstantSize(true);
  EXPECT_EQ(m.SampleVariable, 0);
  EXPECT_EQ(m.DataVariables, (std::vector<int>{2, 3}));
  EXPECT_FALSE(m.View.SampleShown);
  EXPECT_TRUE(m.View.ConstantSizeNumberShown);
}

TEST(VarSetupModel, Presets) {
  VarSetupModel m = Model(2);
  m.IncludeChartVariable(1);
  m.SetConstantSize(true);
  // Median location: median centre, median-based calculations, renamed MR entries.
  m.SelectLocType(1);
  EXPECT_EQ(m.LocCenter.Text(), "Median of Medians");
  EXPECT_EQ(m.LocCalc.Text(), "Median Range");
  EXPECT_EQ(m.DispCalc.Text(), "Median Range");
  EXPECT_EQ(m.DispCenter.Text(), "Median Range");
  EXPECT_EQ(m.LocCalc.Items[5], "Average MR of Medians");
  EXPECT_EQ(m.LocCalc.Items[7], "Std Dev of Medians");
  // Dispersion Std Dev (t = 1) with a Median chart: index 3; Variance (t = 2): index 4.
  m.SelectDispType(1);
  EXPECT_EQ(m.DispCalc.Text(), "Median Std Dev");
  EXPECT_EQ(m.DispCenter.Text(), "Median Std Dev (s)");
  EXPECT_EQ(m.DispCalc.Items[5], "Average MR of Std Dev ");
  m.SelectDispType(2);
  EXPECT_EQ(m.LocCalc.Text(), "Average Variance");
  EXPECT_EQ(m.DispCenter.Index, 1);
  // Back to Mean: average centre, calculations 2t, captions of means.
  m.SelectLocType(0);
  EXPECT_EQ(m.LocCenter.Text(), "Average Mean");
  EXPECT_EQ(m.LocCalc.Items[6], "Median MR of Means");
  EXPECT_EQ(m.DispCalc.Text(), "Average Variance");
  // A dispersion calculation with "Median" and without "of" selects the median centre.
  m.SelectDispType(0);
  m.SelectDispCalc(1);
  EXPECT_EQ(m.DispCenter.Index, 1);
  EXPECT_EQ(m.LocCalc.Text(), "Median Range");
  m.SelectDispCalc(6);  // "Median MR of Range"
  EXPECT_EQ(m.DispCenter.Index, 0);
  EXPECT_EQ(m.LocCalc.Text(), "Median MR of Means");
  EXPECT_TRUE(m.View.MRCountShown);
}

TEST(VarSetupModel, VisibilityOfKnownValuesAndUserLimits) {
  VarSetupModel m = Model(1);
  m.IncludeChartVariable(1);
  EXPECT_FALSE(m.View.SigmaShown);
  m.SelectLocCalc(3);  // Known Std Dev
  EXPECT_TRUE(m.View.SigmaShown);
  m.SelectLocCalc(0);
  m.SelectDispCenter(2);
  EXPECT_TRUE(m.View.SigmaShown);
  m.SelectLocCenter(2);
  EXPECT_TRUE(m.View.MuShown);
  m.SelectLocCalc(5);  // User Defined
  EXPECT_TRUE(m.View.LocUserShown);
  EXPECT_FALSE(m.View.LocCenterShown);
  m.LocUserChecked[1] = false;
  m.RefreshVarSetup();
  EXPECT_EQ(m.View.LocUserEntryShown, (std::array<bool, 3>{true, false, true}));
  // No chart type at all: Action is disabled.
  m.SelectLocType(1);
  m.SelectDispType(1);
  EXPECT_FALSE(m.View.ActionEnabled);
  EXPECT_FALSE(m.View.StdErrShown);
}

TEST(VarSetupModel, ValidateMessagesAndSettings) {
  ScriptedPrompts prompts;
  VarSetupModel m = Model(3);
  m.IncludeChartVariable(2);
  VarChartSettings s;
  ASSERT_TRUE(ValidateVarSetup(m, s, prompts));
  EXPECT_EQ(s.LocChartType, ChartType::X);
  EXPECT_EQ(s.DispChartType, ChartType::MovingRange);
  EXPECT_EQ(s.LocLimitCalc, LimitCalc::AverageMR);
  EXPECT_EQ(s.LocCenter, Center::Average);
  EXPECT_EQ(s.DispCenter, Center::DispAverage);
  EXPECT_EQ(s.LayoutKind, 1);
  EXPECT_EQ(s.MRSpan, 2);
  EXPECT_DOUBLE_EQ(s.SigmaMultiplier, 3);

  // Known sigma 0 or negative is refused; its message comes before the known mean's.
  m.SelectLocCalc(3);
  m.SelectLocCenter(2);
  for (const char* text : {"0", "-1", "x"}) {
    m.SigmaText = text;
    m.MuText = "abc";
    EXPECT_FALSE(ValidateVarSetup(m, s, prompts));
  }
  EXPECT_EQ(prompts.Texts("error"), (Items(3, "Known Sigma Not Valid!")));
  m.SigmaText = "2";
  EXPECT_FALSE(ValidateVarSetup(m, s, prompts));
  EXPECT_EQ(prompts.Texts("error").back(), "Known Location Parameter Not Valid!");
  m.MuText = "10";
  ASSERT_TRUE(ValidateVarSetup(m, s, prompts));
  EXPECT_TRUE(s.KnownSigmaUsed && s.KnownMeanUsed);
  EXPECT_EQ(s.LocCenter, Center::KnownMean);

  // User-defined location lines: only CL passes, equal lines pass, CL above UCL fails.
  m.SelectLocCalc(5);
  struct Case { std::array<bool, 3> on; std::array<std::string, 3> text; bool ok; };
  const Case cases[] = {{{false, true, false}, {"", "8", ""}, true},
                        {{true, true, true}, {"5", "5", "5"}, true},
                        {{true, true, false}, {"5", "6", ""}, false},
                        {{true, false, true}, {"1", "", "2"}, false},
                        {{true, false, false}, {"1e", "", ""}, false}};
  for (const auto& c : cases) {
    m.LocUserChecked = c.on;
    m.LocUserText = c.text;
    EXPECT_EQ(ValidateVarSetup(m, s, prompts), c.ok) << c.text[0] << c.text[1] << c.text[2];
  }
  EXPECT_EQ(prompts.Texts("error").back(), "User Defined Location Limits Not Valid!");
  m.LocUserChecked = {false, true, false};
  m.LocUserText = {"", "8", ""};
  ASSERT_TRUE(ValidateVarSetup(m, s, prompts));
  EXPECT_EQ(s.LocUserUCL, MissingValue);
  EXPECT_DOUBLE_EQ(s.LocUserCL, 8);

  // Display names map back to their indices; the layout follows the choices.
  VarSetupModel g = Model(4);
  g.IncludeChartVariable(1);
  g.IncludeChartVariable(2);
  g.IncludeChartGroup(3);
  g.SetConstantSize(true);
  g.SelectLocType(1);  // Median
  g.SelectDispType(1);  // Std Dev (s)
  g.SelectDispCalc(5);  // "Average MR of Std Dev "
  g.MRCountText = "45";
  ASSERT_TRUE(ValidateVarSetup(g, s, prompts)) << prompts.Texts("error").back();
  EXPECT_EQ(s.DispLimitCalc, LimitCalc::AverageMRofDisp);
  EXPECT_EQ(s.LocLimitCalc, LimitCalc::AverageMRofMedians);
  EXPECT_EQ(s.ConstantN, 5);
  EXPECT_EQ(s.MRSpan, 30);
  EXPECT_EQ(s.LayoutKind, 14);
}

// Entries behind hidden controls do not count: a Constant Sample Size box hidden under
// Subgroups in Rows is unticked, and a known mean or sigma is asked for only while its
// centre list is shown. A shown Std Err must be a number above 0.
TEST(VarSetupModel, HiddenChoicesAndStdErr) {
  ScriptedPrompts prompts;
  VarSetupModel m = Model(3);
  m.IncludeChartVariable(1);
  m.IncludeChartVariable(2);
  m.SetConstantSize(true);
  m.SetSubgroupsInRows(true);
  EXPECT_FALSE(m.View.ConstantSizeShown);
  VarChartSettings s;
  ASSERT_TRUE(ValidateVarSetup(m, s, prompts));
  EXPECT_EQ(s.ConstantN, 0);
  EXPECT_EQ(s.LayoutKind, 2);  // not 0, which would chart nothing

  // Known Mean chosen, then the calculation set to None or User Defined hides the centre
  // list: an empty Mu no longer stops the Action. Known Std Dev on the dispersion side
  // likewise for Sigma.
  VarSetupModel k = Model(1);
  k.IncludeChartVariable(1);
  k.SelectLocCenter(2);
  k.SelectDispCenter(2);
  EXPECT_TRUE(k.View.MuShown && k.View.SigmaShown);
  k.SelectDispCalc(5);  // User Defined (the location list follows it)
  k.SelectLocCalc(6);   // None
  k.DispUserChecked = {false, false, false};
  k.RefreshVarSetup();
  EXPECT_FALSE(k.View.MuShown);
  EXPECT_FALSE(k.View.SigmaShown);
  EXPECT_TRUE(ValidateVarSetup(k, s, prompts)) << prompts.Texts("error").back();
  EXPECT_FALSE(s.KnownMeanUsed || s.KnownSigmaUsed);

  // Std Err: checked before the known values; a hidden one keeps the default.
  VarSetupModel e = Model(1);
  e.IncludeChartVariable(1);
  e.SelectLocCalc(3);  // Known Std Dev, Sigma left empty
  for (const char* text : {"", "0", "-2", "."}) {
    e.StdErrText = text;
    EXPECT_FALSE(ValidateVarSetup(e, s, prompts)) << text;
    EXPECT_EQ(prompts.Texts("error").back(), "Std Err Not Valid!") << text;
  }
  e.StdErrText = "2.5";
  EXPECT_FALSE(ValidateVarSetup(e, s, prompts));
  EXPECT_EQ(prompts.Texts("error").back(), "Known Sigma Not Valid!");
  e.SelectLocCalc(6);
  e.SelectDispCalc(6);  // both None: no limits, the entry is hidden
  e.StdErrText = "";
  EXPECT_FALSE(e.View.StdErrShown);
  ASSERT_TRUE(ValidateVarSetup(e, s, prompts));
  EXPECT_DOUBLE_EQ(s.SigmaMultiplier, 3);
}

}  // namespace
}  // namespace dorove
