#pragma once

class QWidget;

namespace dorove::gui {

class DataForm;

// The commands of the data editor that open a window of their own. The modal ones return
// when their dialog has closed; the editor (when it exists) then shows the table afresh.
void ShowWeightCasesDialog(QWidget* parent);
void ShowRunNumbersDialog(QWidget* parent);
void ShowAutoRecodeDialog(QWidget* parent);
// The editor's one Find dialog (modeless, kept with its choices while it lives).
void ShowFindDialog(DataForm& editor);
// "Compute Variables from Sample Data", made afresh when it is not open.
void ShowComputeVariablesForm();

}  // namespace dorove::gui
