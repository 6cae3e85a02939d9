// dorove-cli capability: the capability/performance statistics table of each selection
// entry, with the distribution calculator's answers on request.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliFilters.h"
#include "cli/CliNumbers.h"
#include "cli/CliOptions.h"
#include "cli/CliPicture.h"
#include "cli/CliText.h"
#include "cli/JsonWriter.h"
#include "cli/CliSettings.h"
#include "core/app/Workspace.h"
#include "core/capability/CapAnalysis.h"
#include "core/capability/DistCalc.h"
#include "core/capability/FixedParams.h"
#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"

#ifdef DOROVE_CLI_WITH_CHARTING
#include "charting/CapabilityPlotDraw.h"
#endif

namespace dorove::cli {

namespace {

// want indexes CalcWantTexts. value keeps the trimmed text after '=': ReadOptions only checks that
// it reads as a number, and DistCalcAction receives the text.
struct CalcRequest {
  int want = 0;
  std::string value;
};

// Choices parsed from the command line. measures, groups and sample hold column numbers, and
// sample 0 means none. layout, groupsIndex, dist, fixed and display are caption indices. fixed is
// applied only when above 0.
struct Options {
  std::vector<int> measures, groups;
  int sample = 0;
  int layout = 0, groupsIndex = 0;
  bool performance = false;
  int dist = 0;
  int fixed = 0;
  std::vector<std::string> params;
  int decimals = 4;
  std::vector<CalcRequest> calcs;
  int display = DisplayPercent;
};

// Sets the message and returns false, so every check can end with one return.
bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// Appends columns in list order and keeps duplicates. The first unknown name stops the loop, which
// can leave cols partly filled.
bool ReadVariables(const Workspace& ws, const std::string& list, std::vector<int>& cols,
                   std::string& error) {
  for (const std::string& name : SplitList(list)) {
    const int c = FindVariable(ws, name);
    if (c == 0) return Fail(error, "unknown variable " + name);
    cols.push_back(c);
  }
  return true;
}

// --measures is the only required option. --params is read only when --fixed is given, so on its
// own it is ignored.
bool ReadOptions(const ParsedArgs& a, const Workspace& ws, Options& o, std::string& error) {
  const auto measures = a.Value("--measures");
  if (!measures) return Fail(error, "--measures is required");
  if (!ReadVariables(ws, *measures, o.measures, error)) return false;
  if (const auto g = a.Value("--groups"); g && !ReadVariables(ws, *g, o.groups, error))
    return false;
  if (const auto s = a.Value("--sample")) {
    o.sample = FindVariable(ws, *s);
    if (o.sample == 0) return Fail(error, "unknown variable " + *s);
  }
  if (const auto l = a.Value("--layout")) {
    const std::vector<std::string> names = {"columns", "rows", "streams", "repeated"};
    o.layout = FindCaption(names, *l);
    if (o.layout < 0) return Fail(error, "unknown layout " + *l);
  }
  if (const auto g = a.Value("--groups-represent")) {
    const std::vector<std::string> names = {"groups", "streams"};
    o.groupsIndex = FindCaption(names, *g);
    if (o.groupsIndex < 0) return Fail(error, "unknown --groups-represent " + *g);
  }
  o.performance = a.Has("--performance");
  if (const auto d = a.Value("--dist")) {
    o.dist = FindCaption(DistKindTexts, *d);
    if (o.dist < 0) return Fail(error, "unknown distribution " + *d);
  }
  if (const auto f = a.Value("--fixed")) {
    o.fixed = FindCaption(FixedKindTexts, *f);
    if (o.fixed < 0) return Fail(error, "unknown fixed family " + *f);
    const auto p = a.Value("--params");
    if (!p) return Fail(error, "--fixed needs --params");
    o.params = SplitList(*p);
    // Each parameter is checked as a number but kept as text, and FixedParamModel receives it
    // later as an entry.
    if (o.params.size() > 4) return Fail(error, "at most four --params");
    for (const std::string& e : o.params) {
      double v = 0;
      if (!ReadNumber(e, v)) return Fail(error, "unreadable number " + e);
    }
  }
  // The option table already limits --decimals to whole numbers from 1 to 9.
  if (const auto d = a.Value("--decimals")) o.decimals = WholeOptionValue(*d);
  if (const auto d = a.Value("--display")) {
    o.display = FindCaption(CalcDisplayTexts, *d);
    if (o.display < 0) return Fail(error, "unknown --display " + *d);
  }
  for (const std::string& c : a.All("--calc")) {
    // Splits at the first '='. For example, 'Proportion Below=74.05' gives want = the index of
    // "Proportion Below" and value = "74.05".
    const auto eq = c.find('=');
    if (eq == std::string::npos) return Fail(error, "--calc takes WANT=VALUE");
    CalcRequest r;
    r.want = FindCaption(CalcWantTexts, TrimSpaces(c.substr(0, eq)));
    if (r.want < 0) return Fail(error, "unknown calculator choice " + c.substr(0, eq));
    r.value = TrimSpaces(c.substr(eq + 1));
    double v = 0;
    if (!ReadNumber(r.value, v)) return Fail(error, "unreadable number " + r.value);
    o.calcs.push_back(r);
  }
  // The calculator is allowed only in Capability mode, with either --dist or --fixed chosen.
  if (!o.calcs.empty() && (o.performance || (o.dist == 0 && o.fixed == 0)))
    return Fail(error, "--calc needs a distribution (--dist or --fixed) in Capability mode");
  return true;
}

// Measures from the command line are added only when Reset leaves Measures empty. The sample
// variable is chosen only when the model's view shows the sample field.
void BuildSetup(const Workspace& ws, const Options& o, CapSetupModel& m) {
  m.Reset(ws.data.ColumnNames());
  if (m.Measures.empty())
    for (int c : o.measures) m.IncludeMeasure(c);
  for (int c : o.groups) m.IncludeGroup(c);
  m.SetLayoutIndex(o.layout);
  m.SetGroupsIndex(o.groupsIndex);
  if (o.sample != 0 && m.View.SampleShown) m.ChooseSampleVariable(o.sample);
}

// One analysed selection entry. dist is a copy of ws.dist made right after that entry's table is
// built. type is filled only for a Johnson distribution whose fit code is 0.
struct RunOutput {
  std::string name;
  StatsTable table;
  DistributionState dist;
  std::string type;
  std::vector<std::pair<CalcRequest, DistCalcAnswer>> calcs;
};

void WriteText(const std::vector<RunOutput>& runs, const Options& o) {
  for (size_t i = 0; i < runs.size(); ++i) {
    const RunOutput& r = runs[i];
    // A blank line separates entries, with none before the first.
    if (i) std::cout << "\n";
    std::cout << r.name << "\n";
    size_t width = 0;
    // Utf8Length counts characters, so labels with non-ASCII text still line up. Values start two
    // columns after the longest label.
    for (const StatsRow& row : r.table) width = std::max(width, static_cast<size_t>(Utf8Length(row.Label)));
    for (const StatsRow& row : r.table) {
      // A row with both fields empty prints as a blank line, not as an indented empty pair.
      if (row.Label.empty() && row.Value.empty()) {
        std::cout << "\n";
        continue;
      }
      std::cout << "  " << PadRight(row.Label, static_cast<int>(width) + 2) << row.Value << "\n";
    }
    for (const auto& [req, ans] : r.calcs) {
      // The labels depend on both the calculator choice and the display, and an empty Dtype adds
      // no text to the line.
      const DistCalcLabels l = DistCalcLabelsFor(req.want, o.display);
      std::cout << "  " << CalcWantTexts[req.want] << " " << l.Value << " " << req.value
                << (l.Dtype.empty() ? "" : " " + l.Dtype) << ": " << l.Result << " "
                << ans.Result << "  " << l.Observed << " " << ans.Observed << "\n";
    }
  }
}

// Each entry's table is written as [label, value] pairs, followed by the distribution's state and
// the calculator answers.
void WriteJson(const std::vector<RunOutput>& runs) {
  JsonWriter json(std::cout);
  json.BeginObject();
  json.Key("runs");
  json.BeginArray();
  for (const RunOutput& r : runs) {
    json.BeginObject();
    json.Field("name", r.name);
    json.Key("table");
    json.BeginArray();
    for (const StatsRow& row : r.table) {
      json.BeginArray();
      json.String(row.Label);
      json.String(row.Value);
      json.EndArray();
    }
    json.EndArray();
    const DistributionState& d = r.dist;
    json.Key("dist");
    json.BeginObject();
    json.Field("kind", DistKindTexts[d.DistKind]);
    json.Field("type", r.type);
    json.Key("params");
    json.BeginObject();
    // Parameters start at index 1 and stop at DistParamCount. The check against the name vector's
    // size keeps the index within DistParamName.
    for (int i = 1; i <= d.DistParamCount && i < static_cast<int>(d.DistParamName.size()); ++i)
      json.Field(d.DistParamName[i], static_cast<double>(d.DistParamValue[i]));
    json.EndObject();
    json.Field("lpl", d.LPL);
    json.Field("upl", d.UPL);
    json.Field("nt", d.NT);
    json.Field("fit", d.FitR2);
    json.EndObject();
    json.Key("calc");
    json.BeginArray();
    for (const auto& [req, ans] : r.calcs) {
      json.BeginObject();
      json.Field("want", CalcWantTexts[req.want]);
      json.Field("value", req.value);
      json.Field("result", ans.Result);
      json.Field("observed", ans.Observed);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

// The page the picture shows and its choices.
struct PlotChoice {
  int chart = 0;  // 0 histogram, 1 polygon, 2 probability
  bool linear = false, relative = false;
};

bool ReadPlotChoice(const ParsedArgs& a, PlotChoice& plot, std::string& error) {
  if (const auto c = a.Value("--chart")) {
    const std::vector<std::string> names = {"histogram", "polygon", "probability"};
    plot.chart = FindCaption(names, *c);
    if (plot.chart < 0) return Fail(error, "unknown --chart " + *c);
  }
  plot.linear = a.Has("--linear");
  plot.relative = a.Has("--relative");
  return true;
}

// Draws the chosen page of the last table's selection and saves it; false with the
// message on standard error when the picture cannot be written.
bool SaveImage(Workspace& ws, CapAnalysis& cap, const PictureRequest& picture, const PlotChoice& choice) {
  PlotOptions opt;
  // Chart 1 draws the polygon form of the histogram, and chart 2 draws the probability plot
  // instead.
  opt.Polygon = choice.chart == 1;
  opt.Relative = choice.relative;
  opt.Linear = choice.linear;
  return SavePicture("capability", picture, [&](QCustomPlot& plot) {
#ifdef DOROVE_CLI_WITH_CHARTING
    if (choice.chart == 2) {
      charting::DrawCapabilityProbabilityPlot(plot, RedrawProbabilityPlot(ws.Capability(), cap, opt), false);
    } else {
      charting::DrawCapabilityHistogram(plot, RedrawHistogram(ws.Capability(), cap, opt), opt.Polygon, false);
    }
#else
    (void)plot, (void)ws, (void)cap;
#endif
  });
}

}  // namespace

// The table is a function-local static, built once and reused. The five options marked pictureOnly
// shape the saved picture.
const CommandOptions& CapabilityOptions() {
  static const CommandOptions table{
      .command = "capability",
      .usage = "usage: dorove-cli capability --measures VARS [OPTIONS] [case filters] DATAFILE\n"
               "The capability/performance statistics table of each selection entry.\n",
      .options = {
          {.name = "--measures", .value = "VARS", .help = "measure variables (required; names or column numbers)"},
          {.name = "--groups", .value = "VARS", .help = "group or stream variables"},
          {.name = "--sample", .value = "VAR", .help = "sample variable"},
          {.name = "--layout",
           .value = "columns|rows|streams|repeated",
           .help = "\"Multiple Measures Represent:\""},
          {.name = "--groups-represent", .value = "groups|streams", .help = "\"Groups Represent:\""},
          {.name = "--performance", .help = "Performance mode (default Capability)"},
          {.name = "--dist", .value = "NAME", .help = "distribution family (default None)"},
          {.name = "--fixed", .value = "FAMILY", .help = "fixed distribution parameters of this family"},
          {.name = "--params", .value = "e1,e2[,e3[,e4]]", .help = "the fixed parameters"},
          {.name = "--decimals",
           .value = "D",
           .help = "decimals of the table and the calculator (1..9, default 4)",
           .number = WholeNumber(1, 9, "a whole number 1..9")},
          {.name = "--interpolate", .help = "spread tied values"},
          {.name = "--no-specs", .help = "no specification limit lines on charts"},
          {.name = "--run", .value = "NAME", .help = "one entry of the selection list (default: every entry)"},
          {.name = "--all", .help = "the first entry only (\"(All)\" when present)"},
          {.name = "--calc",
           .value = "'WANT=VALUE'",
           .help = "distribution calculator (repeatable), e.g. 'Proportion Below=74.05'",
           .repeatable = true},
          {.name = "--display", .value = "Percent|Proportion|ppm|ppb", .help = "the calculator's display"},
          PictureFileOption("the first entry's chart: .png .jpg .bmp .svg .pdf"),
          PictureSizeOption(),
          {.name = "--chart",
           .value = "histogram|polygon|probability",
           .help = "the chart of the picture (default histogram)",
           .pictureOnly = true},
          {.name = "--linear", .help = "linear axis of the picture", .pictureOnly = true},
          {.name = "--relative", .help = "relative frequencies in the picture", .pictureOnly = true},
      }};
  return table;
}

// The order is: parse, load, read options, filter, run the analysis, set distribution and mode,
// build the selection list, build one table per chosen entry, save the picture, then print.
// Recorded warnings and errors reach standard error before any exit that follows the analysis.
int RunCapability(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(CapabilityOptions(), words, status);
  if (!args) return status;
  std::string error;
  const auto bad = [](const std::string& reason) { return BadCommandLine("capability", reason); };
  if (args->positional.size() != 1) return bad("one data file is needed");
  if (args->Has("--run") && args->Has("--all")) return bad("--run and --all exclude each other");
  const auto picture = ReadPictureRequest(*args, args->positional[0]);
  PlotChoice plotChoice;
  if (picture && !ReadPlotChoice(*args, plotChoice, error)) return bad(error);

  Workspace& ws = KeptUntilExit<Workspace>();
  UseStoredProgramSettings(ws);
  if (const int rc = LoadDataFile(ws.data, args->positional[0], args->Value("--sheet")); rc != ExitOk) return rc;
  Options o;
  if (!ReadOptions(*args, ws, o, error)) return bad(error);

  // The filters are applied after these prompts are in place, so messages from filtering are
  // recorded too.
  ScriptedPrompts prompts(PromptAnswer::No);
  ScopedPrompts scope(prompts);
  if (!ApplyFilterOptions(*args, ws, error)) return bad(error);
  // Clearing the log after printing keeps a later call from repeating the same messages.
  const auto flushMessages = [&] {
    for (const auto& e : prompts.log)
      if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
    prompts.log.clear();
  };

  CapSetupModel setup;
  BuildSetup(ws, o, setup);
  CapAnalysis cap;
  if (!CapabilityAction(ws.Capability(), setup, cap) || TransformFailed(prompts)) {
    flushMessages();
    return ExitAnalysisFailed;
  }
  // These settings go on cap after the analysis and before any table is built, so every entry uses
  // them.
  cap.Decimals = o.decimals;
  cap.Interpolate = args->Has("--interpolate");
  cap.DisplaySpecs = !args->Has("--no-specs");
  // A fixed family overrides the chosen kind with the kind that Set returns, and a negative kind
  // means the parameters were refused.
  ChooseDistKind(ws.dist, cap, o.dist);
  if (o.fixed > 0) {
    FixedParamModel fixed;
    for (size_t i = 0; i < o.params.size(); ++i) fixed.Entries[i] = o.params[i];
    fixed.SelectFamily(ws.dist, o.fixed);
    const int kind = fixed.Set(ws.dist);
    if (kind < 0) {
      flushMessages();
      return ExitAnalysisFailed;
    }
    ws.dist.DistKind = kind;
  }
  // The mode is set after the distribution and before the selection list is built.
  SetCapabilityMode(ws.dist, cap, !o.performance);
  BuildSelectionList(ws.Capability(), cap);
  if (cap.SelectionList.empty()) {
    std::cerr << "dorove-cli capability: no values to analyse\n";
    return ExitAnalysisFailed;
  }

  // --run picks one entry by name, --all picks entry 0, and otherwise every entry is picked.
  std::vector<int> entries;
  if (const auto run = args->Value("--run")) {
    const int i = FindCaption(cap.SelectionList, *run);
    if (i < 0) return bad("no selection entry " + *run);
    entries.push_back(i);
  } else if (args->Has("--all")) {
    entries.push_back(0);
  } else {
    for (int i = 0; i < static_cast<int>(cap.SelectionList.size()); ++i) entries.push_back(i);
  }

  std::vector<RunOutput> outputs;
  bool specOrderWarned = false;
  for (int i : entries) {
    cap.Selection = i;
    // An entry whose table cannot be built is skipped and gets no output.
    if (!BuildStatsTable(ws.Capability(), cap)) continue;
    // The warning about out-of-order limits is raised at most once across all entries.
    if (!ws.spec.LimitsInOrder && !specOrderWarned) {
      prompts.Warning(SpecOrderWarning);
      specOrderWarned = true;
    }
    RunOutput r;
    r.name = cap.SelectionList[i];
    r.table = cap.Table;
    r.dist = ws.dist;
    r.type = ws.dist.DistKind == DistJohnson && ws.dist.FitFailCode == 0 ? ws.johnson.Jtype : "";
    // Each request is answered with this entry's state, so every entry gets its own answers.
    for (const CalcRequest& req : o.calcs)
      r.calcs.push_back({req, DistCalcAction(ws.sample, ws.dist, ws.johnson, req.want,
                                             o.display, req.value, o.decimals)});
    outputs.push_back(std::move(r));
  }
  if (TransformFailed(prompts)) {
    flushMessages();
    return ExitAnalysisFailed;
  }
  // The picture shows the first entry analysed (with several, the one --run names).
  if (picture && !entries.empty()) {
    // The loop has left Selection at the last entry, so the first one is selected again for the
    // picture.
    cap.Selection = entries.front();
    if (!SaveImage(ws, cap, *picture, plotChoice)) {
      flushMessages();
      return ExitAnalysisFailed;
    }
  }
  // Messages go to standard error before the results go to standard output.
  flushMessages();
  if (args->Has("--json")) {
    WriteJson(outputs);
  } else {
    WriteText(outputs, o);
  }
  return ExitOk;
}

}  // namespace dorove::cli
