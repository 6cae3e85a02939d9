/*
 * Turns a report into the bytes a save writes and writes them to the given path. The choice
 * between rich text and plain text follows the file's extension, checked in any case. In both
 * forms, lines that contain the page mark are handled specially.
 */
#include "core/output/ReportSave.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/common/SafeFileWrite.h"
#include "core/output/ReportRtf.h"

namespace dorove {

std::string ReportRtfForSave(const Report& report) {
  const std::string rtf = ReportToRtf(report);
  std::string out;
  size_t start = 0;
  while (start < rtf.size()) {
    size_t end = rtf.find('\n', start);
    const bool hasEnd = end != std::string::npos;
    if (!hasEnd) end = rtf.size();
    const std::string line = rtf.substr(start, end - start);
    // Because each report line is one rich-text line, the whole line, including its \plain and
    // \par, becomes "\page". This happens even when the mark is only part of the line's text.
    out += line.find(PageMark) != std::string::npos ? std::string("\\page") : line;
    if (hasEnd) out += '\n';
    start = end + 1;
  }
  return out;
}

std::string ReportPlainForSave(const Report& report) {
  std::string out;
  for (const auto& line : report.Lines()) {
    const std::string text = line.Text();
    if (text.find(PageMark) != std::string::npos) continue;
    out += text;
    // Every line that is kept ends with '\n', even when the report's last line is open.
    out += '\n';
  }
  return out;
}

bool SaveReport(const Report& report, const std::string& path, std::string& error, const std::string& dataFile) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The extension is upper-cased so that ".rtf", ".Rtf" and ".RTF" all select rich text.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::string bytes = ext == ".RTF" ? ReportRtfForSave(report) : ReportPlainForSave(report);
  return WriteFileReplacing(path, bytes, error, nullptr, dataFile);
}

}  // namespace dorove
