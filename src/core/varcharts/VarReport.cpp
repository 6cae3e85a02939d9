// The chart analysis report of the variables charts. Figures per set come from
// VarReportFigures; the capability indices from SpecLimits; the expected out-of-spec
// fractions from the normal upper tail by its series form (NormalTailSeries, about
// 1e-20), the correlation from TCorr (Pearson's r with its t test).

#include "core/varcharts/VarReport.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "core/capability/SpecLimits.h"
#include "core/stats/ConfidenceCorrelation.h"
#include "core/common/NumberFormat.h"
#include "core/common/TextUtils.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/analysisdata/RunIndex.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/table/DataDocument.h"
#include "core/filters/FilterTexts.h"
#include "core/output/Report.h"
#include "core/stats/Distributions.h"
#include "core/stats/StatUtil.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReportFigures.h"

namespace dorove {

namespace {

// Gives the display name of a chart type by indexing ChartTypeNames. Any index outside that list
// gives an empty string, so a heading built from it starts straight with the text that follows.
std::string Caption(int type) {
  return type >= 0 && type < static_cast<int>(ChartTypeNames.size()) ? ChartTypeNames[type] : "";
}

// A body line after a tab. (Appending, not "\t" + text: GCC 12 warns falsely on that.)
std::string Tab(const std::string& text) {
  std::string line(1, '\t');
  line += text;
  return line;
}

// The horizontal axis title of the chart window.
std::string AxisTitle(const DataDocument& data, const VarChartSettings& s) {
  // A positive AxisLabelColumn names the axis after that column's title. Zero or below falls back
  // to "Point". The ANOVA heading uses this as the part after "by".
  return s.AxisLabelColumn > 0 ? data.ColumnTitleOrName(s.AxisLabelColumn) : std::string("Point");
}

// Upper-tail normal probability beyond a limit that lies `distance` sigma-hats away from
// the mean. A process without spread has all or nothing beyond the limit.
double TailBeyond(long double distance, long double sigma) {
  // The distance is scaled to sigma-hat units before the tail is taken. For example, a distance of
  // 1.5 with sigma 0.5 gives z = 3. A negative distance means the mean already lies past the
  // limit, which gives z < 0.
  if (sigma > 0) return static_cast<double>(NormalTailSeries(1, distance / sigma));
  // With no positive sigma, a negative distance puts every value beyond the limit, giving 1. A
  // distance of zero or more gives 0.
  return distance < 0 ? 1.0 : 0.0;
}

// Writes the report's sections into the ReportWriter. It holds references to the records and to
// the session's settings and chart data. It also caches the points grouped by set and each set's
// gathered values, so every later section reuses them.
class Writer {
 public:
  Writer(const VarReportRecords& rec, const VarChartSession& session, const VarReportStyle& style,
         ReportWriter& out)
      : rec_(rec), an_(session.Records().analysis), session_(session), s_(session.Records().chart),
        d_(session.Chart), st_(style), dec_(style.Decimals), out_(out) {}

  // Specifications must run before Capability, because it fills rec_.spec, which Capability reads.
  // Each ForEachSet call walks every set, so the sections are grouped by kind: all control
  // analyses come first, then all capability sections, and so on.
  void Write() {
    out_.TitleStyle(st_.TitleSize);
    out_.Line(VarReportTitle(session_));
    Sources();
    Specifications();
    LimitCalculations();
    const bool loc = s_.LocChartType != ChartType::None, disp = s_.DispChartType != ChartType::None;
    ForEachSet([&](int set) { ControlAnalysis(set); });
    ForEachSet([&](int set) { Capability(set); });
    // Correlation pairs the location and dispersion rows, so it is written only when both charts
    // exist.
    if (loc && disp) ForEachSet([&](int set) { Correlation(set); });
    ForEachSet([&](int set) { Anova(set); });
  }

 private:
  // Switches to the heading style for the text, then back to the body style, so lines written
  // after a heading are body text.
  void Heading(const std::string& text) {
    out_.HeadingStyle(st_.HeadingSize);
    out_.Line(text);
    out_.BodyStyle(st_.BodySize);
  }
  std::string Dec(double x, int d) const { return FormatDecimals(x, d); }
  // The suffix appears only when the settings span more than one set. With FirstSet 1 and LastSet
  // 3, set 2 gets " - Set 2". A single set gets nothing.
  std::string SetSuffix(int set) const {
    return s_.FirstSet < s_.LastSet ? " - Set " + std::to_string(set) : std::string();
  }

  // Sets without points have no section.
  template <class F>
  void ForEachSet(F&& f) {
    // The points are grouped by set only on the first call, over the table's P points.
    // GatherAllSets later reads sets_ to skip cases whose set has no points, and it runs inside a
    // ForEachSet callback, so the grouping already exists by then.
    if (!grouped_) {
      sets_ = PointsBySet(d_.Table, d_.P);
      grouped_ = true;
    }
    // The map yields sets in ascending number. points_ holds the current set's point indices for
    // the callback to read.
    for (const auto& [set, points] : sets_) {
      points_ = points;
      f(set);
    }
  }

  void Sources() {
    const std::string& file = an_.data.DataFilename;
    if (!file.empty()) {
      Heading("Data File");
      out_.Line("\t" + file);
    }
    FileModStrings mods;
    // The File Modifications section is written only when GetFileModString returns true.
    if (GetFileModString(an_.filters, mods)) {
      Heading("File Modifications");
      out_.Line("\t" + mods.FileModStringTab);
    }
  }

  void Specifications() {
    const int c = s_.CurrentColumn;
    // Fills the shared spec record from the current column's USL, target and LSL. If the limits
    // are out of order, no Specifications section is written. Capability then also skips
    // everything after its spread figures.
    SetSpecLimits(rec_.spec, an_.data.ColumnUSL(c), an_.data.ColumnTarget(c), an_.data.ColumnLSL(c));
    const SpecLimits& sp = rec_.spec;
    if (!sp.SpecOrderOK) return;
    Heading("Specifications");
    if (sp.HasUSL) out_.Line("\t   USL = " + Dec(sp.USL, dec_));
    if (sp.HasTarget) out_.Line("\tTarget = " + Dec(sp.Target, dec_));
    if (sp.HasLSL) out_.Line("\t   LSL = " + Dec(sp.LSL, dec_));
  }

  void LimitCalculations() {
    Heading("Limit Calculations");
    if (s_.LocChartType != ChartType::None) {
      out_.SubHeading(Caption(s_.LocChartType) + " Chart");
      out_.Line("\t    Limits: " + LimitCalcDisplayName(s_.LocLimitCalc, s_.DispChartType));
      out_.Line("\tCenterline: " + CenterDisplayName(s_.LocCenter, s_.LocChartType, s_.DispChartType));
    }
    if (s_.DispChartType != ChartType::None) {
      out_.SubHeading(Caption(s_.DispChartType) + " Chart");
      out_.Line("\t    Limits: " + LimitCalcDisplayName(s_.DispLimitCalc, s_.DispChartType));
      out_.Line("\tCenterline: " + CenterDisplayName(s_.DispCenter, s_.LocChartType, s_.DispChartType));
    }
    out_.BlankLine();
    out_.Line("\t\u03c3 Estimate Using: " + LimitCalcDisplayName(s_.SigmaMethodUsed, s_.DispChartType));
    out_.Line(Tab(FormatGeneral(s_.SigmaMultiplier) + " Standard Errors Used"));
  }

  void ControlAnalysis(int set) {
    Heading("Control Analysis" + SetSuffix(set));
    // Pairs each chart's type and limit calculation with its code index: 0 for the location chart
    // and 1 for the dispersion chart. GetPointCodes and CountTestFindings both take that index.
    const struct {
      int type, calc, chart;
    } charts[] = {{s_.LocChartType, s_.LocLimitCalc, 0}, {s_.DispChartType, s_.DispLimitCalc, 1}};
    for (const auto& c : charts) {
      if (c.type == ChartType::None) continue;
      out_.SubHeading(Caption(c.type) + " Chart Analysis");
      if (c.calc == LimitCalc::None) {
        out_.Line("\tNo Control Tests Performed");
        continue;
      }
      bool any = false;
      // A non-empty code on any point of this set means at least one test fired. If none did, the
      // single "OK" line replaces the per-test counts.
      for (int i : points_) any = any || !GetPointCodes(d_.Codes, c.chart, i).empty();
      if (!any) {
        out_.Line("\tControl Tests - OK");
        continue;
      }
      // Only tests with findings in this set are listed. For example, 3 findings for test 2 give a
      // tab, "   3 Found: " and that test's rule text.
      for (int t = 1; t <= ControlTestCount; ++t) {
        const int count = CountTestFindings(d_.Table, d_.P, d_.Codes, c.chart, points_, t);
        if (count == 0) continue;
        out_.Line(Tab(PadLeft(std::to_string(count), 4) + " Found: " + TestRuleText(session_.Records().tests, t)));
        out_.BlankLine();
      }
    }
  }

  // Label right-aligned in 16 after a tab, then the value.
  void Figure(const std::string& label, const std::string& value) { out_.Line(Tab(PadLeft(label, 16) + value)); }

  void Capability(int set) {
    Heading("Capability and Performance Analysis" + SetSuffix(set));
    // Figures missing from the spread are left out, while the total n is always printed.
    const SetSpread sp = ComputeSetSpread(d_.Table, points_);
    if (IsPresent(sp.GM)) Figure("Mean = ", Dec(sp.GM, dec_));
    if (IsPresent(sp.SD)) Figure("Std Dev = ", Dec(sp.SD, dec_));
    if (IsPresent(sp.SigmaHat)) Figure("Std Dev (Est) = ", Dec(sp.SigmaHat, dec_));
    Figure("Total n = ", Dec(sp.TotalN, dec_));
    // Loads this set's individual values into the sample workspace. It runs before the early
    // return, and the observed nonconforming counts at the end read that workspace.
    GatherSetValues(set);
    const SpecLimits& spec = rec_.spec;
    if (!(spec.AnyLimit && spec.SpecOrderOK)) return;
    // Without a sigma estimate, the estimated capability and ppm blocks are skipped, but the
    // observed counts are still written.
    if (IsMissing(sp.SigmaHat)) {
      out_.Line("\t(Capability not calculated with user defined limits)");
      out_.BlankLine();
    } else if (IsPresent(sp.GM)) {
      const long double gm = sp.GM, sigma = sp.SigmaHat;
      out_.SubHeading("Capability Measures (Using \u03c3 Estimate)");
      Figure("Cp  = ", Dec(CpIndex(spec, 0, sigma, gm), 3));
      Figure("Cpk = ", Dec(CpkIndex(spec, 0, sigma, gm), 3));
      if (spec.HasTarget) Figure("Cpm = ", Dec(CpmIndex(spec, -1, sigma, gm), 3));
      out_.BlankLine();
      out_.SubHeading("Potential Estimated Parts Per Million");
      // Each distance is measured from the mean toward its tail. For example, with mean 10, sigma
      // 0.5 and USL 11.5, the distance is 1.5, which gives z = 3. An absent limit contributes 0,
      // so the total sums only the sides that exist.
      const double above = spec.HasUSL ? 1e6 * TailBeyond(spec.USL - gm, sigma) : 0.0;
      const double below = spec.HasLSL ? 1e6 * TailBeyond(gm - spec.LSL, sigma) : 0.0;
      auto ppm = [](double x) { return PadLeft(FormatSignificant(x, 3), 9); };
      if (spec.HasUSL) out_.Line("\t\tAbove Upper Spec  = " + ppm(above));
      if (spec.HasLSL) out_.Line("\t\tBelow Lower Spec  = " + ppm(below));
      if (spec.BothLimits) out_.Line("\t\tTotal Out of Spec = " + ppm(above + below));
      out_.BlankLine();
      out_.SubHeading("Performance Measures");
      // The performance measures repeat the capability calls, but with the overall standard
      // deviation in place of sigma-hat.
      const long double sd = sp.SD;
      Figure("Pp  = ", Dec(CpIndex(spec, 0, sd, gm), 3));
      Figure("Ppk = ", Dec(CpkIndex(spec, 0, sd, gm), 3));
      if (spec.HasTarget) {
        Figure("Ppm = ", Dec(CpmIndex(spec, static_cast<int>(sp.TotalN), sd, gm), 3));
        if (spec.BothLimits)
          Figure("%Off-Target = ", Dec(OffTargetPercent(spec, sp.GM), 2) + "%");
      }
      out_.BlankLine();
    }
    // These counts are taken over the set's individual values gathered from the cases, not over
    // chart points.
    out_.SubHeading("Actual Observed Nonconforming   Count       ppm");
    const int above = spec.HasUSL ? an_.sample.CountAbove(spec.USL) : 0;
    const int below = spec.HasLSL ? an_.sample.CountBelow(spec.LSL) : 0;
    auto line = [&](const std::string& label, int count) {
      // A TotalN of zero gives 0 ppm instead of a division by zero. For example, 2 values above
      // the USL out of 500 give 4000 ppm.
      const double ppm = sp.TotalN > 0 ? count * 1e6 / sp.TotalN : 0.0;
      out_.Line("\t       " + label + PadLeft(Dec(count, 0), 10) + PadLeft(FormatSignificant(ppm, 3), 10));
    };
    if (spec.HasUSL) line("Above Upper Spec  = ", above);
    if (spec.HasLSL) line("Below Lower Spec  = ", below);
    if (spec.BothLimits) line("Total Out of Spec = ", above + below);
  }

  // The set's individual values into the sample workspace: cases passing the filters,
  // of the chart's columns and run, valid values, transformed. The cases are walked once
  // for all sets.
  void GatherSetValues(int set) {
    // The cases are gathered on the first Capability call. A set with no gathered values loads an
    // empty list.
    if (!gathered_) GatherAllSets();
    const auto it = setValues_.find(set);
    an_.sample.LoadValues(it == setValues_.end() ? std::vector<double>() : it->second);
  }

  void GatherAllSets() {
    gathered_ = true;
    const TDataList& list = an_.data.list;
    std::vector<int> rows;
    // For layout kinds 8 and above, only the current run's rows are used. These are
    // RunRows[RunStart[run]] up to RunRows[RunStart[run+1] - 1]. A run outside 1..RunStart.size()
    // - 2 gives no rows, and rows beyond Ncount are dropped.
    if (s_.LayoutKind >= 8) {
      const RunIndex& idx = an_.runs;
      const int run = s_.CurrentRun;
      if (run >= 1 && run + 1 < static_cast<int>(idx.RunStart.size()))
        for (int p = idx.RunStart[run]; p < idx.RunStart[run + 1]; ++p)
          if (idx.RunRows[p] <= list.Ncount) rows.push_back(idx.RunRows[p]);
    } else {
      for (int r = 1; r <= list.Ncount; ++r) rows.push_back(r);
    }
    std::vector<int> columns{s_.CurrentColumn};
    // Layouts 2 and 9 take values from every chart column. The other layouts take values from the
    // current column only.
    if (s_.LayoutKind == 2 || s_.LayoutKind == 9) columns = session_.ChartColumns;
    for (int r : rows) {
      if (!ProcessOK(an_.filters.ProcessIf, list, r)) continue;
      int set = 0;
      if (s_.SetColumn > 0) {
        // The set column's value is rounded to the nearest integer, so 2.4 joins set 2. A missing
        // value, a value beyond the int range, or a set without points skips the case.
        const double v = std::nearbyint(list.Value(s_.SetColumn, r));
        if (IsMissing(v) || std::fabs(v) > std::numeric_limits<int>::max() ||
            sets_.find(static_cast<int>(v)) == sets_.end())
          continue;
        set = static_cast<int>(v);
      }
      // Without a set column, every case goes to set 0.
      std::vector<double>& values = setValues_[set];
      for (int c : columns) {
        double x = list.Value(c, r);
        // Validity and the transform are checked per column, so a case may contribute some columns
        // and not others.
        if (!DataValid(an_.filters.Missing, x)) continue;
        if (TransformOn(an_.filters.Transform) && !TransformValue(an_.filters.Transform, x)) continue;
        values.push_back(x);
      }
    }
  }

  void Correlation(int set) {
    Heading(Caption(s_.LocChartType) + "/" + Caption(s_.DispChartType) + " Correlation" + SetSuffix(set));
    // The shared correlation record is reset for each set, so pairs from different sets never mix.
    TCorr& c = rec_.corr;
    c.Init();
    for (int i : points_) c.AddPair(d_.Table[VarRow::Loc][i], d_.Table[VarRow::Disp][i]);
    const long double r = c.PearsonR();
    // When PearsonR sets Error, a message replaces r and p.
    if (c.Error) out_.Line("\tCorrelation Cannot be Calculated!");
    else out_.Line("\tr = " + Dec(static_cast<double>(r), 3) + "   p = " + Dec(static_cast<double>(c.pvalue), 3));
  }

  void Anova(int set) {
    Heading("Oneway ANOVA" + SetSuffix(set));
    const OnewayAnova a = ComputeOnewayAnova(d_.Table, points_);
    if (a.Status == 1) {
      out_.Line("\tCannot Perform ANOVA - Single or No Groups Found!");
      return;
    }
    if (a.Status == 2) {
      out_.Line("\tCannot Perform ANOVA - No Within Variation Found!");
      return;
    }
    // The heading names the measured column, then "by" and the axis title.
    out_.Line(an_.data.ColumnTitleOrName(s_.CurrentColumn) + " by " + AxisTitle(an_.data, s_));
    out_.BlankLine();
    out_.Underline();
    out_.Line(PadLeft("Source", 16) + PadLeft("df", 10) + PadLeft("SS", 12) + PadLeft("MS", 12) + PadLeft("F", 10) +
               PadLeft("p", 10));
    out_.BodyStyle(st_.BodySize);
    out_.Line(PadLeft("Between Samples", 16) + PadLeft(Dec(a.dfB, 0), 10) + PadLeft(Dec(a.SSB, dec_), 12) +
               PadLeft(Dec(a.MSB, dec_), 12) + PadLeft(Dec(a.F, 3), 10) +
               PadLeft(PValueText(rec_.confI.alpha, a.p), 10));
    out_.Line(PadLeft("Within Samples", 16) + PadLeft(Dec(a.dfW, 0), 10) + PadLeft(Dec(a.SSW, dec_), 12) +
               PadLeft(Dec(a.MSW, dec_), 12));
    // The total's df and SS are the sums of the between and within rows. The total MS and F are
    // left blank.
    out_.Line(PadLeft("Total", 16) + PadLeft(Dec(a.dfB + a.dfW, 0), 10) + PadLeft(Dec(a.SSB + a.SSW, dec_), 12));
    out_.BlankLine();
    out_.SubHeading("Random Effects Analysis:");
    auto component = [&](const std::string& label, double v) {
      // Each variance component is printed with its square root as a standard deviation.
      out_.Line(label + PadRight(Dec(v, dec_), 15) + "Std Dev = " + Dec(std::sqrt(v), dec_));
    };
    component(" Sample-to-Sample Variance = ", a.VarBetween);
    component("    Within-Sample Variance = ", a.MSW);
    component("            Total Variance = ", a.VarTotal);
    // The intraclass correlation is printed as a percent with two decimals, so 0.25 gives
    // "25.00%".
    out_.Line("    Intraclass Correlation = " + Dec(100 * a.ICC, 2) + "%");
  }

  const VarReportRecords& rec_;
  const AnalysisRecords& an_;
  const VarChartSession& session_;
  const VarChartSettings& s_;
  const VarChartData& d_;
  const VarReportStyle& st_;
  const int dec_;
  ReportWriter& out_;
  std::map<int, std::vector<int>> sets_;
  bool grouped_ = false;
  std::vector<int> points_;
  std::map<int, std::vector<double>> setValues_;
  bool gathered_ = false;
};

}  // namespace

std::string VarReportTitle(const VarChartSession& session) {
  const VarChartSettings& s = session.Records().chart;
  const AnalysisRecords& an = session.Records().analysis;
  const bool loc = s.LocChartType != ChartType::None, disp = s.DispChartType != ChartType::None;
  std::string t;
  // With both charts, both captions are joined by "and". Otherwise, only the chart that is set is
  // named.
  if (loc && disp) t = Caption(s.LocChartType) + " and " + Caption(s.DispChartType) + " Chart: ";
  else t = Caption(loc ? s.LocChartType : s.DispChartType) + " Chart: ";
  t += an.data.ColumnTitleOrName(s.CurrentColumn);
  // Layout kinds above 7 append the current run's name in parentheses.
  if (s.LayoutKind > 7) t += " (" + GetRunName(an.data, an.runs, s.CurrentRun, session.RI) + ")";
  return t;
}

void BuildVarReport(const VarReportRecords& rec, const VarChartSession& session, const VarReportStyle& style,
                    ReportWriter& out) {
  // A fresh Writer is made for each report, so its cached set groupings and gathered values never
  // carry over between calls.
  Writer(rec, session, style, out).Write();
}

}  // namespace dorove
