#pragma once
// Texts that describe the active case filters: the data editor's status panels 1-3, the
// status bar's hover hint and the filter description that reports print in their headers.
// Line breaks are "\n".
#include <string>

#include "core/filters/CaseFilters.h"

namespace dorove {

// Panel 1: "Missing: X = 0, X > 100" or "Missing Off".
std::string MissingPanelText(const CaseFilterState& f);
// Panel 2: "Transform: LN(X)" or "Transform Off".
std::string TransformPanelText(const CaseFilterState& f);
// Panel 3: "Process If: Lot = 2 and Width < 5" or "Process If Off".
std::string ProcessIfPanelText(const CaseFilterState& f);

// The status bar's hover hint: "Status Bar", one line per active filter condition, then
// "Cols = c,  Rows = r".
std::string StatusBarHint(const CaseFilterState& f, int cols, int rows);

// The active filters in the three layouts reports use.
struct FileModStrings {
  std::string FileModString;      // lines joined by "\n"
  std::string FileModStringTab;   // lines joined by "\n\t"
  std::string FileModStringLine;  // lines joined by two spaces
};

// Builds the filter description; true when any filter is described.
bool GetFileModString(const CaseFilterState& f, FileModStrings& out);

}  // namespace dorove
