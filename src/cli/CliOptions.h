#pragma once
// The option table of a dorove-cli command. One table per command names every option
// with its value, its rule and its help text; the table drives the parsing, the checks
// that hold in every command alike and the --help text, and a test holds docs/CLI.md to
// it, so the commands and their description cannot drift apart.
#include <optional>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliNumbers.h"

namespace dorove::cli {

// A check of an option's value beyond a number rule (a picture file's extension, WxH):
// false with a one-line reason.
using ValueCheck = bool (*)(const std::string& option, const std::string& value, std::string& error);

struct CliOption {
  const char* name = "";             // "--vars"
  const char* value = nullptr;       // the value's placeholder in the help ("VARS"); nullptr: a flag
  const char* help = "";             // "\n" starts a continuation line
  bool repeatable = false;           // may be given more than once, every value counts
  std::optional<NumberRule> number = std::nullopt;  // a number in a range
  ValueCheck check = nullptr;
  bool pictureOnly = false;          // a picture option: refused without --image
};

struct CommandOptions {
  const char* command = "";          // "varchart"
  const char* usage = "";            // the usage lines and what the command does
  std::vector<CliOption> options = {};  // the command's own options, in the help's order
  bool dataFile = true;              // reads a data file: takes --sheet
  bool caseFilters = true;           // takes the case-filter options
  bool json = true;                  // takes --json
};

// The options shared by several commands, each described once.
const CliOption& JsonOption();
const CliOption& HelpOption();

// Every option the command takes: its own, then --json, --sheet and the case filters as
// the table says, then --help.
std::vector<CliOption> AllOptions(const CommandOptions& table);

// The --help text, made from the table.
std::string HelpText(const CommandOptions& table);

// Reads the words after the command by its table: an unknown option, a missing value, a
// value given twice to an option that is not repeatable, a number outside its rule, a
// value its check refuses, or a picture option without --image is a bad command line
// (the reason on standard error, status ExitBadCommandLine); --help prints the help
// (status ExitOk). In both cases the result is empty and the command returns status.
std::optional<ParsedArgs> ReadCommandLine(const CommandOptions& table, const std::vector<std::string>& words,
                                          int& status);

// Writes "dorove-cli COMMAND: reason" on standard error; returns ExitBadCommandLine.
int BadCommandLine(const char* command, const std::string& reason);

// Every command's table, in the order of the usage text.
const CommandOptions& InfoOptions();
const CommandOptions& ConvertOptions();
const CommandOptions& StatsOptions();
const CommandOptions& VarChartOptions();
const CommandOptions& AttrChartOptions();
const CommandOptions& CapabilityOptions();
const CommandOptions& LimitsOptions();
std::vector<const CommandOptions*> AllCommandOptions();

}  // namespace dorove::cli
