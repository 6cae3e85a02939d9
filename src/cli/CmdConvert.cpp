/*
 * Copies one data file into another format: RunConvert loads IN into a DataDocument and saves the
 * whole table to OUT through SaveFile, in the format OUT's extension selects as the usage text
 * lists. A pair of paths that RefuseDataFileAsOutput rejects stops with the bad-command-line
 * status before IN is read. A failed save prints the error prompts that the scripted prompts
 * recorded, then returns ExitAnalysisFailed.
 */
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliOptions.h"
#include "core/common/UserPrompts.h"

namespace dorove::cli {


const CommandOptions& ConvertOptions() {
  static const CommandOptions table{
      .command = "convert",
      .usage = "usage: dorove-cli convert [--sheet NAME|NUMBER] IN OUT\n"
               "\n"
               "Reads IN as the program opens any data file (a text data file, a .csv, or a sheet of an\n"
               ".xlsx, .ods or .xls workbook) and writes OUT as the program's Save writes the whole\n"
               "table, in the format OUT's extension names: .xlsx (a names row, the Title, USL, Target\n"
               "and LSL rows, one row per case), .csv (RFC 4180), any other extension the text format.\n"
               "Reading OUT back gives the same table. IN is never written.\n",
      .options = {},
      .caseFilters = false,
      .json = false};
  return table;
}

int RunConvert(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(ConvertOptions(), words, status);
  if (!args) return status;
  std::string error;
  if (args->positional.size() != 2) {
    std::cerr << "dorove-cli convert: an input and an output file are needed\n";
    return ExitBadCommandLine;
  }
  const std::string& in = args->positional[0];
  const std::string& out = args->positional[1];
  // This check runs before loading, so a refused pair is reported and the command ends without
  // reading IN.
  if (RefuseDataFileAsOutput(in, out, error)) {
    std::cerr << "dorove-cli convert: " << error << "\n";
    return ExitBadCommandLine;
  }
  DataDocument& doc = KeptUntilExit<DataDocument>();
  if (const int rc = LoadDataFile(doc, in, args->Value("--sheet")); rc != ExitOk) return rc;
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  // Only the prompts of kind "error" are printed here. Warnings raised while saving are not shown.
  if (!SaveFile(doc, out, true, nullptr, true)) {
    for (const auto& text : prompts.Texts("error")) std::cerr << text << "\n";
    return ExitAnalysisFailed;
  }
  return ExitOk;
}

}  // namespace dorove::cli
