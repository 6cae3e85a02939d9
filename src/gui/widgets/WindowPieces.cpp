/*
 * Out-of-line parts of the shared window pieces: a fixed tool bar, an output window's Edit menu,
 * the one tool picture size, the wait-cursor guard, the picture lookup and a dialog's button row.
 */
#include "gui/widgets/WindowPieces.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/ToolIcons.h"

namespace dorove::gui {

QToolBar* WindowToolBar(QMainWindow* window, const QString& objectName) {
  // Every bar gets the same "Tools" title, so the object name is what tells them apart.
  QToolBar* bar = window->addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(objectName);
  bar->setMovable(false);
  bar->setIconSize(ToolIconSize());
  return bar;
}

QMenu* OutputEditMenu(QMainWindow* window, std::function<void(const QString&)> act, std::function<void()> enable,
                      bool undoSeparator) {
  QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Edit"));
  struct Item { const char* caption; const char* name; QKeySequence key; };
  const Item items[] = {{"&Undo", "Undo1", QKeySequence::Undo},
                        {"Cu&t", "Cut1", QKeySequence::Cut},
                        {"&Copy", "Copy1", QKeySequence::Copy},
                        {"&Paste", "Paste1", QKeySequence::Paste},
                        {"Select &All", "Select1", QKeySequence::SelectAll}};
  for (const Item& it : items) {
    const QString name = QString::fromUtf8(it.name);
    QAction* a = menu->addAction(QString::fromUtf8(it.caption));
    a->setObjectName(name);
    a->setShortcut(it.key);
    // The focused control handles the keys itself; the menu items only answer the menu.
    a->setShortcutContext(Qt::WidgetShortcut);
    // The name is captured by value, so one `act` serves all five items and tells them apart by
    // name.
    QObject::connect(a, &QAction::triggered, window, [act, name] { act(name); });
    // The separator follows Undo only when asked for, and stays in place for every later item.
    if (undoSeparator && name == QLatin1String("Undo1")) menu->addSeparator();
  }
  // Runs each time before the menu appears, so item states are refreshed on every opening.
  QObject::connect(menu, &QMenu::aboutToShow, window, std::move(enable));
  return menu;
}

QSize ToolIconSize() { return {22, 22}; }

// Each construction pushes one override cursor and each destruction pops one, so nested guards
// unwind in order.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

QIcon ToolPicture(const char* icon) { return ToolIcon(QString::fromUtf8(icon)); }

ButtonRow OkCancelHelpRow(QDialog* dialog, QWidget* parent, int helpTopic, const QString& okCaption) {
  // The layout has no parent yet; it is owned once the caller adds it to a layout.
  ButtonRow row{new QHBoxLayout, nullptr, nullptr};
  row.layout->addStretch(1);
  row.ok = new QPushButton(okCaption, parent);
  row.ok->setDefault(true);
  row.cancel = new QPushButton(QStringLiteral("Cancel"), parent);
  row.cancel->setAutoDefault(false);
  row.layout->addWidget(row.ok);
  row.layout->addWidget(row.cancel);
  // A topic of 0 leaves out the Help button, leaving just OK and Cancel.
  if (helpTopic != 0) row.layout->addWidget(HelpButton(parent, helpTopic));
  QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return row;
}

}  // namespace dorove::gui
