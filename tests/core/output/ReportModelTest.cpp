#include <gtest/gtest.h>

#include "core/output/Report.h"

namespace dorove {
namespace {

class ReportModelTest : public ::testing::Test {
 protected:
  void SetUp() override { SetReportTarget(&report); }
  void TearDown() override { SetReportTarget(nullptr); }
  Report report;
};

TEST_F(ReportModelTest, AppendsStyledPiecesLineByLine) {
  ReportTitleStyle(14);
  ReportLine("Title");
  ReportBodyStyle(10);
  ReportText("a\tb ");
  ReportBold();
  ReportText("bold");
  ReportPlain();
  ReportLine(" tail");
  ReportBlankLine();
  ReportSubHeading("Sub");
  ReportLine("after");

  const auto& lines = report.Lines();
  ASSERT_EQ(lines.size(), 5u);
  const TextStyle title{"Arial", true, false, 14};
  const TextStyle body{"Courier New", false, false, 10};
  const TextStyle bold{"Courier New", true, false, 10};
  const TextStyle under{"Courier New", false, true, 10};
  EXPECT_EQ(lines[0].pieces, (std::vector<Report::Piece>{{"Title", title}}));
  EXPECT_EQ(lines[1].pieces, (std::vector<Report::Piece>{{"a\tb ", body}, {"bold", bold}, {" tail", body}}));
  // A blank line keeps the style it was written in.
  EXPECT_EQ(lines[2].pieces, (std::vector<Report::Piece>{{"", body}}));
  EXPECT_EQ(lines[3].pieces, (std::vector<Report::Piece>{{"\t", body}, {"Sub", under}}));
  EXPECT_EQ(lines[4].pieces, (std::vector<Report::Piece>{{"after", body}}));
  EXPECT_EQ(report.PlainText(), "Title\na\tb bold tail\n\n\tSub\nafter\n");
}

TEST_F(ReportModelTest, StyleSettersAndTargetReset) {
  ReportHeadingStyle(12);
  EXPECT_EQ(ReportStyle(), (TextStyle{"Arial", true, true, 12}));
  ReportFontCourier();
  ReportUnderline();
  ReportSize(9);
  EXPECT_EQ(ReportStyle(), (TextStyle{"Courier New", false, true, 9}));
  ReportFontArial();
  ReportBoldUnderline();
  EXPECT_EQ(ReportStyle(), (TextStyle{"Arial", true, true, 9}));

  Report other;
  other.defaultStyle = TextStyle{"Arial", false, false, 8};
  SetReportTarget(&other);
  EXPECT_EQ(ReportStyle(), other.defaultStyle);
  ReportLine("x");
  EXPECT_TRUE(report.Empty());
  EXPECT_EQ(other.PlainText(), "x\n");

  // Without a target appending does nothing (and does not crash).
  SetReportTarget(nullptr);
  ReportLine("lost");
  EXPECT_EQ(other.PlainText(), "x\n");
}

TEST_F(ReportModelTest, EmbeddedLineEndsSplitLinesAndOpenLineStaysOpen) {
  ReportText("one\r\ntwo\nthr");
  ReportText("ee");
  ASSERT_EQ(report.Lines().size(), 3u);
  EXPECT_TRUE(report.LastLineOpen());
  EXPECT_EQ(report.PlainText(), "one\ntwo\nthree");
  ReportPageMark();
  EXPECT_EQ(report.Lines().back().Text(), "three-Page-");
  ReportPageMark();
  EXPECT_EQ(report.Lines().back().Text(), PageMark);
}

}  // namespace
}  // namespace dorove
