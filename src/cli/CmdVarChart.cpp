// dorove-cli varchart: the variables control charts of a data file, driven through the
// same setup model as the desktop window.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliFilters.h"
#include "cli/CliNumbers.h"
#include "cli/CliSettings.h"
#include "cli/JsonWriter.h"
#include "core/app/Workspace.h"
#include "core/common/NumberText.h"
#include "core/common/SafeFileWrite.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "core/output/ReportSave.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReport.h"
#include "core/varcharts/VarSetupModel.h"

#include <filesystem>

#include "core/data/AnalysisData.h"
#include "core/varcharts/VarChartModel.h"

#ifdef DOROVE_CLI_WITH_CHARTING
#include <QApplication>
#include <clocale>
#include <qcustomplot.h>

#include "charting/ControlChartDraw.h"
#include "charting/PictureExport.h"
#endif

namespace dorove::cli {

namespace {

const char* kVarChartHelp =
    "usage: dorove-cli varchart --vars VARS [OPTIONS] [--json] DATAFILE\n"
    "Variables control charts.\n"
    "  --vars VARS                Chart Variables (names or column numbers, comma-separated)\n"
    "  --groups VARS              Chart Groups\n"
    "  --sample VAR               Sample Variable\n"
    "  --sample-size N            Constant Sample Size (2..999)\n"
    "  --rows                     layout \"Subgroups in Rows\"\n"
    "  --sets VAR                 Sets\n"
    "  --loc TYPE --disp TYPE     chart types (X, Mean, Median, None; Moving Range, Range,\n"
    "                             \"Std Dev (s)\", \"Variance (s\xc2\xb2)\", None)\n"
    "  --loc-limits NAME --disp-limits NAME   limit calculations\n"
    "  --loc-center NAME --disp-center NAME   centre lines\n"
    "  --mu X --sigma S --mr-count K --std-err K --positive-limits-only\n"
    "  --loc-ucl X --loc-cl X --loc-lcl X --disp-ucl X --disp-cl X --disp-lcl X   User Defined\n"
    "  --labels VAR               Axis Labels\n"
    "  --show-breaks --show-all-points\n"
    "  --chart NAME               only the chart of that name (default: every chart)\n"
    "  --image FILE [--size WxH]  the chart drawn as the window draws it (.png .jpg .bmp .svg\n"
    "                             .pdf; default 1200x800): the first chart, or the --chart one\n"
    "  --zones --codes --sigma-lines --specs --bw --limit-info --no-violations --no-connect\n"
    "  --sizing N                 view options of the picture (sizing 10..90, default 60)\n"
    "  --report FILE              write the analysis report as rich text (.rtf) or plain text\n"
    "  --json                     one JSON object on standard output\n";

std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Selects a list entry by its caption, case and surrounding blanks aside.
bool Pick(ChoiceList& list, const std::string& text, int& index) {
  const std::string want = Trim(text);
  for (size_t i = 0; i < list.Items.size(); ++i) {
    std::string a = Trim(list.Items[i]), b = want;
    if (a.size() != b.size()) continue;
    bool same = true;
    for (size_t j = 0; j < a.size() && same; ++j)
      same = std::tolower(static_cast<unsigned char>(a[j])) == std::tolower(static_cast<unsigned char>(b[j]));
    if (same) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

std::string Offered(const ChoiceList& list) {
  std::string s;
  for (const auto& item : list.Items) s += (s.empty() ? "" : ", ") + Trim(item);
  return s;
}

const char* kPointKeys[VarRow::Count] = {"n",         "loc",      "disp",       "loc_lcl", "loc_cl",
                                         "loc_ucl",   "disp_lcl", "disp_cl",    "disp_ucl", "point_sigma",
                                         "s",         "x",        "set",        "loc_se",  "disp_se",
                                         "sigma",     "mean",     "grand_mean", "break"};

// The chart's analysis report, built into its own report (the report target is restored).
Report ChartReport(Workspace& ws, const VarChartSession& session) {
  Report report;
  Report* previous = ReportTarget();
  SetReportTarget(&report);
  BuildVarReport(ws, session, VarReportStyle{});
  SetReportTarget(previous);
  return report;
}

// Appends a chart's report lines to those of every chart, a page mark between charts.
// In place: copying the whole report for every chart made many charts quadratic.
void AppendChartReport(std::vector<Report::Line>& lines, const TextStyle& defaultStyle, const Report& chart) {
  if (!lines.empty()) {
    const TextStyle style = chart.Lines().empty() ? defaultStyle : chart.Lines().back().StartStyle(defaultStyle);
    lines.push_back(Report::Line{{Report::Piece{PageMark, style}}});
  }
  lines.insert(lines.end(), chart.Lines().begin(), chart.Lines().end());
}

// The window's choices from the options, in the order a user would make them.
bool ApplyOptions(const ParsedArgs& a, Workspace& ws, VarSetupModel& m, std::string& error) {
  auto column = [&](const std::string& name, int& col) {
    col = FindVariable(ws, Trim(name));
    if (col == 0) error = "unknown variable " + name;
    return col != 0;
  };
  // A column for one of the variable lists must still be in the data variable list.
  auto available = [&](const std::string& name, int& col) {
    if (!column(name, col)) return false;
    if (std::find(m.DataVariables.begin(), m.DataVariables.end(), col) == m.DataVariables.end()) {
      error = "variable " + name + " is chosen twice";
      return false;
    }
    return true;
  };
  auto columns = [&](const char* opt, auto&& take) {
    if (!a.Has(opt)) return true;
    for (const auto& name : SplitList(*a.Value(opt))) {
      int col;
      if (!available(name, col)) return false;
      take(col);
    }
    return true;
  };
  if (a.Has("--groups") && !m.View.ChartGroupsShown) {
    error = "chart groups need more than one column in the table";
    return false;
  }
  if (!columns("--vars", [&](int c) { m.IncludeChartVariable(c); })) return false;
  if (!columns("--groups", [&](int c) { m.IncludeChartGroup(c); })) return false;
  if (a.Has("--sample") && (a.Has("--sample-size") || a.Has("--rows"))) {
    error = "--sample cannot be combined with --sample-size or --rows";
    return false;
  }
  if (auto v = a.Value("--sample")) {
    int col;
    if (!available(*v, col)) return false;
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
    double n = 0;
    if (ScanNumber(*v, n) != 0 || n < 2 || n > 999 || n != static_cast<int>(n)) {
      error = "--sample-size must be a whole number 2..999";
      return false;
    }
    m.SetConstantSize(true);
    m.ConstantSize = static_cast<int>(n);
  }
  if (a.Has("--rows")) {
    if (!m.View.LayoutShown) {
      error = "--rows needs more than one chart variable";
      return false;
    }
    m.SetSubgroupsInRows(true);
  }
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
  for (const auto& l : lists) {
    auto v = a.Value(l.opt);
    if (!v) continue;
    int index;
    if (!Pick(m.*(l.list), *v, index)) {
      error = std::string(l.opt) + " \"" + *v + "\" is not offered here (offered: " + Offered(m.*(l.list)) + ")";
      return false;
    }
    (m.*(l.select))(index);
  }
  if (auto v = a.Value("--mu")) m.MuText = *v;
  if (auto v = a.Value("--sigma")) m.SigmaText = *v;
  if (auto v = a.Value("--mr-count")) m.MRCountText = *v;
  if (auto v = a.Value("--std-err")) m.StdErrText = *v;
  m.PositiveLimitsOnly = a.Has("--positive-limits-only");
  // User-defined lines: the ones given are checked, the others are not.
  const char* loc[3] = {"--loc-ucl", "--loc-cl", "--loc-lcl"};
  const char* disp[3] = {"--disp-ucl", "--disp-cl", "--disp-lcl"};
  for (int i = 0; i < 3; ++i) {
    m.LocUserChecked[i] = a.Has(loc[i]);
    m.LocUserText[i] = a.Value(loc[i]).value_or("");
    m.DispUserChecked[i] = a.Has(disp[i]);
    m.DispUserText[i] = a.Value(disp[i]).value_or("");
  }
  if (auto v = a.Value("--labels")) {
    int col;
    if (!column(*v, col)) return false;
    m.AxisLabels.Index = col;
  }
  m.RefreshVarSetup();
  return true;
}

// A copy of the chart holding only its points (the table is sized for every case).
VarChartData Trimmed(const VarChartData& d) {
  VarChartData c;
  c.P = d.P;
  c.Name = d.Name;
  c.Codes = d.Codes;
  c.Table.Ensure(VarRow::Count, d.P + 3);
  for (int r = 0; r < VarRow::Count; ++r)
    std::copy(d.Table[r].begin(), d.Table[r].begin() + d.P + 3, c.Table[r].begin());
  return c;
}

// The picture's choices: the chart window's view options.
struct ImageRequest {
  std::string path;
  int width = 1200, height = 800;
  VarChartView view;
};

bool ReadImageOptions(const ParsedArgs& a, ImageRequest& img, std::string& error) {
  img.path = *a.Value("--image");
  if (const auto size = a.Value("--size")) {
    const auto x = size->find('x');
    double w = 0, h = 0;
    if (x == std::string::npos || ScanNumber(size->substr(0, x), w) != 0 || ScanNumber(size->substr(x + 1), h) != 0 ||
        w < 1 || h < 1 || w > 20000 || h > 20000 || w != static_cast<int>(w) || h != static_cast<int>(h)) {
      error = "--size takes WxH in pixels";
      return false;
    }
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
  }
  VarChartView& v = img.view;
  v.ShowZones = a.Has("--zones");
  v.ShowCodes = a.Has("--codes");
  v.ShowSigmaLines = a.Has("--sigma-lines");
  v.ShowSpecs = a.Has("--specs");
  v.BlackAndWhite = a.Has("--bw");
  v.LimitInfo = a.Has("--limit-info");
  v.ShowViolations = !a.Has("--no-violations");
  v.Connect = !a.Has("--no-connect");
  v.ShowAllPoints = a.Has("--show-all-points");
  if (v.ShowCodes && !v.ShowViolations) {
    error = "--codes needs the control violations shown (drop --no-violations)";
    return false;
  }
  if (const auto sizing = a.Value("--sizing")) {
    double n = 0;
    if (ScanNumber(*sizing, n) != 0 || n < 10 || n > 90 || n != static_cast<int>(n)) {
      error = "--sizing must be a whole number 10..90";
      return false;
    }
    v.SizingPercent = static_cast<int>(n);
  }
  return true;
}

// Draws the chart with the window's drawing code and saves it; false with the message on
// standard error when the picture cannot be written.
bool SaveImage(Workspace& ws, const VarChartData& chart, const VarChartSettings& settings, const std::string& runName,
               const ImageRequest& img) {
#ifdef DOROVE_CLI_WITH_CHARTING
  if (!QApplication::instance()) {
    // No display is needed to draw a picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dorove-cli";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt took the locale from the environment
  }
  const ControlChartModel model = BuildVarChartModel({chart, settings, ws.data, ws.filters, runName, img.view});
  QCustomPlot plot;
  plot.resize(img.width, img.height);
  plot.setViewport(QRect(0, 0, img.width, img.height));
  charting::DrawControlChart(plot, model, {});
  charting::PictureOptions po;
  po.width = img.width;
  po.height = img.height;
  const QString message = charting::SavePlotPicture(plot, QString::fromStdString(img.path), po);
  if (!message.isEmpty()) {
    std::cerr << "dorove-cli varchart: " << message.toStdString() << "\n";
    return false;
  }
  return true;
#else
  (void)ws, (void)chart, (void)settings, (void)runName, (void)img;
  std::cerr << "dorove-cli varchart: this build draws no pictures\n";
  return false;
#endif
}

void WritePoint(JsonWriter& json, const VarChartData& d, int i) {
  json.BeginObject();
  for (int r = 0; r < VarRow::Count; ++r) json.Field(kPointKeys[r], d.Table[r][i]);
  json.Field("codes_loc", GetPointCodes(d.Codes, 0, i));
  json.Field("codes_disp", GetPointCodes(d.Codes, 1, i));
  json.EndObject();
}

// The picture options: read and checked with --image, refused without it. False after
// the message.
bool CheckImageOptions(const ParsedArgs& args, bool image, ImageRequest& img) {
  std::string error;
  if (!image) {
    for (const char* opt : {"--size", "--sizing", "--zones", "--codes", "--sigma-lines", "--specs", "--bw",
                            "--limit-info", "--no-violations", "--no-connect"})
      if (args.Has(opt)) {
        std::cerr << "dorove-cli varchart: " << opt << " applies to --image only\n";
        return false;
      }
    return true;
  }
  if (!ReadImageOptions(args, img, error)) {
    std::cerr << "dorove-cli varchart: " << error << "\n";
    return false;
  }
  std::error_code ec;
  if (std::filesystem::equivalent(args.positional[0], img.path, ec)) {
    std::cerr << "dorove-cli varchart: the picture file is the data file; it is never written\n";
    return false;
  }
#ifdef DOROVE_CLI_WITH_CHARTING
  if (charting::PictureFormatOf(QString::fromStdString(img.path)) == charting::PictureFormat::Invalid) {
    std::cerr << "dorove-cli varchart: File Extension Not Valid! (.png, .jpg, .bmp, .svg or .pdf)\n";
    return false;
  }
#endif
  return true;
}

// One chart of the command's output.
struct ChartOut {
  std::string name, text;
  int column, run, firstSet, lastSet;
  VarChartData data;
};

void PrintJson(int layoutKind, int sigmaMethod, const std::vector<ChartOut>& charts) {
  JsonWriter json;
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
    for (int i = 1; i <= c.data.P; ++i) WritePoint(json, c.data, i);
    json.EndArray();
    json.Field("report", c.text);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  std::cout << json.Text() << "\n";
}

}  // namespace

int RunVarChart(const std::vector<std::string>& words) {
  OptionSpec spec;
  spec.withValue = {"--sheet", "--vars",      "--groups",      "--sample",     "--sample-size", "--sets",      "--loc",
                    "--disp",      "--loc-limits",  "--disp-limits", "--loc-center", "--disp-center", "--mu",
                    "--sigma",     "--mr-count",    "--std-err",    "--loc-ucl",     "--loc-cl",    "--loc-lcl",
                    "--disp-ucl",  "--disp-cl",     "--disp-lcl",   "--labels",      "--chart",       "--report",
                    "--image",     "--size",        "--sizing"};
  spec.flags = {"--rows",  "--positive-limits-only", "--show-breaks", "--show-all-points", "--json", "--help",
                "--zones", "--codes", "--sigma-lines", "--specs", "--bw", "--limit-info", "--no-violations",
                "--no-connect"};
  AddFilterOptions(spec);
  std::string error;
  const auto args = ParseArgs(words, spec, error);
  if (!args) {
    std::cerr << "dorove-cli varchart: " << error << "\n";
    return ExitBadCommandLine;
  }
  if (args->Has("--help")) {
    std::cout << kVarChartHelp << SheetOptionHelp << FilterOptionsHelp();
    return ExitOk;
  }
  if (args->positional.size() != 1) {
    std::cerr << "dorove-cli varchart: one data file is needed\n";
    return ExitBadCommandLine;
  }
  if (!args->Has("--vars")) {
    std::cerr << "dorove-cli varchart: --vars is required\n";
    return ExitBadCommandLine;
  }
  // The entries' key filters: Mu and the location lines signed, Sigma, Std Err and the
  // dispersion lines positive, MR Count and the sample size digits in their ranges.
  if (!CheckNumberOptions(*args,
                          {WholeNumber("--sample-size", 2, 999, "a whole number 2..999"),
                           WholeNumber("--mr-count", 2, 30, "a whole number 2..30"), PositiveNumber("--std-err"),
                           AnyNumber("--mu"), NonNegativeNumber("--sigma"), AnyNumber("--loc-ucl"),
                           AnyNumber("--loc-cl"), AnyNumber("--loc-lcl"), NonNegativeNumber("--disp-ucl"),
                           NonNegativeNumber("--disp-cl"), NonNegativeNumber("--disp-lcl")},
                          error)) {
    std::cerr << "dorove-cli varchart: " << error << "\n";
    return ExitBadCommandLine;
  }

  ImageRequest img;
  const bool image = args->Has("--image");
  if (!CheckImageOptions(*args, image, img)) return ExitBadCommandLine;

  Workspace& ws = KeptUntilExit<Workspace>();
  UseStoredProgramSettings(ws);
  if (const int rc = LoadDataFile(ws.data, args->positional[0], args->Value("--sheet")); rc != ExitOk) return rc;
  if (!ApplyFilterOptions(*args, ws, error)) {
    std::cerr << "dorove-cli varchart: " << error << "\n";
    return ExitBadCommandLine;
  }

  VarSetupModel m;
  m.Reset(ws.data.ColumnNames());
  if (!ApplyOptions(*args, ws, m, error)) {
    std::cerr << "dorove-cli varchart: " << error << "\n";
    return ExitBadCommandLine;
  }
  if (!m.View.ActionEnabled) {
    std::cerr << "dorove-cli varchart: choose a location or a dispersion chart type\n";
    return ExitBadCommandLine;
  }
  ScriptedPrompts prompts;
  {
    ScopedPrompts scope(prompts);
    if (!ValidateVarSetup(m, ws.varChart)) {
      for (const auto& t : prompts.Texts("error")) std::cerr << t << "\n";
      return ExitAnalysisFailed;
    }
  }

  VarChartSession session(ws);
  session.Options.ShowBreaks = args->Has("--show-breaks");
  session.Options.ShowAllPoints = args->Has("--show-all-points");
  const auto only = args->Value("--chart");
  std::vector<ChartOut> charts;
  // The chart the picture shows: the first one listed (or the one --chart names).
  std::optional<VarChartData> imageChart;
  VarChartSettings imageSettings;
  std::string imageRunName;
  std::vector<Report::Line> allLines;
  const TextStyle defaultStyle = Report{}.defaultStyle;
  int sigmaMethod = 0;
  {
    ScopedPrompts scope(prompts);
    session.SetupRunInfo(m);
    while (session.NextChartWithPoints()) {
      const VarChartData& d = session.Chart;
      if (only && d.Name != *only) continue;
      const VarChartSettings& s = ws.varChart;
      if (image && !imageChart) {
        imageChart = d;
        imageSettings = s;
        imageRunName = s.LayoutKind > 7 ? GetRunName(ws.data, ws.runs, s.CurrentRun, session.RI) : "";
      }
      const Report report = ChartReport(ws, session);
      AppendChartReport(allLines, defaultStyle, report);
      charts.push_back(
          {d.Name, ReportPlainForSave(report), s.CurrentColumn, s.CurrentRun, s.FirstSet, s.LastSet, Trimmed(d)});
      sigmaMethod = s.SigmaMethodUsed;
    }
  }
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  if (TransformFailed(prompts)) return ExitAnalysisFailed;
  if (only && charts.empty()) {
    std::cerr << "dorove-cli varchart: no chart named " << *only << "\n";
    return ExitAnalysisFailed;
  }
  // The case filters may leave no value in any chart: there is nothing to report.
  if (charts.empty()) {
    std::cerr << "dorove-cli varchart: " << NoChartsFoundMessage << " (no chart has points)\n";
    return ExitAnalysisFailed;
  }
  if (image && !SaveImage(ws, *imageChart, imageSettings, imageRunName, img)) return ExitAnalysisFailed;
  if (auto path = args->Value("--report")) {
    std::string saveError;
    Report all;
    all.SetLines(std::move(allLines), false);
    if (!SaveReport(all, *path, saveError, args->positional[0])) {
      std::cerr << WriteFailureText(*path, saveError) << "\n";
      return ExitAnalysisFailed;
    }
  }
  if (args->Has("--json")) {
    PrintJson(ws.varChart.LayoutKind, sigmaMethod, charts);
  } else {
    for (size_t i = 0; i < charts.size(); ++i) std::cout << (i ? "\n" : "") << charts[i].text;
  }
  return ExitOk;
}

}  // namespace dorove::cli
