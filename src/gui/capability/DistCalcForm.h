#pragma once
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorove::gui {

class DigitsEdit;

// "Distribution Calculations": the fitted family at a value or a proportion, beside what
// the sample of the last redraw shows. Not modal; it keeps its choices for the run and
// computes only when asked (Action, Enter, or a change of its own choices).
class DistCalcForm : public QWidget {
  Q_OBJECT
 public:
  explicit DistCalcForm(QWidget* parent = nullptr);

  // "Distribution: " + the family; "Analysis: " + the analysis title.
  void SetDistTitle(int distKind);
  void SetAnalysisTitle(const std::string& title);
  // "&Action": both answers from the entry.
  void Calculate();

  QButtonGroup* WantRadioGroup() const { return want_; }
  QButtonGroup* RadioGroup_Display() const { return display_; }
  DigitsEdit* DecimalSpinEdit1() const { return decimals_; }
  QLineEdit* Edit_Value() const { return value_; }
  QLineEdit* Edit_Result() const { return result_; }
  QLineEdit* Edit_Observed() const { return observed_; }
  QLabel* Label_Value() const { return valueLabel_; }
  QLabel* Label_Result() const { return resultLabel_; }
  QLabel* Label_Observed() const { return observedLabel_; }
  QLabel* Label_Dtype() const { return dtype_; }
  QLabel* Label_DistTitle() const { return distTitle_; }
  QLabel* Label_MeasureTitle() const { return measureTitle_; }
  QPushButton* ActionButton() const { return action_; }

 private:
  void ShowLabels();

  QButtonGroup* want_;
  QButtonGroup* display_;
  DigitsEdit* decimals_;
  QLineEdit* value_;
  QLineEdit* result_;
  QLineEdit* observed_;
  QLabel* valueLabel_;
  QLabel* resultLabel_;
  QLabel* observedLabel_;
  QLabel* dtype_;
  QLabel* distTitle_;
  QLabel* measureTitle_;
  QPushButton* action_;
};

}  // namespace dorove::gui
