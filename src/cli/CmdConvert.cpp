#include <iostream>

#include "cli/CliArgs.h"

namespace dorove::cli {

int RunConvert(const std::vector<std::string>& words) {
  (void)words;
  std::cerr << "dorove-cli: the convert command is not available yet\n";
  return ExitAnalysisFailed;
}

}  // namespace dorove::cli
