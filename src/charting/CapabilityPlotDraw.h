#pragma once
// Draws the capability chart pages computed by core (histogram or frequency polygon with
// the fitted density; probability plot) into a QCustomPlot.

#include "core/capability/PlotData.h"

class QCustomPlot;

namespace dorove::charting {

// Clears the plot and draws the histogram page.
void DrawCapabilityHistogram(QCustomPlot& plot, const HistogramData& h, bool polygon,
                             bool blackAndWhite, const std::string& footer = "");
// Clears the plot and draws the probability page; pointSize 1..25.
void DrawCapabilityProbabilityPlot(QCustomPlot& plot, const ProbabilityPlotData& p,
                                   bool blackAndWhite, int pointSize = 4,
                                   const std::string& footer = "");

}  // namespace dorove::charting
