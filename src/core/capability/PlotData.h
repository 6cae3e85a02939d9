#pragma once
// What the two capability chart pages draw, computed without a screen: the histogram or
// frequency polygon with the fitted density, and the probability plot with the fitted
// distribution function or the linear quantile plot. The chart layer only copies these
// entries into its series.

#include <string>
#include <vector>

#include "core/capability/ClassIntervals.h"
#include "core/capability/SpecLimits.h"
#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"

namespace dorove {

struct PlotPoint {
  double X = 0, Y = 0;
};

// A vertical line with a mark: "LSL", "USL", "Target" (specification, red) or "Mean",
// "LPL", "UPL" (process, black).
struct PlotMarkLine {
  std::string Label;
  double X = 0;
  double Height = 0;
  bool Specification = false;
};

struct PlotOptions {
  ClassOptions Classes;
  bool Polygon = false;        // "Frequency Polygons"
  bool Relative = false;       // "&Relative Frequencies"
  bool ProcessLimits = false;  // "Display Process &Limits"
  bool Linear = false;         // "Linear Plot"
};

// Chart title and axis texts shared by both pages.
struct PlotTexts {
  std::string Title;        // first title line
  std::string Subtitle;     // probability plot: the family's list text when fitted
  std::string BottomTitle;  // the measure's name
  std::string LeftTitle;
  std::string LeftFormat;   // histogram value format
  std::string CountLabel;   // "n=" + N
};

struct HistogramData {
  PlotTexts Texts;
  ClassIntervals Classes;
  double Peak = 0;             // P
  double Scale = 1;            // 1/N with relative frequencies
  std::vector<PlotPoint> Bars;     // histogram: count * scale at each midpoint
  std::vector<PlotPoint> Polygon;  // frequency polygon vertices
  std::vector<PlotPoint> Curve;    // fitted density * N * width * scale
  std::vector<PlotPoint> RangePoints;  // invisible points fixing the vertical range
  std::vector<PlotMarkLine> Lines;
  double AxisMin = 0, AxisMax = 0, AxisStep = 1;  // bottom axis
};

struct ProbabilityPlotData {
  PlotTexts Texts;
  bool Linear = false;
  double LineHeight = 1.05;  // T
  double SpanLow = 0, SpanHigh = 0;  // A, Z
  std::vector<PlotMarkLine> Lines;
  std::vector<PlotPoint> Points;
  std::vector<PlotPoint> FittedLine;
  bool LeftAutoMin = true;   // left axis minimum scales itself unless Linear
  double LeftMin = 0;
  bool LeftAutoScale = true; // the whole left axis scales itself unless Linear
};

// The fitted family the pages read (any DistKind; 0 draws no curve).
struct PlotFit {
  DistributionState& d;
  const JohnsonO& j;
};

// Title of the analysed selection as the pages and the calculator show it.
std::string HistogramTitle(bool polygon, const std::string& analysisTitle);
std::string ProbabilityPlotTitle(const std::string& analysisTitle);
// A filter description as one footer line: carriage returns and line feeds as blanks.
std::string FooterLine(const std::string& fileModifications);

// The histogram page over the sorted sample s (after the statistics table, which fitted
// the family). spec holds the analysed column's limits (used only with DisplaySpecs).
HistogramData ComputeHistogram(SampleStats& s, const SpecLimits& spec, PlotFit fit,
                               const PlotOptions& opt, const std::string& analysisTitle,
                               const std::string& measureName);

// The probability page over the sorted sample s.
ProbabilityPlotData ComputeProbabilityPlot(SampleStats& s, const SpecLimits& spec,
                                           PlotFit fit, const PlotOptions& opt,
                                           const std::string& analysisTitle,
                                           const std::string& measureName);

}  // namespace dorove
