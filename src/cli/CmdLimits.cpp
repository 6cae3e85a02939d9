#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliNumbers.h"
#include "cli/JsonWriter.h"
#include "core/common/Constants.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/varcharts/ControlLimitCalculator.h"

namespace dorove::cli {

namespace {

const char* kLimitsUsage =
    "usage: dorove-cli limits [--chart X-Bar|Median|X|R|s|s²|p|np|c|u]\n"
    "                         [--statistic-used NAME | --method NAME]\n"
    "                         [--center C] [--statistic S] [--n N] [--std-err K]\n"
    "                         [--decimals D] [--json]\n"
    "The control limit calculator: limits from a summary statistic (no data file).\n";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

int BadLine(const std::string& reason) {
  std::cerr << "dorove-cli limits: " << reason << "\n";
  return ExitBadCommandLine;
}

// An entry as the window keeps it after the field is left; false when the text is not a
// number the field's key filter lets through.
bool Entry(const ParsedArgs& args, const std::string& opt, bool mayBeNegative, std::string& text,
           double& value, std::string& error) {
  const auto v = args.Value(opt);
  if (!v) return true;
  if (ScanNumber(*v, value) != 0 || (!mayBeNegative && value < 0.0)) {
    error = "unreadable number for " + opt + ": " + *v;
    return false;
  }
  text = NormalizeNumberText(*v).text;
  return true;
}

}  // namespace

int RunLimits(const std::vector<std::string>& words) {
  OptionSpec spec;
  spec.withValue = {"--chart", "--statistic-used", "--method", "--center", "--statistic",
                    "--n",     "--std-err",        "--decimals"};
  spec.flags = {"--json", "--help"};
  std::string error;
  const auto args = ParseArgs(words, spec, error);
  if (!args) return BadLine(error);
  if (args->Has("--help")) {
    std::cout << kLimitsUsage;
    return ExitOk;
  }
  if (!args->positional.empty()) return BadLine("no data file is read: " + args->positional.front());
  if (!CheckNumberOptions(*args,
                          {AnyNumber("--center"), NonNegativeNumber("--statistic"), NonNegativeNumber("--n"),
                           PositiveNumber("--std-err"), WholeNumber("--decimals", 0, 9, "a whole number 0..9")},
                          error))
    return BadLine(error);

  CalculatorEntries e;
  if (const auto chart = args->Value("--chart")) {
    const auto& pages = CalculatorPages();
    const auto it = std::find_if(pages.begin(), pages.end(),
                                 [&](const CalculatorPage& p) { return Lower(p.caption) == Lower(*chart); });
    if (it == pages.end()) return BadLine("unknown chart " + *chart);
    e.kind = it->kind;
  }
  const CalculatorPage& page = CalculatorPageOf(e.kind);
  const bool hasUsed = args->Has("--statistic-used");
  const bool hasMethod = args->Has("--method");
  if (hasUsed && hasMethod) return BadLine("give either --statistic-used or --method");
  if (hasUsed || hasMethod) {
    const std::string name = *args->Value(hasUsed ? "--statistic-used" : "--method");
    const auto it = std::find_if(page.choices.begin(), page.choices.end(),
                                 [&](const std::string& c) { return Lower(c) == Lower(name); });
    if (it == page.choices.end()) return BadLine("unknown " + Lower(page.choiceGroup) + " " + name);
    e.choice = static_cast<int>(it - page.choices.begin());
  }
  double center = 0.0, statistic = 0.0, n = 0.0, stdErr = 3.0;
  if (!Entry(*args, "--center", true, e.center, center, error) ||
      !Entry(*args, "--statistic", false, e.statistic, statistic, error) ||
      !Entry(*args, "--n", false, e.n, n, error) || !Entry(*args, "--std-err", false, e.stdErr, stdErr, error)) {
    return BadLine(error);
  }
  // What the window's key filters let through: n a whole number (a real on the u page),
  // the p statistic a probability.
  if (page.kind != KindU && n != std::floor(n)) return BadLine("--n must be a whole number: " + e.n);
  if (page.kind == KindP && statistic > 1.0) {
    return BadLine("--statistic must be a probability on the p page: " + e.statistic);
  }
  if (const auto d = args->Value("--decimals")) {
    if (d->size() != 1 || !std::isdigit(static_cast<unsigned char>((*d)[0]))) {
      return BadLine("--decimals must be 0 to 9: " + *d);
    }
    e.decimals = (*d)[0] - '0';
  }

  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  Report report;
  SetReportTarget(&report);
  const CalculatorResult r = RunCalculator(e);
  SetReportTarget(nullptr);
  if (!r.ran) {
    for (const auto& text : prompts.Texts("error")) std::cerr << text << "\n";
    return ExitAnalysisFailed;
  }

  const std::string text = report.PlainText();
  if (args->Has("--json")) {
    const bool ok = r.status == 0;
    JsonWriter json;
    json.BeginObject();
    json.Field("status", r.status);
    json.Field("ucl", ok && !r.calc.noUpper ? r.calc.ucl : MissingValue);
    json.Field("cl", ok ? r.calc.center : MissingValue);
    json.Field("lcl", ok && !r.calc.noLower ? r.calc.lcl : MissingValue);
    json.Field("sigma", ok ? r.calc.sigma : MissingValue);
    json.Field("no_lower", r.calc.noLower);
    json.Field("no_upper", r.calc.noUpper);
    json.Field("text", text);
    json.EndObject();
    std::cout << json.Text() << "\n";
  } else {
    std::cout << text;
  }
  if (r.status != 0) {
    std::cerr << CalculatorStatusText(r.status) << "\n";
    return ExitAnalysisFailed;
  }
  return ExitOk;
}

}  // namespace dorove::cli
