/*
 * Loads a command's data file through FileToDataGrid while every prompt is answered "No" by a
 * script and logged. The sheet request is checked in two places: up front for files that are not
 * workbooks, and inside the chooseSheet hook for workbooks. Logged warnings and errors are then
 * printed, and an exit status is derived from the load report and the log.
 */
#include "cli/CliData.h"

#include <iostream>

#include "cli/CliArgs.h"
#include "core/common/UserPrompts.h"
#include "core/files/Workbook.h"

namespace dorove::cli {

namespace {

// The 0-based sheet that NAME (exactly) or NUMBER (1-based) names, or -1.
int FindSheet(const std::vector<std::string>& names, const std::string& want) {
  // An exact name match is tried first, so a sheet named "2" wins over the second sheet.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == want) return static_cast<int>(i);
  // Only all-digit texts shorter than 9 characters are parsed, so stoi cannot overflow. For "0", n
  // is 0 and the result is -1.
  if (!want.empty() && want.find_first_not_of("0123456789") == std::string::npos && want.size() < 9) {
    const int n = std::stoi(want);
    if (n >= 1 && n <= static_cast<int>(names.size())) return n - 1;
  }
  return -1;
}

}  // namespace

const CliOption& SheetOption() {
  static const CliOption option{.name = "--sheet",
                                .value = "NAME|NUMBER",
                                .help = "the sheet of an .xlsx, .ods or .xls workbook, by name or 1-based\n"
                                        "number (default: the first sheet)"};
  return option;
}

int LoadDataFile(DataDocument& doc, const std::string& path, const std::optional<std::string>& sheet,
                 LoadReport* report) {
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  const DataFileKind kind = DataFileKindOf(path);
  bool missingSheet = false;
  std::string sheetList;
  // A non-workbook file counts as one sheet, so only "1" or a number equal to it (such as "01") is
  // accepted.
  if (sheet && !IsWorkbookKind(kind) && FindSheet({"1"}, *sheet) != 0) missingSheet = true;
  // The hook captures locals by reference, which is why it is cleared right after the load.
  doc.hooks.chooseSheet = [&](const std::vector<std::string>& names) {
    if (!sheet) return 0;
    const int i = FindSheet(names, *sheet);
    // On -1 the sheet names are gathered into a comma-separated list for the message below.
    if (i < 0) {
      missingSheet = true;
      for (const auto& n : names) sheetList += (sheetList.empty() ? "" : ", ") + n;
    }
    return i;
  };
  // At this point only the non-workbook check can have set the flag.
  if (missingSheet) {
    std::cerr << "dorove-cli: " << path << " is not a workbook; it has no sheet " << *sheet << "\n";
    return ExitBadCommandLine;
  }
  LoadReport r = FileToDataGrid(doc, path);
  doc.hooks.chooseSheet = nullptr;
  // The report is filled even when the load failed or the sheet was missing.
  if (report) *report = r;
  if (missingSheet) {
    std::cerr << "dorove-cli: no sheet " << *sheet << " in " << path << " (its sheets: " << sheetList << ")\n";
    return ExitBadCommandLine;
  }
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  // A load that succeeded still fails when any error prompt was logged during it.
  if (!r.loaded || prompts.Count("error") > 0) return ExitAnalysisFailed;
  doc.RefreshIfStale();
  return ExitOk;
}

}  // namespace dorove::cli
