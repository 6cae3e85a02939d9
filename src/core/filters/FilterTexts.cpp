/*
 * Builds the filter descriptions from each filter's Active flag and its stored condition texts.
 * Only active filters and non-empty texts contribute. JoinTwo puts the separator in only when both
 * texts are present, so a single condition shows without a dangling "and" or comma.
 */
#include "core/filters/FilterTexts.h"

#include <vector>

namespace dorove {

namespace {

std::string JoinTwo(const std::string& a, const std::string& sep, const std::string& b) {
  if (!a.empty() && !b.empty()) return a + sep + b;
  return a + b;
}

}  // namespace

std::string MissingPanelText(const CaseFilterState& f) {
  if (!f.Missing.Active) return "Missing Off";
  return "Missing: " + JoinTwo(f.MissingText1, ", ", f.MissingText2);
}

std::string TransformPanelText(const CaseFilterState& f) {
  if (!TransformOn(f.Transform)) return "Transform Off";
  return "Transform: " + TransformText(f.Transform);
}

std::string ProcessIfPanelText(const CaseFilterState& f) {
  if (!f.ProcessIf.Active) return "Process If Off";
  // AndOr 1 means Or; every other value reads as And.
  const char* joint = f.ProcessIf.AndOr == 1 ? " or " : " and ";
  return "Process If: " + JoinTwo(f.ProcessIfText1, joint, f.ProcessIfText2);
}

std::string StatusBarHint(const CaseFilterState& f, int cols, int rows) {
  std::string s = "Status Bar";
  if (f.Missing.Active) {
    for (const std::string* t : {&f.MissingText1, &f.MissingText2})
      if (!t->empty()) s += "\n  Missing When: " + *t;
  }
  if (f.ProcessIf.Active) {
    for (const std::string* t : {&f.ProcessIfText1, &f.ProcessIfText2})
      if (!t->empty()) s += "\n  Process If: " + *t;
  }
  if (TransformOn(f.Transform)) s += "\n  Transform: " + TransformText(f.Transform);
  s += "\nCols = " + std::to_string(cols) + ",  Rows = " + std::to_string(rows);
  return s;
}

bool GetFileModString(const CaseFilterState& f, FileModStrings& out) {
  std::vector<std::string> lines;
  if (f.Missing.Active) {
    for (const std::string* t : {&f.MissingText1, &f.MissingText2})
      if (!t->empty()) lines.push_back("Missing When: " + *t);
  }
  if (f.ProcessIf.Active) {
    const bool both = !f.ProcessIfText1.empty() && !f.ProcessIfText2.empty();
    // The And/Or word ends the first condition's line only when a second condition follows, e.g.
    // "Process If: Lot = 2 and" then "Process If: Width < 5".
    if (!f.ProcessIfText1.empty())
      lines.push_back("Process If: " + f.ProcessIfText1 + (both ? (f.ProcessIf.AndOr == 1 ? " or" : " and") : ""));
    if (!f.ProcessIfText2.empty()) lines.push_back("Process If: " + f.ProcessIfText2);
  }
  if (TransformOn(f.Transform)) lines.push_back("Transform: " + TransformText(f.Transform));

  // Reset first so a call never appends to an earlier description; with no lines all three texts
  // stay empty and false is returned.
  out = FileModStrings{};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Separators go between lines only, never after the last.
    if (i > 0) {
      out.FileModString += "\n";
      out.FileModStringTab += "\n\t";
      out.FileModStringLine += "  ";
    }
    out.FileModString += lines[i];
    out.FileModStringTab += lines[i];
    out.FileModStringLine += lines[i];
  }
  return !lines.empty();
}

}  // namespace dorove
