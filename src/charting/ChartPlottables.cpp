#include "charting/ChartPlottables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dorove::charting {

namespace {

// Plot coordinates to pixels without a call per point: both axes of the control charts
// are linear (a logarithmic axis falls back to the axes' own mapping).
struct PixelMap {
  const QCPAbstractPlottable& p;
  bool linear;
  double k0, kLower, kScale, v0, vLower, vScale;
  explicit PixelMap(const QCPAbstractPlottable& plottable) : p(plottable) {
    const QCPAxis* k = p.keyAxis();
    const QCPAxis* v = p.valueAxis();
    linear = k->scaleType() == QCPAxis::stLinear && v->scaleType() == QCPAxis::stLinear &&
             k->orientation() == Qt::Horizontal && v->orientation() == Qt::Vertical;
    const QCPRange kr = k->range(), vr = v->range();
    kLower = kr.lower;
    k0 = k->coordToPixel(kr.lower);
    kScale = kr.size() > 0 ? (k->coordToPixel(kr.upper) - k0) / kr.size() : 0;
    vLower = vr.lower;
    v0 = v->coordToPixel(vr.lower);
    vScale = vr.size() > 0 ? (v->coordToPixel(vr.upper) - v0) / vr.size() : 0;
  }
  QPointF operator()(const QPointF& c) const {
    if (!linear) return p.coordsToPixels(c.x(), c.y());
    return {k0 + (c.x() - kLower) * kScale, v0 + (c.y() - vLower) * vScale};
  }
};

// Appends the pixel polyline of pts[i0..i1], keeping per pixel column only its first,
// lowest, highest and last vertex when the points are denser than the pixels: what
// reaches the screen is the same, the work is bounded by the plot's width.
// Dense: more vertices than a few per pixel column of the stretch they cover.
bool DenseStretch(const QCPAbstractPlottable& p, const std::vector<QPointF>& pts, size_t i0, size_t i1) {
  const double span = std::abs(p.keyAxis()->coordToPixel(pts[i1].x()) - p.keyAxis()->coordToPixel(pts[i0].x()));
  return static_cast<double>(i1 - i0) > 4 * (span + 1);
}

void PixelPolyline(const QCPAbstractPlottable& p, const std::vector<QPointF>& pts, size_t i0, size_t i1,
                   QVector<QPointF>& out) {
  out.clear();
  const PixelMap toPixel(p);
  const bool dense = DenseStretch(p, pts, i0, i1);
  long column = std::numeric_limits<long>::min();
  QPointF first, low, high, last;
  auto flush = [&] {
    if (column == std::numeric_limits<long>::min()) return;
    out.push_back(first);
    if (low.y() != first.y() || high.y() != first.y()) {
      out.push_back(low.x() <= high.x() ? low : high);
      out.push_back(low.x() <= high.x() ? high : low);
    }
    if (last != out.back()) out.push_back(last);
  };
  for (size_t i = i0; i <= i1; ++i) {
    const QPointF q = toPixel(pts[i]);
    if (!dense) {
      out.push_back(q);
      continue;
    }
    const long c = static_cast<long>(std::floor(q.x()));
    if (c != column) {
      flush();
      column = c;
      first = low = high = last = q;
    } else {
      if (q.y() < low.y()) low = q;
      if (q.y() > high.y()) high = q;
      last = q;
    }
  }
  if (dense) flush();
}

// A wide pen strokes a polyline as one outline that the rasterizer fills: for a dense
// line that swings up and down in every pixel column (limits that change at every point)
// that outline has thousands of edges over the same scan lines, and one repaint took a
// third of a second. Drawn in short runs that share their end vertices, each outline stays
// small; round caps fill the corner where two runs meet (within what the miter join would
// cover, at any angle). Dashed pens are drawn whole, so that the dash pattern runs on.
void DrawPixelPolyline(QCPPainter* painter, const QPen& pen, const QVector<QPointF>& pixels) {
  constexpr qsizetype kRun = 64;
  if (pixels.size() <= kRun || pen.style() != Qt::SolidLine || pen.widthF() <= 1) {
    painter->setPen(pen);
    painter->drawPolyline(pixels.constData(), static_cast<int>(pixels.size()));
    return;
  }
  QPen runPen = pen;
  runPen.setCapStyle(Qt::RoundCap);
  painter->setPen(runPen);
  for (qsizetype start = 0; start + 1 < pixels.size(); start += kRun) {
    const qsizetype count = std::min(kRun + 1, pixels.size() - start);
    painter->drawPolyline(pixels.constData() + start, static_cast<int>(count));
  }
}

// A dense stretch of a solid line, painted a pixel column at a time: in each column the
// line covers the span from its lowest to its highest vertex (and the vertex before, which
// it is joined to), a pen width tall and reaching half a pen width into the neighbouring
// columns, which is what stroking every step would cover. A column without vertices
// between two that have some is crossed by one segment, drawn as such. Returns the
// number of shapes painted.
int DrawDenseColumns(QCPPainter* painter, const QPen& pen, const PixelMap& toPixel, const std::vector<QPointF>& pts,
                     size_t i0, size_t i1) {
  const double half = std::max(pen.widthF(), 1.0) / 2;
  const QColor colour = pen.color();
  int shapes = 0;
  long column = std::numeric_limits<long>::min();
  double low = 0, high = 0;
  QPointF previous;
  const auto flush = [&] {
    if (column == std::numeric_limits<long>::min()) return;
    const double left = static_cast<double>(column) - half;
    painter->fillRect(QRectF(left, low - half, 1 + 2 * half, high - low + 2 * half), colour);
    ++shapes;
  };
  painter->setAntialiasing(false);
  for (size_t i = i0; i <= i1; ++i) {
    const QPointF q = toPixel(pts[i]);
    const long c = static_cast<long>(std::floor(q.x()));
    if (c != column) {
      flush();
      if (i > i0 && c > column + 1) {
        // A level running over columns without vertices of their own.
        QPen line = pen;
        line.setCapStyle(Qt::FlatCap);
        painter->setPen(line);
        painter->drawLine(previous, q);
        ++shapes;
      }
      low = high = q.y();
      if (i > i0 && c == column + 1) {
        low = std::min(low, previous.y());
        high = std::max(high, previous.y());
      }
      column = c;
    }
    low = std::min(low, q.y());
    high = std::max(high, q.y());
    previous = q;
  }
  flush();
  return shapes;
}

template <typename T, typename MinKey>
QCPRange KeyRangeOf(const std::vector<T>& items, MinKey minKey, const std::vector<double>& runningMax,
                    bool& found) {
  found = !items.empty();
  if (!found) return QCPRange();
  double lo = std::numeric_limits<double>::infinity();
  for (const T& t : items) lo = std::min(lo, minKey(t));
  return QCPRange(lo, runningMax.back());
}

}  // namespace

// ---- PolylinePlottable

PolylinePlottable::PolylinePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis) {
  setSelectable(QCP::stNone);
}

void PolylinePlottable::SetPieces(std::vector<Piece> pieces) {
  pieces_ = std::move(pieces);
  std::erase_if(pieces_, [](const Piece& p) { return p.Points.empty(); });
  // A level that stays the same over many points is one segment, not one per point.
  for (Piece& p : pieces_) {
    std::vector<QPointF>& v = p.Points;
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const bool inner = out >= 1 && i + 1 < v.size();
      if (inner && v[out - 1].y() == v[i].y() && v[i + 1].y() == v[i].y()) continue;
      v[out++] = v[i];
    }
    v.resize(out);
  }
  runningMaxKey_.clear();
  double m = -std::numeric_limits<double>::infinity();
  for (const Piece& p : pieces_) {
    m = std::max(m, p.Points.back().x());
    runningMaxKey_.push_back(m);
  }
}

QCPRange PolylinePlottable::getKeyRange(bool& found, QCP::SignDomain) const {
  return KeyRangeOf(pieces_, [](const Piece& p) { return p.Points.front().x(); }, runningMaxKey_, found);
}

QCPRange PolylinePlottable::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
  found = false;
  QCPRange r;
  for (const Piece& p : pieces_)
    for (const QPointF& q : p.Points) {
      if (!found) r = QCPRange(q.y(), q.y());
      r.expand(q.y());
      found = true;
    }
  return r;
}

void PolylinePlottable::draw(QCPPainter* painter) {
  lastDrawn_ = 0;
  if (!keyAxis() || !valueAxis() || pieces_.empty()) return;
  const QCPRange kr = keyAxis()->range();
  // The first piece that reaches into the view; pieces start in key order.
  size_t k = std::lower_bound(runningMaxKey_.begin(), runningMaxKey_.end(), kr.lower) - runningMaxKey_.begin();
  QVector<QPointF> pixels;
  applyDefaultAntialiasingHint(painter);
  for (; k < pieces_.size() && pieces_[k].Points.front().x() <= kr.upper; ++k) {
    const std::vector<QPointF>& pts = pieces_[k].Points;
    auto byKey = [](const QPointF& a, double key) { return a.x() < key; };
    size_t i0 = std::lower_bound(pts.begin(), pts.end(), kr.lower, byKey) - pts.begin();
    size_t i1 = std::lower_bound(pts.begin(), pts.end(), kr.upper, byKey) - pts.begin();
    // One vertex beyond each edge, so lines leaving the view are drawn to the edge.
    i0 = i0 > 0 ? i0 - 1 : 0;
    i1 = std::min(i1, pts.size() - 1);
    const QPen& pen = pieces_[k].Pen;
    if (pen.style() == Qt::SolidLine && DenseStretch(*this, pts, i0, i1)) {
      lastDrawn_ += DrawDenseColumns(painter, pen, PixelMap(*this), pts, i0, i1);
      applyDefaultAntialiasingHint(painter);
      continue;
    }
    PixelPolyline(*this, pts, i0, i1, pixels);
    if (pixels.size() == 1) pixels.push_back(pixels.front());
    painter->setBrush(Qt::NoBrush);
    DrawPixelPolyline(painter, pen, pixels);
    lastDrawn_ += static_cast<int>(pixels.size());
  }
}

// ---- BandPlottable

BandPlottable::BandPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis) {
  setSelectable(QCP::stNone);
}

void BandPlottable::SetBands(std::vector<Band> bands) {
  const auto byStart = [](const Band& a, const Band& b) { return a.X1 < b.X1; };
  if (!std::is_sorted(bands.begin(), bands.end(), byStart)) std::stable_sort(bands.begin(), bands.end(), byStart);
  bands_ = std::move(bands);
  runningMaxKey_.clear();
  double m = -std::numeric_limits<double>::infinity();
  for (const Band& b : bands_) {
    m = std::max(m, b.X2);
    runningMaxKey_.push_back(m);
  }
}

QCPRange BandPlottable::getKeyRange(bool& found, QCP::SignDomain) const {
  return KeyRangeOf(bands_, [](const Band& b) { return b.X1; }, runningMaxKey_, found);
}

QCPRange BandPlottable::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
  found = !bands_.empty();
  QCPRange r;
  for (size_t i = 0; i < bands_.size(); ++i) {
    if (i == 0) r = QCPRange(bands_[i].Y1, bands_[i].Y2);
    r.expand(bands_[i].Y1);
    r.expand(bands_[i].Y2);
  }
  return r;
}

void BandPlottable::draw(QCPPainter* painter) {
  if (!keyAxis() || !valueAxis() || bands_.empty()) return;
  const QCPRange kr = keyAxis()->range();
  size_t k = std::lower_bound(runningMaxKey_.begin(), runningMaxKey_.end(), kr.lower) - runningMaxKey_.begin();
  const PixelMap toPixel(*this);
  painter->setAntialiasing(false);
  // Bands of one colour that fall on the same pixel columns and overlap are painted as one
  // rectangle (their union): a chart of many points with limits that change at every point paints
  // a few rectangles per pixel column instead of five per point. The bands of one point
  // never overlap, so painting a pending rectangle late changes nothing.
  // Pixel edges as toAlignedRect gives them: the smallest whole-pixel rectangle.
  struct Pending {
    std::uint32_t rgb;
    int left, right, top, bottom;  // first pixel and the one past the rectangle (its outline)
  };
  std::vector<Pending> pending;
  // A filled rectangle with an outline of its own colour one pixel wide, as an aliased
  // drawRect paints it, without stroking an outline.
  const auto paint = [&](const Pending& p) {
    painter->fillRect(QRect(p.left, p.top, p.right - p.left + 1, p.bottom - p.top + 1),
                      QColor::fromRgb(QRgb(0xFF000000u | p.rgb)));
  };
  const auto pixelEdge = [](double v, bool up) {
    const double e = up ? std::ceil(v) : std::floor(v);
    return static_cast<int>(std::clamp(e, -1e6, 1e6));
  };
  for (; k < bands_.size() && bands_[k].X1 <= kr.upper; ++k) {
    const Band& b = bands_[k];
    const QPointF p1 = toPixel({b.X1, b.Y2}), p2 = toPixel({b.X2, b.Y1});
    const Pending r{b.Rgb, pixelEdge(std::min(p1.x(), p2.x()), false), pixelEdge(std::max(p1.x(), p2.x()), true),
                    pixelEdge(std::min(p1.y(), p2.y()), false), pixelEdge(std::max(p1.y(), p2.y()), true)};
    // The same colour on the same columns and overlapping or touching: one rectangle.
    // (A zone has a band above and one below the centre line in one colour; those stay
    // apart.)
    auto same = std::find_if(pending.begin(), pending.end(), [&](const Pending& e) {
      return e.rgb == r.rgb && e.left == r.left && e.right == r.right && e.top <= r.bottom && r.top <= e.bottom;
    });
    if (same != pending.end()) {
      same->top = std::min(same->top, r.top);
      same->bottom = std::max(same->bottom, r.bottom);
      continue;
    }
    // Rectangles of this colour on other columns are complete: bands come left to right.
    for (auto e = pending.begin(); e != pending.end();) {
      if (e->rgb == r.rgb && (e->left != r.left || e->right != r.right)) {
        paint(*e);
        e = pending.erase(e);
      } else {
        ++e;
      }
    }
    pending.push_back(r);
  }
  for (const Pending& p : pending) paint(p);
}

// ---- PointPlottable

PointPlottable::PointPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis) {
  setSelectable(QCP::stNone);
}

void PointPlottable::SetPoints(std::vector<QPointF> points, const QColor& outline, const QBrush& fill, double diameter) {
  const auto byKey = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
  if (!std::is_sorted(points.begin(), points.end(), byKey)) std::stable_sort(points.begin(), points.end(), byKey);
  points_ = std::move(points);
  outline_ = outline;
  fill_ = fill;
  diameter_ = diameter;
  stamp_ = QPixmap();
}

QCPRange PointPlottable::getKeyRange(bool& found, QCP::SignDomain) const {
  found = !points_.empty();
  return found ? QCPRange(points_.front().x(), points_.back().x()) : QCPRange();
}

QCPRange PointPlottable::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
  found = !points_.empty();
  QCPRange r;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i == 0) r = QCPRange(points_[i].y(), points_[i].y());
    r.expand(points_[i].y());
  }
  return r;
}

void PointPlottable::draw(QCPPainter* painter) {
  lastDrawn_ = 0;
  if (!keyAxis() || !valueAxis() || points_.empty()) return;
  const QCPRange kr = keyAxis()->range();
  const double r = diameter_ / 2;
  // Points within a radius beyond the edges still show part of their circle.
  const double pad = std::abs(keyAxis()->pixelToCoord(keyAxis()->coordToPixel(kr.lower) + diameter_) - kr.lower);
  auto byKey = [](const QPointF& a, double key) { return a.x() < key; };
  const auto first = std::lower_bound(points_.begin(), points_.end(), kr.lower - pad, byKey);
  const auto last = std::lower_bound(points_.begin(), points_.end(), kr.upper + pad, byKey);
  const bool vector = painter->modes().testFlag(QCPPainter::pmVectorized) || painter->modes().testFlag(QCPPainter::pmNoCaching);
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  if (!vector && (stamp_.isNull() || stampRatio_ != ratio)) {
    const int side = static_cast<int>(std::ceil(diameter_)) + 2;
    stamp_ = QPixmap(QSize(side, side) * ratio);
    stamp_.setDevicePixelRatio(ratio);
    stamp_.fill(Qt::transparent);
    QPainter p(&stamp_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline_, 1));
    p.setBrush(fill_);
    p.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
    stampRatio_ = ratio;
  }
  // One circle per cell of a third of its diameter: later points in the same cell would
  // land on it, differing by a pixel at most at the rim.
  const QRect area = clipRect();
  const int cellSize = std::max(1, static_cast<int>(diameter_ / 3));
  const int columns = area.width() / cellSize + 1, rows = area.height() / cellSize + 1;
  std::vector<bool> used(static_cast<size_t>(std::max(0, columns)) * static_cast<size_t>(std::max(0, rows)));
  applyScattersAntialiasingHint(painter);
  painter->setPen(QPen(outline_, 1));
  painter->setBrush(fill_);
  const double half = stamp_.isNull() ? 0 : stamp_.width() / ratio / 2.0;
  const PixelMap toPixel(*this);
  for (auto it = first; it != last; ++it) {
    const QPointF q = toPixel(*it);
    const long px = static_cast<long>(q.x() + 0.5 - area.left()) / cellSize;
    const long py = static_cast<long>(q.y() + 0.5 - area.top()) / cellSize;
    if (q.x() >= area.left() && q.y() >= area.top() && px < columns && py < rows) {
      const size_t cell = static_cast<size_t>(py) * static_cast<size_t>(columns) + static_cast<size_t>(px);
      if (used[cell]) continue;
      used[cell] = true;
    }
    if (vector) painter->drawEllipse(q, r, r);
    else painter->drawPixmap(QPointF(q.x() - half, q.y() - half), stamp_);
    ++lastDrawn_;
  }
}

// ---- SeparatorPlottable

SeparatorPlottable::SeparatorPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, std::vector<QCPAxisRect*> panes)
    : QCPAbstractPlottable(keyAxis, valueAxis), panes_(std::move(panes)) {
  setSelectable(QCP::stNone);
}

void SeparatorPlottable::SetSeparators(std::vector<Separator> separators, double leftKey, int lineWidth,
                                       const QFont& font) {
  separators_ = std::move(separators);
  std::stable_sort(separators_.begin(), separators_.end(),
                   [](const Separator& a, const Separator& b) { return a.X < b.X; });
  leftKey_ = leftKey;
  lineWidth_ = lineWidth;
  font_ = font;
}

QCPRange SeparatorPlottable::getKeyRange(bool& found, QCP::SignDomain) const {
  found = !separators_.empty();
  return found ? QCPRange(separators_.front().X, separators_.back().X) : QCPRange();
}

QCPRange SeparatorPlottable::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
  found = false;
  return QCPRange();
}

QRect SeparatorPlottable::PlotArea() const {
  QRect area;
  for (QCPAxisRect* r : panes_) area = area.isNull() ? r->rect() : area.united(r->rect());
  return area;
}

QRect SeparatorPlottable::clipRect() const { return PlotArea(); }

void SeparatorPlottable::DrawLabel(QCPPainter* painter, double left, int top, const QString& text) const {
  const QFontMetrics fm(font_);
  const QRectF box(left, top, fm.horizontalAdvance(text), fm.height());
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::black);
  painter->drawRect(box);
  painter->setPen(Qt::white);
  painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void SeparatorPlottable::draw(QCPPainter* painter) {
  if (!keyAxis() || separators_.empty() || panes_.empty()) return;
  const QRect area = PlotArea();
  const int top = area.top() + 2;
  painter->setFont(font_);
  painter->setAntialiasing(false);
  const QCPRange kr = keyAxis()->range();
  auto it = std::lower_bound(separators_.begin(), separators_.end(), kr.lower,
                             [](const Separator& s, double key) { return s.X < key; });
  for (const Separator& s : separators_) {
    if (!s.AtLeftEdge) continue;
    // At the plot's left edge, or further left (clipped) once its start is scrolled away.
    const double left = std::min<double>(area.left(), keyAxis()->coordToPixel(leftKey_));
    DrawLabel(painter, left, top, s.Label);
  }
  for (; it != separators_.end() && it->X <= kr.upper; ++it) {
    if (it->AtLeftEdge) continue;
    const double x = keyAxis()->coordToPixel(it->X);
    if (x <= area.left() || x >= area.right()) continue;
    painter->setPen(QPen(Qt::black, lineWidth_, Qt::SolidLine, Qt::FlatCap));
    painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom() + 1));
    DrawLabel(painter, x, top, it->Label);
  }
}

}  // namespace dorove::charting
