/*
 * Turns a CommandOptions table into the --help text and into the parse-and-check step every
 * command runs. ReadCommandLine builds the parser's option spec from AllOptions, parses, answers
 * --help, and then runs CheckOption over every option. The shared options (--json, --sheet, the
 * case filters and --help) are appended by the table's flags, so each command lists only its own.
 */
#include "cli/CliOptions.h"

#include <iostream>

#include "cli/CliData.h"
#include "cli/CliFilters.h"

namespace dorove::cli {

namespace {

// The help's column of option texts.
constexpr size_t HelpColumn = 29;

// Option texts are padded to HelpColumn. A text needing 29 or more characters gets its own line,
// and its help starts on a blank-padded line. For example, "  --missing 'REL VALUE'" is 23
// characters and fits.
void AppendHelpLines(std::string& out, const std::vector<CliOption>& options) {
  for (const CliOption& o : options) {
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    if (left.size() + 1 > HelpColumn) {
      out += left + "\n";
      left.clear();
    }
    left.resize(HelpColumn, ' ');
    std::string help = o.help;
    size_t start = 0;
    for (;;) {
      const size_t end = help.find('\n', start);
      // When end is npos, substr takes the rest of the help, and the loop then stops.
      out += (start == 0 ? left : std::string(HelpColumn, ' ')) + help.substr(start, end - start) + "\n";
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

// The checks run in a fixed order: absent options pass, then the --image rule, then the repeat
// count, then each value against its number rule and its own check.
bool CheckOption(const CliOption& o, const ParsedArgs& args, std::string& error) {
  if (!args.Has(o.name)) return true;
  if (o.pictureOnly && !args.Has("--image")) {
    error = std::string(o.name) + " applies to --image only";
    return false;
  }
  const std::vector<std::string> values = args.All(o.name);
  if (values.size() > 1 && !o.repeatable) {
    error = std::string(o.name) + " is given more than once";
    return false;
  }
  for (const std::string& v : values) {
    if (o.number && !KeepsNumberRule(*o.number, v)) {
      // An empty value is shown as "(empty)" so the message does not end blank.
      error = std::string(o.name) + " must be " + o.number->says + ": " + (v.empty() ? "(empty)" : v);
      return false;
    }
    if (o.check && !o.check(o.name, v, error)) return false;
  }
  return true;
}

}  // namespace

const CliOption& JsonOption() {
  static const CliOption option{.name = "--json", .help = "one JSON object on standard output"};
  return option;
}

const CliOption& HelpOption() {
  static const CliOption option{.name = "--help", .help = "this text"};
  return option;
}

std::vector<CliOption> AllOptions(const CommandOptions& table) {
  std::vector<CliOption> all = table.options;
  if (table.json) all.push_back(JsonOption());
  if (table.dataFile) all.push_back(SheetOption());
  if (table.caseFilters) all.insert(all.end(), CaseFilterOptions().begin(), CaseFilterOptions().end());
  all.push_back(HelpOption());
  return all;
}

std::string HelpText(const CommandOptions& table) {
  std::string out = table.usage;
  AppendHelpLines(out, table.options);
  if (table.json) AppendHelpLines(out, {JsonOption()});
  if (table.dataFile) {
    out += "Data file:\n";
    AppendHelpLines(out, {SheetOption()});
  }
  if (table.caseFilters) {
    out += "Case filters:\n";
    AppendHelpLines(out, CaseFilterOptions());
  }
  return out;
}

int BadCommandLine(const char* command, const std::string& reason) {
  std::cerr << "dorove-cli " << command << ": " << reason << "\n";
  return ExitBadCommandLine;
}

std::optional<ParsedArgs> ReadCommandLine(const CommandOptions& table, const std::vector<std::string>& words,
                                          int& status) {
  const std::vector<CliOption> all = AllOptions(table);
  OptionSpec spec;
  // Options with a value placeholder take a value; the others are flags.
  for (const CliOption& o : all) (o.value ? spec.withValue : spec.flags).insert(o.name);
  std::string error;
  auto args = ParseArgs(words, spec, error);
  if (!args) {
    status = BadCommandLine(table.command, error);
    return std::nullopt;
  }
  // --help is answered before the value checks, so it prints even beside bad values.
  if (args->Has("--help")) {
    std::cout << HelpText(table);
    status = ExitOk;
    return std::nullopt;
  }
  // The first refused option in table order is the one reported.
  for (const CliOption& o : all)
    if (!CheckOption(o, *args, error)) {
      status = BadCommandLine(table.command, error);
      return std::nullopt;
    }
  status = ExitOk;
  return args;
}

std::vector<const CommandOptions*> AllCommandOptions() {
  return {&InfoOptions(),      &ConvertOptions(),    &StatsOptions(), &VarChartOptions(),
          &AttrChartOptions(), &CapabilityOptions(), &LimitsOptions()};
}

}  // namespace dorove::cli
