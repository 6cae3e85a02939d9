#pragma once
#include <QDialog>
#include <functional>

#include "gui/widgets/WidgetsForward.h"

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

// "Transform": the transform every analysis applies to its values (in force the moment
// it is chosen; Cancel restores the one in force at opening), and the page that adds
// transformed variables to the table.
class TransformDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TransformDialog(Workspace& ws, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  QRadioButton* TransformRadio(int no) const { return radios_[no]; }
  QLineEdit* Constant(char which) const { return which == 'A' ? a_ : which == 'B' ? b_ : c_; }
  QGroupBox* ConstantsBox() const { return constants_; }
  QCheckBox* NormalFirst() const { return normFirst_; }
  QPushButton* OKButton() const { return ok_; }
  QLabel* FormulaLabel() const { return formula_; }
  QListWidget* VariablesToTransform() const { return variables_; }
  QCheckBox* TurnOffWhenDone() const { return turnOff_; }
  QRadioButton* AddNew() const { return addNew_; }
  QRadioButton* ModifyExisting() const { return modify_; }
  QPushButton* AddButton() const { return add_; }

  // Called after "&Add"/"&Modify" wrote to the table.
  std::function<void()> tableChanged;

  void reject() override;

 private:
  void ShowRecord();
  void Changed();
  void ShowEnabling();
  void FillVariables();
  void AddOrModify();

  Workspace& ws_;
  QTabWidget* pages_;
  QButtonGroup* group_;
  QRadioButton* radios_[13];
  QGroupBox* constants_;
  QLineEdit* a_;
  QLineEdit* b_;
  QLineEdit* c_;
  QLabel* cLabel_;
  QCheckBox* normFirst_;
  QPushButton* ok_;
  QLabel* formula_;
  QListWidget* variables_;
  QCheckBox* turnOff_;
  QRadioButton* addNew_;
  QRadioButton* modify_;
  QPushButton* add_;
  bool showing_ = false;
};

}  // namespace dorove::gui
