// dorove-cli varchart: the variables control charts of a data file, driven through the
// same setup model as the desktop window.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliFilters.h"
#include "cli/CliNumbers.h"
#include "cli/CliOptions.h"
#include "cli/CliPicture.h"
#include "cli/CliSettings.h"
#include "cli/CliText.h"
#include "cli/JsonWriter.h"
#include "core/app/Workspace.h"
#include "core/common/SafeFileWrite.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/output/ReportSave.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReport.h"
#include "core/varcharts/VarSetupModel.h"


#include "core/analysisdata/AnalysisData.h"
#include "core/varcharts/VarChartModel.h"

#ifdef DOROVE_CLI_WITH_CHARTING
#include "charting/ControlChartDraw.h"
#endif

namespace dorove::cli {

namespace {

// Selects a list entry by its caption, case and surrounding blanks aside.
bool Pick(const ChoiceList& list, const std::string& text, int& index) {
  // FindCaption returns a negative index when no item matches, and Pick turns that into false.
  index = FindCaption(list.Items, text);
  return index >= 0;
}

std::string Offered(const ChoiceList& list) {
  std::string s;
  // Joins the trimmed captions with ", ", so the items " X " and "Mean" give "X, Mean" for the
  // "not offered" message.
  for (const auto& item : list.Items) s += (s.empty() ? "" : ", ") + TrimSpaces(item);
  return s;
}

// The keys are indexed by table row, so their order must follow the VarRow rows; WritePoint reads
// key r for row r.
const char* kPointKeys[VarRow::Count] = {"n",         "loc",      "disp",       "loc_lcl", "loc_cl",
                                         "loc_ucl",   "disp_lcl", "disp_cl",    "disp_ucl", "point_sigma",
                                         "s",         "x",        "set",        "loc_se",  "disp_se",
                                         "sigma",     "mean",     "grand_mean", "break"};

// The chart's analysis report, built into its own report.
Report ChartReport(Workspace& ws, const VarChartSession& session) {
  Report report;
  ReportWriter out(report);
  // Uses the default VarReportStyle, and the report holds only the session's current chart.
  BuildVarReport(ws.VarReport(), session, VarReportStyle{}, out);
  return report;
}

// Appends a chart's report lines to those of every chart, a page mark between charts.
// In place: copying the whole report for every chart made many charts quadratic.
void AppendChartReport(std::vector<Report::Line>& lines, const TextStyle& defaultStyle, const Report& chart) {
  // No page mark goes before the first chart.
  if (!lines.empty()) {
    // The page mark takes the style that the chart's last line starts with, or the default style
    // when that chart's report is empty.
    const TextStyle style = chart.Lines().empty() ? defaultStyle : chart.Lines().back().StartStyle(defaultStyle);
    lines.push_back(Report::Line{{Report::Piece{PageMark, style}}});
  }
  lines.insert(lines.end(), chart.Lines().begin(), chart.Lines().end());
}

// The window's choices from the options, in the order a user would make them.
bool ApplyOptions(const ParsedArgs& a, Workspace& ws, VarSetupModel& m, std::string& error) {
  // The name is trimmed before lookup, but the error shows it as given; FindVariable returns 0 for
  // a name it does not know.
  auto column = [&](const std::string& name, int& col) {
    col = FindVariable(ws, TrimSpaces(name));
    if (col == 0) error = "unknown variable " + name;
    return col != 0;
  };
  // A column for one of the variable lists must still be in the data variable list.
  auto available = [&](const std::string& name, int& col) {
    // The "chosen twice" message rests on the rule that a column already placed in a list has left
    // DataVariables.
    if (!column(name, col)) return false;
    if (std::find(m.DataVariables.begin(), m.DataVariables.end(), col) == m.DataVariables.end()) {
      error = "variable " + name + " is chosen twice";
      return false;
    }
    return true;
  };
  // Names are taken left to right and the loop stops at the first bad one, so the names before it
  // are already included in m.
  auto columns = [&](const char* opt, auto&& take) {
    if (!a.Has(opt)) return true;
    for (const auto& name : SplitList(*a.Value(opt))) {
      int col;
      if (!available(name, col)) return false;
      take(col);
    }
    return true;
  };
  // This is checked before any column is added, against the view state the model had after Reset.
  if (a.Has("--groups") && !m.View.ChartGroupsShown) {
    error = "chart groups need more than one column in the table";
    return false;
  }
  // Chart variables go in before chart groups, the order a user would pick them in the window.
  if (!columns("--vars", [&](int c) { m.IncludeChartVariable(c); })) return false;
  if (!columns("--groups", [&](int c) { m.IncludeChartGroup(c); })) return false;
  // --sample is refused with either sizing option before any sample column is looked up.
  if (a.Has("--sample") && (a.Has("--sample-size") || a.Has("--rows"))) {
    error = "--sample cannot be combined with --sample-size or --rows";
    return false;
  }
  if (auto v = a.Value("--sample")) {
    int col;
    if (!available(*v, col)) return false;
    // The column was already found available; the view decides whether a Sample Variable can be
    // chosen at all.
    if (!m.View.SampleShown) {
      error = "a Sample Variable needs more than one column in the table";
      return false;
    }
    m.ChooseSampleVariable(col);
  }
  if (auto v = a.Value("--sets")) {
    int col;
    if (!available(*v, col)) return false;
    if (!m.View.SetsShown) {
      error = "sets need more than one column in the table";
      return false;
    }
    m.ChooseSets(col);
  }
  // The window hides the sample size under Subgroups in Rows, where each row is a
  // subgroup already.
  if (a.Has("--sample-size") && a.Has("--rows")) {
    error = "--sample-size cannot be combined with --rows";
    return false;
  }
  if (auto v = a.Value("--sample-size")) {
    // Turns Constant Sample Size on before storing the value; the option table has already limited
    // the value to 2..999.
    m.SetConstantSize(true);
    m.ConstantSize = WholeOptionValue(*v);
  }
  if (a.Has("--rows")) {
    // The row layout is offered only when the view shows it, which the message ties to having more
    // than one chart variable.
    if (!m.View.LayoutShown) {
      error = "--rows needs more than one chart variable";
      return false;
    }
    m.SetSubgroupsInRows(true);
  }
  // Pairs each option with a member pointer to its choice list and the member function that
  // selects in it, so one loop handles all six lists.
  struct ListOpt {
    const char* opt;
    ChoiceList VarSetupModel::*list;
    void (VarSetupModel::*select)(int);
  };
  const ListOpt lists[] = {{"--loc", &VarSetupModel::LocType, &VarSetupModel::SelectLocType},
                           {"--disp", &VarSetupModel::DispType, &VarSetupModel::SelectDispType},
                           {"--disp-limits", &VarSetupModel::DispCalc, &VarSetupModel::SelectDispCalc},
                           {"--loc-limits", &VarSetupModel::LocCalc, &VarSetupModel::SelectLocCalc},
                           {"--loc-center", &VarSetupModel::LocCenter, &VarSetupModel::SelectLocCenter},
                           {"--disp-center", &VarSetupModel::DispCenter, &VarSetupModel::SelectDispCenter}};
  // Each list is read from m when its turn comes, so what it offers reflects the selections made
  // earlier in this loop.
  for (const auto& l : lists) {
    auto v = a.Value(l.opt);
    if (!v) continue;
    int index;
    // An unmatched caption fails with the captions that list offers at this point.
    if (!Pick(m.*(l.list), *v, index)) {
      error = std::string(l.opt) + " \"" + *v + "\" is not offered here (offered: " + Offered(m.*(l.list)) + ")";
      return false;
    }
    (m.*(l.select))(index);
  }
  // These entries are stored as text; the option table has already checked their number form and
  // range.
  if (auto v = a.Value("--mu")) m.MuText = *v;
  if (auto v = a.Value("--sigma")) m.SigmaText = *v;
  if (auto v = a.Value("--mr-count")) m.MRCountText = *v;
  if (auto v = a.Value("--std-err")) m.StdErrText = *v;
  // Set on every call, so the flag is false whenever the option is absent.
  m.PositiveLimitsOnly = a.Has("--positive-limits-only");
  // User-defined lines: the ones given are checked, the others are not.
  const char* loc[3] = {"--loc-ucl", "--loc-cl", "--loc-lcl"};
  const char* disp[3] = {"--disp-ucl", "--disp-cl", "--disp-lcl"};
  // A line that is not given is left unchecked with empty text, so text never lingers from a
  // previous Reset.
  for (int i = 0; i < 3; ++i) {
    m.LocUserChecked[i] = a.Has(loc[i]);
    m.LocUserText[i] = a.Value(loc[i]).value_or("");
    m.DispUserChecked[i] = a.Has(disp[i]);
    m.DispUserText[i] = a.Value(disp[i]).value_or("");
  }
  if (auto v = a.Value("--labels")) {
    int col;
    // Axis labels use column rather than available, so the labels column may also be one of the
    // chosen variables.
    if (!column(*v, col)) return false;
    m.AxisLabels.Index = col;
  }
  // Runs once, after every choice is made, so the model's setup reflects all the options together.
  m.RefreshVarSetup();
  return true;
}

// A copy of the chart holding only its points (the table is sized for every case).
VarChartData Trimmed(const VarChartData& d) {
  // Copies columns 0 through P+2 of every row: with P = 5 that is eight columns, while the source
  // table is sized for every case.
  VarChartData c;
  c.P = d.P;
  c.Name = d.Name;
  c.Codes = d.Codes;
  c.Table.Ensure(VarRow::Count, d.P + 3);
  for (int r = 0; r < VarRow::Count; ++r)
    std::copy(d.Table[r].begin(), d.Table[r].begin() + d.P + 3, c.Table[r].begin());
  return c;
}

// The chart window's view options for the picture; false with the reason when two
// contradict each other.
bool ReadView(const ParsedArgs& a, VarChartView& v, std::string& error) {
  // Two of these options switch features off, so violations and point connection are on by
  // default.
  v.ShowZones = a.Has("--zones");
  v.ShowCodes = a.Has("--codes");
  v.ShowSigmaLines = a.Has("--sigma-lines");
  v.ShowSpecs = a.Has("--specs");
  v.BlackAndWhite = a.Has("--bw");
  v.LimitInfo = a.Has("--limit-info");
  v.ShowViolations = !a.Has("--no-violations");
  v.Connect = !a.Has("--no-connect");
  v.ShowAllPoints = a.Has("--show-all-points");
  // Checked only when a picture is asked for, because RunVarChart calls ReadView only then.
  if (v.ShowCodes && !v.ShowViolations) {
    error = "--codes shows the codes of violations: it cannot go with --no-violations";
    return false;
  }
  // Without --sizing, SizingPercent keeps its value from VarChartView.
  if (const auto sizing = a.Value("--sizing")) v.SizingPercent = WholeOptionValue(*sizing);
  return true;
}

// Draws the chart with the window's drawing code and saves it; false with the message on
// standard error when the picture cannot be written.
bool SaveImage(Workspace& ws, const VarChartData& chart, const VarChartSettings& settings, const std::string& runName,
               const PictureRequest& picture, const VarChartView& view) {
  // The model is built from the chart's copy, its saved settings and the current data and filters.
  const ControlChartModel model = BuildVarChartModel({chart, settings, ws.data, ws.filters, runName, view});
  return SavePicture("varchart", picture, [&](QCustomPlot& plot) {
#ifdef DOROVE_CLI_WITH_CHARTING
    charting::DrawControlChart(plot, model, {});
#else
    (void)plot;
#endif
  });
}

void WritePoint(JsonWriter& json, const VarChartData& d, int i) {
  json.BeginObject();
  // Writes column i of every table row, then the violation codes for the location chart (0) and
  // the dispersion chart (1).
  for (int r = 0; r < VarRow::Count; ++r) json.Field(kPointKeys[r], d.Table[r][i]);
  json.Field("codes_loc", GetPointCodes(d.Codes, 0, i));
  json.Field("codes_disp", GetPointCodes(d.Codes, 1, i));
  json.EndObject();
}

// One chart of the command's output.
struct ChartOut {
  // Holds one chart's plain report text, its column, run and set range, and its trimmed point
  // table.
  std::string name, text;
  int column, run, firstSet, lastSet;
  VarChartData data;
};

void PrintJson(int layoutKind, int sigmaMethod, const std::vector<ChartOut>& charts) {
  JsonWriter json(std::cout);
  json.BeginObject();
  json.Field("layout_kind", layoutKind);
  json.Field("sigma_method", sigmaMethod);
  json.Key("charts");
  json.BeginArray();
  for (const auto& c : charts) {
    json.BeginObject();
    json.Field("name", c.name);
    json.Field("column", c.column);
    json.Field("run", c.run);
    json.Field("first_set", c.firstSet);
    json.Field("last_set", c.lastSet);
    json.Key("points");
    json.BeginArray();
    // Points are numbered from 1 to P, so the extra columns that Trimmed keeps are not written.
    for (int i = 1; i <= c.data.P; ++i) WritePoint(json, c.data, i);
    json.EndArray();
    json.Field("report", c.text);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

}  // namespace

// The entries' key filters: Mu and the location lines signed, Sigma, Std Err and the
// dispersion lines positive, MR Count and the sample size digits in their ranges.
const CommandOptions& VarChartOptions() {
  // Built once, on the first call; the picture-only options are read only when a picture is
  // requested.
  static const CommandOptions table{
      .command = "varchart",
      .usage = "usage: dorove-cli varchart --vars VARS [OPTIONS] [case filters] DATAFILE\n"
               "Variables control charts.\n",
      .options = {
          {.name = "--vars", .value = "VARS", .help = "Chart Variables (required; names or column numbers)"},
          {.name = "--groups", .value = "VARS", .help = "Chart Groups"},
          {.name = "--sample", .value = "VAR", .help = "Sample Variable"},
          {.name = "--sample-size",
           .value = "N",
           .help = "Constant Sample Size (2..999)",
           .number = WholeNumber(2, 999, "a whole number 2..999")},
          {.name = "--rows", .help = "layout \"Subgroups in Rows\""},
          {.name = "--sets", .value = "VAR", .help = "Sets"},
          {.name = "--loc", .value = "TYPE", .help = "location chart type: X, Mean, Median, None"},
          {.name = "--disp",
           .value = "TYPE",
           .help = "dispersion chart type: Moving Range, Range, \"Std Dev (s)\",\n\"Variance (s\xc2\xb2)\", None"},
          {.name = "--loc-limits", .value = "NAME", .help = "location limit calculation (display name)"},
          {.name = "--disp-limits", .value = "NAME", .help = "dispersion limit calculation"},
          {.name = "--loc-center", .value = "NAME", .help = "location centre line (display name)"},
          {.name = "--disp-center", .value = "NAME", .help = "dispersion centre line"},
          {.name = "--mu", .value = "X", .help = "Mu", .number = AnyNumber()},
          {.name = "--sigma", .value = "S", .help = "Sigma (not below 0)", .number = NonNegativeNumber()},
          {.name = "--mr-count",
           .value = "K",
           .help = "MR Count (2..30)",
           .number = WholeNumber(2, 30, "a whole number 2..30")},
          {.name = "--std-err", .value = "K", .help = "Std Err (above 0)", .number = PositiveNumber()},
          {.name = "--positive-limits-only", .help = "Positive Limits Only"},
          {.name = "--loc-ucl", .value = "X", .help = "User Defined location UCL", .number = AnyNumber()},
          {.name = "--loc-cl", .value = "X", .help = "User Defined location CL", .number = AnyNumber()},
          {.name = "--loc-lcl", .value = "X", .help = "User Defined location LCL", .number = AnyNumber()},
          {.name = "--disp-ucl", .value = "X", .help = "User Defined dispersion UCL", .number = NonNegativeNumber()},
          {.name = "--disp-cl", .value = "X", .help = "User Defined dispersion CL", .number = NonNegativeNumber()},
          {.name = "--disp-lcl", .value = "X", .help = "User Defined dispersion LCL", .number = NonNegativeNumber()},
          {.name = "--labels", .value = "VAR", .help = "Axis Labels"},
          {.name = "--show-breaks", .help = "Show Breaks"},
          {.name = "--show-all-points", .help = "Show All Points"},
          {.name = "--chart", .value = "NAME", .help = "only the chart of that name (default: every chart)"},
          {.name = "--report", .value = "FILE", .help = "the analysis report as rich text (.rtf) or plain text"},
          PictureFileOption("the first chart (or the --chart one) drawn as the chart window\n"
                            "draws it: .png .jpg .bmp .svg .pdf"),
          PictureSizeOption(),
          {.name = "--zones", .help = "Display Zones", .pictureOnly = true},
          {.name = "--codes", .help = "Display Control Violation Codes", .pictureOnly = true},
          {.name = "--sigma-lines", .help = "Show \xc2\xb1" "3 Sigma Lines", .pictureOnly = true},
          {.name = "--specs", .help = "Show Specifications", .pictureOnly = true},
          {.name = "--bw", .help = "black and white", .pictureOnly = true},
          {.name = "--limit-info", .help = "Add Limit Information to Chart", .pictureOnly = true},
          {.name = "--no-violations", .help = "Display Control Violations off", .pictureOnly = true},
          {.name = "--no-connect", .help = "Connect Points off", .pictureOnly = true},
          {.name = "--sizing",
           .value = "N",
           .help = "the sizing slider (10..90, default 60)",
           .number = WholeNumber(10, 90, "a whole number 10..90"),
           .pictureOnly = true},
      }};
  return table;
}

int RunVarChart(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(VarChartOptions(), words, status);
  if (!args) return status;
  std::string error;
  if (args->positional.size() != 1) return BadCommandLine("varchart", "one data file is needed");
  if (!args->Has("--vars")) return BadCommandLine("varchart", "--vars is required");
  // The request is empty when no picture option is given, and the view options are not checked at
  // all in that case.
  const auto picture = ReadPictureRequest(*args, args->positional[0]);
  VarChartView view;
  if (picture && !ReadView(*args, view, error)) return BadCommandLine("varchart", error);
  const bool image = picture.has_value();

  Workspace& ws = KeptUntilExit<Workspace>();
  UseStoredProgramSettings(ws);
  if (const int rc = LoadDataFile(ws.data, args->positional[0], args->Value("--sheet")); rc != ExitOk) return rc;
  // The case filters are applied before the setup model is built from the data's columns.
  if (!ApplyFilterOptions(*args, ws, error)) return BadCommandLine("varchart", error);

  VarSetupModel m;
  m.Reset(ws.data.ColumnNames());
  // Any bad choice stops the command before validation, with a command-line exit code.
  if (!ApplyOptions(*args, ws, m, error)) return BadCommandLine("varchart", error);
  // ActionEnabled being false is reported as having no location or dispersion chart type chosen.
  if (!m.View.ActionEnabled) {
    std::cerr << "dorove-cli varchart: choose a location or a dispersion chart type\n";
    return ExitBadCommandLine;
  }
  ScriptedPrompts prompts;
  // Validation problems are data-analysis failures rather than command-line faults, and only their
  // error texts are printed.
  if (!ValidateVarSetup(m, ws.varChart, prompts)) {
    for (const auto& t : prompts.Texts("error")) std::cerr << t << "\n";
    return ExitAnalysisFailed;
  }

  VarChartSession session(ws.VarCharts());
  // Both flags are read from the options again for the session, separately from the picture view.
  session.Options.ShowBreaks = args->Has("--show-breaks");
  session.Options.ShowAllPoints = args->Has("--show-all-points");
  const auto only = args->Value("--chart");
  std::vector<ChartOut> charts;
  // The chart the picture shows: the first one listed (or the one --chart names).
  std::optional<VarChartData> imageChart;
  VarChartSettings imageSettings;
  std::string imageRunName;
  std::vector<Report::Line> allLines;
  // The page marks between charts fall back on the style of a freshly built Report.
  const TextStyle defaultStyle = Report{}.defaultStyle;
  int sigmaMethod = 0;
  {
    // The scope lasts only for the chart loop; its collected log is printed once the loop is done.
    ScopedPrompts scope(prompts);
    session.SetupRunInfo(m, prompts);
    while (session.NextChartWithPoints()) {
      const VarChartData& d = session.Chart;
      // The name must match exactly, and skipped charts add nothing to the reports, the JSON or
      // the picture.
      if (only && d.Name != *only) continue;
      const VarChartSettings& s = ws.varChart;
      // The first chart kept is copied whole, because session.Chart changes as the loop moves on.
      if (image && !imageChart) {
        imageChart = d;
        imageSettings = s;
        // Only layout kinds above 7 get a run name; every other layout draws with an empty one.
        imageRunName = s.LayoutKind > 7 ? GetRunName(ws.data, ws.runs, s.CurrentRun, session.RI) : "";
      }
      const Report report = ChartReport(ws, session);
      AppendChartReport(allLines, defaultStyle, report);
      charts.push_back(
          {d.Name, ReportPlainForSave(report), s.CurrentColumn, s.CurrentRun, s.FirstSet, s.LastSet, Trimmed(d)});
      // Each chart overwrites this value, so the JSON reports the last chart's method.
      sigmaMethod = s.SigmaMethodUsed;
    }
  }
  // Warnings and errors are printed even when the command goes on to succeed.
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  if (TransformFailed(prompts)) return ExitAnalysisFailed;
  // A --chart name that matches nothing gets its own message, ahead of the general "no charts"
  // message.
  if (only && charts.empty()) {
    std::cerr << "dorove-cli varchart: no chart named " << *only << "\n";
    return ExitAnalysisFailed;
  }
  // The case filters may leave no value in any chart: there is nothing to report.
  if (charts.empty()) {
    std::cerr << "dorove-cli varchart: " << NoChartsFoundMessage << " (no chart has points)\n";
    return ExitAnalysisFailed;
  }
  // The picture is saved before the report file and the output, so a failed picture writes
  // neither.
  if (image && !SaveImage(ws, *imageChart, imageSettings, imageRunName, *picture, view)) return ExitAnalysisFailed;
  if (auto path = args->Value("--report")) {
    std::string saveError;
    Report all;
    all.SetLines(std::move(allLines), false);
    // The data file path goes to SaveReport along with the report and its target path.
    if (!SaveReport(all, *path, saveError, args->positional[0])) {
      std::cerr << WriteFailureText(*path, saveError) << "\n";
      return ExitAnalysisFailed;
    }
  }
  if (args->Has("--json")) {
    PrintJson(ws.varChart.LayoutKind, sigmaMethod, charts);
  } else {
    // Chart texts are printed one after another, with a newline between each chart and the next.
    for (size_t i = 0; i < charts.size(); ++i) std::cout << (i ? "\n" : "") << charts[i].text;
  }
  return ExitOk;
}

}  // namespace dorove::cli
