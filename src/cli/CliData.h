#pragma once
// Reading the data file of a dorove-cli command.
#include <string>

#include "core/data/DataFile.h"

namespace dorove::cli {

// Reads the data file into the table as the desktop program's Open does, answering its
// questions from a script. Warnings (the column truncation) go to standard error and the
// load goes on; "File Error" and "File Error!" go to standard error and the result is
// false (the command exits with ExitAnalysisFailed). The numeric copy is fresh afterwards.
bool LoadDataFile(DataDocument& doc, const std::string& path, LoadReport* report = nullptr);

}  // namespace dorove::cli
