#pragma once
// Runs dorove-cli in process, with its standard output and error captured.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliArgs.h"

namespace dorove::cli {

struct CliOutcome {
  int status;
  std::string out, err;
};

inline CliOutcome RunCaptured(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = RunCli(args);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return {status, out.str(), err.str()};
}

}  // namespace dorove::cli
