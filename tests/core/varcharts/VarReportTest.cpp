#include <gtest/gtest.h>

#include <cmath>

#include "core/app/Workspace.h"
#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"
#include "core/table/DataTable.h"
#include "core/output/Report.h"
#include "core/varcharts/PointInfoGrid.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarReport.h"
#include "core/varcharts/VarReportFigures.h"
#include "core/varcharts/VarSetupModel.h"
#include "core/varcharts/VarChartFixture.h"

namespace dorove {
namespace {

namespace Row = VarRow;
using test::Cols;
using test::Numbers;

// The chart's fixture and the report built from it.
struct Chart : test::VarChartFixture {
  using VarChartFixture::VarChartFixture;
  Report BuildReport(int decimals = 2) {
    Report r;
    ReportWriter out(r);
    BuildVarReport(ws.VarReport(), session, VarReportStyle{decimals, 12, 10, 9}, out);
    return r;
  }
};

std::vector<std::string> Texts(const Report& r) {
  std::vector<std::string> t;
  for (const auto& line : r.Lines()) t.push_back(line.Text());
  return t;
}

// Where the lines `want` follow one another in `lines` (from `from` on); -1 when not.
int Find(const std::vector<std::string>& lines, const std::vector<std::string>& want, int from = 0) {
  for (int i = from; i + static_cast<int>(want.size()) <= static_cast<int>(lines.size()); ++i)
    if (std::equal(want.begin(), want.end(), lines.begin() + i)) return i;
  return -1;
}

// Three subgroups of three per set; set 2 is set 1 shifted by 2.
//   set 1: {9,10,11} {10,11,12} {8,9,13}: means 10, 11, 10; ranges 2, 2, 5; s 1, 1, sqrt 7.
Cols TwoSets() {
  const std::vector<double> set1 = {9, 10, 11, 10, 11, 12, 8, 9, 13};
  std::vector<double> x = set1, sample, set;
  for (double v : set1) x.push_back(v + 2);
  for (int i = 0; i < 18; ++i) {
    sample.push_back(i / 3 + 1);
    set.push_back(i < 9 ? 1 : 2);
  }
  return {Numbers("Width", x), Numbers("Sample", sample), Numbers("Set", set)};
}
struct TwoSetChart : Chart {
  explicit TwoSetChart(bool withSets) : Chart(TwoSets()) {
    Specs(1, "12.5", "10.5", "8.5");
    m.IncludeChartVariable(1);
    m.ChooseSampleVariable(2);
    if (withSets) m.ChooseSets(3);
  }
};

TEST(VarReport, MeanRangeReportWithTwoSets) {
  TwoSetChart c(true);
  const auto& d = c.First();
  ASSERT_EQ(d.P, 6);
  const Report r = c.BuildReport();
  const auto lines = Texts(r);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Mean and Range Chart: Width");
  EXPECT_EQ(r.Lines()[0].pieces[0].style, (TextStyle{"Arial", true, false, 12}));

  EXPECT_GE(Find(lines, {"Specifications", "\t   USL = 12.50", "\tTarget = 10.50", "\t   LSL = 8.50",
                         "Limit Calculations", "\tMean Chart", "\t    Limits: Average Range",
                         "\tCenterline: Average Mean", "\tRange Chart", "\t    Limits: Average Range",
                         "\tCenterline: Average Range", "", "\t\u03c3 Estimate Using: Average Range",
                         "\t3 Standard Errors Used"}),
            0);
  // Headings are Arial bold underlined; a sub-heading is a tab, then underlined body text.
  const int spec = Find(lines, {"Specifications"});
  EXPECT_EQ(r.Lines()[spec].pieces[0].style, (TextStyle{"Arial", true, true, 10}));
  const auto& sub = r.Lines()[spec + 5].pieces;
  ASSERT_EQ(sub.size(), 2u);
  EXPECT_EQ(sub[0].style, (TextStyle{"Courier New", false, false, 9}));
  EXPECT_EQ(sub[1].style, (TextStyle{"Courier New", false, true, 9}));

  // Every per-set section once per set, in section order.
  int at = 0;
  for (const char* h : {"Control Analysis - Set 1", "Control Analysis - Set 2",
                        "Capability and Performance Analysis - Set 1",
                        "Capability and Performance Analysis - Set 2", "Mean/Range Correlation - Set 1",
                        "Mean/Range Correlation - Set 2", "Oneway ANOVA - Set 1", "Oneway ANOVA - Set 2"}) {
    const int next = Find(lines, {h}, at);
    EXPECT_GT(next, at) << h;
    at = std::max(at, next);
  }

  // Set 1 by hand: GM 31/3, sigma-hat = Rbar / d2(3) = 3 / 1.69257 (published d2), overall
  // SD = sqrt((SSW 18 + SSB 2) / 8) = 1.5811; USL 12.5, LSL 8.5, Target 10.5.
  const double gm = 31.0 / 3, sh = 3 / 1.69257, sd = std::sqrt(2.5);
  auto d3 = [](double v) { return FormatDecimals(v, 3); };
  const double tau = std::sqrt(sh * sh + (gm - 10.5) * (gm - 10.5));
  // Normal upper tail by erfc, an independent route to Q.
  auto ppm = [](double z) { return FormatSignificant(1e6 * 0.5 * std::erfc(z / std::sqrt(2.0)), 3); };
  const double above = 1e6 * 0.5 * std::erfc((12.5 - gm) / sh / std::sqrt(2.0));
  const double below = 1e6 * 0.5 * std::erfc((gm - 8.5) / sh / std::sqrt(2.0));
  auto pad = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
  const int cap1 = Find(lines, {"Capability and Performance Analysis - Set 1"});
  EXPECT_EQ(Find(lines,
                 {"\t         Mean = 10.33", "\t      Std Dev = 1.58", "\tStd Dev (Est) = 1.77",
                  "\t      Total n = 9.00", "\tCapability Measures (Using \u03c3 Estimate)",
                  "\t          Cp  = " + d3(4 / (6 * sh)),                    // 0.376
                  "\t          Cpk = " + d3((gm - 8.5) / (3 * sh)),           // 0.345
                  "\t          Cpm = " + d3(4 / (6 * tau)), "",              // population form
                  "\tPotential Estimated Parts Per Million",
                  "\t\tAbove Upper Spec  = " + pad(ppm((12.5 - gm) / sh), 9),
                  "\t\tBelow Lower Spec  = " + pad(ppm((gm - 8.5) / sh), 9),
                  "\t\tTotal Out of Spec = " + pad(FormatSignificant(above + below, 3), 9), "",
                  "\tPerformance Measures", "\t          Pp  = " + d3(4 / (6 * sd)),  // 0.422
                  "\t          Ppk = " + d3((gm - 8.5) / (3 * sd)),               // 0.387
                  "\t          Ppm = " + d3(4 / (6 * std::sqrt(sd * sd + (gm - 10.5) * (gm - 10.5) * 9 / 8))),
                  "\t  %Off-Target = 4.17%", "",
                  // One value above 12.5 (13) and one below 8.5 (8) out of 9: 111,111 ppm each.
                  "\tActual Observed Nonconforming   Count       ppm",
                  "\t       Above Upper Spec  =          1   111,111",
                  "\t       Below Lower Spec  =          1   111,111",
                  "\t       Total Out of Spec =          2   222,222"},
                 cap1),
            cap1 + 1);
  // Set 2's values only: 13, 13, 14 and 15 lie above 12.5.
  const int cap2 = Find(lines, {"Capability and Performance Analysis - Set 2"});
  EXPECT_GT(Find(lines, {"\t       Above Upper Spec  =          4   444,444"}, cap2), cap2);

  // Correlation of (10, 2), (11, 2), (10, 5): r = -1 / sqrt(0.6667 * 6) = -0.5; with one
  // degree of freedom p = 1 - (2/pi) atan(|t|), t = 0.57735, = 2/3.
  const int cor = Find(lines, {"Mean/Range Correlation - Set 1"});
  EXPECT_EQ(lines[cor + 1], "\tr = -0.500   p = 0.667");

  // ANOVA: dfB 2, dfW 6, SSB 2, SSW 18, MSB 1, MSW 3, F 1/3; for F(2, 6) the tail is
  // (1 + 2F/6)^-3 = (10/9)^-3 = 0.729. n0 = (9 - 27/9) / 2 = 3; MSB < MSW: component 0.
  const int an = Find(lines, {"Oneway ANOVA - Set 1"});
  EXPECT_EQ(Find(lines,
                 {"Width by Point", "",
                  "          Source        df          SS          MS         F         p",
                  " Between Samples         2        2.00        1.00     0.333     0.729",
                  "  Within Samples         6       18.00        3.00",
                  "           Total         8       20.00", "", "\tRandom Effects Analysis:",
                  " Sample-to-Sample Variance = 0.00           Std Dev = 0.00",
                  "    Within-Sample Variance = 3.00           Std Dev = 1.73",
                  "            Total Variance = 3.00           Std Dev = 1.73",
                  "    Intraclass Correlation = 0.00%"},
                 an),
            an + 1);
  EXPECT_TRUE(r.Lines()[an + 3].pieces[0].style.underline);

  // One set: the same sections without the set suffix.
  TwoSetChart one(false);
  one.First();
  const auto single = Texts(one.BuildReport());
  EXPECT_GE(Find(single, {"Control Analysis"}), 0);
  EXPECT_GE(Find(single, {"Oneway ANOVA"}), 0);
  for (const auto& l : single) EXPECT_EQ(l.find(" - Set "), std::string::npos) << l;
}

TEST(VarReport, PointInfoGridColumnsOfTwoSetChart) {
  TwoSetChart c(true);
  const auto& d = c.First();
  const PointInfoGrid g = BuildPointInfoGrid(d, c.ws.varChart, 3);
  std::vector<std::string> headers;
  for (int col = 0; col < g.ColumnCount(); ++col) headers.push_back(g.Header(col));
  EXPECT_EQ(headers, (std::vector<std::string>{"Point", "Set", "n", "Mean", "LCL(Loc)", "CL(Loc)", "UCL(Loc)",
                                               "Codes (Loc)", "Range", "LCL(Disp)", "CL(Disp)", "UCL(Disp)",
                                               "Codes (Disp)", "Sigma Est"}));
  EXPECT_EQ(g.Status, "Point Count: 6");
  ASSERT_EQ(g.RowCount(), 7);
  // Point 5 (set 2, {12, 13, 14}): n and set in general notation, statistics with 3 decimals.
  EXPECT_EQ(g.Shown(5, g.Column("Set")), "2");
  EXPECT_EQ(g.Shown(5, g.Column("n")), "3");
  EXPECT_EQ(g.Text(5, g.Column("Mean")), "13");
  EXPECT_EQ(g.Shown(5, g.Column("Mean")), "13.000");
  EXPECT_EQ(g.Shown(5, g.Column("CL(Loc)")), "12.333");  // set 2's grand mean 37/3
  EXPECT_EQ(g.Colour(5, g.Column("Mean")), PointInfoColour::LimeGreen);
  EXPECT_EQ(g.Colour(5, g.Column("Codes (Loc)")), PointInfoColour::None);
  EXPECT_EQ(g.Colour(5, g.Column("UCL(Loc)")), PointInfoColour::None);
  // The Range chart has no lower limit for n = 3 (1 - 3 d3/d2 < 0): an empty cell.
  EXPECT_EQ(g.Shown(5, g.Column("LCL(Disp)")), "");
  EXPECT_EQ(g.Text(0, g.Column("Range")), "Range");
}

// Individual values with a centre line only: 8 values above, one on, 8 below the mean 10.
TEST(VarReport, CenterlineOnlyIsTestedAndHasNoLimitColumns) {
  std::vector<double> x(8, 12);
  x.push_back(10);
  x.insert(x.end(), 8, 8);
  Chart c({Numbers("X", x)});
  c.m.IncludeChartVariable(1);
  c.m.SelectLocCalc(Chart::Index(c.m.LocCalc, "Centerline Only"));
  const auto& d = c.First();
  ASSERT_EQ(c.ws.varChart.LocLimitCalc, LimitCalc::CenterlineOnly);
  const auto lines = Texts(c.BuildReport());
  EXPECT_EQ(lines[0], "X and Moving Range Chart: X");
  // Two separate stretches of the run rule: one line, the count right-aligned in four.
  const int x0 = Find(lines, {"\tX Chart Analysis"});
  ASSERT_GE(x0, 0);
  EXPECT_GT(Find(lines, {"\t   2 Found: " + TestRuleText(c.ws.controlTests, 2), ""}, x0), x0);
  EXPECT_EQ(Find(lines, {"\tNo Control Tests Performed"}), -1);

  const PointInfoGrid g = BuildPointInfoGrid(d, c.ws.varChart, 2);
  EXPECT_GE(g.Column("CL(Loc)"), 0);
  EXPECT_EQ(g.Column("n"), -1);  // individual values
  for (const char* h : {"LCL(Loc)", "UCL(Loc)", "Codes (Loc)"}) EXPECT_EQ(g.Column(h), -1) << h;
  const int xc = g.Column("X");
  EXPECT_EQ(g.Colour(1, xc), PointInfoColour::Yellow);     // in the run above
  EXPECT_EQ(g.Colour(9, xc), PointInfoColour::LimeGreen);  // on the centre line
  EXPECT_EQ(g.Shown(9, g.Column("CL(Loc)")), "10.00");
  // Codes on the Moving Range chart, if any, are yellow cells of its code column.
  const int mc = g.Column("Codes (Disp)");
  for (int i = 1; i < g.RowCount(); ++i)
    EXPECT_EQ(g.Colour(i, mc), g.Text(i, mc).empty() ? PointInfoColour::None : PointInfoColour::Yellow);
}

TEST(VarReport, UserDefinedLimitsWithoutSigmaEstimate) {
  TwoSetChart c(false);
  c.m.SelectDispType(Chart::Index(c.m.DispType, "None"));
  c.m.SelectLocCalc(Chart::Index(c.m.LocCalc, "User Defined"));
  // Only an upper line: no standard error, so no sigma estimate (row 15 missing).
  c.m.LocUserChecked = {true, false, false};
  c.m.LocUserText = {"13", "", ""};
  c.First();
  ASSERT_EQ(c.ws.varChart.LocLimitCalc, LimitCalc::UserDefined);
  const auto lines = Texts(c.BuildReport());
  EXPECT_EQ(lines[0], "Mean Chart: Width");
  const int cap = Find(lines, {"Capability and Performance Analysis"});
  ASSERT_GE(cap, 0);
  EXPECT_EQ(Find(lines, {"\t(Capability not calculated with user defined limits)", "",
                         "\tActual Observed Nonconforming   Count       ppm"},
                 cap),
            cap + 4);  // after Mean, Std Dev and Total n
  EXPECT_EQ(Find(lines, {"Mean/Range Correlation"}), -1);  // one chart drawn
}

// Codes by hand: the counts depend only on the letters, the sets and the breaks.
TEST(VarReportFigures, FindingsCountStretchesAndPoints) {
  struct Case {
    const char* what;
    std::vector<std::string> codes;  // points 1..P
    std::vector<double> sets, breaks;
    int test, set, expected;
  };
  const std::vector<double> one(7, 1), none(7, 0);
  const Case cases[] = {
      {"two stretches of R", {"R", "R", "R", "", "RO", "R", ""}, one, none, 2, 1, 2},
      {"marked points of test 1", {"O", "O", "", "O", "", "", "RO"}, one, none, 1, 1, 4},
      {"stretch at the chart's end", {"", "", "", "", "T", "T", "T"}, one, none, 3, 1, 1},
      {"a set change ends a stretch", {"R", "R", "R", "R", "", "", ""}, {1, 1, 2, 2, 2, 2, 2}, none, 2, 1, 1},
      {"the same stretch's part in set 2", {"R", "R", "R", "R", "", "", ""}, {1, 1, 2, 2, 2, 2, 2}, none, 2, 2, 1},
      {"a break ends a stretch", {"E", "E", "E", "E", "", "", ""}, one, {0, 1, 0, 0, 0, 0, 0}, 4, 1, 2},
      {"no letter", {"R", "", "", "", "", "", ""}, one, none, 3, 1, 0},
  };
  for (const auto& k : cases) {
    const int P = static_cast<int>(k.codes.size());
    ChartArrayType t(Row::Count, P + 3);
    PointCodes pc;
    pc.Reset(0, P + 1);
    for (int i = 1; i <= P; ++i) {
      t[Row::Set][i] = k.sets[i - 1];
      t[Row::Break][i] = k.breaks[i - 1];
      for (char ch : k.codes[i - 1]) pc.Add(0, i, static_cast<int>(std::string(CodeLetters).find(ch)) + 1);
    }
    EXPECT_EQ(CountTestFindings(t, P, pc, 0, PointsBySet(t, P)[k.set], k.test), k.expected) << k.what;
  }
}

TEST(VarReportFigures, OnewayAnovaUnbalancedAndRefusals) {
  // Groups {1,3}, {4,6,8}, {5,7,9,11}: means 2, 6, 8; s^2 2, 4, 20/3; GM 54/9 = 6.
  ChartArrayType t(Row::Count, 6);
  const double n[] = {2, 3, 4}, mean[] = {2, 6, 8}, s2[] = {2, 4, 20.0 / 3};
  for (int i = 1; i <= 3; ++i) {
    t[Row::N][i] = n[i - 1];
    t[Row::Mean][i] = mean[i - 1];
    t[Row::S][i] = std::sqrt(s2[i - 1]);
    t[Row::GrandMean][i] = 6;
    t[Row::Set][i] = 0;
  }
  const OnewayAnova a = ComputeOnewayAnova(t, {1, 2, 3});
  // By hand: SSB = 2*16 + 0 + 4*4 = 48, SSW = 2 + 8 + 20 = 30, F = 24 / 5 = 4.8; for
  // F(2, 6) the tail is (1 + 2F/6)^-3 = 2.6^-3; n0 = (9 - 29/9) / 2 = 26/9;
  // between component (24 - 5) / n0 = 171/26.
  EXPECT_EQ(a.Status, 0);
  EXPECT_NEAR(a.SSB, 48, 1e-12 * 48);
  EXPECT_NEAR(a.SSW, 30, 1e-12 * 30);
  EXPECT_NEAR(a.F, 4.8, 1e-12 * 4.8);
  EXPECT_NEAR(a.p, std::pow(2.6, -3), 1e-8 * std::pow(2.6, -3));
  EXPECT_NEAR(a.VarBetween, 171.0 / 26, 1e-12 * 171 / 26);
  EXPECT_NEAR(a.ICC, (171.0 / 26) / (5 + 171.0 / 26), 1e-12);
  // Overall SD = sqrt((30 + 48) / 8).
  EXPECT_NEAR(ComputeSetSpread(t, {1, 2, 3}).SD, std::sqrt(9.75), 1e-12 * std::sqrt(9.75));

  EXPECT_EQ(ComputeOnewayAnova(t, {2}).Status, 1);  // a single group
  for (int i = 1; i <= 3; ++i) t[Row::N][i] = 1;    // no within-sample freedom
  EXPECT_EQ(ComputeOnewayAnova(t, {1, 2, 3}).Status, 2);
}

TEST(VarReport, SingleGroupAnovaMessage) {
  Chart c({Numbers("X", {1, 2, 3}), Numbers("S", {1, 1, 1})});
  c.m.IncludeChartVariable(1);
  c.m.ChooseSampleVariable(2);
  c.First();
  const auto lines = Texts(c.BuildReport());
  const int an = Find(lines, {"Oneway ANOVA"});
  ASSERT_GE(an, 0);
  EXPECT_EQ(lines[an + 1], "\tCannot Perform ANOVA - Single or No Groups Found!");
}


// Set numbers far apart: only the sets that occur have sections (and the report does
// not walk the numbers in between).
TEST(VarReport, FarApartSetNumbers) {
  Chart c({Numbers("X", {1, 2, 3, 4, 5, 6}), Numbers("Set", {1, 1, 1, 1e9, 1e9, 1e9})});
  c.m.IncludeChartVariable(1);
  c.m.ChooseSets(2);
  c.First();
  const auto lines = Texts(c.BuildReport());
  EXPECT_GE(Find(lines, {"Control Analysis - Set 1"}), 0);
  EXPECT_GE(Find(lines, {"Control Analysis - Set 1000000000"}), 0);
  // Set 1000000000 has its own mean, (4 + 5 + 6) / 3.
  const int cap = Find(lines, {"Capability and Performance Analysis - Set 1000000000"});
  ASSERT_GE(cap, 0);
  EXPECT_EQ(lines[cap + 1], "\t         Mean = 5.00");
}


// Constant subgroups: the sigma estimate (mean range / d2) is 0. The expected fractions
// beyond the limits are then those of a process sitting at its mean: none here, since
// the mean 6 lies inside 4..6.5 (no division by a zero sigma).
TEST(VarReport, ZeroSigmaEstimateGivesFinitePartsPerMillion) {
  Chart c({Numbers("X", {5, 5, 6, 6, 7, 7}), Numbers("S", {1, 1, 2, 2, 3, 3})});
  c.Specs(1, "6.5", "", "4");
  c.m.IncludeChartVariable(1);
  c.m.ChooseSampleVariable(2);
  c.First();
  const auto lines = Texts(c.BuildReport());
  const int ppm = Find(lines, {"\tPotential Estimated Parts Per Million"});
  ASSERT_GE(ppm, 0);
  EXPECT_EQ(Find(lines, {"\t\tAbove Upper Spec  =     0.000", "\t\tBelow Lower Spec  =     0.000",
                         "\t\tTotal Out of Spec =     0.000"}),
            ppm + 1);
  // The two values of 7 are above 6.5: 2 of 6 observed.
  EXPECT_GE(Find(lines, {"\t       Above Upper Spec  =          2   333,333"}), 0);
}

}  // namespace
}  // namespace dorove
