#pragma once
#include <QString>

#include "core/app/MRUFiles.h"
#include "core/app/Workspace.h"
#include "core/common/SettingsStore.h"

class QWidget;

namespace dorove::gui {

class MainWindow;

// The program-wide objects of the desktop program. They are made on first use and live
// until the program ends; windows reach them through these functions.
Workspace& TheWorkspace();
// Replaces the workspace with a fresh one, as at start. The windows handed to OwnForm go
// first (they hold parts of the old one); the main window must not be open. For tests.
void ResetWorkspace();
// Which workspace TheWorkspace() is: a number that changes with each ResetWorkspace, so
// that what is made for one workspace is made anew for the next.
int WorkspaceSerial();
SettingsStore& TheSettings();
// Replaces the settings store (not owned; nullptr restores the QSettings one). The recent
// file list is rebuilt on the new store. For tests.
void SetSettingsStore(SettingsStore* store);
TMRUFiles& TheMRUFiles();

// The main window, once made (nullptr before and after).
MainWindow* MainForm();
void SetMainForm(MainWindow* form);

// Restores a minimised window, shows it and brings it to the front.
void ShowForm(QWidget* w);
// Shows the main window.
void ShowMainForm();

// Windows of the program other than the main window are made without a parent (so that
// the main window can come to the front over them) and handed here; the main window
// deletes them when it goes.
void OwnForm(QWidget* w);
void DeleteOwnedForms();

// Black-and-white drawing of the chart windows: one flag for the whole program.
bool& BlackAndWhite();

// The message shown by commands whose windows are not part of the program yet.
void NotAvailableYet(const QString& what);

}  // namespace dorove::gui
