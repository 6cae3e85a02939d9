/*
 * Rebuilds a QCustomPlot from a ControlChartModel. DrawControlChart clears the plot and makes sure
 * the three layers exist. It stacks the title, one or two panes and an optional foot as rows, sets
 * up and links the horizontal axes, then adds zones, step lines, spec lines, connections, points,
 * separators and point labels. Panes and texts carry object names, so FindControlChartLayout can
 * recover them later. SetPaneSplit, UpdateChartMarks and HitTestControlChart work on a plot
 * already drawn this way and find everything through that lookup.
 */
#include "charting/ControlChartDraw.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <qcustomplot.h>

#include "charting/ChartPlottables.h"
#include "charting/ChartTickers.h"

namespace dorove::charting {

namespace {

// These names are the only link between a drawn chart and later lookups. FindControlChartLayout
// matches them here, and ChartTexts.cpp matches the title and foot names as literals, so the two
// files must agree.
const char* const kPaneName[2] = {"ChartPane0", "ChartPane1"};
const char* const kTitleName = "ChartTitle";
const char* const kFootName = "ChartFoot";
const char* const kZoneLayer = "zones";
const char* const kMarkLayer = "marks";
const char* const kSeparatorLayer = "separators";

QString Q(const std::string& s) { return QString::fromStdString(s); }
// The model's colours carry no alpha, so full opacity is ORed in. For example, 0x00FF00 becomes
// opaque green and 0 becomes opaque black.
QColor Colour(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

Qt::PenStyle PenStyle(LineStyle s) {
  switch (s) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::Solid: break;
  }
  return Qt::SolidLine;
}

// A scatter size is a diameter; the point size is a radius.
double Diameter(int radius) { return 2.0 * radius + 1; }

// Zones sit below "main" so that lines and points paint over the bands. Marks sit above "main",
// and separators above the marks. Reset keeps layers, so each layer is added only when missing.
void EnsureLayers(QCustomPlot& plot) {
  if (!plot.layer(kZoneLayer)) plot.addLayer(kZoneLayer, plot.layer("main"), QCustomPlot::limBelow);
  if (!plot.layer(kMarkLayer)) plot.addLayer(kMarkLayer, plot.layer("main"), QCustomPlot::limAbove);
  if (!plot.layer(kSeparatorLayer)) plot.addLayer(kSeparatorLayer, plot.layer(kMarkLayer), QCustomPlot::limAbove);
}

void Reset(QCustomPlot& plot) {
  plot.clearPlottables();
  plot.clearItems();
  plot.plotLayout()->clear();
  // Margin groups of earlier draws are empty now.
  for (QCPMarginGroup* g : plot.findChildren<QCPMarginGroup*>(QString(), Qt::FindDirectChildrenOnly)) delete g;
  // Clearing the layout leaves its empty row and column behind; simplify drops them, so the rows
  // added next start at row 0.
  plot.plotLayout()->simplify();
  // With no spacing the two panes touch, and the 3-pixel divider drawn by SetUpKeyAxes is the only
  // line between them.
  plot.plotLayout()->setRowSpacing(0);
}

// Each text goes into a new row under the existing ones, so the order of calls fixes the vertical
// order: title, panes, foot. The model's lines are joined with newlines into one element.
QCPTextElement* AddText(QCustomPlot& plot, const std::vector<std::string>& lines, const QFont& font,
                        const QColor& colour, const char* name, int flags) {
  QStringList text;
  for (const std::string& l : lines) text << Q(l);
  auto* e = new QCPTextElement(&plot, text.join(QLatin1Char('\n')), font);
  e->setObjectName(QLatin1String(name));
  e->setTextColor(colour);
  e->setTextFlags(flags);
  plot.plotLayout()->addElement(plot.plotLayout()->rowCount(), 0, e);
  return e;
}

// A pane: left axis with the values, the right wall, the horizontal axes of the layout.
QCPAxisRect* AddPane(QCustomPlot& plot, const ControlChartModel& m, int pane, QCPMarginGroup* group,
                     const ChartDrawOptions& o) {
  auto* rect = new QCPAxisRect(&plot);
  rect->setObjectName(QLatin1String(kPaneName[pane]));
  plot.plotLayout()->addElement(plot.plotLayout()->rowCount(), 0, rect);
  // Both panes share one margin group for left and right, so their plot areas line up and a key
  // falls at the same x pixel in each.
  rect->setMarginGroup(QCP::msLeft | QCP::msRight, group);
  QCPAxis* y = rect->axis(QCPAxis::atLeft);
  double lo = m.Panes[pane].Lower, hi = m.Panes[pane].Upper;
  if (!(lo < hi)) {  // a flat range would be ignored and the old one kept
    // Example: Lower = Upper = 50 gives a pad of 0.5 and a range of 49.5 to 50.5. When both are 0,
    // the range is -1 to 1.
    const double pad = hi == 0 ? 1 : std::abs(hi) * 0.01;
    lo -= pad;
    hi += pad;
  }
  y->setRange(lo, hi);
  y->setTicker(QSharedPointer<QCPAxisTicker>(new AxisNumberTicker(o.AxisDecimals)));
  y->setLabel(Q(m.Panes[pane].AxisTitle));
  QFont bold = y->labelFont();
  bold.setBold(true);
  y->setLabelFont(bold);
  // The right axis is shown without ticks or labels only to close the pane's frame.
  QCPAxis* right = rect->axis(QCPAxis::atRight);
  right->setVisible(true);
  right->setTicks(false);
  right->setTickLabels(false);
  right->setBasePen(QPen(Qt::black));
  QCPAxis* x = rect->axis(QCPAxis::atBottom);
  // An empty or inverted key range is widened to one key, e.g. XLower = XUpper = 5 gives 5 to 6.
  x->setRange(m.XLower, m.XUpper > m.XLower ? m.XUpper : m.XLower + 1);
  x->grid()->setVisible(false);
  x->setSubTicks(false);
  // Zooming changes only the keys, while dragging moves both keys and values.
  rect->setRangeZoom(Qt::Horizontal);
  rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
  return rect;
}

// Text labels at the positions 0..n-1 (blank texts left out when skipBlank).
QSharedPointer<ThinnedTextTicker> SetTextTicks(QCPAxis* axis, const std::vector<std::string>& labels, double rotation,
                                                bool skipBlank) {
  std::vector<double> keys;
  std::vector<QString> texts;
  keys.reserve(labels.size());
  texts.reserve(labels.size());
  // Keys are the label indices, so they are ascending, as the ticker requires. With skipBlank, a
  // label that is empty or only spaces gets no key at all.
  for (size_t x = 0; x < labels.size(); ++x) {
    if (skipBlank && labels[x].find_first_not_of(' ') == std::string::npos) continue;
    keys.push_back(static_cast<double>(x));
    texts.push_back(Q(labels[x]));
  }
  auto ticker = QSharedPointer<ThinnedTextTicker>::create();
  ticker->SetLabels(std::move(keys), std::move(texts), axis->tickLabelFont(), rotation);
  // The ticker keeps the axis so that its thinning can measure the pane's length in pixels at each
  // tick pass.
  ticker->SetAxis(axis);
  axis->setTicker(ticker);
  axis->setTickLabelRotation(rotation);
  return ticker;
}

// The horizontal axes: the point labels under the lowest pane, the code texts above the
// highest, a 3-pixel divider between two panes.
void SetUpKeyAxes(const ControlChartModel& m, const ControlChartLayout& l) {
  // With a single pane, top and bottom are the same rect, so the codes and the position labels go
  // on that one pane.
  QCPAxisRect* top = l.Panes[0] ? l.Panes[0] : l.Panes[1];
  QCPAxisRect* bottom = l.Panes[1] ? l.Panes[1] : l.Panes[0];
  if (l.Panes[0] && l.Panes[1]) {
    // The upper pane's bottom axis becomes the divider. Auto margins are turned off on the sides
    // that face each other and set to zero, so the panes abut.
    QCPAxis* divider = l.Panes[0]->axis(QCPAxis::atBottom);
    divider->setBasePen(QPen(Qt::black, 3));
    divider->setTicks(false);
    divider->setTickLabels(false);
    l.Panes[0]->setAutoMargins(QCP::msLeft | QCP::msRight | QCP::msTop);
    l.Panes[0]->setMargins(QMargins(0, 0, 0, 0));
    l.Panes[1]->setAutoMargins(QCP::msLeft | QCP::msRight | QCP::msBottom);
    l.Panes[1]->setMargins(QMargins(0, 0, 0, 0));
  }
  QCPAxis* labels = bottom->axis(QCPAxis::atBottom);
  labels->setBasePen(QPen(Qt::black, 3));
  labels->setLabel(Q(m.BottomTitle));
  QFont bold = labels->labelFont();
  bold.setBold(true);
  labels->setLabelFont(bold);
  // The rotation is brought into (-180, 180] and then clamped. For example, 270 becomes -90, 135
  // is clamped to 90, and -200 becomes 160 and is then clamped to 90.
  double rotation = std::fmod(static_cast<double>(m.LabelRotation), 360.0);
  if (rotation > 180) rotation -= 360;
  if (rotation <= -180) rotation += 360;
  rotation = std::clamp(rotation, -90.0, 90.0);
  // Room beside the panes for the labels of the first and the last position, which
  // QCustomPlot would leave out where they cross the plot's border.
  double reach[2] = {0, 0};
  const auto roomFor = [&](const QSharedPointer<ThinnedTextTicker>& t) {
    reach[0] = std::max(reach[0], t->ReachLeft());
    reach[1] = std::max(reach[1], t->ReachRight());
  };
  if (!m.PositionLabels.empty()) roomFor(SetTextTicks(labels, m.PositionLabels, rotation, false));
  // The code texts hang on the top axis of the upper pane. A tick length of 0 keeps the labels but
  // draws no tick marks. The range is copied from the label axis so that codes sit over their
  // positions.
  QCPAxis* codes = top->axis(QCPAxis::atTop);
  codes->setVisible(!m.PositionCodes.empty());
  codes->setTicks(true);
  codes->setTickLength(0, 0);
  codes->setSubTicks(false);
  codes->setTickLabelPadding(2);
  codes->grid()->setVisible(false);
  codes->setRange(labels->range());
  // Codes are always turned -90 degrees, and blank codes get no tick, so the thinning counts only
  // real codes.
  if (!m.PositionCodes.empty()) roomFor(SetTextTicks(codes, m.PositionCodes, -90, true));
  for (QCPAxisRect* r : l.Panes) {
    if (!r) continue;
    QMargins least = r->minimumMargins();
    // Minimum margins are only ever raised. A reach of 17.3 pixels asks for at least 20.
    least.setLeft(std::max(least.left(), static_cast<int>(std::ceil(reach[0])) + 2));
    least.setRight(std::max(least.right(), static_cast<int>(std::ceil(reach[1])) + 2));
    r->setMinimumMargins(least);
  }
}

// Zoom and drag in one pane move the other: every horizontal axis takes the range of the
// one that changed (setRange ignores an equal range, so the round trip ends). They start
// equal, so that setting any of them back (Zoom Out) gives the drawn range.
void LinkKeyAxes(const ControlChartLayout& l) {
  // Both horizontal axes of every shown pane take part, including the divider and the codes axis,
  // so they all scroll together.
  std::vector<QCPAxis*> axes;
  for (QCPAxisRect* r : l.Panes)
    if (r) {
      axes.push_back(r->axis(QCPAxis::atBottom));
      axes.push_back(r->axis(QCPAxis::atTop));
    }
  // The bottom axis's range was set by AddPane, and SetUpKeyAxes copied it to the codes axis.
  // Copying it here makes every axis start from the drawn range.
  for (QCPAxis* a : axes) a->setRange(l.BottomAxis()->range());
  for (QCPAxis* a : axes) {
    // The connection's context is the axis itself, so it goes away with that axis. The lambda
    // keeps its own copy of the axis list.
    QObject::connect(a, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), a, [axes](const QCPRange& r) {
      for (QCPAxis* b : axes) b->setRange(r);
    });
  }
}

// Statistic points, one plottable per look (colour, hollow); a series has a handful.
void AddPoints(const ControlChartModel& m, const ChartSeries& s, const ControlChartLayout& l,
               const ChartDrawOptions& o) {
  struct Look {
    std::uint32_t colour;
    bool hollow;
    std::vector<QPointF> points;
  };
  std::vector<Look> looks;
  // The common case of consecutive entries in the same look skips the search. The pointer is taken
  // again after every push_back, because growing the vector may move its elements.
  Look* last = nullptr;
  for (const ChartEntry& e : s.Entries) {
    if (e.Gap || !std::isfinite(e.Value)) continue;
    // Hollow points appear only in black and white, for violations of a Statistic series, where
    // the fill stands in for colour.
    const bool hollow = m.BlackAndWhite && e.Violation && s.Kind == SeriesKind::Statistic;
    // All points of an AllPoints series share colour 0, so they form one look drawn in opaque
    // black.
    const std::uint32_t colour = s.Kind == SeriesKind::AllPoints ? 0u : e.Colour;
    if (!last || last->colour != colour || last->hollow != hollow) {
      auto it = std::find_if(looks.begin(), looks.end(), [&](const Look& k) { return k.colour == colour && k.hollow == hollow; });
      if (it == looks.end()) {
        looks.push_back({colour, hollow, {}});
        it = looks.end() - 1;
      }
      last = &*it;
    }
    last->points.emplace_back(e.X, e.Value);
  }
  // Example: with PointSize 5, an AllPoints series gets radius 3 (diameter 7), while a Statistic
  // series gets radius 5 (diameter 11).
  const int radius = s.Kind == SeriesKind::AllPoints ? o.PointSize / 2 + 1 : o.PointSize;
  for (Look& look : looks) {
    const QColor c = m.BlackAndWhite ? QColor(Qt::black) : Colour(look.colour);
    const QBrush brush = look.hollow ? QBrush(Qt::white) : QBrush(c);
    auto* p = new PointPlottable(l.KeyAxis(s.Pane), l.ValueAxis(s.Pane));
    p->setName(Q(s.Name));
    p->SetPoints(std::move(look.points), c, brush, Diameter(radius));
  }
}

// A dashed straight line through the entries, broken at gaps.
void AddSpecLine(QCustomPlot& plot, const ControlChartModel& m, const ChartSeries& s, const ControlChartLayout& l) {
  QVector<double> x, y;
  for (const ChartEntry& e : s.Entries) {
    x.push_back(e.X);
    // A NaN value breaks the graph's line, so a gap splits the line rather than joining its
    // neighbours.
    y.push_back(e.Gap ? qQNaN() : e.Value);
  }
  QCPGraph* g = plot.addGraph(l.KeyAxis(s.Pane), l.ValueAxis(s.Pane));
  g->setName(Q(s.Name));
  g->setData(x, y, true);
  g->setSelectable(QCP::stNone);
  const QColor c = m.BlackAndWhite ? QColor(Qt::black) : Colour(s.LineColour);
  // A solid spec line is drawn dashed; the dash and dot styles are kept.
  g->setPen(QPen(c, 1, PenStyle(s.Style == LineStyle::Solid ? LineStyle::Dash : s.Style)));
}

void AddStepLines(const ControlChartModel& m, const ControlChartLayout& l, const ChartDrawOptions& o) {
  // One plottable per line: a line's pieces are in key order, several lines' are not.
  std::map<int, std::vector<PolylinePlottable::Piece>> bySeries;
  for (const ChartPolyline& line : m.StepLines) {
    // Lines whose pane is out of range or not shown, or whose series index is invalid, are
    // skipped.
    if (line.Pane < 0 || line.Pane > 1 || !l.Panes[line.Pane]) continue;
    if (line.Series < 0 || line.Series >= static_cast<int>(m.Series.size())) continue;
    const ChartSeries& s = m.Series[static_cast<size_t>(line.Series)];
    const bool sigma = s.Style == LineStyle::Dot;
    // Dotted lines are always one pixel wide. Other lines are 2 pixels unless the thickness was
    // changed in the options.
    const int width = sigma ? 1 : (o.ThicknessChanged ? o.LineThickness : 2);
    PolylinePlottable::Piece piece;
    piece.Pen = QPen(m.BlackAndWhite ? QColor(Qt::black) : Colour(s.LineColour), width, PenStyle(s.Style),
                     Qt::FlatCap, Qt::MiterJoin);
    // A level that stays over many points is one segment, not one per point.
    const auto& v = line.Points;
    for (size_t i = 0; i < v.size(); ++i) {
      // A point is dropped only when both of its neighbours have exactly its Y. For example, Y
      // values 5,5,5,5,7 keep indices 0, 3 and 4. The horizontal run from 0 to 3 still reaches the
      // step up to 7.
      const bool inner = i > 0 && i + 1 < v.size() && v[i - 1].Y == v[i].Y && v[i + 1].Y == v[i].Y;
      if (!inner) piece.Points.emplace_back(v[i].X, v[i].Y);
    }
    bySeries[line.Series].push_back(std::move(piece));
  }
  for (auto& [series, list] : bySeries) {
    const ChartSeries& s = m.Series[static_cast<size_t>(series)];
    auto* p = new PolylinePlottable(l.KeyAxis(s.Pane), l.ValueAxis(s.Pane));
    p->setName(Q(s.Name));
    p->SetPieces(std::move(list));
  }
}

// Connections joined into polylines where one ends at the next one's start in its colour.
void AddConnections(const ControlChartModel& m, const ControlChartLayout& l, const ChartDrawOptions& o) {
  for (int pane = 0; pane < 2; ++pane) {
    if (!l.Panes[pane]) continue;
    std::vector<PolylinePlottable::Piece> chains;
    std::uint32_t chainColour = 0;
    for (const ChartConnection& c : m.Connections) {
      if (c.Pane != pane) continue;
      // A connection joins only the chain built last, and only when the colour matches and its
      // start equals that chain's end exactly. Any other connection starts a new piece.
      const bool continues = !chains.empty() && chainColour == c.Colour && chains.back().Points.back() == QPointF(c.From.X, c.From.Y);
      if (!continues) {
        PolylinePlottable::Piece piece;
        // Connections always use LineThickness, whether or not the thickness was changed in the
        // options.
        piece.Pen = QPen(m.BlackAndWhite ? QColor(Qt::black) : Colour(c.Colour), o.LineThickness);
        piece.Points.emplace_back(c.From.X, c.From.Y);
        chains.push_back(std::move(piece));
        chainColour = c.Colour;
      }
      chains.back().Points.emplace_back(c.To.X, c.To.Y);
    }
    if (chains.empty()) continue;
    auto* p = new PolylinePlottable(l.KeyAxis(pane), l.ValueAxis(pane));
    p->setName(QStringLiteral("Connections"));
    p->SetPieces(std::move(chains));
  }
}

// Zone bands, joined where a band continues a recent one of its colour and height: with
// limits that stay put, a zone is one rectangle however many points it spans.
void AddZones(const ControlChartModel& m, const ControlChartLayout& l) {
  for (int pane = 0; pane < 2; ++pane) {
    if (!l.Panes[pane]) continue;
    std::vector<BandPlottable::Band> bands;
    std::vector<size_t> recent;
    for (const ChartBand& b : m.Zones) {
      if (b.Pane != pane) continue;
      // A band joins one of the last eight kept bands when it has the same colour and the same Y
      // limits, and starts within that band's extent (plus 1e-9). The join only widens X2. For
      // example, 0–1 followed by 1–2 in one colour becomes 0–2.
      auto same = std::find_if(recent.begin(), recent.end(), [&](size_t i) {
        const BandPlottable::Band& a = bands[i];
        return a.Rgb == b.Colour && a.Y1 == b.Y1 && a.Y2 == b.Y2 && b.X1 <= a.X2 + 1e-9 && b.X1 >= a.X1;
      });
      if (same != recent.end()) {
        bands[*same].X2 = std::max(bands[*same].X2, b.X2);
        continue;
      }
      bands.push_back({b.X1, b.X2, b.Y1, b.Y2, b.Colour});
      recent.push_back(bands.size() - 1);
      // Only eight bands are searched, which bounds the cost. A band that would continue an older
      // one starts a new rectangle instead.
      if (recent.size() > 8) recent.erase(recent.begin());
    }
    if (bands.empty()) continue;
    auto* p = new BandPlottable(l.KeyAxis(pane), l.ValueAxis(pane));
    p->setName(QStringLiteral("Zones"));
    p->setLayer(QLatin1String(kZoneLayer));
    p->SetBands(std::move(bands));
  }
}

// A point label: above its point, clear of the circle; below it where the pane's top
// would cut the text off, and moved sideways into the pane at its left and right edges.
// The place is found at each draw, in the pixels of that draw (screen, picture or page).
class MarkText : public QCPItemText {
 public:
  // The position is absolute pixels, recomputed in every draw. Top-left alignment lets draw place
  // the rectangle it works out by its corner.
  MarkText(QCustomPlot* plot, QCPAxis* key, QCPAxis* value, double x, double y, double gap)
      : QCPItemText(plot), key_(key), value_(value), x_(x), y_(y), gap_(gap) {
    position->setType(QCPItemPosition::ptAbsolute);
    setPositionAlignment(Qt::AlignTop | Qt::AlignLeft);
    setPadding(QMargins(2, 0, 2, 0));
  }

 protected:
  void draw(QCPPainter* painter) override {
    // Pixels come from the axes at draw time, so labels follow zoom, scrolling, pictures and
    // printing.
    const QPointF point(key_->coordToPixel(x_), value_->coordToPixel(y_));
    painter->setFont(mainFont());
    const QSizeF text = painter->fontMetrics().boundingRect(0, 0, 0, 0, Qt::TextDontClip | textAlignment(), this->text()).size();
    const QSizeF box(text.width() + padding().left() + padding().right(), text.height());
    const QRectF area = clipRect();
    // The first choice centres the box horizontally on the point and puts its bottom gap pixels
    // above it.
    QRectF r(point.x() - box.width() / 2, point.y() - gap_ - box.height(), box.width(), box.height());
    // A point out of view keeps its label where it belongs, out of view with it. (A
    // point at the top of the range lies a pixel above the pane's rectangle.)
    if (area.adjusted(-2, -2, 2, 2).contains(point)) {
      // The label flips below the point first, then is pushed in from the right and then from the
      // left. A label wider than the pane therefore keeps its left edge at the pane's left.
      if (r.top() < area.top()) r.moveTop(point.y() + gap_);
      if (r.right() > area.right()) r.moveRight(area.right());
      if (r.left() < area.left()) r.moveLeft(area.left());
    }
    position->setPixelPosition(r.topLeft());
    QCPItemText::draw(painter);
  }

 private:
  QCPAxis* key_;
  QCPAxis* value_;
  double x_, y_, gap_;
};

void AddSeparators(const ControlChartModel& m, const ControlChartLayout& l, const ChartDrawOptions& o) {
  if (m.Separators.empty()) return;
  std::vector<QCPAxisRect*> panes;
  for (QCPAxisRect* r : l.Panes)
    if (r) panes.push_back(r);
  // The plottable uses the upper shown pane's axes for its keys, but is given every shown pane to
  // draw across.
  const int top = l.Panes[0] ? 0 : 1;
  auto* p = new SeparatorPlottable(l.KeyAxis(top), l.ValueAxis(top), panes);
  p->setName(QStringLiteral("Separators"));
  p->setLayer(QLatin1String(kSeparatorLayer));
  std::vector<SeparatorPlottable::Separator> list;
  for (const SetSeparator& s : m.Separators) list.push_back({s.X, Q(s.Label), s.AtLeftEdge});
  // Separator lines are two pixels thicker than the chart lines. XLower is passed as the left key,
  // for labels pinned at the plot's left edge.
  p->SetSeparators(std::move(list), m.XLower, o.LineThickness + 2, l.ValueAxis(top)->tickLabelFont());
}

}  // namespace

// A missing pane gives nullptr. The index must be 0 or 1, since it is used on the array unchecked.
QCPAxis* ControlChartLayout::ValueAxis(int pane) const {
  return Panes[pane] ? Panes[pane]->axis(QCPAxis::atLeft) : nullptr;
}
QCPAxis* ControlChartLayout::KeyAxis(int pane) const {
  return Panes[pane] ? Panes[pane]->axis(QCPAxis::atBottom) : nullptr;
}
// The lower pane is the bottom when shown, otherwise the upper one. With no panes, the result is
// nullptr.
QCPAxis* ControlChartLayout::BottomAxis() const {
  QCPAxisRect* r = Panes[1] ? Panes[1] : Panes[0];
  return r ? r->axis(QCPAxis::atBottom) : nullptr;
}
QCPAxis* ControlChartLayout::TopAxis() const {
  QCPAxisRect* r = Panes[0] ? Panes[0] : Panes[1];
  return r ? r->axis(QCPAxis::atTop) : nullptr;
}

// Only top-level layout elements are scanned. A name found on an element of the wrong type leaves
// that member null through qobject_cast.
ControlChartLayout FindControlChartLayout(const QCustomPlot& plot) {
  ControlChartLayout l;
  for (QCPLayoutElement* e : plot.plotLayout()->elements(false)) {
    if (!e) continue;
    const QString name = e->objectName();
    if (name == QLatin1String(kPaneName[0])) l.Panes[0] = qobject_cast<QCPAxisRect*>(e);
    if (name == QLatin1String(kPaneName[1])) l.Panes[1] = qobject_cast<QCPAxisRect*>(e);
    if (name == QLatin1String(kTitleName)) l.Title = qobject_cast<QCPTextElement*>(e);
    if (name == QLatin1String(kFootName)) l.Foot = qobject_cast<QCPTextElement*>(e);
  }
  return l;
}

void DrawControlChart(QCustomPlot& plot, const ControlChartModel& m, const ChartDrawOptions& o) {
  Reset(plot);
  EnsureLayers(plot);
  plot.setBackground(Qt::white);
  QFont titleFont = plot.font();
  titleFont.setPointSize(10);
  titleFont.setBold(true);
  ControlChartLayout l;
  // The title row is made even when it has no lines, so ChartTexts finds a named title to edit.
  l.Title = AddText(plot, m.Title, titleFont, Colour(m.TextColour), kTitleName, Qt::AlignCenter);
  // An empty model, or one with neither pane shown, leaves only the title. It is replotted at once
  // and none of the later steps run.
  if (m.Empty || (!m.Panes[0].Shown && !m.Panes[1].Shown)) {
    plot.replot();
    return;
  }
  // Only the first pane added may be placed in a single pane, so all panes share this one group.
  auto* group = new QCPMarginGroup(&plot);
  for (int pane = 0; pane < 2; ++pane)
    if (m.Panes[pane].Shown) l.Panes[pane] = AddPane(plot, m, pane, group, o);
  if (!m.Foot.empty()) {
    // The foot uses a fixed-pitch font so its lines, which may be laid out in columns, stay
    // aligned.
    QFont fixed(QStringLiteral("Courier New"), 8);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    l.Foot = AddText(plot, m.Foot, fixed, Colour(m.TextColour), kFootName, Qt::AlignLeft | Qt::AlignTop);
  }
  // Text rows take their own height only; the panes share the rest.
  for (int r = 0; r < plot.plotLayout()->rowCount(); ++r)
    if (qobject_cast<QCPTextElement*>(plot.plotLayout()->element(r, 0))) plot.plotLayout()->setRowStretchFactor(r, 0.001);
  // Text rows were given a near-zero stretch just above, so the two panes divide the remaining
  // height by the percentages.
  SetPaneSplit(plot, m.SplitPercent);
  // Key axes must be set up before linking, because LinkKeyAxes copies the bottom axis's range set
  // there to the others.
  SetUpKeyAxes(m, l);
  LinkKeyAxes(l);
  // Plottables on one layer paint in the order they are added, so on "main" the step lines, spec
  // lines, connections and points are stacked in that order, points on top.
  AddZones(m, l);
  AddStepLines(m, l, o);
  for (const ChartSeries& s : m.Series) {
    if (s.Pane < 0 || s.Pane > 1 || !l.Panes[s.Pane]) continue;
    if (s.Kind == SeriesKind::SpecLine) AddSpecLine(plot, m, s, l);
  }
  AddConnections(m, l, o);
  for (const ChartSeries& s : m.Series) {
    if (s.Pane < 0 || s.Pane > 1 || !l.Panes[s.Pane]) continue;
    if (s.Kind == SeriesKind::Statistic || s.Kind == SeriesKind::AllPoints) AddPoints(m, s, l, o);
  }
  AddSeparators(m, l, o);
  // Labels are made by the same routine later updates call, so a first draw and an update give the
  // same marks.
  UpdateChartMarks(plot, m, o);
  // Lay the panes out now: the label thinning measures the pixels a pane has.
  for (auto phase : {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
    plot.plotLayout()->update(phase);
}

void SetPaneSplit(QCustomPlot& plot, int percent) {
  const ControlChartLayout l = FindControlChartLayout(plot);
  if (!l.Panes[0] || !l.Panes[1]) return;
  QCPLayoutGrid* layout = plot.plotLayout();
  // Example: 60 gives stretch 60 to the upper pane and 40 to the lower; 0 is clamped to 1 against
  // 99. The text rows' stretch of 0.001 is left as it is.
  const int split = std::clamp(percent, 1, 99);
  for (int r = 0; r < layout->rowCount(); ++r) {
    if (layout->element(r, 0) == l.Panes[0]) layout->setRowStretchFactor(r, split);
    if (layout->element(r, 0) == l.Panes[1]) layout->setRowStretchFactor(r, 100 - split);
  }
}

void UpdateChartMarks(QCustomPlot& plot, const ControlChartModel& m, const ChartDrawOptions& o) {
  // Only items on the mark layer, the point labels, are removed, so other items on the plot stay.
  if (QCPLayer* layer = plot.layer(kMarkLayer)) {
    for (QCPLayerable* child : layer->children())
      if (auto* item = qobject_cast<QCPAbstractItem*>(child)) plot.removeItem(item);
  }
  const ControlChartLayout l = FindControlChartLayout(plot);
  for (const ChartMark& mark : m.Marks) {
    // Marks with no text, an invalid series or entry, a hidden pane or a gap entry are skipped.
    if (mark.Text.empty() || mark.Series < 0 || mark.Series >= static_cast<int>(m.Series.size())) continue;
    const ChartSeries& s = m.Series[static_cast<size_t>(mark.Series)];
    if (s.Pane < 0 || s.Pane > 1 || !l.Panes[s.Pane]) continue;
    if (mark.Entry < 0 || mark.Entry >= static_cast<int>(s.Entries.size())) continue;
    const ChartEntry& e = s.Entries[static_cast<size_t>(mark.Entry)];
    if (e.Gap) continue;
    // The gap between point and label is PointSize + 3 pixels, enough to clear the drawn circle.
    auto* t = new MarkText(&plot, l.KeyAxis(s.Pane), l.ValueAxis(s.Pane), e.X, e.Value, o.PointSize + 3);
    t->setLayer(QLatin1String(kMarkLayer));
    // Clipping to the pane makes clipRect in MarkText::draw return that pane's area, which the
    // label placement keeps inside.
    t->setClipAxisRect(l.Panes[s.Pane]);
    t->setText(Q(mark.Text));
    t->setColor(m.BlackAndWhite ? QColor(Qt::black) : Colour(m.TextColour));
    t->setSelectable(false);
  }
}

ChartHit HitTestControlChart(const QCustomPlot& plot, const ControlChartModel& m, QPointF pixel, HitKind kind,
                             const ChartDrawOptions& o) {
  const ControlChartLayout l = FindControlChartLayout(plot);
  // Tolerance in pixels is at least 4; with PointSize 5 it is 7.
  const double tol = std::max(4, o.PointSize + 2);
  for (int pane = 0; pane < 2; ++pane) {
    if (!l.Panes[pane] || !l.Panes[pane]->rect().contains(pixel.toPoint())) continue;
    const QCPAxis* x = l.KeyAxis(pane);
    const QCPAxis* y = l.ValueAxis(pane);
    const double key = x->pixelToCoord(pixel.x());
    for (int si = 0; si < static_cast<int>(m.Series.size()); ++si) {
      const ChartSeries& s = m.Series[static_cast<size_t>(si)];
      if (s.Pane != pane || s.Entries.empty()) continue;
      // A Statistic hit considers only Statistic series that have a label array, i.e. LabelArray
      // of 0 or more.
      if (kind == HitKind::Statistic && (s.Kind != SeriesKind::Statistic || s.LabelArray < 0)) continue;
      // Lines are hit along their level, half a spacing either side of each entry.
      const bool line = s.Kind == SeriesKind::StepLine || s.Kind == SeriesKind::SpecLine;
      double spacing = 1;
      // The spacing comes from the first two entries only, so lines are hit over half that
      // distance either side of any entry.
      if (s.Entries.size() >= 2) spacing = std::abs(s.Entries[1].X - s.Entries[0].X);
      // For points, the pixel tolerance is turned into keys at the present zoom, so the window
      // narrows in keys as the user zooms in.
      const double keyTol = line ? spacing / 2 : std::abs(x->pixelToCoord(pixel.x() + tol) - key);
      // The binary search relies on entries being in ascending X.
      auto first = std::lower_bound(s.Entries.begin(), s.Entries.end(), key - keyTol,
                                    [](const ChartEntry& e, double k) { return e.X < k; });
      int best = -1;
      double bestDist = 0;
      for (auto it = first; it != s.Entries.end() && it->X <= key + keyTol; ++it) {
        if (it->Gap || !std::isfinite(it->Value)) continue;
        // For a ReadOut, entries with colour 0 are not hit.
        if (kind == HitKind::ReadOut && it->Colour == 0) continue;
        const double dx = x->coordToPixel(it->X) - pixel.x();
        const double dy = y->coordToPixel(it->Value) - pixel.y();
        // A line needs only its level within tol vertically, because the horizontal check is the
        // key window. A point must lie within tol pixels by straight distance.
        if (std::abs(dy) > tol || (!line && std::hypot(dx, dy) > tol)) continue;
        const double d = std::hypot(dx, dy);
        if (best < 0 || d < bestDist) {
          best = static_cast<int>(it - s.Entries.begin());
          bestDist = d;
        }
      }
      // The nearest entry within a series wins, but the first series in model order with any hit
      // is returned. With no hit at all, the result is a default ChartHit.
      if (best >= 0) return {si, best};
    }
  }
  return {};
}

}  // namespace dorove::charting
