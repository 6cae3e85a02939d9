/*
 * Tests the control limit calculator. A fixture fills a set of calculator entries and runs
 * RunCalculator against scripted prompts and a report writer. It then checks the result, the
 * report's text and styles, and any error or beep prompts. A separate test checks the calculator's
 * page table and the helpers that label and show the n field.
 */
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/varcharts/ControlLimitCalculator.h"

namespace dorove {
namespace {

class CalculatorTest : public ::testing::Test {
 protected:
  // Every Run writes to the same fixture report and prompt script, so later calls in one test see
  // the errors and beeps that earlier calls recorded.
  CalculatorResult Run(ControlLimitKind kind, int choice, const std::string& statistic, const std::string& n,
                       const std::string& center = "0") {
    CalculatorEntries e;
    e.kind = kind;
    e.choice = choice;
    e.statistic = statistic;
    e.n = n;
    e.center = center;
    return RunCalculator(e, out, prompts);
  }

  ScriptedPrompts prompts;
  Report report;
  // The writer is built from report, so report must be declared first: members are initialized in
  // declaration order.
  ReportWriter out{report};
};

TEST_F(CalculatorTest, XBarAverageRangeOutput) {
  // sigma = 2.32593 / d2(5) = 1; limits 10 -+ 3 / sqrt(5) (closed form).
  const auto r = Run(KindXBar, 0, "2.32593", "5", "10");
  ASSERT_TRUE(r.ran);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(report.PlainText(),
            "Control Limit Calculations:  X-Bar Chart\n"
            "\n"
            "Statistic used: Average Range = 2.32593\n"
            "Standard Errors = 3\n"
            "\n"
            "       UCL = 11.3416        sigma = 1.0000\n"
            "Centerline = 10.0000            n = 5\n"
            "       LCL = 8.6584\n");
  // Title in Arial bold 10, body in Courier New 8.
  EXPECT_EQ(report.Lines()[0].pieces[0].style, (TextStyle{"Arial", true, false, 10}));
  EXPECT_EQ(report.Lines()[5].pieces[0].style, (TextStyle{"Courier New", false, false, 8}));
  EXPECT_EQ(prompts.Count("beep"), 0);
}

TEST_F(CalculatorTest, RangeChartWithoutLowerLimit) {
  // Centre d2(5) sigma = 2.32593; UCL = 2.32593 + 3 * 0.8641 = 4.91823 (table d3(5)).
  const auto r = Run(KindR, 0, "2.32593", "5");
  ASSERT_TRUE(r.ran);
  EXPECT_TRUE(r.calc.noLower);
  const auto& lines = report.Lines();
  // The same five header lines, then the UCL, centerline and LCL lines.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[5].Text(), "       UCL = 4.9182         sigma = 1.0000");
  EXPECT_EQ(lines[6].Text(), "Centerline = 2.3259             n = 5");
  EXPECT_EQ(lines[7].Text(), "       LCL = none");
}

TEST_F(CalculatorTest, EntryErrorsAndStatusLines) {
  // This earlier text shows that a refused entry leaves the report untouched.
  report.Append("previous output\n", TextStyle{});
  // A zero statistic and a zero n are refused with the output left as it was.
  auto r = Run(KindXBar, 0, "0", "5");
  EXPECT_FALSE(r.ran);
  EXPECT_EQ(r.focus, CalculatorFocus::Statistic);
  r = Run(KindR, 0, "1.5", "");
  EXPECT_FALSE(r.ran);
  EXPECT_EQ(r.focus, CalculatorFocus::N);
  EXPECT_EQ(prompts.Texts("error"),
            (std::vector<std::string>{"Statistic must be greater then 0!", "n must be greater then 0!"}));
  EXPECT_EQ(report.PlainText(), "previous output\n");

  // n = 1 runs and reports the status with a beep instead of limits.
  r = Run(KindS, 2, "0.9", "1");
  ASSERT_TRUE(r.ran);
  EXPECT_EQ(r.status, 6);
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_EQ(report.Lines().back().Text(), "Sample size must be larger than 1");
  // Six lines in all, so the earlier text is not kept ahead of this run's output, and the status
  // line stands where the limits would be.
  EXPECT_EQ(report.Lines().size(), 6u);

  // The X page with Known Std Dev needs no n.
  r = Run(KindX, 3, "2", "0", "-1.5");
  ASSERT_TRUE(r.ran);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(report.Lines()[5].Text(), "       UCL = 4.5000         sigma = 2.0000");
  EXPECT_EQ(report.Lines()[6].Text(), "Centerline = -1.5000            n = 0");
}

TEST(CalculatorPagesTest, PagesAndLabels) {
  const auto& pages = CalculatorPages();
  ASSERT_EQ(pages.size(), 10u);
  EXPECT_EQ(pages[1].choices[5], "Avg MR of Medians");
  EXPECT_EQ(pages[5].caption, "s²");
  EXPECT_EQ(pages[9].choices[1], "Exact Poisson");
  EXPECT_EQ(CalculatorNLabel(KindX, 2), "&k (values):");
  EXPECT_EQ(CalculatorNLabel(KindX, 0), "&n (range):");
  // A hidden n field is why the Known Std Dev run above could pass n = 0.
  EXPECT_FALSE(CalculatorShowsN(KindX, 3));
  EXPECT_FALSE(CalculatorShowsN(KindC, 0));
  EXPECT_TRUE(CalculatorShowsN(KindU, 0));
}

}  // namespace
}  // namespace dorove
