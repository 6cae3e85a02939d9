/*
 * Routes the file commands to the data form. Each function first loads, creates or opens through
 * the form, and shows the editor only when that step went ahead; the caller is passed on as the
 * window to return to.
 */
#include "gui/app/DataFiles.h"

#include <QWidget>

#include "core/files/DataFile.h"
#include "gui/app/AppContext.h"
#include "gui/editing/DataForm.h"

namespace dorove::gui {

void LoadAndShowEditor(const QString& path, QWidget* caller, const QString& callerName) {
  DataForm& form = TheDataForm();
  // The editor is shown for any other status, so a failed load still brings up the editor with its
  // current table.
  if (form.LoadFileReport(path).status == 1) return;  // the user kept the old table
  form.ShowDataEditor(caller, callerName);
}

void OpenRecentFile(const QString& path, QWidget* caller) {
  DataForm& form = TheDataForm();
  // A null caller gives an empty caller name.
  if (form.OpenRecent(path)) form.ShowDataEditor(caller, caller ? caller->windowTitle() : QString());
}

void ShowDataEditorFrom(QWidget* caller, const QString& callerName) {
  TheDataForm().ShowDataEditor(caller, callerName);
}

void NewDataAndShowEditor(QWidget* caller, const QString& callerName) {
  DataForm& form = TheDataForm();
  if (form.NewTable()) form.ShowDataEditor(caller, callerName);
}

void OpenDataFileDialog(QWidget* caller, const QString& callerName) {
  DataForm& form = TheDataForm();
  if (form.OpenFileDialog()) form.ShowDataEditor(caller, callerName);
}

void LeaveDataEditor() {
  // ExistingDataForm is used so that leaving never builds a form only to leave it.
  if (DataForm* f = ExistingDataForm()) f->LeaveIfInactive();
}

bool DataModified() {
  if (DataForm* f = ExistingDataForm()) f->CommitEdits();  // a value still in its cell counts
  return TheWorkspace().data.FileModified;
}

bool SaveDataAs() { return TheDataForm().SaveAs(); }

}  // namespace dorove::gui
