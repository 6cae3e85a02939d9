#include <gtest/gtest.h>

#include "core/attrcharts/AttrSetupModel.h"
#include "core/common/UserPrompts.h"

namespace dorove {
namespace {

AttrSetupModel Model(int columns) {
  std::vector<std::string> headers;
  for (int c = 1; c <= columns; ++c) headers.push_back(std::string(1, static_cast<char>('A' + c - 1)));
  AttrSetupModel m;
  m.Reset(headers);
  return m;
}

TEST(AttrSetupModelTest, WhatIsShown) {
  AttrSetupModel m = Model(4);
  EXPECT_TRUE(m.View.ReferencePageShown);
  EXPECT_EQ(m.AxisLabels.size(), 5u);
  EXPECT_EQ(m.AxisLabels[0], "        (Use Order Number)");
  // Per calculation: centre shown, Std Err shown, user block shown, Sets shown.
  struct Case {
    int calc;
    bool centre, stdErr, user, sets;
  };
  const Case cases[] = {
      {AttrCalc::None, false, false, false, false},          {AttrCalc::Exact, true, true, false, true},
      {AttrCalc::NormalApprox, true, true, false, true},    {AttrCalc::AverageMR, true, true, false, true},
      {AttrCalc::CenterlineOnly, true, false, false, true}, {AttrCalc::UserDefined, false, true, true, false},
  };
  for (const Case& c : cases) {
    m.SelectCalc(c.calc);
    SCOPED_TRACE(c.calc);
    EXPECT_EQ(m.View.CenterShown, c.centre);
    EXPECT_EQ(m.View.StdErrShown, c.stdErr);
    EXPECT_EQ(m.View.UserShown, c.user);
    EXPECT_EQ(m.View.SetsShown, c.sets);
  }
  m.UserChecked[1] = false;
  m.SelectCalc(AttrCalc::UserDefined);
  EXPECT_TRUE(m.View.UserEntryShown[0]);
  EXPECT_FALSE(m.View.UserEntryShown[1]);

  // Known Parameter: its field with the type's caption; Sets hidden, and a chosen set
  // column goes back to its list.
  m.SelectCalc(AttrCalc::Exact);
  m.ChooseSets(AttrPage::Columns, 3);
  EXPECT_EQ(m.Pages[0].SetColumn, 3);
  EXPECT_EQ(m.View.SetsButtonCaption[0], "<");
  m.SelectCenter(AttrCenter::Known);
  EXPECT_TRUE(m.View.KnownShown);
  EXPECT_EQ(m.View.KnownCaption, "Pi:");
  EXPECT_FALSE(m.View.SetsShown);
  EXPECT_EQ(m.Pages[0].SetColumn, 0);
  EXPECT_EQ(m.Pages[0].DataVariables, (std::vector<int>{1, 2, 3, 4}));
  m.SelectType(AttrType::U);
  EXPECT_EQ(m.View.KnownCaption, "Lambda:");

  // Lists keep column order; choosing c gives back the sample-size columns and types 1.
  m.IncludeMeasure(4);
  m.IncludeMeasure(2);
  EXPECT_EQ(m.Measures, (std::vector<int>{2, 4}));
  m.ChooseSampleSize(AttrPage::Columns, 1);
  m.ChooseSampleSize(AttrPage::Reference, 3);
  EXPECT_EQ(m.View.SampleSizeButtonCaption[0], "<");
  const int discards = m.DiscardCount;
  m.SelectType(AttrType::C);
  EXPECT_GT(m.DiscardCount, discards);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(m.Pages[p].SampleSizeColumn, 0);
    EXPECT_TRUE(m.Pages[p].ConstantChecked);
    EXPECT_EQ(m.Pages[p].ConstantText, "1");
    EXPECT_FALSE(m.View.SampleSizeButtonShown[p]);
    EXPECT_TRUE(m.View.SampleSizeEditable[p]);
  }
  EXPECT_EQ(m.Pages[0].DataVariables, (std::vector<int>{1, 3}));
  EXPECT_EQ(m.Pages[1].DataVariables, (std::vector<int>{1, 2, 3, 4}));

  // One column: no Reference page, no Sets, the constant box ticked and hidden.
  AttrSetupModel one = Model(1);
  EXPECT_FALSE(one.View.ReferencePageShown);
  EXPECT_FALSE(one.View.SetsShown);
  EXPECT_FALSE(one.View.ConstantBoxShown);
  EXPECT_TRUE(one.Pages[0].ConstantChecked);
  one.SetConstantSampleSize(AttrPage::Columns, false);
  EXPECT_TRUE(one.Pages[0].ConstantChecked);
}

TEST(AttrSetupModelTest, ValidationInOrder) {
  ScriptedPrompts prompts;
  AttrChartSettings s;
  AttrRunLayout layout;
  auto expectFail = [&](const AttrSetupModel& m, const std::string& message) {
    prompts.log.clear();
    EXPECT_FALSE(ValidateAttrChoices(m, s, layout, prompts));
    if (message.empty()) {
      EXPECT_EQ(prompts.Count("beep"), 1);
      EXPECT_EQ(prompts.Count("error"), 0);
    } else {
      EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{message});
    }
  };

  AttrSetupModel m = Model(4);
  m.StdErrText = "";
  m.CenterIndex = AttrCenter::Known;
  m.SelectCenter(AttrCenter::Known);
  m.KnownText = "x";
  expectFail(m, "Std Err Not Valid!");
  m.StdErrText = "2.5";
  expectFail(m, "Known Parameter Not Valid!");
  m.KnownText = "0.05";
  expectFail(m, "Sample size not given!");
  m.SetConstantSampleSize(AttrPage::Columns, true);
  m.Pages[0].ConstantText = "0";
  expectFail(m, "Sample size not given!");
  m.Pages[0].ConstantText = "125";
  expectFail(m, "");  // no measure: beep only
  m.IncludeMeasure(3);
  m.IncludeMeasure(1);
  ASSERT_TRUE(ValidateAttrChoices(m, s, layout, prompts));
  EXPECT_TRUE(s.CenterKnown);
  EXPECT_EQ(s.KnownParameter, 0.05);
  EXPECT_EQ(s.SigmaMultiplier, 2.5);
  EXPECT_EQ(s.SigmaMultiplierText, "2.5");
  EXPECT_EQ(s.CenterText, "Known Parameter");
  EXPECT_TRUE(s.ConstantSampleSize);
  EXPECT_EQ(s.ConstantN, 125);
  EXPECT_EQ(layout.ColRefRun, 1);
  EXPECT_EQ(layout.Measures, (std::vector<int>{1, 3}));

  // User-defined limits: an unreadable ticked entry, or entries out of order.
  m.SelectCalc(AttrCalc::UserDefined);
  m.UserText = {"0.3", "0.1", "abc"};
  expectFail(m, "User Defined Limits Not Valid!");
  m.UserText = {"0.3", "0.1", "0.2"};
  expectFail(m, "User Defined Limits Not Valid!");
  m.UserChecked[1] = false;  // UCL 0.3 over LCL 0.2: valid without the CL
  ASSERT_TRUE(ValidateAttrChoices(m, s, layout, prompts));
  EXPECT_EQ(s.UserCL, MissingValue);
  EXPECT_EQ(s.UserLCL, 0.2);
  EXPECT_FALSE(s.CenterKnown);  // the centre is not used by user-defined limits

  // Reference page: grouping variables and a measure, one grouping variable -> 20.
  m.SelectPage(AttrPage::Reference);
  m.SetConstantSampleSize(AttrPage::Reference, true);
  m.Pages[1].ConstantText = "50";
  expectFail(m, "");
  m.IncludeGroup(2);
  expectFail(m, "");  // grouping without a measure: nothing to count
  m.ChooseRefMeasure(4);
  ASSERT_TRUE(ValidateAttrChoices(m, s, layout, prompts));
  EXPECT_EQ(layout.ColRefRun, 20);
  EXPECT_EQ(layout.Measure, 4);
  m.IncludeGroup(1);
  ASSERT_TRUE(ValidateAttrChoices(m, s, layout, prompts));
  EXPECT_EQ(layout.ColRefRun, 3);
  EXPECT_EQ(layout.Groups, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.ConstantN, 50);

  // One column: the typed sample size is required.
  AttrSetupModel one = Model(1);
  expectFail(one, "Sample size not given!");
  one.Pages[0].ConstantText = "20";
  ASSERT_TRUE(ValidateAttrChoices(one, s, layout, prompts));
  EXPECT_EQ(layout.Measures, std::vector<int>{1});
  EXPECT_EQ(s.SetColumn, 0);
}

}  // namespace
}  // namespace dorove
