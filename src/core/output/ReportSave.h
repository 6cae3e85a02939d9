#pragma once
#include <string>

#include "core/output/Report.h"

namespace dorove {

// The rich text a save writes: the report's rich-text form line by line, every line that
// contains the page mark replaced by "\page".
std::string ReportRtfForSave(const Report& report);
// The plain text a save writes: the report's lines, each ending with '\n', leaving out
// every line that contains the page mark.
std::string ReportPlainForSave(const Report& report);

// Saves the report as rich text when the file's extension is ".rtf" (any case), else as
// plain text, through a temporary file renamed over the target. On failure returns false
// with the system's message in error.
// dataFile: the open data file, which a report never replaces (refused with the reason).
bool SaveReport(const Report& report, const std::string& path, std::string& error,
                const std::string& dataFile = std::string());

}  // namespace dorove
