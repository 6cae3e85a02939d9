#pragma once
#include <string>
#include <vector>

#include "core/output/TextStyle.h"

namespace dorove {

// A line that reads exactly this is a page mark: a page break when printed, "\page" in a
// rich-text save, left out of a plain-text save.
inline constexpr const char* PageMark = "-Page-";

// A text report: lines of text, each a sequence of pieces with one style. Tabs stay tabs.
// The last line may be open (text appended without a line end yet).
class Report {
 public:
  struct Piece {
    std::string text;
    TextStyle style;
    bool operator==(const Piece&) const = default;
  };
  struct Line {
    // An empty line keeps one piece with empty text so that its style is known.
    std::vector<Piece> pieces;
    std::string Text() const;
    // The style at the line's start (the default style for a line without pieces).
    TextStyle StartStyle(const TextStyle& fallback) const;
    bool operator==(const Line&) const = default;
  };

  // The control's default character format: the style a ReportWriter starts with.
  TextStyle defaultStyle;

  // Appends text in a style at the end; every '\n' ends the current line ('\r' is dropped).
  void Append(const std::string& text, const TextStyle& style);
  // Ends the current line (an empty line in the style when nothing is open).
  void EndLine(const TextStyle& style);
  void Clear();

  bool Empty() const { return lines_.empty(); }
  const std::vector<Line>& Lines() const { return lines_; }
  bool LastLineOpen() const { return open_; }
  // Replaces the whole content (used when rich text is loaded back).
  void SetLines(std::vector<Line> lines, bool lastLineOpen);
  // The plain text: the lines joined by '\n', a closed last line ending with '\n'.
  std::string PlainText() const;

 private:
  Line& OpenLine();
  std::vector<Line> lines_;
  bool open_ = false;
};

// Writes to one report in a current style: what a window shows or the CLI saves is
// handed to whatever writes it, so that analyses may run side by side, each on its own
// report. The style starts as the report's default style.
class ReportWriter {
 public:
  explicit ReportWriter(Report& report) : report_(&report), style_(report.defaultStyle) {}

  Report& Target() const { return *report_; }
  // The style the next appended text takes.
  const TextStyle& Style() const { return style_; }

  void Line(const std::string& text);
  void Text(const std::string& text);
  void BlankLine();
  // A sub-heading within body text: a tab, then the text underlined, then a line end; the
  // style is left as it was.
  void SubHeading(const std::string& text);
  // Appends the page mark line.
  void PageMarkLine();

  // Arial bold.
  void TitleStyle(double size);
  // Arial bold and underlined.
  void HeadingStyle(double size);
  // Courier New plain.
  void BodyStyle(double size);
  // The style set piecewise.
  void FontArial();
  void FontCourier();
  void Bold();
  void Underline();
  void BoldUnderline();
  void Plain();
  void Size(double size);

 private:
  Report* report_;
  TextStyle style_;
};

}  // namespace dorove
