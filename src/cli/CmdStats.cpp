// dorove-cli stats: sample statistics and normality tests of one variable, one run per
// level of an optional grouping variable.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliFilters.h"
#include "cli/CliOptions.h"
#include "cli/JsonWriter.h"
#include "cli/CliSettings.h"
#include "core/app/Workspace.h"
#include "core/common/Constants.h"
#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/stats/SampleStats.h"

namespace dorove::cli {

namespace {

struct Run {
  std::string name;
  std::vector<double> values;
};

// One result row: the JSON key, the text label and the value (MissingValue for none).
struct Field {
  const char* key;
  const char* label;
  double value;
};

struct RunResult {
  std::string name;
  int n = 0;
  std::vector<Field> fields;
  std::string kurtosisBand;
};

// The runs of the column through the case filters: one run (the column), or one per
// rounded level of the grouping column, each with the values the analysis assembly loads
// (cases passing Process If, values passing the missing-value rule, transformed).
std::vector<Run> CollectRuns(Workspace& ws, int col, int groupCol) {
  DataDocument& doc = ws.data;
  for (auto& included : doc.list.IncludeCol) included = false;
  doc.list.IncludeCol[col] = true;
  TRunInfo RI;
  RI.measure = col;
  if (groupCol == 0) {
    RI.ColRefRun = LayoutColumns;
    RI.Afirst = RI.Alast = col;
  } else {
    RI.ColRefRun = LayoutRef;
    RI.index = groupCol;
    RI.RefArray[0] = 1;
    RI.RefArray[1] = static_cast<std::uint16_t>(groupCol);
    SetRunData(ws.Analysis(), RI);
  }
  std::vector<Run> runs;
  SetupIndex(ws.Analysis(), RI);
  while (GetAR(ws.Analysis(), RI)) {
    const auto& a = ws.sample.A_Array;
    runs.push_back({RI.CurrentName, std::vector<double>(a.begin() + 1, a.begin() + 1 + ws.sample.N)});
  }
  // Without grouping the column is reported even when the filters leave no value.
  if (groupCol == 0 && runs.empty()) runs.push_back({doc.ColumnName(col), {}});
  return runs;
}

RunResult Analyse(SampleStats& s, const Run& run) {
  RunResult out;
  out.name = run.name;
  out.n = static_cast<int>(run.values.size());
  // Moving ranges need the data order; every other routine may sort.
  s.LoadValues(run.values);
  s.SampleMovingRanges();
  s.LoadValues(run.values);
  s.SampleTests('T');
  s.SampleMode();
  const double skewP = static_cast<double>(SkewnessPValue(s.N, s.Skewness));
  out.kurtosisBand = s.KurtosisPValueText(s.N, s.Kurtosis);
  const auto d = [&](long double v) { return out.n == 0 ? MissingValue : static_cast<double>(v); };
  out.fields = {
      {"mean", "Mean", d(s.Mean)},
      {"median", "Median", d(s.Median)},
      {"stddev", "Std Dev", d(s.StdDev)},
      {"variance", "Variance", d(s.Variance)},
      {"min", "Min", d(s.Min)},
      {"max", "Max", d(s.Max)},
      {"range", "Range", d(s.Range)},
      {"mode", "Mode", d(s.Mode)},
      {"skewness", "Skewness", d(s.Skewness)},
      {"kurtosis", "Kurtosis", d(s.Kurtosis)},
      {"skewness_adj", "Skewness (adj)", d(s.SkewnessAdj)},
      {"kurtosis_adj", "Kurtosis (adj)", d(s.KurtosisAdj)},
      {"skewness_p", "Skewness p", d(skewP)},
      {"kurtosis_band", "Kurtosis p", 0},  // text, written separately
      {"mr_mean", "MR Mean", d(s.MRMean)},
      {"mr_sigma", "MR Sigma", d(s.MRSigma)},
      {"mr_median", "MR Median", d(s.MRMedian)},
      {"mr_median_sigma", "MR Median Sigma", d(s.MRMedianSigma)},
      {"sw_w", "Shapiro-Wilk W", d(s.SWStat)},
      {"sw_p", "Shapiro-Wilk p", d(s.SWPValue)},
      {"ad_a2", "Anderson-Darling A2*", d(s.ADStat)},
      {"ad_p", "Anderson-Darling p", d(s.ADPValue)},
      {"lm_r", "Lin-Mudholkar r", d(s.LMStat)},
      {"lm_p", "Lin-Mudholkar p", d(s.LMPValue)},
  };
  return out;
}

void WriteJson(const std::vector<RunResult>& results) {
  JsonWriter json(std::cout);
  json.BeginObject();
  json.Key("runs");
  json.BeginArray();
  for (const RunResult& r : results) {
    json.BeginObject();
    json.Field("name", r.name);
    json.Field("n", r.n);
    for (const Field& f : r.fields) {
      if (std::string(f.key) == "kurtosis_band") {
        json.Field(f.key, r.kurtosisBand);
      } else {
        json.Field(f.key, f.value);
      }
    }
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

// Ten significant digits: enough to read, without the noise of the last binary digits.
std::string TenDigits(double x) {
  return FormatGeneralDigits(x, 10);
}

void WriteText(const std::vector<RunResult>& results) {
  for (size_t i = 0; i < results.size(); ++i) {
    const RunResult& r = results[i];
    if (i) std::cout << "\n";
    std::cout << r.name << "\n";
    const auto line = [](const std::string& label, const std::string& value) {
      std::string padded = "  " + label;
      padded.resize(24, ' ');
      std::cout << padded << value << "\n";
    };
    line("n", std::to_string(r.n));
    for (const Field& f : r.fields) {
      if (std::string(f.key) == "kurtosis_band") {
        line(f.label, r.kurtosisBand);
      } else {
        line(f.label, IsMissing(f.value) ? "missing" : TenDigits(f.value));
      }
    }
  }
}

}  // namespace

const CommandOptions& StatsOptions() {
  static const CommandOptions table{
      .command = "stats",
      .usage = "usage: dorove-cli stats --var VAR [--group VAR] [--json] [case filters] DATAFILE\n"
               "Sample statistics and normality tests of one variable.\n",
      .options = {
          {.name = "--var", .value = "VAR", .help = "the variable (required; name or 1-based column number)"},
          {.name = "--group", .value = "VAR", .help = "one result per level of this grouping variable"},
      }};
  return table;
}

int RunStats(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(StatsOptions(), words, status);
  if (!args) return status;
  std::string error;
  if (args->positional.size() != 1) {
    std::cerr << "dorove-cli stats: one data file is needed\n";
    return ExitBadCommandLine;
  }
  const auto var = args->Value("--var");
  if (!var) {
    std::cerr << "dorove-cli stats: --var is required\n";
    return ExitBadCommandLine;
  }

  Workspace& ws = KeptUntilExit<Workspace>();
  UseStoredProgramSettings(ws);
  if (const int rc = LoadDataFile(ws.data, args->positional[0], args->Value("--sheet")); rc != ExitOk) return rc;

  const int col = FindVariable(ws, *var);
  if (col == 0) {
    std::cerr << "dorove-cli stats: unknown variable " << *var << "\n";
    return ExitBadCommandLine;
  }
  if (ws.data.list.StringVar[col]) {
    std::cerr << "dorove-cli stats: " << *var << " holds text, not numbers\n";
    return ExitBadCommandLine;
  }
  int groupCol = 0;
  if (const auto group = args->Value("--group")) {
    groupCol = FindVariable(ws, *group);
    if (groupCol == 0) {
      std::cerr << "dorove-cli stats: unknown variable " << *group << "\n";
      return ExitBadCommandLine;
    }
  }

  // Questions and messages of the filters (a transform that fails while loading turns
  // itself off with a message) are answered from a script; messages go to stderr.
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  if (!ApplyFilterOptions(*args, ws, error)) {
    std::cerr << "dorove-cli stats: " << error << "\n";
    return ExitBadCommandLine;
  }
  std::vector<RunResult> results;
  for (const Run& run : CollectRuns(ws, col, groupCol)) results.push_back(Analyse(ws.sample, run));
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  if (TransformFailed(prompts)) return ExitAnalysisFailed;
  // The case filters may leave no value in any group: there is nothing to report.
  if (results.empty()) {
    std::cerr << "dorove-cli stats: no group has values\n";
    return ExitAnalysisFailed;
  }
  if (args->Has("--json")) {
    WriteJson(results);
  } else {
    WriteText(results);
  }
  return ExitOk;
}

}  // namespace dorove::cli
