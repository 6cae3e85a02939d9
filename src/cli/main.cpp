#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArgs.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const int status = dorove::cli::RunCli(args);
  // Output that could not be written (a full disk, a closed pipe) is a failed run, not
  // a success with a truncated result.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "dorove-cli: cannot write the output\n";
    return status == dorove::cli::ExitOk ? dorove::cli::ExitAnalysisFailed : status;
  }
  return status;
}
