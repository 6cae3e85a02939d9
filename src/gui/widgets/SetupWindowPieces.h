#pragma once

// The menus and tool bar buttons the setup windows (variables chart, attributes chart,
// capability) share. Each window passes its own name (`formName`) to the data commands,
// so that the data editor and the file dialog know which window to return to.

#include <QKeySequence>
#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

namespace dorove::gui {

// File: New Data, Open Data File, Data Editor (F4), Process If (F8), Return to Main Form
// and the recent files. `openKey` and `returnKey` are the shortcuts of Open Data File and
// Return to Main Form (none when empty).
void SetupFileMenu(QMainWindow* window, const QString& formName, const QKeySequence& openKey = QKeySequence(),
                   const QKeySequence& returnKey = QKeySequence());

// View: Form Resize, which toggles the window between its normal and enlarged size. The
// action is returned so that the tool bar can show it too.
QAction* SetupViewMenu(QMainWindow* window);

// Help: Contents, and `caption` (F1), which opens `helpTopic`.
void SetupHelpMenu(QMainWindow* window, const QString& caption, int helpTopic);

// The tool bar named `objectName`, starting with Return to Main Form, Open Data File and
// Data Editor; the window adds its own buttons, then ends it with EndSetupToolBar.
QToolBar* SetupToolBar(QMainWindow* window, const QString& objectName, const QString& formName);

// The last buttons of a setup window's tool bar: Form Resize (`resize`) and Help.
void EndSetupToolBar(QToolBar* bar, QMainWindow* window, QAction* resize, int helpTopic);

}  // namespace dorove::gui
