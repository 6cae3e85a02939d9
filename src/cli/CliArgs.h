#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dorove::cli {

// Exit statuses of dorove-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitAnalysisFailed = 1;
inline constexpr int ExitBadCommandLine = 2;

// The words after the command: options (in any order, an option that takes a value takes
// the next word) and positional arguments.
struct ParsedArgs {
  std::map<std::string, std::vector<std::string>> values;  // option -> every value given
  std::set<std::string> flags;                             // options without a value
  std::vector<std::string> positional;

  bool Has(const std::string& opt) const { return flags.count(opt) || values.count(opt); }
  // The last value given for opt.
  std::optional<std::string> Value(const std::string& opt) const;
  std::vector<std::string> All(const std::string& opt) const;
};

struct OptionSpec {
  std::set<std::string> withValue;  // e.g. "--var"
  std::set<std::string> flags;      // e.g. "--json"
};

// Parses words; on an unknown option or a missing value returns nullopt and sets error
// to a one-line reason.
std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& words, const OptionSpec& spec,
                                    std::string& error);

// Nothing is ever written to the data file. Every option whose value names a file that
// dorove-cli writes is listed in OutputOptions() ("--report", "--image"): add a new output
// option there and RunCli refuses it, for every command, when it names a file given
// elsewhere on the command line (the data file), whatever links lead to it.
const std::vector<std::string>& OutputOptions();

// True, with a one-line reason in error, when outPath is the data file itself: the same
// device and inode, so symbolic and hard links to it are caught. The command then exits
// with ExitBadCommandLine. convert calls it for its OUT; other writers may call it too.
bool RefuseDataFileAsOutput(const std::string& dataPath, const std::string& outPath, std::string& error);

// RefuseDataFileAsOutput for the value of every output option among the words, against
// every other word (the data file is one of them).
bool RefuseInputsAsOutputs(const std::vector<std::string>& words, std::string& error);

// Each command: words after the command name. Returns the exit status.
int RunInfo(const std::vector<std::string>& words);
int RunConvert(const std::vector<std::string>& words);
int RunStats(const std::vector<std::string>& words);
int RunVarChart(const std::vector<std::string>& words);
int RunAttrChart(const std::vector<std::string>& words);
int RunCapability(const std::vector<std::string>& words);
int RunLimits(const std::vector<std::string>& words);

// The whole program (argv[1..]); main only forwards to it so that tests can call it.
int RunCli(const std::vector<std::string>& args);

}  // namespace dorove::cli
