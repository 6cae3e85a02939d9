/*
 * Finds the editable texts of a chart by walking the top-level layout and the axis rects, and adds
 * a bold, empty title row when the chart has none. EnsureChartTitle goes through FindChartTexts
 * first, so a title it made is found again by its name.
 */
#include "charting/ChartTexts.h"

#include <qcustomplot.h>

namespace dorove::charting {

ChartTextParts FindChartTexts(QCustomPlot& plot) {
  ChartTextParts p;
  for (QCPLayoutElement* e : plot.plotLayout()->elements(false)) {
    auto* t = qobject_cast<QCPTextElement*>(e);
    if (!t) continue;
    // The control charts name their title; other charts have theirs first.
    if (t->objectName() == QLatin1String("ChartTitle")) {
      p.Title = t;
      break;
    }
    // Until an element named as the title turns up, the first text element not named as the foot
    // stands in as the title. A later one named ChartTitle still replaces it.
    if (!p.Title && t->objectName() != QLatin1String("ChartFoot")) p.Title = t;
  }
  const QList<QCPAxisRect*> rects = plot.axisRects();
  if (!rects.isEmpty()) {
    p.Y = rects.front()->axis(QCPAxis::atLeft);
    p.X = rects.back()->axis(QCPAxis::atBottom);
    if (rects.size() > 1) p.Y2 = rects[1]->axis(QCPAxis::atLeft);
  }
  return p;
}

QCPTextElement* EnsureChartTitle(QCustomPlot& plot) {
  if (QCPTextElement* t = FindChartTexts(plot).Title) return t;
  plot.plotLayout()->insertRow(0);
  QFont f = plot.font();
  f.setPointSize(10);
  f.setBold(true);
  auto* t = new QCPTextElement(&plot, QString(), f);
  t->setObjectName(QStringLiteral("ChartTitle"));
  plot.plotLayout()->addElement(0, 0, t);
  return t;
}

}  // namespace dorove::charting
