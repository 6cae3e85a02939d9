#include "gui/widgets/ChartMouse.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace dorove::gui {

ChartMouse::ChartMouse(QCustomPlot* plot) : QObject(plot), plot_(plot) {
  // The wheel is QCustomPlot's own; the box is its selection rectangle in zoom mode, which
  // starts on any button: the right and middle buttons are taken here before it sees them.
  plot_->setInteractions(QCP::iRangeZoom);
  plot_->setSelectionRectMode(QCP::srmZoom);
  plot_->selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
  plot_->selectionRect()->setBrush(Qt::NoBrush);
  plot_->setMouseTracking(true);
  plot_->installEventFilter(this);
  connect(plot_->selectionRect(), &QCPSelectionRect::accepted, this, [this] { SetZoomed(true); });
}

std::vector<ChartMouse::AxisRange> ChartMouse::Ranges() const {
  std::vector<AxisRange> out;
  for (QCPAxisRect* r : plot_->axisRects())
    for (QCPAxis* a : r->axes()) out.push_back({a, a->range()});
  return out;
}

void ChartMouse::SetZoomed(bool on) {
  zoomed_ = on;
  emit ZoomChanged(on);
}

void ChartMouse::Drawn() {
  drawn_ = Ranges();
  panRect_ = nullptr;
  SetZoomed(false);
}

void ChartMouse::Redraw(const std::function<void()>& draw) {
  const std::vector<AxisRange> shown = Ranges();
  const bool keep = zoomed_;
  draw();
  Drawn();
  // The axes are new: the view goes to them by place, when the places are the same.
  std::vector<AxisRange> now = Ranges();
  if (!keep || now.size() != shown.size()) return;
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].Axis) now[i].Axis->setRange(shown[i].Range);
  SetZoomed(true);
}

void ChartMouse::ZoomOut() {
  for (const AxisRange& a : drawn_)
    if (a.Axis) a.Axis->setRange(a.Range);
  SetZoomed(false);
  plot_->replot();
}

void ChartMouse::Pan(QPointF to) {
  if (!panRect_) return;
  const QPointF from = panFrom_;
  panFrom_ = to;
  if (to == from) return;
  // Every axis the pane drags (control charts: its key and value axis; the other panes'
  // key axes follow the key axis they are linked to).
  if (panRect_->rangeDrag().testFlag(Qt::Horizontal))
    for (QCPAxis* a : panRect_->rangeDragAxes(Qt::Horizontal)) a->moveRange(a->pixelToCoord(from.x()) - a->pixelToCoord(to.x()));
  if (panRect_->rangeDrag().testFlag(Qt::Vertical))
    for (QCPAxis* a : panRect_->rangeDragAxes(Qt::Vertical)) a->moveRange(a->pixelToCoord(from.y()) - a->pixelToCoord(to.y()));
  if (!zoomed_) SetZoomed(true);
  plot_->replot(QCustomPlot::rpQueuedReplot);
}

bool ChartMouse::eventFilter(QObject* watched, QEvent* e) {
  if (watched != plot_) return QObject::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      pressAt_ = m->position();
      if (m->button() == Qt::RightButton || m->button() == Qt::MiddleButton) {
        panRect_ = plot_->axisRectAt(m->position());
        panFrom_ = m->position();
        return true;
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (panRect_ && (m->buttons() & (Qt::RightButton | Qt::MiddleButton))) {
        Pan(m->position());
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::RightButton || m->button() == Qt::MiddleButton) {
        Pan(m->position());
        panRect_ = nullptr;
        return true;
      }
      if (m->button() != Qt::LeftButton) break;
      const QPointF d = m->position() - pressAt_;
      const bool across = std::abs(d.x()) >= MinBoxPixels, down = std::abs(d.y()) >= MinBoxPixels;
      // A box too thin to show anything (or a flat one, which would zoom to no height).
      if ((!across || !down) && plot_->selectionRect()->isActive()) plot_->selectionRect()->cancel();
      if (!across && !down) emit Clicked(m->position());
      break;
    }
    case QEvent::Wheel: {
      auto* w = static_cast<QWheelEvent*>(e);
      QCPAxisRect* r = plot_->axisRectAt(w->position());
      if (r && r->rangeZoom() != Qt::Orientations() && w->angleDelta().y() != 0) SetZoomed(true);
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace dorove::gui
