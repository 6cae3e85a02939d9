#pragma once
// Draws a control chart model (core/charts/ChartModel.h) into a QCustomPlot: one or two
// stacked panes sharing one horizontal range, title and foot lines, step lines, zone
// bands, connections, points, marks, set separators, point labels below and code texts
// above the plot. Every chart window and dorove-cli's pictures draw through here.

#include <QPointF>
#include <vector>

#include "core/charts/ChartModel.h"

class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPTextElement;

namespace dorove::charting {

struct ChartDrawOptions {
  int PointSize = 3;          // 1..25: radius of the statistic points in pixels
  int LineThickness = 1;      // 1..10: statistic points' connections, limit and centre lines
  bool ThicknessChanged = false;  // until the first change limit and centre lines are 2 px
  int AxisDecimals = -1;      // value axis decimals: -1 floating, 0..9
};

// The parts of a drawn chart. A pane that is not shown has no axis rect: it is out of
// the layout, so the other pane takes the whole height.
struct ControlChartLayout {
  QCPAxisRect* Panes[2] = {nullptr, nullptr};
  QCPTextElement* Title = nullptr;
  QCPTextElement* Foot = nullptr;
  QCPAxis* ValueAxis(int pane) const;
  QCPAxis* KeyAxis(int pane) const;
  // The axis carrying the point labels (of the lowest pane) and the code texts (of the
  // highest pane).
  QCPAxis* BottomAxis() const;
  QCPAxis* TopAxis() const;
};

void DrawControlChart(QCustomPlot& plot, const ControlChartModel& model, const ChartDrawOptions& options);
ControlChartLayout FindControlChartLayout(const QCustomPlot& plot);

// The sizing of a drawn chart with two panes: the upper pane's share of the height in
// percent (nothing happens with one pane).
void SetPaneSplit(QCustomPlot& plot, int percent);

// Replaces the marks (point label texts) by those of the model's entries, leaving the
// rest of the chart and its ranges as they are.
void UpdateChartMarks(QCustomPlot& plot, const ControlChartModel& model, const ChartDrawOptions& options);

// The entry under a pixel position. ReadOut: the first series in drawing order with a
// non-gap entry of non-zero colour there (what the mouse read-out reports); Statistic:
// entries of statistic series that carry point labels, whatever their colour (what a
// click labels). Invisible series are hit like visible ones: the hit test is our own.
enum class HitKind { ReadOut, Statistic };
struct ChartHit {
  int Series = -1;
  int Entry = -1;
  bool Found() const { return Series >= 0; }
};
ChartHit HitTestControlChart(const QCustomPlot& plot, const ControlChartModel& model, QPointF pixel, HitKind kind,
                             const ChartDrawOptions& options);

}  // namespace dorove::charting
