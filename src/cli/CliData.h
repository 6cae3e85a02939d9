#pragma once
// Reading the data file of a dorove-cli command.
#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/files/DataFile.h"

namespace dorove::cli {

// Reads the data file into the table as the desktop program's Open does, answering its
// questions from a script. sheet (--sheet NAME|NUMBER) picks a workbook's sheet by name
// or by its 1-based number; without it the first sheet is read. Warnings (the column
// truncation, error cells) go to standard error and the load goes on; "File Error",
// "File Error!" and the workbook messages go to standard error and the result is
// ExitAnalysisFailed; a sheet the file does not hold gives ExitBadCommandLine. The
// numeric copy is fresh afterwards.
// --sheet NAME|NUMBER, taken by every command that reads a data file.
const CliOption& SheetOption();

// A new T that lives until the process ends and is never destroyed. A command's data set
// is made this way: the command ends the process, whose memory the system takes back in
// one step, while destroying a million-case table cell by cell and returning its memory
// page by page costs more than a tenth of the whole command's time. The objects stay
// reachable through a static list, so leak checkers do not count them.
template <class T>
T& KeptUntilExit() {
  static auto* kept = new std::vector<T*>;
  kept->push_back(new T);
  return *kept->back();
}

int LoadDataFile(DataDocument& doc, const std::string& path, const std::optional<std::string>& sheet,
                 LoadReport* report = nullptr);

}  // namespace dorove::cli
