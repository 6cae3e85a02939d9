#include "core/capability/CapSetup.h"

#include <gtest/gtest.h>

namespace dorove {
namespace {

TEST(CapSetup, LayoutCodeSelectsRunLayout) {
  struct Case {
    int measures, groups, layout, code, colRefRun;
  };
  // The code table of the setup: one/several measures, none/one/several groups, layouts.
  const Case cases[] = {
      {1, 0, 0, 100, 1},  {3, 0, 0, 200, 1},  {1, 1, 0, 110, 20}, {1, 2, 0, 120, 3},
      {3, 0, 1, 201, 5},  {3, 0, 3, 202, 8},  {3, 0, 2, 200, 1},  {3, 1, 0, 210, 11},
      {3, 1, 1, 211, 6},  {3, 1, 3, 212, 9},  {3, 2, 0, 220, 12}, {3, 2, 1, 221, 7},
      {3, 2, 3, 222, 10}, {1, 0, 3, 100, 1},  // layout ignored with one measure
  };
  for (const Case& c : cases) {
    const int e = CapLayoutCode(c.measures, c.groups, c.layout);
    EXPECT_EQ(e, c.code);
    EXPECT_EQ(ColRefRunOfCode(e), c.colRefRun) << e;
  }
}

TEST(CapSetup, VisibilityFollowsTheLists) {
  CapSetupModel m;
  m.Reset({"Only"});
  EXPECT_EQ(m.Measures, std::vector<int>{1});  // a single column goes straight in
  EXPECT_FALSE(m.View.GroupsShown);
  EXPECT_FALSE(m.View.SampleShown);
  EXPECT_TRUE(m.View.ActionEnabled);

  m.Reset({"A", "B", "C", "Lot", "Sub"});
  EXPECT_FALSE(m.View.ActionEnabled);
  EXPECT_TRUE(m.View.GroupsShown);
  m.IncludeMeasure(3);
  m.IncludeMeasure(1);
  EXPECT_EQ(m.Measures, (std::vector<int>{1, 3}));  // column order
  EXPECT_TRUE(m.View.LayoutShown);
  m.ChooseSampleVariable(5);
  EXPECT_EQ(m.View.SampleButtonCaption, "<");
  // "Subgroups in Rows" hides the sample variable and returns it to Data Variables.
  m.SetLayoutIndex(1);
  EXPECT_EQ(m.SampleVariable, 0);
  EXPECT_FALSE(m.View.SampleShown);
  EXPECT_EQ(m.DataVariables, (std::vector<int>{2, 4, 5}));
  // One measure left: the layout group hides and resets to 0.
  m.ExcludeMeasure(3);
  EXPECT_FALSE(m.View.LayoutShown);
  EXPECT_EQ(m.LayoutIndex, 0);
  m.IncludeGroup(4);
  m.SetGroupsIndex(1);
  CapSettings s = ReadCapSettings(m);
  EXPECT_EQ(s.Code, 110);
  EXPECT_TRUE(s.GroupsAreStreams);
  m.ExcludeAllGroups();
  EXPECT_EQ(m.GroupsIndex, 0);
  EXPECT_EQ(CapSetupCaption("a.kivs"), "Capability/Performance Setup - a.kivs");
  EXPECT_EQ(CapSetupCaption(""), "Capability/Performance Setup");
  EXPECT_EQ(CapAnalysisCaption("a.kivs"), "Capability/Performance & Distribution Analysis - a.kivs");
}

}  // namespace
}  // namespace dorove
