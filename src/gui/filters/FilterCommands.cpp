/*
 * Opens each case filter dialog modally and, once it closes, refreshes the data editor if one
 * exists. The transform dialog also tells the editor each time it changes the table, while it is
 * still open.
 */
#include "gui/filters/FilterCommands.h"

#include "gui/app/AppContext.h"
#include "gui/editing/DataForm.h"
#include "gui/filters/MissingValuesDialog.h"
#include "gui/filters/ProcessIfDialog.h"
#include "gui/filters/TransformDialog.h"

namespace dorove::gui {

namespace {

// The filters colour the editor's cells from the refreshed numeric copy.
void EditorFiltersChanged() {
  DataForm* f = ExistingDataForm();
  if (!f) return;
  // The numeric copy is refreshed only while Process If is active, and before the repaint reads
  // it.
  if (TheWorkspace().filters.ProcessIf.Active) f->Doc().RefreshIfStale();
  f->UpdateStatusBarInfo();
  // Only the viewport is repainted, so the cell colours follow the new filters.
  f->DataGrid()->viewport()->update();
}

void EditorTableChanged() {
  if (DataForm* f = ExistingDataForm()) f->TableChanged();
}

}  // namespace

void ShowMissingValuesDialog(QWidget* parent) {
  MissingValuesDialog dialog(TheWorkspace().filters, parent);
  dialog.exec();
  EditorFiltersChanged();
}

void ShowProcessIfDialog(QWidget* parent) {
  ProcessIfDialog dialog(TheWorkspace(), parent);
  dialog.exec();
  EditorFiltersChanged();
}

void ShowTransformDialog(QWidget* parent) {
  TransformDialog dialog(TheWorkspace(), parent);
  // This hook runs during exec, each time the dialog reports a change to the table.
  dialog.tableChanged = [] { EditorTableChanged(); };
  dialog.exec();
  // Runs after every close, whether by OK or by Cancel.
  EditorFiltersChanged();
}

}  // namespace dorove::gui
