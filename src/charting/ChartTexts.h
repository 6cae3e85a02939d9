#pragma once
// The texts of any chart that the titles window edits: the title lines, the left, bottom
// and first extra value axis titles, and their font sizes.
#include <QString>

class QCustomPlot;
class QCPAxis;
class QCPTextElement;

namespace dorove::charting {

struct ChartTextParts {
  QCPTextElement* Title = nullptr;  // nullptr: the chart has no title yet
  QCPAxis* Y = nullptr;             // the left axis of the first pane
  QCPAxis* X = nullptr;             // the bottom axis of the last pane
  QCPAxis* Y2 = nullptr;            // the value axis of a second pane, if any
};
ChartTextParts FindChartTexts(QCustomPlot& plot);
// The title element, made (empty, bold, above the panes) when the chart has none.
QCPTextElement* EnsureChartTitle(QCustomPlot& plot);

}  // namespace dorove::charting
