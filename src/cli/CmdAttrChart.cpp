#include <iostream>

#include "cli/CliArgs.h"

namespace dorove::cli {

int RunAttrChart(const std::vector<std::string>& words) {
  (void)words;
  std::cerr << "dorove-cli: the attrchart command is not available yet\n";
  return ExitAnalysisFailed;
}

}  // namespace dorove::cli
