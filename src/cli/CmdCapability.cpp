#include <iostream>

#include "cli/CliArgs.h"

namespace dorove::cli {

int RunCapability(const std::vector<std::string>& words) {
  (void)words;
  std::cerr << "dorove-cli: the capability command is not available yet\n";
  return ExitAnalysisFailed;
}

}  // namespace dorove::cli
