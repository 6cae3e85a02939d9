// The rows of the capability statistics table. Observed out-of-spec-limit counts use
// the sample's strict comparisons (a value on a limit is inside); estimated shares come
// from the fitted family's distribution function; the variance components split the
// total squared deviation from target into potential (short-term), time (between the
// short-term and the long-term within-stream spread), stream and target parts.

#include "core/capability/StatsTable.h"

#include <cmath>

#include "core/capability/FixedParams.h"
#include "core/common/NumberFormat.h"
#include "core/stats/DistributionFit.h"
#include "core/stats/StatUtil.h"

namespace dorove {

namespace {

// Collects the table rows in t, which BuildStatsRows moves out at the end; Num formats with the
// table's decimals unless a row passes its own count.
class Rows {
 public:
  explicit Rows(int decimals) : decimals_(decimals) {}
  void Add(std::string label, std::string value) {
    t.push_back({std::move(label), std::move(value)});
  }
  void Num(std::string label, long double v) { Add(std::move(label), Fix(v, decimals_)); }
  void Num(std::string label, long double v, int d) { Add(std::move(label), Fix(v, d)); }
  // No blank row is added to an empty table, so a table whose first shown section is a later one
  // does not open with a separator.
  void Separator() {
    if (!t.empty()) Add("", "");
  }
  // A value the analysis could not give (the process limits of a failed fit) leaves its
  // cell empty rather than show the missing-value marker as a number.
  static std::string Fix(long double v, int d) {
    if (IsMissing(static_cast<double>(v))) return std::string();
    return FormatDecimals(static_cast<double>(v), d);
  }
  StatsTable t;

 private:
  int decimals_;
};

// Only fixed kinds 1..10 add rows: a header whose value is "Set", which StatsCellColourAt paints
// red, then up to four entries read from FixedEntry[1..4]. A slot whose label is empty is skipped.
void FixedParameterRows(const StatsTableInput& in, Rows& r) {
  const int kind = in.d.FixedKind;
  if (kind <= 0 || kind > 10) return;
  r.Add(FixedKindTexts[kind], "Set");
  for (int i = 0; i < 4; ++i) {
    const std::string label = FixedParamRowLabel(kind, i);
    if (!label.empty()) r.Num(label, in.d.FixedEntry[i + 1]);
  }
  r.Separator();
}

void StatsRows(const StatsTableInput& in, Rows& r) {
  const SampleStats& s = in.s;
  r.Add("n", std::to_string(s.N));
  r.Num("Mean", s.Mean);
  r.Num("Median", s.Median);
  r.Num("Std Dev", s.StdDev);
  if (IsPresent(in.SigmaPot)) r.Num("Std Dev(pot)", in.SigmaPot);
  r.Num("Low", s.Min);
  r.Num("High", s.Max);
  r.Num("Range", s.Range);
}

// A kind text with "(" is split there: "Name(x)" becomes the label "Name" and the value "(x)". A
// text without one shows the Johnson type only after a successful Johnson fit. The loop stops at
// the parameter count or the name list's end, whichever comes first, and starts at 1.
void ParameterRows(const StatsTableInput& in, Rows& r) {
  const DistributionState& d = in.d;
  r.Separator();
  const std::string text = DistKindTexts[d.DistKind];
  const auto open = text.find('(');
  if (open != std::string::npos) {
    r.Add(text.substr(0, open), text.substr(open));
  } else {
    r.Add(text, d.DistKind == DistJohnson && d.FitFailCode == 0 ? in.j.Jtype : "");
  }
  r.Num("LPL", d.LPL);
  r.Num("UPL", d.UPL);
  r.Num("NT", d.NT);
  for (int i = 1; i <= d.DistParamCount && i < static_cast<int>(d.DistParamName.size()); ++i)
    r.Num(d.DistParamName[i], d.DistParamValue[i]);
}

// s is changed through the input's reference: the normal branch runs the tests, the other branch
// only the moments.
void FitRows(const StatsTableInput& in, Rows& r) {
  SampleStats& s = in.s;
  const long double alpha = in.Alpha;
  r.Separator();
  r.Num("Fit", in.d.FitR2, 3);
  if (in.d.DistKind == DistNormal) {
    s.SampleTests('T');
    // Each test writes two rows: (name, "p-value") as a header, then (statistic, p text).
    // StatsCellColourAt finds a trailing "*" in the second row through that header.
    auto test = [&](const char* name, long double stat, std::string p) {
      r.Add(name, "p-value");
      r.Add(Rows::Fix(stat, 3), std::move(p));
    };
    test("(A-D)A\u00b2*", s.ADStat, PValueText(alpha, s.ADPValue));
    test("(S-W)W", s.SWStat, PValueText(alpha, s.SWPValue));
    test("(L-M)r", s.LMStat, PValueText(alpha, s.LMPValue));
    test("Skewness", s.SkewnessAdj, PValueText(alpha, SkewnessPValue(s.N, s.Skewness)));
    std::string band = s.KurtosisPValueText(s.N, s.Kurtosis);
    if (s.KurtosisBandP <= alpha) band += "*";
    test("Kurtosis", s.KurtosisAdj, band);
  } else {
    s.SampleMoments();
    r.Num("Skewness", s.SkewnessAdj, 3);
    r.Num("Kurtosis", s.KurtosisAdj, 3);
    if ((in.d.DistKind == DistExponential0 || in.d.DistKind == DistExponentialLow) &&
        s.N > 1 && s.Variance > 0) {
      const long double gap = s.Mean - s.Min;
      const long double n = s.N;
      // Shown for the exponential kinds only, with a positive variance and n > 1. Example: n = 3,
      // Mean 2, Min 1, Variance 1 gives 3 * 1 * 1 / (2 * 2 * 1) = 0.75.
      r.Num("W(E)", n * gap * gap / ((n - 1) * (n - 1) * s.Variance), 4);
    }
  }
}

// Total is the variance plus the squared mean offset from target. Example: variance 4, offset 1,
// SigmaPot 1, no stream: total 5, Potential 1 (20 %), Target 1 (20 %), Time 4 - 1 = 3 (60 %). With
// SigmaStream 1.5, Stream is 4 - 2.25 = 1.75 and Time is 2.25 - 1 = 1.25; the four parts still add
// up to 5.
void VarianceComponentRows(const StatsTableInput& in, Rows& r, int decimals) {
  const SampleStats& s = in.s;
  const SpecLimits& spec = in.spec;
  const long double offTarget = spec.HasTarget ? (s.Mean - spec.Target) * (s.Mean - spec.Target) : 0;
  const long double total = s.Variance + offTarget;
  const long double pot = IsPresent(in.SigmaPot) ? static_cast<long double>(in.SigmaPot) * in.SigmaPot : 0;
  const long double stream =
      IsPresent(in.SigmaStream) ? static_cast<long double>(in.SigmaStream) * in.SigmaStream : 0;
  r.Add("Var(Total)", Rows::Fix(total, decimals) + "(100.0%)");
  if (IsPresent(in.SigmaPot))
    r.Add("Var(Potential)", VarianceComponentText(pot, total, decimals));
  if (spec.HasTarget) r.Add("Var(Target)", VarianceComponentText(offTarget, total, decimals));
  if (IsPresent(in.SigmaStream))
    r.Add("Var(Stream)", VarianceComponentText(s.Variance - stream, total, decimals));
  if (IsPresent(in.SigmaPot)) {
    const long double within = IsPresent(in.SigmaStream) ? stream : s.Variance;
    r.Add("Var(Time)", VarianceComponentText(within - pot, total, decimals));
  }
}

// Observed counts come from the sample. Estimated shares, Cpm, Cpk and Cp are added only when a
// family is fitted. In capability mode the rows end after % Off-Target.
void CapabilityRows(const StatsTableInput& in, Rows& r) {
  SampleStats& s = in.s;
  DistributionState& d = in.d;
  const SpecLimits& spec = in.spec;
  const long double n = s.N;
  r.Separator();
  if (spec.HasLSL) r.Add("LSL", spec.LSLText);
  if (spec.HasTarget) r.Add("Target", spec.TargetText);
  if (spec.HasUSL) r.Add("USL", spec.USLText);
  const int below = spec.HasLSL ? s.CountBelow(spec.LSL) : 0;
  const int above = spec.HasUSL ? s.CountAbove(spec.USL) : 0;
  // With USL <= LSL the figures that take both limits in order would read "% Out Spec
  // 200" or a negative Cp: their rows stay, with empty cells.
  const auto ordered = [&](const std::string& label, long double v, int decimals) {
    if (spec.LimitsInOrder) r.Num(label, v, decimals);
    else r.Add(label, "");
  };
  // Cpm over the width between the limits needs them in order; over one limit it does not.
  const auto cpm = [&](const std::string& label) {
    const long double v = CpmIndex(spec, s.N, s.StdDev, s.Mean);
    if (spec.BothLimits) ordered(label, v, 3);
    else r.Num(label, v, 3);
  };
  if (spec.HasLSL) r.Add("n Below Spec", std::to_string(below));
  if (spec.HasUSL) r.Add("n Above Spec", std::to_string(above));
  if (spec.BothLimits) r.Add("n Out Spec", spec.LimitsInOrder ? std::to_string(below + above) : std::string());
  if (spec.HasLSL) r.Num("% Below Spec", 100 * below / n, 3);
  if (spec.HasUSL) r.Num("% Above Spec", 100 * above / n, 3);
  if (spec.BothLimits) ordered("% Out Spec", 100 * (below + above) / n, 3);

  // fit refers to d and in.j and is passed by address; it lives until the function returns, which
  // covers every index call below.
  const FittedFamily fit{d, in.j};
  if (d.DistKind > DistNone) {
    const long double pBelow = spec.HasLSL ? DistCDF(d, in.j, spec.LSL) : 0;
    const long double pAbove = spec.HasUSL ? 1 - DistCDF(d, in.j, spec.USL) : 0;
    if (spec.HasLSL) r.Num("Est %Below Spec", 100 * pBelow, 3);
    if (spec.HasUSL) r.Num("Est %Above Spec", 100 * pAbove, 3);
    if (spec.BothLimits) ordered("Est %Out Spec", 100 * (pBelow + pAbove), 3);
    if (spec.HasTarget) cpm("Cpm");
    // The normal family uses the distance-over-3-sigma form. Every other family uses the
    // equivalent-tail form, so its label gets "(E)".
    ordered(d.DistKind == DistNormal ? "Cpk" : "Cpk(E)", CpkIndex(spec, d.DistKind, s.StdDev, s.Mean, &fit), 3);
    ordered("Cp", CpIndex(spec, d.DistKind, s.StdDev, s.Mean, &fit), 3);
    if (d.DistKind == DistNormal && IsPresent(in.SigmaPot))
      ordered("Cp(potential)", CpIndex(spec, DistNormal, in.SigmaPot, s.Mean), 3);
  }
  if (spec.HasTarget && spec.BothLimits) ordered("% Off-Target", OffTargetPercent(spec, s.Mean), 2);
  if (in.CapabilityMode) return;
  // The P indices pass Kind 0, which always takes the normal 6*SD spread whatever family was
  // fitted. For that reason they need no fitted family.
  ordered("Ppk", CpkIndex(spec, 0, s.StdDev, s.Mean), 3);
  if (spec.HasTarget) cpm("Ppm");
  ordered("Pp", CpIndex(spec, 0, s.StdDev, s.Mean), 3);
  if (IsPresent(in.SigmaStream)) ordered("Pp(stream)", CpIndex(spec, 0, in.SigmaStream, s.Mean), 3);
  if (IsPresent(in.SigmaPot)) ordered("Cp(potential)", CpIndex(spec, 0, in.SigmaPot, s.Mean), 3);
  VarianceComponentRows(in, r, in.Decimals);
}

}  // namespace

// Example: value 1, total 5 gives a share of 20.0 %.
std::string VarianceComponentText(long double value, long double total, int decimals) {
  // Constant data on target have no variance at all; every share is then 0.
  const long double pct = total > 0 ? 100 * value / total : 0;
  return FormatDecimals(static_cast<double>(value), decimals) + "(" +
         FormatDecimals(static_cast<double>(pct), 1) + "%)";
}

// The fixed-parameter rows come first in every case. The parameter and fit sections need a fitted
// family, and the capability section needs at least one limit.
StatsTable BuildStatsRows(const StatsTableInput& in) {
  Rows r(in.Decimals);
  FixedParameterRows(in, r);
  if (in.Sections.Stats) StatsRows(in, r);
  if (in.d.DistKind > DistNone && in.Sections.Parameters) ParameterRows(in, r);
  if (in.d.DistKind > DistNone && in.Sections.Fit) FitRows(in, r);
  if (in.Sections.Capability && in.spec.AnyLimit) CapabilityRows(in, r);
  return std::move(r.t);
}

// Column 0 is red when its row's value is "Set" and column 1 when its label is "Set", so in either
// case the red cell is the one beside the "Set" text. A row outside the table is plain.
StatsCellColour StatsCellColourAt(const StatsTable& t, int row, int col) {
  if (row < 0 || row >= static_cast<int>(t.size())) return StatsCellColour::Plain;
  const StatsRow& here = t[row];
  if ((col == 0 ? here.Value : here.Label) == "Set") return StatsCellColour::Red;
  // The yellow cell is the p text in the row right after a (name, "p-value") header, when that
  // text ends in "*".
  if (col == 1 && row > 0 && t[row - 1].Value == "p-value" && !here.Value.empty() &&
      here.Value.back() == '*')
    return StatsCellColour::Yellow;
  return StatsCellColour::Plain;
}

}  // namespace dorove
