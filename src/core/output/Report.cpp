/*
 * Builds a report as a list of lines, each holding pieces of text in one style, and gives it back
 * as plain text. Append splits incoming text at '\n', drops '\r', and merges text into the last
 * piece when the style matches. The open_ flag records whether the last line still takes text, and
 * OpenLine starts a new line only when none is open. ReportWriter keeps a current style, passes
 * every write to Append in that style, and its style setters change only that style.
 */
#include "core/output/Report.h"

#include <utility>

namespace dorove {

std::string Report::Line::Text() const {
  std::string s;
  for (const Piece& p : pieces) s += p.text;
  return s;
}

TextStyle Report::Line::StartStyle(const TextStyle& fallback) const {
  return pieces.empty() ? fallback : pieces.front().style;
}

// A line stays open after text without '\n', so the next Append continues it rather than starting
// a new line.
Report::Line& Report::OpenLine() {
  if (!open_) {
    lines_.emplace_back();
    open_ = true;
  }
  return lines_.back();
}

void Report::Append(const std::string& text, const TextStyle& style) {
  std::string chunk;
  // force is true at a line end. It makes sure a line exists, and gives an empty line one piece
  // with empty text so that the line's style is kept.
  auto flush = [&](bool force) {
    if (chunk.empty() && !force) return;
    Line& line = OpenLine();
    // Example: "ab\n" puts "ab" in a piece before the line end, and no empty piece is added after
    // it. A "\n" on its own with no open line makes a new line holding the single piece {"",
    // style}.
    if (chunk.empty() && !line.pieces.empty()) return;  // a line end after text
    // Consecutive appends in one style grow one piece, so "a" then "b" in one style give the piece
    // "ab".
    if (!line.pieces.empty() && line.pieces.back().style == style) {
      line.pieces.back().text += chunk;
    } else {
      line.pieces.push_back(Piece{chunk, style});
    }
    chunk.clear();
  };
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      flush(true);
      open_ = false;
    } else {
      chunk += c;
    }
  }
  flush(false);
}

void Report::EndLine(const TextStyle& style) { Append("\n", style); }

void Report::Clear() {
  lines_.clear();
  open_ = false;
}

void Report::SetLines(std::vector<Line> lines, bool lastLineOpen) {
  lines_ = std::move(lines);
  // open_ is never left true on an empty list, since OpenLine would then call back() on no line.
  open_ = lastLineOpen && !lines_.empty();
}

std::string Report::PlainText() const {
  std::string s;
  for (size_t i = 0; i < lines_.size(); ++i) {
    s += lines_[i].Text();
    // Two lines "a" and "b" give "a\nb" when the last line is open and "a\nb\n" when it is closed.
    if (i + 1 < lines_.size() || !open_) s += '\n';
  }
  return s;
}

// ---------------------------------------------------------------------------------------

void ReportWriter::Line(const std::string& text) { report_->Append(text + "\n", style_); }
void ReportWriter::Text(const std::string& text) { report_->Append(text, style_); }
void ReportWriter::BlankLine() { Line(""); }

void ReportWriter::SubHeading(const std::string& text) {
  // The tab is written in the style in effect before the call; only the heading text is
  // underlined, and the old style comes back afterwards.
  const dorove::TextStyle saved = style_;
  Text("\t");
  style_.underline = true;
  Line(text);
  style_ = saved;
}

void ReportWriter::PageMarkLine() { Line(PageMark); }

void ReportWriter::TitleStyle(double size) { style_ = dorove::TextStyle{"Arial", true, false, size}; }
void ReportWriter::HeadingStyle(double size) { style_ = dorove::TextStyle{"Arial", true, true, size}; }
void ReportWriter::BodyStyle(double size) { style_ = dorove::TextStyle{"Courier New", false, false, size}; }
void ReportWriter::FontArial() { style_.fontName = "Arial"; }
void ReportWriter::FontCourier() { style_.fontName = "Courier New"; }
void ReportWriter::Bold() { style_.bold = true; style_.underline = false; }
void ReportWriter::Underline() { style_.bold = false; style_.underline = true; }
void ReportWriter::BoldUnderline() { style_.bold = true; style_.underline = true; }
void ReportWriter::Plain() { style_.bold = false; style_.underline = false; }
void ReportWriter::Size(double size) { style_.size = size; }

}  // namespace dorove
