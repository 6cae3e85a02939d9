#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "core/common/UserPrompts.h"

namespace dorove::cli {

namespace {
const char* kConvertHelp =
    "usage: dorove-cli convert IN OUT\n"
    "\n"
    "Reads IN as the program reads any data file (tabs, commas or spaces; names and\n"
    "description lines) and writes OUT as the program's Save writes the whole table: tabs,\n"
    "CR LF line ends, a names line when the names are not the defaults, description lines\n"
    "when any is set. Reading OUT back gives the same table. IN is never written.\n";
}  // namespace

int RunConvert(const std::vector<std::string>& words) {
  OptionSpec spec;
  spec.flags = {"--help"};
  std::string error;
  auto args = ParseArgs(words, spec, error);
  if (!args) {
    std::cerr << "dorove-cli convert: " << error << "\n";
    return ExitBadCommandLine;
  }
  if (args->Has("--help")) {
    std::cout << kConvertHelp;
    return ExitOk;
  }
  if (args->positional.size() != 2) {
    std::cerr << "dorove-cli convert: an input and an output file are needed\n";
    return ExitBadCommandLine;
  }
  const std::string& in = args->positional[0];
  const std::string& out = args->positional[1];
  if (RefuseDataFileAsOutput(in, out, error)) {
    std::cerr << "dorove-cli convert: " << error << "\n";
    return ExitBadCommandLine;
  }
  DataDocument doc;
  if (!LoadDataFile(doc, in)) return ExitAnalysisFailed;
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  if (!SaveFile(doc, out, true, nullptr, true)) {
    for (const auto& text : prompts.Texts("error")) std::cerr << text << "\n";
    return ExitAnalysisFailed;
  }
  return ExitOk;
}

}  // namespace dorove::cli
