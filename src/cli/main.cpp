#include <string>
#include <vector>

#include "cli/CliArgs.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return dorove::cli::RunCli(args);
}
