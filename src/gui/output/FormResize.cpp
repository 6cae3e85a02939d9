#include "gui/output/FormResize.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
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

double ToggleFormSize(QWidget* window, QAction* action) {
  const QRect area = WorkArea(window);
  const double W = area.width(), H = area.height();
  const double s = FormScale(window);
  const double width = window->width(), height = window->height();
  double target = s == 1.0 ? std::max(H / height, W / width) : 1.0;
  if (target < 1.0) target = 1.0;
  double r = 1.0;
  const bool fits = width <= W && height <= H;
  if (target != s && (fits || target < s)) {
    window->hide();
    target = std::min({target, s * W / width, s * H / height});
    r = target / s;
    window->setProperty(ScaleProperty, target);
  }
  if (r != 1.0) {
    const QSize size(int(std::lround(width * r)), int(std::lround(height * r)));
    const double scale = FormScale(window);
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    // Every normal size is read before any font changes, since children inherit fonts.
    KeepBaseFont(window);
    for (QWidget* child : children) KeepBaseFont(child);
    ScaleFonts(window, scale);
    for (QWidget* child : children) {
      ScaleFonts(child, scale);
      ScaleChild(child, r);
    }
    if (window->minimumSize() == window->maximumSize()) window->setFixedSize(size);
    else window->resize(size);
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
    window->show();
  }
  SetFormResizeAction(action, FormScale(window));
  return FormScale(window);
}

}  // namespace dorove::gui
