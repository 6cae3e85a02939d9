/*
 * Draws the capability histogram page and the probability page, whose points, lines and texts are
 * computed elsewhere, into a QCustomPlot. Each draw function first calls Reset to clear the
 * graphs, the items, and any text rows left by an earlier draw. It then adds the graphs and mark
 * lines, sets the axis ranges and places the count label. Last, it inserts the title as row 0 and
 * the footer as the final layout row. Because Reset removes those text rows, drawing again on the
 * same plot replaces the title and footer instead of stacking new ones.
 */
#include "charting/CapabilityPlotDraw.h"

#include <algorithm>

#include <qcustomplot.h>

namespace dorove::charting {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Reset(QCustomPlot& plot) {
  // QCustomPlot writes tick labels in the widget's locale, which Qt takes from the
  // environment: numbers on the axes use "." and no grouping whatever the user's locale.
  QLocale numbers = QLocale::c();
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  plot.setLocale(numbers);
  plot.clearPlottables();
  plot.clearItems();
  QCPLayoutGrid* layout = plot.plotLayout();
  // Goes bottom-up so that removing a row's text element does not shift rows not yet visited. Only
  // column 0 is checked, because that is where AddTitle and AddFooter put their elements.
  for (int r = layout->rowCount() - 1; r >= 0; --r) {
    if (auto* text = qobject_cast<QCPTextElement*>(layout->element(r, 0))) layout->remove(text);
  }
  // Drops the rows emptied by the removals, so the layout holds the axis rect alone again.
  layout->simplify();
}

void AddTitle(QCustomPlot& plot, const QString& text, const QColor& colour, int row) {
  // Inserting at row 0 pushes the axis rect and everything else down one row.
  plot.plotLayout()->insertRow(row);
  auto* title = new QCPTextElement(&plot, text, QFont("sans", 12, QFont::Bold));
  title->setTextColor(colour);
  plot.plotLayout()->addElement(row, 0, title);
}

void AddFooter(QCustomPlot& plot, const std::string& footer) {
  if (footer.empty()) return;
  // The footer goes after every existing row, including the title, because it is added last.
  const int row = plot.plotLayout()->rowCount();
  plot.plotLayout()->insertRow(row);
  plot.plotLayout()->addElement(row, 0, new QCPTextElement(&plot, Q(footer), QFont("sans", 8)));
}

void AddMarkLines(QCustomPlot& plot, const std::vector<PlotMarkLine>& lines, bool bw) {
  for (const PlotMarkLine& l : lines) {
    // Only specification limit lines are red, and only in colour mode; all other mark lines are
    // black.
    const QColor colour = l.SpecLimitLine && !bw ? QColor(Qt::red) : QColor(Qt::black);
    auto* line = new QCPItemLine(&plot);
    line->start->setCoords(l.X, 0);
    line->end->setCoords(l.X, l.Height);
    line->setPen(QPen(colour, 1));
    auto* mark = new QCPItemText(&plot);
    // The label sits at the line's top end; bottom alignment places the text just above it.
    mark->position->setCoords(l.X, l.Height);
    mark->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    mark->setText(Q(l.Label));
    mark->setColor(colour);
    mark->setBrush(QBrush(bw ? QColor(Qt::white) : QColor(255, 255, 224)));
    mark->setPen(QPen(Qt::gray));
  }
}

void AddCountLabel(QCustomPlot& plot, const std::string& text) {
  auto* label = new QCPItemText(&plot);
  // Above the plotting area, 5 % from its left edge, clear of the limit lines' marks.
  label->position->setType(QCPItemPosition::ptAxisRectRatio);
  // In axis-rect-ratio coordinates, (0.05, 0) is 5 % across the plotting area at its top edge.
  // Turning clipping off keeps the text visible outside that area.
  label->position->setCoords(0.05, 0.0);
  label->setPositionAlignment(Qt::AlignBottom | Qt::AlignLeft);
  label->setClipToAxisRect(false);
  label->setText(Q(text));
}

QCPGraph* Line(QCustomPlot& plot, const std::vector<PlotPoint>& pts, const QPen& pen) {
  QCPGraph* g = plot.addGraph();
  QVector<double> x, y;
  for (const PlotPoint& p : pts) {
    x.push_back(p.X);
    y.push_back(p.Y);
  }
  // Passing true skips QCustomPlot's sort by key, so points that repeat an x keep their given
  // order.
  g->setData(x, y, true);
  g->setPen(pen);
  return g;
}

// Returns the larger of the start value and every point's Y; an empty list returns the start value
// unchanged.
double Top(const std::vector<PlotPoint>& pts, double top) {
  for (const PlotPoint& p : pts) top = std::max(top, p.Y);
  return top;
}

}  // namespace

void DrawCapabilityHistogram(QCustomPlot& plot, const HistogramData& h, bool polygon,
                             bool blackAndWhite, const std::string& footer) {
  Reset(plot);
  const bool bw = blackAndWhite;
  if (!polygon) {
    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    QVector<double> x, y;
    for (const PlotPoint& p : h.Bars) {
      x.push_back(p.X);
      y.push_back(p.Y);
    }
    bars->setData(x, y, true);
    // The bar width equals the class width, so neighbouring bars touch.
    bars->setWidth(h.Classes.Width);
    const QColor fill = bw ? QColor(Qt::lightGray) : QColor(Qt::green);
    bars->setBrush(fill);
    bars->setPen(QPen(Qt::black));
  } else {
    Line(plot, h.Polygon, QPen(bw ? QColor(Qt::black) : QColor(Qt::green), 3));
  }
  // Vertical starts and ends repeat an x; the points keep their given order.
  if (!h.Curve.empty()) Line(plot, h.Curve, QPen(bw ? QColor(Qt::black) : QColor(Qt::red), 2));
  AddMarkLines(plot, h.Lines, bw);
  double top = Top(h.RangePoints, 0);
  top = Top(h.Bars, top);
  top = Top(h.Polygon, top);
  plot.xAxis->setRange(h.AxisMin, h.AxisMax);
  plot.xAxis->setLabel(Q(h.Texts.BottomTitle));
  // If every considered height is 0, or all three lists are empty, the range falls back to 0..1.
  plot.yAxis->setRange(0, top > 0 ? top : 1);
  plot.yAxis->setLabel(Q(h.Texts.LeftTitle));
  AddCountLabel(plot, h.Texts.CountLabel);
  AddTitle(plot, Q(h.Texts.Title), bw ? QColor(Qt::black) : QColor(Qt::blue), 0);
  AddFooter(plot, footer);
}

void DrawCapabilityProbabilityPlot(QCustomPlot& plot, const ProbabilityPlotData& p,
                                   bool blackAndWhite, int pointSize, const std::string& footer) {
  Reset(plot);
  const bool bw = blackAndWhite;
  QCPGraph* points = Line(plot, p.Points, QPen(Qt::NoPen));
  // Drawn as circles only: no pen and no connecting line.
  points->setLineStyle(QCPGraph::lsNone);
  points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle,
                                          bw ? QColor(Qt::black) : QColor(Qt::blue),
                                          std::clamp(pointSize, 1, 25) * 1.5));
  if (!p.FittedLine.empty()) Line(plot, p.FittedLine, QPen(bw ? QColor(Qt::black) : QColor(Qt::red), 2));
  AddMarkLines(plot, p.Lines, bw);
  // A little room on each side so that lines at the span's ends stay visible.
  const double margin = (p.SpanHigh - p.SpanLow) * 0.02;
  plot.xAxis->setRange(p.SpanLow - margin, p.SpanHigh + margin);
  plot.xAxis->setLabel(Q(p.Texts.BottomTitle));
  plot.yAxis->setLabel(Q(p.Texts.LeftTitle));
  // Room above the lines' height T for their marks.
  if (p.LeftAutoScale) {
    plot.yAxis->setRange(0, 1.12);
  } else {
    const double low = p.LeftAutoMin ? 0 : p.LeftMin;
    // The highest point is taken from LeftMin upward. With low 0 and top 1, the axis ends at 1.07.
    const double top = std::max(p.LineHeight, Top(p.Points, p.LeftMin));
    plot.yAxis->setRange(low, top + (top - low) * 0.07);
  }
  AddCountLabel(plot, p.Texts.CountLabel);
  QString title = Q(p.Texts.Title);
  // The subtitle goes on a second line of the same title element, not in a row of its own.
  if (!p.Texts.Subtitle.empty()) title += "\n" + Q(p.Texts.Subtitle);
  AddTitle(plot, title, QColor(Qt::black), 0);
  AddFooter(plot, footer);
}

}  // namespace dorove::charting
