#pragma once
class QWidget;

namespace dorove::gui {

// The commands that open the case filter windows. They return when their dialog has
// closed; the data editor (when it exists) then shows the table and its status panels
// afresh.
void ShowMissingValuesDialog(QWidget* parent);
void ShowProcessIfDialog(QWidget* parent);
void ShowTransformDialog(QWidget* parent);

}  // namespace dorove::gui
