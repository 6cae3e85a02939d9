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

Report::Line& Report::OpenLine() {
  if (!open_) {
    lines_.emplace_back();
    open_ = true;
  }
  return lines_.back();
}

void Report::Append(const std::string& text, const TextStyle& style) {
  std::string chunk;
  auto flush = [&](bool force) {
    if (chunk.empty() && !force) return;
    Line& line = OpenLine();
    if (chunk.empty() && !line.pieces.empty()) return;  // a line end after text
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
  open_ = lastLineOpen && !lines_.empty();
}

std::string Report::PlainText() const {
  std::string s;
  for (size_t i = 0; i < lines_.size(); ++i) {
    s += lines_[i].Text();
    if (i + 1 < lines_.size() || !open_) s += '\n';
  }
  return s;
}

// ---------------------------------------------------------------------------------------

namespace {
Report* g_target = nullptr;
TextStyle g_style;
}  // namespace

void SetReportTarget(Report* target) {
  g_target = target;
  g_style = target ? target->defaultStyle : TextStyle{};
}

Report* ReportTarget() { return g_target; }
const TextStyle& ReportStyle() { return g_style; }

void ReportLine(const std::string& text) {
  if (g_target) g_target->Append(text + "\n", g_style);
}

void ReportText(const std::string& text) {
  if (g_target) g_target->Append(text, g_style);
}

void ReportBlankLine() { ReportLine(""); }

void ReportSubHeading(const std::string& text) {
  const TextStyle saved = g_style;
  ReportText("\t");
  g_style.underline = true;
  ReportLine(text);
  g_style = saved;
}

void ReportPageMark() { ReportLine(PageMark); }

void ReportTitleStyle(double size) { g_style = TextStyle{"Arial", true, false, size}; }
void ReportHeadingStyle(double size) { g_style = TextStyle{"Arial", true, true, size}; }
void ReportBodyStyle(double size) { g_style = TextStyle{"Courier New", false, false, size}; }
void ReportFontArial() { g_style.fontName = "Arial"; }
void ReportFontCourier() { g_style.fontName = "Courier New"; }
void ReportBold() { g_style.bold = true; g_style.underline = false; }
void ReportUnderline() { g_style.bold = false; g_style.underline = true; }
void ReportBoldUnderline() { g_style.bold = true; g_style.underline = true; }
void ReportPlain() { g_style.bold = false; g_style.underline = false; }
void ReportSize(double size) { g_style.size = size; }

}  // namespace dorove
