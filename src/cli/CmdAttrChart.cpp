// dorove-cli attrchart: the p, np, c and u charts of the attributes chart setup, one chart
// per run, as a point table with the control codes and the limit summary.
#include <algorithm>
#include <array>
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
#include "core/attrcharts/AttrChart.h"
#include "core/attrcharts/AttrChartModel.h"
#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/analysisdata/AnalysisData.h"

#ifdef DOROVE_CLI_WITH_CHARTING
#include "charting/ControlChartDraw.h"
#endif

namespace dorove::cli {

namespace {

// Every usage error in RunAttrChart returns through this, so its status and message prefix come
// from BadCommandLine with the command name.
int BadLine(const std::string& reason) { return BadCommandLine("attrchart", reason); }

// Used only by the text table. Missing cells show as "-", and the rest use six significant digits.
// The JSON output writes the raw doubles.
std::string Num(double x) {
  if (x == MissingValue) return "-";
  return FormatGeneralDigits(x, 6);
}

// Copy of one run's results, taken while NextAttrRun steps through the runs, so every run can be
// printed after the loop. SaveImage uses name and run to collect the chosen run again.
struct Chart {
  std::string name, title;
  int run = 0;
  int firstSet = 0, lastSet = 0;
  // One array per point, indexed by the AttrRow row constants. points[k] comes from table column
  // k+1.
  std::vector<std::array<double, AttrRow::Rows>> points;
  // Kept index for index with points. An empty string means the point has no code.
  std::vector<std::string> codes;
  std::vector<std::string> summary;
  // These lines go to standard error in RunAttrChart and appear in neither the text nor the JSON
  // output.
  std::vector<std::string> leftOut;  // the impossible points' warning lines
  // RunAttrChart fails when this is false for every chart.
  bool anyStatistic = false;
};

// Reads the run currently held in ws.attrChart. The title joins the type text, " Chart: " and the
// run title. Points are table columns 1..N, with column 0 left out, so N = 3 gives points[0..2]
// from columns 1..3.
Chart TakeChart(const Workspace& ws) {
  const AttrChartState& a = ws.attrChart;
  Chart c;
  c.name = a.Run.CurrentName;
  c.run = a.Run.v;
  c.title = a.Settings.TypeText + " Chart: " + AttrChartTextsFor(ws.attrChart, ws.data, ws.filters).RunTitle;
  c.firstSet = a.Settings.FirstSet;
  c.lastSet = a.Settings.LastSet;
  for (int i = 1; i <= a.N; ++i) {
    std::array<double, AttrRow::Rows> p{};
    // Transposes Table[row][point] into one array per point holding all Rows values.
    for (int r = 0; r < AttrRow::Rows; ++r) p[r] = a.Table[r][i];
    c.points.push_back(p);
    c.codes.push_back(GetPointCodes(a.Codes, 0, i));
  }
  c.summary = AttrReportLines(a);
  c.leftOut = AttrRunLeftOutLines(a);
  c.anyStatistic = false;
  // Scans the same columns 1..N. A single statistic that is not missing is enough to make the
  // chart count as having points.
  for (int i = 1; i <= a.N; ++i) c.anyStatistic |= a.Table[AttrRow::Stat][i] != MissingValue;
  return c;
}

// Writes {"charts": [...]}, with name, set range, points and summary for each chart. The title and
// the left-out lines are not part of the JSON.
void WriteJson(const std::vector<Chart>& charts) {
  JsonWriter json(std::cout);
  json.BeginObject();
  json.Key("charts");
  json.BeginArray();
  // The order here must follow the AttrRow row indices, because keys[r] labels row r of each
  // point.
  static const char* keys[AttrRow::Rows] = {"count", "n", "stat", "lcl", "cl", "ucl", "x", "set", "sigma", "break"};
  for (const Chart& c : charts) {
    json.BeginObject();
    json.Field("name", c.name);
    json.Field("first_set", c.firstSet);
    json.Field("last_set", c.lastSet);
    json.Key("points");
    json.BeginArray();
    for (size_t i = 0; i < c.points.size(); ++i) {
      json.BeginObject();
      // Every one of the Rows values is written, while the text table shows only six of them.
      for (int r = 0; r < AttrRow::Rows; ++r) json.Field(keys[r], c.points[i][r]);
      json.Field("codes", c.codes[i]);
      json.EndObject();
    }
    json.EndArray();
    json.Key("summary");
    json.BeginArray();
    for (const auto& line : c.summary) json.String(line);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

// For each chart this writes the title, a fixed-width table (point number from 1, count, n,
// statistic and the three limits), then the summary lines. Column widths are 6, 12, 12 and four
// times 14.
void WriteText(const std::vector<Chart>& charts) {
  for (const Chart& c : charts) {
    std::cout << c.title << "\n\n";
    std::cout << PadLeft("Point", 6) << PadLeft("Count", 12) << PadLeft("n", 12) << PadLeft("Statistic", 14)
              << PadLeft("LCL", 14) << PadLeft("CL", 14) << PadLeft("UCL", 14) << "  Codes\n";
    for (size_t i = 0; i < c.points.size(); ++i) {
      const auto& p = c.points[i];
      std::cout << PadLeft(std::to_string(i + 1), 6) << PadLeft(Num(p[AttrRow::Count]), 12)
                << PadLeft(Num(p[AttrRow::N]), 12) << PadLeft(Num(p[AttrRow::Stat]), 14)
                << PadLeft(Num(p[AttrRow::LCL]), 14) << PadLeft(Num(p[AttrRow::CL]), 14)
                << PadLeft(Num(p[AttrRow::UCL]), 14) << (c.codes[i].empty() ? "" : "  " + c.codes[i]) << "\n";
    }
    std::cout << "\n";
    for (const auto& line : c.summary) std::cout << line << "\n";
    std::cout << "\n";
  }
}


// The chart window's view options for the picture; false with the reason when two
// contradict each other.
bool ReadView(const ParsedArgs& a, AttrChartView& v, std::string& error) {
  // This is checked before any field is set, so a refused combination leaves v untouched.
  if (a.Has("--codes") && a.Has("--no-violations")) {
    error = "--codes shows the codes of violations: it cannot go with --no-violations";
    return false;
  }
  v.Zones = a.Has("--zones");
  // Violations and point connection are on by default, and their --no- options turn them off. The
  // other options start off.
  v.Violations = !a.Has("--no-violations");
  v.Codes = a.Has("--codes");
  v.BlackAndWhite = a.Has("--bw");
  v.AddLimitInfo = a.Has("--limit-info");
  v.AddFileMods = a.Has("--file-mods");
  v.Connect = !a.Has("--no-connect");
  return true;
}

// Collects the run again, draws it as the chart window does and saves the picture.
bool SaveImage(Workspace& ws, const Chart& chart, const PictureRequest& picture, const AttrChartView& view) {
  AttrChartState& a = ws.attrChart;
  // The loop in RunAttrChart has moved past this run, so its data are collected again before the
  // model is built from the whole state a.
  CollectAttrRun(ws.AttrCharts(), chart.run);
  a.Run.v = chart.run;
  a.Run.CurrentName = chart.name;
  const AttrChartPicture model = BuildAttrChartModel(a, AttrChartTextsFor(ws.attrChart, ws.data, ws.filters), view);
  // SavePicture gets a drawing callback, and its result is returned. Without
  // DOROVE_CLI_WITH_CHARTING the callback draws nothing.
  return SavePicture("attrchart", picture, [&](QCustomPlot& plot) {
#ifdef DOROVE_CLI_WITH_CHARTING
    charting::DrawControlChart(plot, model.Model, charting::ChartDrawOptions{});
#else
    (void)plot;
#endif
  });
}

}  // namespace

// The table is a function-local static, built on the first call and returned by reference on every
// later call. Options marked pictureOnly concern the saved picture.
const CommandOptions& AttrChartOptions() {
  // Every numeric field takes positive numbers only; Std Err must be above 0.
  static const CommandOptions table{
      .command = "attrchart",
      .usage = "usage: dorove-cli attrchart [OPTIONS] [case filters] DATAFILE\n"
               "The p, np, c and u control charts, one per run.\n",
      .options = {
          {.name = "--type", .value = "p|np|c|u", .help = "chart type (default p)"},
          {.name = "--measures", .value = "VARS", .help = "page \"Columns\": each measure is a run"},
          {.name = "--measure", .value = "VAR", .help = "page \"Reference\": the measure"},
          {.name = "--groups", .value = "VARS", .help = "page \"Reference\": runs by grouping variables"},
          {.name = "--sample-size-var", .value = "VAR", .help = "the sample sizes' variable"},
          {.name = "--sample-size", .value = "N", .help = "a constant sample size", .number = NonNegativeNumber()},
          {.name = "--sets", .value = "VAR", .help = "Sets"},
          {.name = "--labels", .value = "VAR", .help = "Axis Labels"},
          {.name = "--show-breaks", .help = "Show Breaks"},
          {.name = "--limits",
           .value = "NAME",
           .help = "None, Exact, \"Normal Approximation\", \"Average Moving Range\",\n"
                   "\"Median Moving Range\", \"Standard Deviation\", \"Centerline Only\",\n"
                   "\"User Defined\" (default Exact)"},
          {.name = "--center", .value = "NAME", .help = "Mean, Median, \"Known Parameter\" (default Mean)"},
          {.name = "--known", .value = "X", .help = "Known Parameter", .number = NonNegativeNumber()},
          {.name = "--std-err", .value = "K", .help = "Std Err (above 0)", .number = PositiveNumber()},
          {.name = "--ucl", .value = "X", .help = "User Defined UCL", .number = NonNegativeNumber()},
          {.name = "--cl", .value = "X", .help = "User Defined CL", .number = NonNegativeNumber()},
          {.name = "--lcl", .value = "X", .help = "User Defined LCL", .number = NonNegativeNumber()},
          PictureFileOption("one run drawn as the chart window draws it: .png .jpg .bmp .svg .pdf"),
          PictureSizeOption(),
          {.name = "--chart", .value = "NAME", .help = "the run to draw (default: the first)", .pictureOnly = true},
          {.name = "--zones", .help = "Display Zones", .pictureOnly = true},
          {.name = "--codes", .help = "Display Control Codes", .pictureOnly = true},
          {.name = "--bw", .help = "Black & White", .pictureOnly = true},
          {.name = "--limit-info", .help = "Add Limit Information to Chart", .pictureOnly = true},
          {.name = "--file-mods", .help = "Add File Modifications to Chart", .pictureOnly = true},
          {.name = "--no-violations", .help = "Display Control Violations off", .pictureOnly = true},
          {.name = "--no-connect", .help = "Connect Points off", .pictureOnly = true},
      }};
  return table;
}

// The order is: parse and check option combinations, load data, apply case filters, set up the
// model (choices, then columns, sizes, sets, labels and limits), validate, collect every run,
// report messages, check the results, save the picture, then print. Each early return carries its
// own exit status.
int RunAttrChart(const std::vector<std::string>& words) {
  int status = ExitOk;
  // An empty result means the parse ended the command, and status then holds the code to return.
  const auto args = ReadCommandLine(AttrChartOptions(), words, status);
  if (!args) return status;
  std::string error;
  if (args->positional.size() != 1) return BadLine("give one data file");
  // --measure or --groups selects the Reference page, and --measures selects the Columns page.
  // Mixing the two pages is refused on the next line.
  const bool reference = args->Has("--groups") || args->Has("--measure");
  if (reference && args->Has("--measures")) return BadLine("give --measures, or --measure and --groups");
  if (args->Has("--sample-size") && args->Has("--sample-size-var"))
    return BadLine("give either --sample-size or --sample-size-var");
  const auto picture = ReadPictureRequest(*args, args->positional.front());
  AttrChartView view;
  // View options are read and checked only when a picture is requested.
  if (picture && !ReadView(*args, view, error)) return BadLine(error);

  Workspace& ws = KeptUntilExit<Workspace>();
  UseStoredProgramSettings(ws);
  // A failing load returns LoadDataFile's own status unchanged.
  if (const int rc = LoadDataFile(ws.data, args->positional.front(), args->Value("--sheet")); rc != ExitOk) return rc;
  if (!ApplyFilterOptions(*args, ws, error)) return BadLine(error);

  AttrSetupModel m;
  m.Reset(ws.data.ColumnNames());
  // The choices first: they decide what the window offers for the columns.
  if (const auto t = args->Value("--type")) {
    // A negative index means the text matches no caption.
    const int i = FindCaption(AttrTypeNames, *t);
    if (i < 0) return BadLine("unknown chart type " + *t);
    m.SelectType(i);
  }
  if (const auto l = args->Value("--limits")) {
    const int i = FindCaption(AttrCalcNames, *l);
    if (i < 0) return BadLine("unknown limit calculation " + *l);
    m.SelectCalc(i);
  }
  if (const auto c = args->Value("--center")) {
    const int i = FindCaption(AttrCenterNames, *c);
    if (i < 0) return BadLine("unknown centerline " + *c);
    m.SelectCenter(i);
  }
  // Resolves a name after trimming spaces. Column 0 means not found, which sets error and returns
  // false. col is an out parameter shared by every call.
  auto variable = [&](const std::string& name, int& col) {
    col = FindVariable(ws, TrimSpaces(name));
    if (col == 0) error = "unknown variable " + name;
    return col != 0;
  };
  int col = 0;
  const int page = reference ? AttrPage::Reference : AttrPage::Columns;
  if (reference) {
    // The Reference page needs a measure column and at least one other column to group by.
    if (ws.data.MaxCol() <= 1) return BadLine("--measure and --groups need more than one column");
    m.SelectPage(AttrPage::Reference);
    if (const auto v = args->Value("--measure")) {
      if (!variable(*v, col)) return BadLine(error);
      m.ChooseRefMeasure(col);
    }
    if (const auto v = args->Value("--groups"))
      for (const auto& name : SplitList(*v)) {
        if (!variable(name, col)) return BadLine(error);
        // The setup model decides whether the column joins Groups. The command only checks the
        // outcome and stops at the first name that is missing from the list afterwards.
        m.IncludeGroup(col);
        if (std::find(m.Groups.begin(), m.Groups.end(), col) == m.Groups.end())
          return BadLine("variable chosen twice: " + name);
      }
  } else if (const auto v = args->Value("--measures")) {
    for (const auto& name : SplitList(*v)) {
      if (!variable(name, col)) return BadLine(error);
      // The check after IncludeMeasure follows the same pattern as for groups.
      m.IncludeMeasure(col);
      if (std::find(m.Measures.begin(), m.Measures.end(), col) == m.Measures.end())
        return BadLine("variable chosen twice: " + name);
    }
  }
  if (const auto n = args->Value("--sample-size")) {
    m.SetConstantSampleSize(page, true);
    // The text is stored as given. The option table has already required a non-negative number.
    m.Pages[page].ConstantText = *n;
  } else if (const auto v = args->Value("--sample-size-var")) {
    if (!variable(*v, col)) return BadLine(error);
    m.SetConstantSampleSize(page, false);
    m.ChooseSampleSize(page, col);
    // ChooseSampleSize may decline the column, so the choice is read back to check it.
    if (m.Pages[page].SampleSizeColumn != col) return BadLine("cannot take " + *v + " as the sample size");
  }
  if (const auto v = args->Value("--sets")) {
    if (!variable(*v, col)) return BadLine(error);
    m.ChooseSets(page, col);
    if (m.Pages[page].SetColumn != col) return BadLine("cannot take " + *v + " as the set variable");
  }
  if (const auto v = args->Value("--labels")) {
    if (!variable(*v, col)) return BadLine(error);
    // The axis label column is stored directly, with no read-back.
    m.AxisLabelIndex = col;
  }
  if (const auto v = args->Value("--known")) m.KnownText = *v;
  if (const auto v = args->Value("--std-err")) m.StdErrText = *v;
  // UserChecked is true only for limits given on the command line. Limits that are absent get an
  // empty text.
  const char* user[3] = {"--ucl", "--cl", "--lcl"};
  for (int i = 0; i < 3; ++i) {
    m.UserChecked[i] = args->Has(user[i]);
    m.UserText[i] = args->Value(user[i]).value_or("");
  }
  // Re-selects the current limit calculation once every field is set, whether or not --limits was
  // given.
  m.SelectCalc(m.CalcIndex);
  ws.attrChart.ShowBreaks = args->Has("--show-breaks");

  // Prompts raised by the core during validation and collection are recorded in prompts and
  // printed to standard error below.
  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  if (!ValidateAttrSetup(ws.AttrCharts(), m, prompts)) {
    for (const auto& text : prompts.Texts("error")) std::cerr << text << "\n";
    // Validation failed without an error text, so a generic reason is printed.
    if (prompts.Count("error") == 0) std::cerr << "dorove-cli attrchart: no measure or grouping variable chosen\n";
    return ExitAnalysisFailed;
  }
  std::vector<Chart> charts;
  SetupIndex(ws.Analysis(), ws.attrChart.Run);
  while (NextAttrRun(ws.AttrCharts())) charts.push_back(TakeChart(ws));
  // Messages are printed before TransformFailed is checked, so they are shown even when the
  // command then fails.
  for (const auto& e : prompts.log)
    if (e.kind == "warning" || e.kind == "error") std::cerr << e.text << "\n";
  for (const Chart& c : charts)
    for (const auto& line : c.leftOut) std::cerr << line << "\n";
  if (TransformFailed(prompts)) return ExitAnalysisFailed;
  // The case filters may leave no value in any run: there is nothing to report.
  if (charts.empty()) {
    std::cerr << "dorove-cli attrchart: no run has points\n";
    return ExitAnalysisFailed;
  }
  // Nor when every point was left out (impossible counts or sizes, or no sample size).
  if (std::none_of(charts.begin(), charts.end(), [](const Chart& c) { return c.anyStatistic; })) {
    std::cerr << "dorove-cli attrchart: no point is left to chart\n";
    return ExitAnalysisFailed;
  }
  if (picture) {
    // The first chart is the default. --chart matches names exactly, and only among runs that were
    // collected.
    const Chart* chosen = &charts.front();
    if (const auto name = args->Value("--chart")) {
      const auto it = std::find_if(charts.begin(), charts.end(), [&](const Chart& c) { return c.name == *name; });
      if (it == charts.end()) {
        std::cerr << "dorove-cli attrchart: no run with points is named " << *name << "\n";
        return ExitAnalysisFailed;
      }
      chosen = &*it;
    }
    // The picture is saved before anything goes to standard output, so a failed save prints no
    // table.
    if (!SaveImage(ws, *chosen, *picture, view)) return ExitAnalysisFailed;
  }
  if (args->Has("--json")) WriteJson(charts);
  else WriteText(charts);
  return ExitOk;
}

}  // namespace dorove::cli
