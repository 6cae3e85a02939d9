/*
 * Tracks the program's top-level windows by activation. An event filter on the application moves
 * each activated program window to the front of a static QPointer list. ProgramForms merges that
 * list with the top-level widgets that were never activated. Window cycling, the window list menu
 * and Hide All read ProgramForms, so the activation order only means something once
 * InstallFormTracker has run.
 */
#include "gui/app/FormList.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSplashScreen>
#include <QtPrintSupport/QAbstractPrintDialog>
#include <QtPrintSupport/QPageSetupDialog>
#include <algorithm>

#include "gui/app/AppContext.h"

namespace dorove::gui {

namespace {

// Most recently activated first.
QList<QPointer<QWidget>>& Order() {
  // Entries turn null when their window is destroyed; they are pruned on the next activation.
  static QList<QPointer<QWidget>> order;
  return order;
}

class FormTracker : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow() && IsProgramForm(w)) {
        auto& order = Order();
        // Removing the window's old entry before prepending keeps each window in the list at most
        // once; dead entries go in the same pass.
        order.removeIf([w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
        order.prepend(w);
      }
    }
    // Never consumes the event, so activation still reaches the window itself.
    return false;
  }
};

}  // namespace

void InstallFormTracker() {
  // The static guard installs one filter however often this is called; it is parented to qApp and
  // so goes with the application.
  static FormTracker* tracker = nullptr;
  if (tracker) return;
  tracker = new FormTracker(qApp);
  qApp->installEventFilter(tracker);
}

bool IsProgramForm(const QWidget* w) {
  // A window without a caption is never listed.
  if (!w || !w->isWindow() || w->windowTitle().isEmpty()) return false;
  const Qt::WindowType type = w->windowType();
  // Only plain windows and dialogs count, so tool windows, popups and tooltips are left out.
  if (type != Qt::Window && type != Qt::Dialog) return false;
  if (qobject_cast<const QMenu*>(w) || qobject_cast<const QSplashScreen*>(w) ||
      qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w) ||
      qobject_cast<const QProgressDialog*>(w) || qobject_cast<const QAbstractPrintDialog*>(w) ||
      qobject_cast<const QPageSetupDialog*>(w) || qobject_cast<const QColorDialog*>(w) ||
      qobject_cast<const QFontDialog*>(w) || qobject_cast<const QInputDialog*>(w))
    return false;
  // Any other widget can opt out by setting the dynamic property doroveNotAForm to true.
  return !w->property("doroveNotAForm").toBool();
}

bool IsDialogForm(const QWidget* w) { return w && w->inherits("QDialog"); }

QList<QWidget*> ProgramForms() {
  QList<QWidget*> out;
  // Tracked windows are checked again, since a window may have lost its caption or changed type
  // since it was activated.
  for (const auto& p : Order())
    if (p && IsProgramForm(p)) out.append(p.data());
  // Windows never activated follow, in the order topLevelWidgets gives them.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (IsProgramForm(w) && !out.contains(w)) out.append(w);
  return out;
}

// With two windows, e.g. the main window and one chart, there is nothing to cycle to.
bool CanCycleForms() { return ProgramForms().size() > 2; }

namespace {
void ViewLeastRecent(bool visibleOnly) {
  if (!CanCycleForms()) return;
  const auto forms = ProgramForms();
  // Walking from the back reaches the least recently active window first; dialogs are passed over,
  // and so are hidden windows when visibleOnly is set.
  for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
    QWidget* w = *it;
    if (IsDialogForm(w) || (visibleOnly && !w->isVisible())) continue;
    ShowForm(w);
    return;
  }
}
}  // namespace

void ViewNextVisibleForm() { ViewLeastRecent(true); }
void ViewNextOpenForm() { ViewLeastRecent(false); }

void FillWindowListMenu(QMenu* menu, QWidget* mainForm) {
  menu->clear();
  QList<QWidget*> forms = ProgramForms();
  // The main window is left out of the list, so "(No Open Forms)" shows when it is the only
  // window.
  forms.removeAll(mainForm);
  std::sort(forms.begin(), forms.end(), [](QWidget* a, QWidget* b) {
    return QString::localeAwareCompare(a->windowTitle(), b->windowTitle()) < 0;
  });
  if (forms.isEmpty()) {
    menu->addAction(QStringLiteral("(No Open Forms)"))->setEnabled(false);
    return;
  }
  for (QWidget* w : forms) {
    QString caption = w->windowTitle();
    // Doubling keeps a literal ampersand: "Black & White" shows as typed instead of underlining
    // the space.
    caption.replace('&', QStringLiteral("&&"));
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(w->isVisible());
    // Held as a QPointer, so a window destroyed while the menu is open reaches ShowForm as
    // nullptr, where it is ignored.
    QPointer<QWidget> target(w);
    QObject::connect(a, &QAction::triggered, menu, [target] { ShowForm(target); });
  }
  menu->addSeparator();
  QObject::connect(menu->addAction(QStringLiteral("&Hide All Forms")), &QAction::triggered, menu,
                   [mainForm] { HideAllForms(mainForm); });
}

void HideAllForms(QWidget* mainForm) {
  // Windows are hidden, not closed, so they keep their state and can be brought back from this
  // menu.
  for (QWidget* w : ProgramForms())
    if (w != mainForm) w->hide();
}

}  // namespace dorove::gui
