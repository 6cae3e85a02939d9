/*
 * Tests the report model: a ReportWriter appends text to a Report in its current style, ending a
 * line at each line break and starting a new piece whenever the style changes. The Report keeps
 * its lines as lists of styled pieces and gives them back as plain text.
 */
#include <gtest/gtest.h>

#include "core/output/Report.h"

namespace dorove {
namespace {

// Each test gets a fresh, empty report with a writer bound to it.
class ReportModelTest : public ::testing::Test {
 protected:
  Report report;
  ReportWriter out{report};
};

TEST_F(ReportModelTest, AppendsStyledPiecesLineByLine) {
  out.TitleStyle(14);
  out.Line("Title");
  out.BodyStyle(10);
  out.Text("a\tb ");
  out.Bold();
  out.Text("bold");
  out.Plain();
  out.Line(" tail");
  out.BlankLine();
  out.SubHeading("Sub");
  out.Line("after");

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
  // SubHeading writes a tab in the body style, then the heading underlined, and ends the line.
  EXPECT_EQ(lines[3].pieces, (std::vector<Report::Piece>{{"\t", body}, {"Sub", under}}));
  EXPECT_EQ(lines[4].pieces, (std::vector<Report::Piece>{{"after", body}}));
  EXPECT_EQ(report.PlainText(), "Title\na\tb bold tail\n\n\tSub\nafter\n");
}

TEST_F(ReportModelTest, StyleSettersAndWriterStartStyle) {
  out.HeadingStyle(12);
  EXPECT_EQ(out.Style(), (TextStyle{"Arial", true, true, 12}));
  out.FontCourier();
  out.Underline();
  out.Size(9);
  EXPECT_EQ(out.Style(), (TextStyle{"Courier New", false, true, 9}));
  out.FontArial();
  out.BoldUnderline();
  EXPECT_EQ(out.Style(), (TextStyle{"Arial", true, true, 9}));

  Report other;
  other.defaultStyle = TextStyle{"Arial", false, false, 8};
  ReportWriter second(other);
  // A new writer starts in its report's defaultStyle and writes only to that report.
  EXPECT_EQ(second.Style(), other.defaultStyle);
  second.Line("x");
  EXPECT_TRUE(report.Empty());
  EXPECT_EQ(other.PlainText(), "x\n");
}

TEST_F(ReportModelTest, EmbeddedLineEndsSplitLinesAndOpenLineStaysOpen) {
  // Both "\r\n" and "\n" end a line; text after the last line end stays in an open line that the
  // next Text call continues.
  out.Text("one\r\ntwo\nthr");
  out.Text("ee");
  ASSERT_EQ(report.Lines().size(), 3u);
  EXPECT_TRUE(report.LastLineOpen());
  EXPECT_EQ(report.PlainText(), "one\ntwo\nthree");
  // On an open line the page mark is appended to it; on a closed line the mark becomes a line of
  // its own.
  out.PageMarkLine();
  EXPECT_EQ(report.Lines().back().Text(), "three-Page-");
  out.PageMarkLine();
  EXPECT_EQ(report.Lines().back().Text(), PageMark);
}

}  // namespace
}  // namespace dorove
