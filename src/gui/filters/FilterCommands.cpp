#include "gui/filters/FilterCommands.h"

#include <QPointer>

#include "gui/app/AppContext.h"
#include "gui/data/DataForm.h"
#include "gui/filters/ComputeVariablesForm.h"
#include "gui/filters/FindDialog.h"
#include "gui/filters/MissingValuesDialog.h"
#include "gui/filters/ProcessIfDialog.h"
#include "gui/filters/RunNumbersDialog.h"
#include "gui/filters/TransformDialog.h"
#include "gui/filters/WeightCasesDialog.h"
#include "gui/widgets/WindowPieces.h"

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

void ShowWeightCasesDialog(QWidget* parent) {
  TWeightCasesDialog dialog(TheWorkspace(), parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowRunNumbersDialog(QWidget* parent) {
  TRunNumbersDialog dialog(TheWorkspace(), TRunNumbersDialog::Role::RunNumbers, parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowAutoRecodeDialog(QWidget* parent) {
  TRunNumbersDialog dialog(TheWorkspace(), TRunNumbersDialog::Role::AutoRecode, parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowFindDialog(TDataForm& editor) {
  auto* find = editor.findChild<TFindDialog*>(QStringLiteral("FindDialog"), Qt::FindDirectChildrenOnly);
  if (!find) find = new TFindDialog(editor);
  ShowForm(find);
}

void ShowComputeVariablesForm() {
  ShowForm(&SingleForm<TBkbox_Form>([] { return new TBkbox_Form(TheWorkspace()); }));
}

}  // namespace dorove::gui
