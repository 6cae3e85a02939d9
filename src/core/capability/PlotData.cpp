// Histogram, frequency polygon and probability plot entries. The fitted density is scaled
// to expected counts per class (f(x) * N * width); the probability plot uses the median
// ranks (i - 0.3)/(N + 0.4) of Benard's approximation as plotting positions.

#include "core/capability/PlotData.h"

#include <algorithm>
#include <cmath>

#include "core/stats/DistributionFit.h"

namespace dorove {

namespace {

// The fitted curve never gets more points than this, whatever the range and spread.
constexpr double kMaxCurvePoints = 20000;
// The axis extension to the process limits adds at most this many classes per side.
constexpr int kMaxAxisExtension = 10000;

// Only limits flagged present get a line, always in the order LSL, USL, Target.
void AddSpecLines(const SpecLimits& spec, double height, std::vector<PlotMarkLine>& lines) {
  if (spec.HasLSL) lines.push_back({"LSL", spec.LSL, height, true});
  if (spec.HasUSL) lines.push_back({"USL", spec.USL, height, true});
  if (spec.HasTarget) lines.push_back({"Target", spec.Target, height, true});
}

// The mean line is always added; LPL and UPL are added only when present.
void AddProcessLines(double mean, const DistributionState& d, double height,
                     std::vector<PlotMarkLine>& lines) {
  lines.push_back({"Mean", mean, height, false});
  // A failed fit has no process limits to show.
  if (IsPresent(d.LPL)) lines.push_back({"LPL", d.LPL, height, false});
  if (IsPresent(d.UPL)) lines.push_back({"UPL", d.UPL, height, false});
}

// These families get a vertical rise at DistLow in the drawn curve; Weibull does only when
// WeibullMode is 0.
bool HasVerticalStart(const DistributionState& d) {
  switch (d.DistKind) {
    case DistExponential0:
    case DistExponentialLow:
    case DistUniform:
      return true;
    case DistWeibull:
      return d.WeibullMode == 0;
    default:
      return false;
  }
}

// First widens the bottom axis one class width at a time until it reaches LPL and UPL, capped at
// kMaxAxisExtension steps per side. It adds zero bars for the new classes unless a polygon is
// drawn. Then it samples the density and appends curve points scaled to expected counts.
void AddFittedCurve(SampleStats& s, PlotFit fit, const PlotOptions& opt, HistogramData& h) {
  DistributionState& d = fit.d;
  const double w = h.Classes.Width;
  if (IsPresent(d.LPL) && IsPresent(d.UPL)) {
    std::vector<PlotPoint> below;
    for (int k = 0; k < kMaxAxisExtension && h.AxisMin > d.LPL; ++k) {
      h.AxisMin -= w;
      below.push_back({h.AxisMin, 0});
    }
    // Bars below are generated moving outward, so they are inserted reversed to keep the bars in
    // ascending X.
    if (!opt.Polygon) h.Bars.insert(h.Bars.begin(), below.rbegin(), below.rend());
    for (int k = 0; k < kMaxAxisExtension && h.AxisMax < d.UPL; ++k) {
      h.AxisMax += w;
      if (!opt.Polygon) h.Bars.push_back({h.AxisMax, 0});
    }
  }
  // Example: N = 50, width 0.5, Scale 1 gives 25, so density 0.4 plots at 10; with relative
  // frequencies Scale is 1/50 and it plots at 0.2.
  const long double toCounts = static_cast<long double>(s.N) * w * h.Scale;
  // The step is StdDev/100 unless that would exceed kMaxCurvePoints. Example: StdDev 2 gives 0.02,
  // but an axis span of 1000 forces 1000 / 20000 = 0.05.
  long double step = s.StdDev / 100;
  step = std::max<long double>(step, (static_cast<long double>(h.AxisMax) - h.AxisMin) /
                                         kMaxCurvePoints);
  const bool start = HasVerticalStart(d);
  const bool end = d.DistKind == DistUniform;
  const double low = static_cast<double>(d.DistLow);
  const double high = static_cast<double>(d.DistHigh);
  long double fmax = 0;
  for (long double x = h.AxisMin; x <= h.AxisMax; x += step) {
    const long double f = DistDensity(d, fit.j, static_cast<double>(x));
    fmax = std::max(fmax, f);
    h.Curve.push_back({static_cast<double>(x), static_cast<double>(f * toCounts)});
    // When DistLow lies strictly between this sample and the next, a zero point and the density at
    // DistLow are inserted there, drawing the vertical edge.
    if (start && x < low && low < x + step) {
      const long double fl = DistDensity(d, fit.j, low);
      fmax = std::max(fmax, fl);
      h.Curve.push_back({low, 0});
      h.Curve.push_back({low, static_cast<double>(fl * toCounts)});
    }
    // For the uniform family the curve drops to zero at DistHigh, using the height of the last
    // sample at or below it.
    if (end && x <= high && high < x + step) {
      h.Curve.push_back({high, static_cast<double>(f * toCounts)});
      h.Curve.push_back({high, 0});
    }
  }
  // This invisible point lifts the vertical range to 5% above the curve's highest density, so the
  // curve is never clipped.
  h.RangePoints.push_back({low, static_cast<double>(1.05L * fmax * toCounts)});
}

}  // namespace

std::string HistogramTitle(bool polygon, const std::string& analysisTitle) {
  return (polygon ? "Frequency Polygon: " : "Histogram: ") + analysisTitle;
}

std::string ProbabilityPlotTitle(const std::string& analysisTitle) {
  return "Probability Plot: " + analysisTitle;
}

std::string FooterLine(const std::string& fileModifications) {
  std::string t = fileModifications;
  std::replace(t.begin(), t.end(), '\r', ' ');
  std::replace(t.begin(), t.end(), '\n', ' ');
  return t;
}

HistogramData ComputeHistogram(SampleStats& s, const SpecLimits& spec, PlotFit fit,
                               const PlotOptions& opt, const std::string& analysisTitle,
                               const std::string& measureName) {
  HistogramData h;
  h.Texts.BottomTitle = measureName;
  // An empty sample returns only the bottom title, with no classes, bars or lines.
  if (s.N <= 0) return h;
  DistributionState& d = fit.d;
  const bool statusOK = d.FitFailCode == 0;  // the fitted family evaluates
  h.Scale = opt.Relative ? 1.0 / s.N : 1.0;
  h.Texts.LeftTitle = opt.Relative ? "Relative Frequency" : "Frequency";
  h.Texts.LeftFormat = opt.Relative ? "#,##0.000" : "#,##0.###";
  h.Texts.Title = HistogramTitle(opt.Polygon, analysisTitle);
  h.Texts.CountLabel = "n=" + std::to_string(s.N);

  h.Classes = ComputeClassIntervals(s, spec, opt.Classes);
  const ClassIntervals& c = h.Classes;
  const double w = c.Width;
  h.Peak = c.MaxCount;
  // The expected count at the modal midpoint, rounded, can raise Peak so the fitted curve's top
  // fits the range.
  const double fitted =
      std::nearbyint(DistDensity(d, fit.j, c.ModalMid) * static_cast<double>(s.N) * w);
  if (fitted > h.Peak) h.Peak = fitted;

  // Range points sit at 1.2 P, specification marks at 1.1 P and process marks at 1.05 P, so the
  // labels stack below the top.
  const double P = h.Peak * h.Scale;
  h.RangePoints.push_back({c.Lo, 1.2 * P});
  h.RangePoints.push_back({c.Hi, 1.2 * P});
  if (opt.Classes.DisplaySpecs) AddSpecLines(spec, 1.1 * P, h.Lines);
  if (opt.ProcessLimits) AddProcessLines(static_cast<double>(s.Mean), d, 1.05 * P, h.Lines);

  // The polygon starts at zero one class width left of the first midpoint.
  if (opt.Polygon) h.Polygon.push_back({c.FirstMid - w, 0});
  int j = 1;
  // Counts are read from class 1 on. The loop stops when the next midpoint passes Hi + w/2 or the
  // next index reaches K.
  for (;; ++j) {
    const PlotPoint p{c.Midpoint(j), c.Counts[j] * h.Scale};
    (opt.Polygon ? h.Polygon : h.Bars).push_back(p);
    if (c.Midpoint(j + 1) > c.Hi + w / 2 || j + 1 >= c.K) break;
  }
  // A zero point at the next midpoint closes the bars or polygon, and that point also ends the
  // axis.
  const double next = c.Midpoint(j + 1);
  (opt.Polygon ? h.Polygon : h.Bars).push_back({next, 0});
  h.AxisMin = c.FirstMid - w;
  h.AxisMax = next;
  h.AxisStep = w;

  // The curve is drawn only for a chosen family with positive spread and a fit that did not fail.
  if (d.DistKind > DistNone && s.StdDev > 0 && statusOK) AddFittedCurve(s, fit, opt, h);
  return h;
}

ProbabilityPlotData ComputeProbabilityPlot(SampleStats& s, const SpecLimits& spec,
                                           PlotFit fit, const PlotOptions& opt,
                                           const std::string& analysisTitle,
                                           const std::string& measureName) {
  ProbabilityPlotData p;
  DistributionState& d = fit.d;
  p.Texts.BottomTitle = measureName;
  // An empty sample returns only the bottom title.
  if (s.N <= 0) return p;
  const int n = s.N;
  // A linear plot needs a fitted family; otherwise the plain proportion plot is used.
  p.Linear = opt.Linear && d.DistKind > DistNone;
  p.Texts.LeftTitle = p.Linear ? "Predicted " + measureName : "Proportion";
  p.LeftAutoScale = !p.Linear;
  p.Texts.Title = ProbabilityPlotTitle(analysisTitle);
  if (d.DistKind > DistNone) p.Texts.Subtitle = DistKindTexts[d.DistKind];
  p.Texts.CountLabel = "n=" + std::to_string(n);

  const double mn = static_cast<double>(s.Min), mx = static_cast<double>(s.Max);
  // In a linear plot the marks reach the higher of the sample maximum and the fitted value at the
  // top rank. In a proportion plot they stop just above 1.
  p.LineHeight =
      p.Linear ? std::max(mx, DistQuantile(d, fit.j, MedianRank(n, n))) : 1.05;
  // The span covers the sample plus any present process limits, and below it also any displayed
  // specification limits.
  p.SpanLow = IsPresent(d.LPL) ? std::min(d.LPL, mn) : mn;
  p.SpanHigh = IsPresent(d.UPL) ? std::max(d.UPL, mx) : mx;
  if (opt.Classes.DisplaySpecs) {
    if (spec.HasLSL) p.SpanLow = std::min(p.SpanLow, spec.LSL);
    if (spec.HasUSL) p.SpanHigh = std::max(p.SpanHigh, spec.USL);
    AddSpecLines(spec, p.LineHeight, p.Lines);
  }
  if (opt.ProcessLimits) AddProcessLines(static_cast<double>(s.Mean), d, p.LineHeight, p.Lines);

  p.Points.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const double rank = MedianRank(i, n);
    // A_Array is read from index 1 to N. Example: N = 4, i = 1 gives rank 0.7 / 4.4 ≈ 0.159,
    // plotted as is or as the fitted value at that rank.
    p.Points.push_back({s.A_Array[i], p.Linear ? DistQuantile(d, fit.j, rank) : rank});
  }
  if (d.DistKind > DistNone && s.StdDev > 0) {
    if (p.Linear) {
      // In a linear plot the fitted line is the diagonal, where points whose fitted values match
      // the data fall.
      p.FittedLine = {{p.SpanLow, p.SpanLow}, {p.SpanHigh, p.SpanHigh}};
    } else {
      p.FittedLine.reserve(1001);
      // Otherwise the CDF is sampled at 1001 evenly spaced points from SpanLow to SpanHigh.
      for (int k = 0; k <= 1000; ++k) {
        const double x = p.SpanLow + k * (p.SpanHigh - p.SpanLow) / 1000;
        p.FittedLine.push_back({x, DistCDF(d, fit.j, x)});
      }
    }
  }
  if (p.Linear) {
    p.LeftAutoMin = false;
    // The left axis is fixed low enough to show the smallest predicted value or the span start.
    p.LeftMin = std::min(p.SpanLow, DistQuantile(d, fit.j, MedianRank(1, n)));
  }
  return p;
}

}  // namespace dorove
