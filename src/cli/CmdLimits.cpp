/*
 * Implements the limits command, which turns command-line options into CalculatorEntries, runs the
 * control limit calculator into a Report and prints that report as plain text or as one JSON
 * object. ReadCommandLine first checks the words against the LimitsOptions table. The chart is
 * resolved before the choice list entry, because the entry is looked up among the choices of that
 * chart's page. Each numeric option then passes through Entry, which fills both the entry's text
 * and a double used for the range checks here. Command-line faults return through BadLine, and
 * calculator faults return ExitAnalysisFailed with their messages on standard error.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliNumbers.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/JsonWriter.h"
#include "core/common/Constants.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/varcharts/ControlLimitCalculator.h"

namespace dorove::cli {

namespace {

// Every command-line fault in this file is reported under the "limits" command name.
int BadLine(const std::string& reason) { return BadCommandLine("limits", reason); }

// An entry as the window keeps it after the field is left; false when the text is not a
// number the field's key filter lets through.
bool Entry(const ParsedArgs& args, const std::string& opt, bool mayBeNegative, std::string& text,
           double& value, std::string& error) {
  const auto v = args.Value(opt);
  // An absent option leaves text and value as the caller set them, so stdErr keeps its default of
  // 3.0.
  if (!v) return true;
  // A nonzero ScanNumber result means the word did not read as a number; only --center passes
  // mayBeNegative, so "-1" for --n is refused here.
  if (ScanNumber(*v, value) != 0 || (!mayBeNegative && value < 0.0)) {
    error = "unreadable number for " + opt + ": " + *v;
    return false;
  }
  // The calculator receives the normalized text, not the word as typed, while value serves the
  // checks in RunLimits.
  text = NormalizeNumberText(*v).text;
  return true;
}

}  // namespace

const CommandOptions& LimitsOptions() {
  // The table is built once, on the first call, and the same object is returned on every call.
  static const CommandOptions table{
      .command = "limits",
      .usage = "usage: dorove-cli limits [OPTIONS] [--json]\n"
               "The control limit calculator: limits from a summary statistic (no data file).\n",
      .options = {
          {.name = "--chart", .value = "X-Bar|Median|X|R|s|s\xc2\xb2|p|np|c|u", .help = "the calculator's page"},
          {.name = "--statistic-used", .value = "NAME", .help = "the page's choice list entry"},
          {.name = "--method", .value = "NAME", .help = "the page's choice list entry (another name)"},
          {.name = "--center", .value = "C", .help = "the centre", .number = AnyNumber()},
          {.name = "--statistic", .value = "S", .help = "the statistic (not below 0)", .number = NonNegativeNumber()},
          {.name = "--n", .value = "N", .help = "the sample size (not below 0)", .number = NonNegativeNumber()},
          {.name = "--std-err", .value = "K", .help = "Std Err (above 0)", .number = PositiveNumber()},
          {.name = "--decimals",
           .value = "D",
           .help = "decimals (0..9, default 4)",
           .number = WholeNumber(0, 9, "a whole number 0..9")},
      },
      .dataFile = false,
      .caseFilters = false};
  return table;
}

int RunLimits(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(LimitsOptions(), words, status);
  if (!args) return status;
  std::string error;
  // The table sets dataFile to false, so any positional word is a mistake rather than a file to
  // read.
  if (!args->positional.empty()) return BadLine("no data file is read: " + args->positional.front());

  CalculatorEntries e;
  // Without --chart, e.kind keeps its default, and that kind's page supplies the choice list
  // below.
  if (const auto chart = args->Value("--chart")) {
    const auto& pages = CalculatorPages();
    const auto it = std::find_if(pages.begin(), pages.end(),
                                 [&](const CalculatorPage& p) { return SameCaption(p.caption, *chart); });
    if (it == pages.end()) return BadLine("unknown chart " + *chart);
    e.kind = it->kind;
  }
  const CalculatorPage& page = CalculatorPageOf(e.kind);
  const bool hasUsed = args->Has("--statistic-used");
  const bool hasMethod = args->Has("--method");
  if (hasUsed && hasMethod) return BadLine("give either --statistic-used or --method");
  if (hasUsed || hasMethod) {
    // Exactly one of the two options is present here, and Has has already confirmed it, so Value
    // holds text.
    const std::string name = *args->Value(hasUsed ? "--statistic-used" : "--method");
    const auto it = std::find_if(page.choices.begin(), page.choices.end(),
                                 [&](const std::string& c) { return SameCaption(c, name); });
    if (it == page.choices.end()) return BadLine("unknown " + LowerAscii(page.choiceGroup) + " " + name);
    // The choice is stored as a position in page.choices: matching the third entry stores 2.
    e.choice = static_cast<int>(it - page.choices.begin());
  }
  // These defaults stand for options that are not given.
  double center = 0.0, statistic = 0.0, n = 0.0, stdErr = 3.0;
  // Evaluation stops at the first unreadable entry, so only that entry's message is reported.
  if (!Entry(*args, "--center", true, e.center, center, error) ||
      !Entry(*args, "--statistic", false, e.statistic, statistic, error) ||
      !Entry(*args, "--n", false, e.n, n, error) || !Entry(*args, "--std-err", false, e.stdErr, stdErr, error)) {
    return BadLine(error);
  }
  // What the window's key filters let through: n a whole number (a real on the u page),
  // the p statistic a probability.
  if (page.kind != KindU && n != std::floor(n)) return BadLine("--n must be a whole number: " + e.n);
  // Negative values were already refused by Entry, so this check only needs the upper bound.
  if (page.kind == KindP && statistic > 1.0) {
    return BadLine("--statistic must be a probability on the p page: " + e.statistic);
  }
  if (const auto d = args->Value("--decimals")) {
    // Only a single digit is accepted, so "10" and "04" are both refused.
    if (d->size() != 1 || !std::isdigit(static_cast<unsigned char>((*d)[0]))) {
      return BadLine("--decimals must be 0 to 9: " + *d);
    }
    // Converts the digit character to its value: '7' gives 7.
    e.decimals = (*d)[0] - '0';
  }

  // Scripted prompts collect the calculator's messages instead of asking the user, so they can be
  // read back afterwards.
  ScriptedPrompts prompts;
  Report report;
  ReportWriter out(report);
  const CalculatorResult r = RunCalculator(e, out, prompts);
  // When the calculator did not run at all, nothing is printed to standard output; only the
  // collected error texts go to standard error.
  if (!r.ran) {
    for (const auto& text : prompts.Texts("error")) std::cerr << text << "\n";
    return ExitAnalysisFailed;
  }

  const std::string text = report.PlainText();
  if (args->Has("--json")) {
    // When the status is nonzero, every limit and sigma is written as MissingValue, but the
    // no_lower and no_upper flags are still written as computed.
    const bool ok = r.status == 0;
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("status", r.status);
    // A limit the calculator marks as absent is written as MissingValue even when the status is
    // zero.
    json.Field("ucl", ok && !r.calc.noUpper ? r.calc.ucl : MissingValue);
    json.Field("cl", ok ? r.calc.center : MissingValue);
    json.Field("lcl", ok && !r.calc.noLower ? r.calc.lcl : MissingValue);
    json.Field("sigma", ok ? r.calc.sigma : MissingValue);
    json.Field("no_lower", r.calc.noLower);
    json.Field("no_upper", r.calc.noUpper);
    json.Field("text", text);
    json.EndObject();
  } else {
    std::cout << text;
  }
  // The report or JSON has already been printed, so a nonzero status still produces output,
  // followed by its status text and a failing exit code.
  if (r.status != 0) {
    std::cerr << CalculatorStatusText(r.status) << "\n";
    return ExitAnalysisFailed;
  }
  return ExitOk;
}

}  // namespace dorove::cli
