#include "gui/output/FormResize.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace dorove::gui {

namespace {

const char* ScaleProperty = "doroveFormScale";
const char* BaseFontProperty = "doroveBaseFontSize";
const char* NormalGeometryProperty = "doroveNormalGeometry";

QRect WorkArea(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Sets every widget's font to its normal size times the scale; the normal size is kept
// at the first zoom, so zooming back restores it exactly.
void KeepBaseFont(QWidget* w) {
  if (!w->property(BaseFontProperty).isValid()) w->setProperty(BaseFontProperty, w->font().pointSizeF());
}

void ScaleFonts(QWidget* w, double scale) {
  QFont f = w->font();
  const QVariant base = w->property(BaseFontProperty);
  if (base.toDouble() > 0) {
    f.setPointSizeF(base.toDouble() * scale);
    w->setFont(f);
  }
}

void ScaleChild(QWidget* w, double r) {
  if (auto* bar = qobject_cast<QToolBar*>(w)) {
    const QSize s = bar->iconSize();
    bar->setIconSize(QSize(int(std::lround(s.width() * r)), int(std::lround(s.height() * r))));
  }
  if (auto* table = qobject_cast<QTableView*>(w)) {
    QHeaderView* h = table->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) h->resizeSection(c, int(std::lround(h->sectionSize(c) * r)));
    h->setDefaultSectionSize(int(std::lround(h->defaultSectionSize() * r)));
    QHeaderView* v = table->verticalHeader();
    v->setDefaultSectionSize(int(std::lround(v->defaultSectionSize() * r)));
  }
}

}  // namespace

double FormScale(const QWidget* window) {
  const QVariant v = window->property(ScaleProperty);
  return v.isValid() ? v.toDouble() : 1.0;
}

void SetFormResizeAction(QAction* action, double scale) {
  if (!action) return;
  const bool zoomed = scale != 1.0;
  QStyle* style = QApplication::style();
  if (style)
    action->setIcon(style->standardIcon(zoomed ? QStyle::SP_TitleBarNormalButton
                                               : QStyle::SP_TitleBarMaxButton));
  const QString hint = zoomed ? QStringLiteral("Minimize Form Size") : QStringLiteral("Maximize Form Size");
  action->setToolTip(hint);
  action->setStatusTip(hint);
}

namespace {

// The window's frame (title bar and borders): known once it is on screen; before that the
// style's title bar and frame widths stand in for the window manager's.
QSize FrameExtra(const QWidget* window) {
  if (window->isVisible()) return window->frameGeometry().size() - window->size();
  const QStyle* style = window->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  return QSize(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + 2 * border);
}

// The room a window's contents may take in the work area: the frame has to fit as well.
QSize ClientArea(const QWidget* window, const QRect& area) { return area.size() - FrameExtra(window); }

// Sets the fonts of the window and its controls to their normal size times `scale`, and
// grows or shrinks the other sizes that do not follow the font by the ratio r.
void ApplyScale(QWidget* window, const QList<QWidget*>& children, double scale, double r) {
  window->setProperty(ScaleProperty, scale);
  ScaleFonts(window, scale);
  for (QWidget* child : children) {
    ScaleFonts(child, scale);
    ScaleChild(child, r);
  }
}

// The size the contents need at the current fonts (the layouts are recomputed at once).
QSize NeededSize(QWidget* window) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the inner layouts first
  if (QLayout* l = window->layout()) l->activate();
  return window->minimumSizeHint().expandedTo(window->minimumSize());
}

}  // namespace

double ToggleFormSize(QWidget* window, QAction* action) {
  const QRect area = WorkArea(window);
  const QSize room = ClientArea(window, area);
  const double W = room.width(), H = room.height();
  const double s = FormScale(window);
  const double width = window->width(), height = window->height();
  double target = s == 1.0 ? std::max(H / height, W / width) : 1.0;
  if (target < 1.0) target = 1.0;
  const bool fits = width <= W && height <= H;
  if (target == s || !(fits || target < s)) {
    SetFormResizeAction(action, s);
    return s;
  }
  const QSize frame = FrameExtra(window);
  if (s == 1.0) window->setProperty(NormalGeometryProperty, QRect(window->pos(), window->size()));
  // The window stays on screen while it changes (a hidden window's layouts would not take
  // in the new fonts until it shows again); it is not repainted until it is done.
  window->setUpdatesEnabled(false);
  target = std::min({target, s * W / width, s * H / height});
  const QList<QWidget*> children = window->findChildren<QWidget*>();
  // Every normal size is read before any font changes, since children inherit fonts.
  KeepBaseFont(window);
  for (QWidget* child : children) KeepBaseFont(child);
  const double r = target / s;
  ApplyScale(window, children, target, r);
  QSize size(int(std::lround(width * r)), int(std::lround(height * r)));
  if (target > 1.0) {
    // Text does not grow in exact proportion (whole pixels, margins and spacing that stay):
    // when the contents now need more room than the work area has, the zoom steps back
    // until they fit, so no control (the Help button at the bottom) ends up off screen.
    for (int step = 0; step < 8; ++step) {
      const QSize need = NeededSize(window);
      if (need.width() <= W && need.height() <= H) break;
      const double back = std::min({1.0, 0.99 * W / need.width(), 0.99 * H / need.height()});
      if (target * back <= 1.0) break;
      target *= back;
      ApplyScale(window, children, target, back);
    }
    size = size.expandedTo(NeededSize(window)).boundedTo(room);
  }
  const QVariant normal = window->property(NormalGeometryProperty);
  // Back where it was and at the size it had, without rounding drift (the layouts first
  // take in the normal fonts, or the zoomed contents' minimum would hold the size).
  if (target == 1.0 && normal.isValid()) size = normal.toRect().size().expandedTo(NeededSize(window));
  if (window->minimumSize() == window->maximumSize()) window->setFixedSize(size);
  else window->resize(size);
  if (target > 1.0)
    window->move(area.left() + (area.width() - size.width() - frame.width()) / 2,
                 area.top() + (area.height() - size.height() - frame.height()) / 2);
  else if (normal.isValid())
    window->move(normal.toRect().topLeft());
  window->setUpdatesEnabled(true);
  window->show();
  SetFormResizeAction(action, FormScale(window));
  return FormScale(window);
}

void KeepSpaceWhenHidden(std::initializer_list<QWidget*> widgets) {
  for (QWidget* w : widgets) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
}

void SetNormalFormSize(QWidget* window, QSize wanted) {
  const QSize room = ClientArea(window, WorkArea(window));
  window->resize(wanted.expandedTo(NeededSize(window)).boundedTo(room));
}

}  // namespace dorove::gui
