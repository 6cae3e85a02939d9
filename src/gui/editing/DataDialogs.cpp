/*
 * Opens the data editor's own windows. Each modal dialog works on the shared workspace and, when
 * the user accepts it, has an editor that already exists show the table afresh. Find reuses the
 * editor's direct child of that name, and Compute Variables goes through the single-instance
 * helper.
 */
#include "gui/editing/DataDialogs.h"

#include "gui/app/AppContext.h"
#include "gui/editing/ComputeVariablesForm.h"
#include "gui/editing/DataForm.h"
#include "gui/editing/FindDialog.h"
#include "gui/editing/RunNumbersDialog.h"
#include "gui/editing/WeightCasesDialog.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// Only an editor that already exists is refreshed; none is created just to show the change.
void EditorTableChanged() {
  if (DataForm* f = ExistingDataForm()) f->TableChanged();
}

}  // namespace

void ShowWeightCasesDialog(QWidget* parent) {
  WeightCasesDialog dialog(TheWorkspace(), parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowRunNumbersDialog(QWidget* parent) {
  RunNumbersDialog dialog(TheWorkspace(), RunNumbersDialog::Role::RunNumbers, parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowAutoRecodeDialog(QWidget* parent) {
  RunNumbersDialog dialog(TheWorkspace(), RunNumbersDialog::Role::AutoRecode, parent);
  if (dialog.exec() == QDialog::Accepted) EditorTableChanged();
}

void ShowFindDialog(DataForm& editor) {
  auto* find = editor.findChild<FindDialog*>(QStringLiteral("FindDialog"), Qt::FindDirectChildrenOnly);
  if (!find) find = new FindDialog(editor);
  ShowForm(find);
}

void ShowComputeVariablesForm() {
  ShowForm(&SingleForm<ComputeVariablesForm>([] { return new ComputeVariablesForm(TheWorkspace()); }));
}

}  // namespace dorove::gui
