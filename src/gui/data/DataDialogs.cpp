/*
 * Opens the data dialogs over the shared workspace. The modal weighting, run-number and
 * auto-recode dialogs tell an open data editor to redraw its table only when accepted. Each editor
 * reuses its one Find dialog, and the compute form is shown as a single form.
 */
#include "gui/data/DataDialogs.h"

#include "gui/app/AppContext.h"
#include "gui/data/ComputeVariablesForm.h"
#include "gui/data/DataForm.h"
#include "gui/data/FindDialog.h"
#include "gui/data/RunNumbersDialog.h"
#include "gui/data/WeightCasesDialog.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// Does nothing when no data editor is open.
void EditorTableChanged() {
  if (TDataForm* f = ExistingDataForm()) f->TableChanged();
}

}  // namespace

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
  // Only a direct child named "FindDialog" is looked for, so a second request shows the existing
  // dialog instead of making another.
  auto* find = editor.findChild<TFindDialog*>(QStringLiteral("FindDialog"), Qt::FindDirectChildrenOnly);
  if (!find) find = new TFindDialog(editor);
  ShowForm(find);
}

void ShowComputeVariablesForm() {
  ShowForm(&SingleForm<TBkbox_Form>([] { return new TBkbox_Form(TheWorkspace()); }));
}

}  // namespace dorove::gui
