#include <iostream>

#include "cli/CliArgs.h"

namespace dorove::cli {

int RunVarChart(const std::vector<std::string>& words) {
  (void)words;
  std::cerr << "dorove-cli: the varchart command is not available yet\n";
  return ExitAnalysisFailed;
}

}  // namespace dorove::cli
