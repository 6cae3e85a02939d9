#include "cli/CliData.h"

#include <iostream>

#include "core/common/UserPrompts.h"

namespace dorove::cli {

bool LoadDataFile(DataDocument& doc, const std::string& path, LoadReport* report) {
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  LoadReport r = FileToDataGrid(doc, path);
  if (report) *report = r;
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  if (!r.loaded || prompts.Count("error") > 0) return false;
  doc.RefreshIfStale();
  return true;
}

}  // namespace dorove::cli
