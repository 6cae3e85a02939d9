#include "gui/filters/FilterCommands.h"

#include "gui/app/AppContext.h"
#include "gui/data/DataForm.h"
#include "gui/filters/MissingValuesDialog.h"
#include "gui/filters/ProcessIfDialog.h"
#include "gui/filters/TransformDialog.h"

namespace dorove::gui {

namespace {

// The filters colour the editor's cells from the refreshed numeric copy.
void EditorFiltersChanged() {
  TDataForm* f = ExistingDataForm();
  if (!f) return;
  if (TheWorkspace().filters.ProcessIf.Active) f->Doc().RefreshIfStale();
  f->UpdateStatusBarInfo();
  f->DataGrid()->viewport()->update();
}

void EditorTableChanged() {
  if (TDataForm* f = ExistingDataForm()) f->TableChanged();
}

}  // namespace

void ShowMissingValuesDialog(QWidget* parent) {
  TMissingValuesDialog dialog(TheWorkspace().filters, parent);
  dialog.exec();
  EditorFiltersChanged();
}

void ShowProcessIfDialog(QWidget* parent) {
  TProcessIfDialog dialog(TheWorkspace(), parent);
  dialog.exec();
  EditorFiltersChanged();
}

void ShowTransformDialog(QWidget* parent) {
  TTransformDialog dialog(TheWorkspace(), parent);
  dialog.tableChanged = [] { EditorTableChanged(); };
  dialog.exec();
  EditorFiltersChanged();
}

}  // namespace dorove::gui
