#pragma once

// The pieces every window of the program is built from: text conversion, menu items,
// the tool bar and its buttons, the OK/Cancel/Help row of a dialog and the accessor of a
// window kind shown once.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <functional>
#include <string_view>
#include <utility>

#include "gui/app/AppContext.h"

class QDialog;
class QHBoxLayout;
class QMainWindow;
class QPushButton;
class QWidget;

namespace dorove::gui {

// Core text (UTF-8) as a QString.
inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A menu item that calls `slot` while `owner` lives; `key` is its shortcut (none when empty).
template <class Owner, class Slot>
QAction* MenuAction(QMenu* menu, Owner* owner, const QString& caption, Slot&& slot,
                    const QKeySequence& key = QKeySequence()) {
  QAction* a = menu->addAction(caption);
  if (!key.isEmpty()) a->setShortcut(key);
  QObject::connect(a, &QAction::triggered, owner, std::forward<Slot>(slot));
  return a;
}

// The window's tool bar: fixed in place, its pictures at the one size of the program.
QToolBar* WindowToolBar(QMainWindow* window, const QString& objectName);

// The picture of a tool bar button (see ToolIcon); kept out of line so that this header
// needs no picture code.
QIcon ToolPicture(const char* icon);

// A tool bar button with a picture of ToolIcon's; `hint` is its tool tip and its object
// name (so tests and the window find it by that name).
template <class Owner, class Slot>
QAction* ToolAction(QToolBar* bar, Owner* owner, const char* icon, const QString& hint, Slot&& slot) {
  QAction* a = bar->addAction(ToolPicture(icon), hint);
  a->setToolTip(hint);
  a->setObjectName(hint);
  QObject::connect(a, &QAction::triggered, owner, std::forward<Slot>(slot));
  return a;
}

// The Edit menu of an output window: Undo, Cut, Copy, Paste and Select All with the
// standard keys, named Undo1, Cut1, Copy1, Paste1 and Select1 (the name is what `act`
// gets). `enable` runs as the menu opens; `undoSeparator` puts a separator after Undo.
QMenu* OutputEditMenu(QMainWindow* window, std::function<void(const QString&)> act, std::function<void()> enable,
                      bool undoSeparator = false);

// The busy cursor for as long as it lives, restored however the work ends.
struct BusyCursor {
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The size of the pictures of every tool bar.
QSize ToolIconSize();

// The OK / Cancel / Help row that ends a dialog, right-aligned: OK is the default
// button, Cancel rejects `dialog`, Help opens `helpTopic` (no Help button when 0). The
// buttons are made on `parent` (the dialog or one of its pages); the caller connects OK.
struct ButtonRow {
  QHBoxLayout* layout;
  QPushButton* ok;
  QPushButton* cancel;
};
ButtonRow OkCancelHelpRow(QDialog* dialog, QWidget* parent, int helpTopic,
                          const QString& okCaption = QStringLiteral("OK"));

// The one window of a kind: made on first use by `make` (default: `new Form`) and handed
// to the program's window list, which deletes it with the main window.
template <class Form>
QPointer<Form>& SingleFormSlot() {
  static QPointer<Form> form;
  return form;
}
template <class Form, class Make>
Form& SingleForm(Make make) {
  QPointer<Form>& form = SingleFormSlot<Form>();
  if (!form) {
    form = make();
    OwnForm(form);
  }
  return *form;
}
template <class Form>
Form& SingleForm() {
  return SingleForm<Form>([] { return new Form; });
}
// The window of that kind if it has been made (and not deleted), else nullptr.
template <class Form>
Form* ExistingForm() {
  return SingleFormSlot<Form>();
}

}  // namespace dorove::gui
