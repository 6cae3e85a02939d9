#pragma once
class QWidget;

namespace dorove::gui {

class TDataForm;

// The commands that open the case filter, search and generated-variable windows. The
// modal ones return when their dialog has closed; the data editor (when it exists) then
// shows the table and its status panels afresh.
void ShowMissingValuesDialog(QWidget* parent);
void ShowProcessIfDialog(QWidget* parent);
void ShowTransformDialog(QWidget* parent);
void ShowWeightCasesDialog(QWidget* parent);
void ShowRunNumbersDialog(QWidget* parent);
void ShowAutoRecodeDialog(QWidget* parent);
// The editor's one Find dialog (modeless, kept with its choices while it lives).
void ShowFindDialog(TDataForm& editor);
// "Compute Variables from Sample Data", made afresh when it is not open.
void ShowComputeVariablesForm();

}  // namespace dorove::gui
