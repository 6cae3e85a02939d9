#include <gtest/gtest.h>

#include "core/attrcharts/AttrSummary.h"

namespace dorove {
namespace {

ChartArrayType LastPoint(double lcl, double cl, double ucl) {
  ChartArrayType t(AttrRow::Rows, 3);
  t[AttrRow::LCL][2] = lcl;
  t[AttrRow::CL][2] = cl;
  t[AttrRow::UCL][2] = ucl;
  return t;
}

TEST(AttrSummaryTest, LinesAndFoot) {
  AttrChartSettings s;  // p, Exact, Mean, k "3"
  // Four significant digits, padded to 15; the limits of the last point.
  auto lines = AttrSummaryLines(s, LastPoint(0.0375, 0.1, 0.1725), 2);
  const std::vector<std::string> exact = {
      "       UCL = 0.1725         Exact Binomial Limits",
      "Centerline = 0.1000         Centerline from Mean",
      "       LCL = 0.03750        (3) Sigma Limits",
  };
  EXPECT_EQ(lines, exact);
  // A missing limit reads "none"; the Poisson method for c and u.
  s.ChartType = AttrType::C;
  s.SigmaMultiplierText = "2.5";
  lines = AttrSummaryLines(s, LastPoint(MissingValue, 4, 11.5), 2);
  EXPECT_EQ(lines[0], "       UCL = 11.50          Exact Poisson Limits");
  EXPECT_EQ(lines[2], "       LCL = none           (2.5) Sigma Limits");
  // The u chart's mean adds fractional units of inspection as they stand, and says so;
  // its median and a known parameter have no such sum.
  s.ChartType = AttrType::U;
  EXPECT_EQ(AttrSummaryLines(s, LastPoint(0, 0.45, 1.2), 2)[1],
            "Centerline = 0.4500         Centerline from Mean. Fractional sample sizes are summed unrounded.");
  s.CenterMedian = true;
  s.CenterText = "Median";
  EXPECT_EQ(AttrSummaryLines(s, LastPoint(0, 0.45, 1.2), 2)[1], "Centerline = 0.4500         Centerline from Median");
  s = AttrChartSettings{};
  s.ChartType = AttrType::C;
  s.SigmaMultiplierText = "2.5";

  // Centerline Only: the centre line alone; User Defined: no centre origin, and no
  // centre line when it is not entered; None: one line.
  s.LimitCalc = AttrCalc::CenterlineOnly;
  EXPECT_EQ(AttrSummaryLines(s, LastPoint(MissingValue, 4, MissingValue), 2),
            std::vector<std::string>{"Centerline = 4.000          Centerline from Mean"});
  s.LimitCalc = AttrCalc::UserDefined;
  lines = AttrSummaryLines(s, LastPoint(MissingValue, MissingValue, 9), 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "       UCL = 9.000          User Defined Limits");
  s.LimitCalc = AttrCalc::None;
  EXPECT_EQ(AttrSummaryLines(s, LastPoint(1, 2, 3), 2), std::vector<std::string>{"No Limits Requested"});

  // The foot lists the summary from the LCL line up, then a blank line and the file
  // modifications on one line.
  const auto foot = AttrFootLines(exact, true, true, "Missing: X = 0\nProcess If: Lot = 2");
  const std::vector<std::string> expected = {exact[2], exact[1], exact[0], "",
                                             "Missing: X = 0 Process If: Lot = 2"};
  EXPECT_EQ(foot, expected);
  EXPECT_EQ(AttrFootLines(exact, false, true, "Transform: LN(X)"), std::vector<std::string>{"Transform: LN(X)"});
  EXPECT_TRUE(AttrFootLines(exact, false, true, "").empty());
}

}  // namespace
}  // namespace dorove
