/*
 * Builds the shared menus and tool bar of the setup windows; each entry is a lambda that captures
 * the window and, for data commands, its form name, and calls the application's data, help and
 * form-size commands. SetupViewMenu returns its Form Resize action so that EndSetupToolBar can put
 * that same action on the tool bar, after any buttons the caller adds between SetupToolBar and
 * EndSetupToolBar. SetupViewMenu must therefore run before EndSetupToolBar.
 */
#include "gui/widgets/SetupWindowPieces.h"

#include <QMainWindow>
#include <QMenuBar>

#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/common/Help.h"
#include "gui/filters/FilterCommands.h"
#include "gui/output/FormResize.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

void SetupFileMenu(QMainWindow* window, const QString& formName, const QKeySequence& openKey,
                   const QKeySequence& returnKey) {
  QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
  // The form name goes to each data command along with the window.
  MenuAction(file, window, "&New Data", [window, formName] { NewDataAndShowEditor(window, formName); });
  MenuAction(file, window, "&Open Data File", [window, formName] { OpenDataFileDialog(window, formName); },
             openKey);
  MenuAction(file, window, "&Data Editor", [window, formName] { ShowDataEditorFrom(window, formName); },
             QKeySequence(Qt::Key_F4));
  MenuAction(file, window, "&Process If", [window] { ShowProcessIfDialog(window); }, QKeySequence(Qt::Key_F8));
  file->addSeparator();
  // openKey and returnKey come from the caller, so each window picks those shortcuts; F4, F8 and
  // F1 are the same in every window.
  MenuAction(file, window, "&Return to Main Form", [] { ShowMainForm(); }, returnKey);
  AddRecentFileItems(file, window);
}

QAction* SetupViewMenu(QMainWindow* window) {
  QMenu* view = window->menuBar()->addMenu(QStringLiteral("&View"));
  QAction* resize = view->addAction(QStringLiteral("&Form Resize"));
  // The action is captured so that ToggleFormSize is given the very action that was triggered.
  QObject::connect(resize, &QAction::triggered, window, [window, resize] { ToggleFormSize(window, resize); });
  SetFormResizeAction(resize, 1.0);
  return resize;
}

void SetupHelpMenu(QMainWindow* window, const QString& caption, int helpTopic) {
  QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, window, "&Contents", [] { ShowHelpContents(); });
  MenuAction(help, window, caption, [helpTopic] { ShowHelpTopic(helpTopic); }, QKeySequence(Qt::Key_F1));
}

QToolBar* SetupToolBar(QMainWindow* window, const QString& objectName, const QString& formName) {
  QToolBar* bar = WindowToolBar(window, objectName);
  ToolAction(bar, window, "return", "Return to Main Form", [] { ShowMainForm(); });
  ToolAction(bar, window, "open", "Open Data File", [window, formName] { OpenDataFileDialog(window, formName); });
  ToolAction(bar, window, "editor", "Data Editor", [window, formName] { ShowDataEditorFrom(window, formName); });
  return bar;
}

void EndSetupToolBar(QToolBar* bar, QMainWindow* window, QAction* resize, int helpTopic) {
  // The menu's own action is added rather than a new one, so the tool button and the menu entry
  // toggle together.
  bar->addAction(resize);
  ToolAction(bar, window, "help", "Help", [helpTopic] { ShowHelpTopic(helpTopic); });
}

}  // namespace dorove::gui
