/*
 * Entry of dorove-cli: it answers --help and --version itself and hands the other words to one
 * command's runner by name. An empty command line, a refused input/output pair or an unknown
 * command returns ExitBadCommandLine.
 */
#include <iostream>

#include "cli/CliArgs.h"
#include "core/common/ProductConstants.h"

namespace dorove::cli {

namespace {
const char* kUsage =
    "usage: dorove-cli COMMAND [OPTIONS] [DATAFILE]\n"
    "       dorove-cli --help | COMMAND --help | --version\n"
    "\n"
    "Commands:\n"
    "  info        variables and cases of a data file\n"
    "  convert     read a data file and write it as the program saves it\n"
    "  stats       sample statistics and normality tests of one variable\n"
    "  varchart    variables control charts\n"
    "  attrchart   attributes control charts (p, np, c, u)\n"
    "  capability  capability and performance analysis\n"
    "  limits      the control limit calculator\n"
    "\n"
    "Exit status: 0 success, 1 the analysis could not run, 2 bad command line.\n";
}  // namespace

int RunCli(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << kUsage;
    return ExitBadCommandLine;
  }
  const std::string& cmd = args[0];
  // Asked-for help goes to standard output with ExitOk, while the usage shown for an empty line
  // went to standard error.
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    std::cout << kUsage;
    return ExitOk;
  }
  if (cmd == "--version") {
    std::cout << "dorove-cli " << ProductVersion << "\n";
    return ExitOk;
  }
  // rest drops the command word. It is checked once here, before any command runs, so no command
  // reads a file it would also write.
  std::vector<std::string> rest(args.begin() + 1, args.end());
  std::string error;
  if (RefuseInputsAsOutputs(rest, error)) {
    std::cerr << "dorove-cli " << cmd << ": " << error << "\n";
    return ExitBadCommandLine;
  }
  if (cmd == "info") return RunInfo(rest);
  if (cmd == "convert") return RunConvert(rest);
  if (cmd == "stats") return RunStats(rest);
  if (cmd == "varchart") return RunVarChart(rest);
  if (cmd == "attrchart") return RunAttrChart(rest);
  if (cmd == "capability") return RunCapability(rest);
  if (cmd == "limits") return RunLimits(rest);
  std::cerr << "dorove-cli: unknown command " << cmd << "\n";
  return ExitBadCommandLine;
}

}  // namespace dorove::cli
