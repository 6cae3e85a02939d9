// dorove-cli stats: sample statistics and normality tests of one variable, one run per
// level of an optional grouping variable.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/JsonWriter.h"
#include "core/app/Workspace.h"
#include "core/common/Constants.h"
#include "core/common/NumberText.h"
#include "core/stats/SampleStats.h"

namespace dorove::cli {

namespace {

const char* kStatsHelp =
    "usage: dorove-cli stats --var VAR [--group VAR] [--json] DATAFILE\n"
    "Sample statistics and normality tests of one variable.\n"
    "  --var VAR     the variable (name or 1-based column number)\n"
    "  --group VAR   one result per level of this grouping variable\n"
    "  --json        one JSON object on standard output\n";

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

// A variable by name (row 0 of the table) or by its 1-based column number; 0 when none.
int FindColumn(const DataDocument& doc, const std::string& text) {
  for (int c = 1; c <= doc.MaxCol(); ++c)
    if (doc.ColumnName(c) == text) return c;
  double v = 0;
  if (ScanNumber(text, v) == 0 && v == std::trunc(v) && v >= 1 && v <= doc.MaxCol())
    return static_cast<int>(v);
  return 0;
}

// The column's present values, case by case, split by the rounded level of the
// grouping column (or its text level) when one is given.
std::vector<Run> CollectRuns(const DataDocument& doc, int col, int groupCol) {
  const TDataList& list = doc.list;
  const int cases = doc.table.CaseCount();
  if (groupCol == 0) {
    Run run{doc.ColumnName(col), {}};
    for (int r = 1; r <= cases; ++r) {
      const double v = list.Value(col, r);
      if (IsPresent(v)) run.values.push_back(v);
    }
    return {run};
  }
  std::map<double, std::vector<double>> byLevel;
  for (int r = 1; r <= cases; ++r) {
    const double g = list.Value(groupCol, r), v = list.Value(col, r);
    if (IsPresent(g) && IsPresent(v)) byLevel[std::nearbyint(g)].push_back(v);
  }
  std::vector<Run> runs;
  for (auto& [level, values] : byLevel)
    runs.push_back({doc.GetLevelName(groupCol, static_cast<int>(level)), std::move(values)});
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
  JsonWriter json;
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
  std::cout << json.Text() << "\n";
}

// Ten significant digits: enough to read, without the noise of the last binary digits.
std::string TenDigits(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10g", x);
  return buf;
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

int RunStats(const std::vector<std::string>& words) {
  OptionSpec spec;
  spec.withValue = {"--var", "--group"};
  spec.flags = {"--json", "--help"};
  std::string error;
  const auto args = ParseArgs(words, spec, error);
  if (!args) {
    std::cerr << "dorove-cli stats: " << error << "\n";
    return ExitBadCommandLine;
  }
  if (args->Has("--help")) {
    std::cout << kStatsHelp;
    return ExitOk;
  }
  if (args->positional.size() != 1) {
    std::cerr << "dorove-cli stats: one data file is needed\n";
    return ExitBadCommandLine;
  }
  const auto var = args->Value("--var");
  if (!var) {
    std::cerr << "dorove-cli stats: --var is required\n";
    return ExitBadCommandLine;
  }

  Workspace ws;
  if (!LoadDataFile(ws.data, args->positional[0])) return ExitAnalysisFailed;

  const int col = FindColumn(ws.data, *var);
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
    groupCol = FindColumn(ws.data, *group);
    if (groupCol == 0) {
      std::cerr << "dorove-cli stats: unknown variable " << *group << "\n";
      return ExitBadCommandLine;
    }
  }

  std::vector<RunResult> results;
  for (const Run& run : CollectRuns(ws.data, col, groupCol))
    results.push_back(Analyse(ws.Sample, run));
  if (args->Has("--json")) {
    WriteJson(results);
  } else {
    WriteText(results);
  }
  return ExitOk;
}

}  // namespace dorove::cli
