#pragma once
#include <QString>

class QWidget;

namespace dorove::gui {

// Loads a data file into the table and shows the data editor, naming the caller as the
// window to return to.
void LoadAndShowEditor(const QString& path, QWidget* caller, const QString& callerName);
// A recent-file menu choice: "File Not Found!" for a missing file, a beep for ".PER",
// otherwise load and show the editor.
void OpenRecentFile(const QString& path, QWidget* caller);
// The data editor, named caller as the window to return to.
void ShowDataEditorFrom(QWidget* caller, const QString& callerName);
// New, empty data; shows the editor unless the user cancelled.
void NewDataAndShowEditor(QWidget* caller, const QString& callerName);
// The open dialog, then load and show the editor.
void OpenDataFileDialog(QWidget* caller, const QString& callerName);
// The data editor's leave, done now when the editor is open but not active (see
// DataForm::LeaveIfInactive): a window that compares the table's change counters calls
// this first.
void LeaveDataEditor();
// Whether the table holds unsaved changes.
bool DataModified();
// The data table's Save As; true when the table was saved.
bool SaveDataAs();

}  // namespace dorove::gui
