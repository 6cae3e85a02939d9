#pragma once
#include <array>

#include "core/varcharts/VarSetupModel.h"
#include "gui/widgets/KeptWindow.h"
#include "gui/widgets/WidgetsForward.h"

namespace dorove::gui {

class DigitsEdit;

// "Variables Chart Setup": which columns are charted, how cases form subgroups, the two
// chart types, their limit calculations and centre lines. Every list, preset and
// visibility rule is the setup model's (core); the window only shows the model and hands
// it the user's choices. "&Action" validates, stores the settings and the run description
// in the program's chart session and opens the variables chart window.
class VarSetupForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit VarSetupForm(QWidget* parent = nullptr);
  // Stops listening to focus changes first: the base class's destructor moves the focus.
  ~VarSetupForm() override { disconnect(focusWatch_); }

  // The controls, named by kind and role.
  QListWidget* ListBox_DataVars() const { return dataVars_; }
  QListWidget* ListBox_ChartVars() const { return chartVars_; }
  QListWidget* ListBox_ChartGroups() const { return groups_; }
  QPushButton* IncludeChartButton() const { return inChart_; }
  QPushButton* ExcludeChartButton() const { return outChart_; }
  QPushButton* ExcludeAllChartButton() const { return allOutChart_; }
  QPushButton* IncludeGroupButton() const { return inGroup_; }
  QPushButton* ExcludeGroupButton() const { return outGroup_; }
  QPushButton* ExcludeAllGroupButton() const { return allOutGroup_; }
  QPushButton* SpeedButton_Sample() const { return sampleButton_; }
  QLineEdit* Edit_Sample() const { return sampleEdit_; }
  QLabel* Label_Sample() const { return sampleLabel_; }
  QPushButton* SpeedButton_Sets() const { return setsButton_; }
  QLineEdit* Edit_Sets() const { return setsEdit_; }
  QLabel* Label_ChartVars() const { return chartVarsLabel_; }
  QCheckBox* CheckBox_ConstantN() const { return constantN_; }
  DigitsEdit* Edit_SampleSize() const { return sampleSize_; }
  QGroupBox* RadioGroup_Layout() const { return layoutBox_; }
  QButtonGroup* LayoutButtons() const { return layout_; }
  QComboBox* ComboBox_LocChartType() const { return locType_; }
  QComboBox* ComboBox_DispChartType() const { return dispType_; }
  QComboBox* ComboBox_LocLimitCalc() const { return locCalc_; }
  QComboBox* ComboBox_DispLimitCalc() const { return dispCalc_; }
  QComboBox* ComboBox_LocCenter() const { return locCenter_; }
  QComboBox* ComboBox_DispCenter() const { return dispCenter_; }
  QComboBox* ComboBox_AxisLabels() const { return axisLabels_; }
  QLineEdit* Edit_Mu() const { return mu_; }
  QLineEdit* Edit_Sigma() const { return sigma_; }
  DigitsEdit* Edit_MRCount() const { return mrCount_; }
  QLineEdit* Edit_StdErr() const { return stdErr_; }
  QCheckBox* CheckBox_PositiveLimits() const { return positive_; }
  QGroupBox* GroupBox_LocUser() const { return locUser_.box; }
  QGroupBox* GroupBox_DispUser() const { return dispUser_.box; }
  // Check boxes and entries of a user-defined block: UCL, CL, LCL.
  QCheckBox* LocUserCheck(int i) const { return locUser_.check[size_t(i)]; }
  QLineEdit* LocUserEdit(int i) const { return locUser_.edit[size_t(i)]; }
  QCheckBox* DispUserCheck(int i) const { return dispUser_.check[size_t(i)]; }
  QLineEdit* DispUserEdit(int i) const { return dispUser_.edit[size_t(i)]; }
  QPushButton* ActionButton() const { return action_; }
  const VarSetupModel& Model() const { return model_; }

  // Selects the Data Variables of these columns (for keyboard-free use and tests).
  void SelectDataVariables(const std::vector<int>& columns);
  // "&Action": validate, store, and show the chart window ("No Charts Found!" when the
  // choices chart nothing).
  void Action();
  // Activation: the caption, and a reset when the table's variables changed.
  void Activated() override;
  // Empties the lists, refills Data Variables from the table and discards the charts.
  void ResetLists();

 private:
  struct UserBlock {
    QGroupBox* box = nullptr;
    std::array<QCheckBox*, 3> check{};
    std::array<QLineEdit*, 3> edit{};
  };
  // Construction (VarSetupForm.cpp).
  QWidget* BuildVariablesPanel(QWidget* parent);
  QWidget* BuildChartPanel(QWidget* parent);
  UserBlock BuildUserBlock(const QString& caption, bool location, QWidget* parent);
  void BuildMenus();
  void ConnectControls();
  // The model's state onto the controls (VarSetupFormView.cpp).
  void ShowModel(QListWidget* keepRowOf = nullptr, int row = -1);
  void ShowLists();
  void ShowVisibility();
  void MoveSelected(QListWidget* from, void (VarSetupModel::*step)(int));
  void SingleButtonClicked(int current, void (VarSetupModel::*choose)(int));
  void ListChosen(QComboBox* box, void (VarSetupModel::*select)(int), int index);
  void EntriesToModel();
  void AfterModelChange(int discardBefore);
  void EnableEditTools();

  VarSetupModel model_;
  QListWidget *dataVars_ = nullptr, *chartVars_ = nullptr, *groups_ = nullptr;
  QLabel *chartVarsLabel_ = nullptr, *groupsLabel_ = nullptr, *sampleLabel_ = nullptr, *setsLabel_ = nullptr;
  QPushButton *inChart_ = nullptr, *outChart_ = nullptr, *allOutChart_ = nullptr;
  QPushButton *inGroup_ = nullptr, *outGroup_ = nullptr, *allOutGroup_ = nullptr;
  QPushButton *sampleButton_ = nullptr, *setsButton_ = nullptr;
  QLineEdit *sampleEdit_ = nullptr, *setsEdit_ = nullptr;
  QCheckBox* constantN_ = nullptr;
  DigitsEdit* sampleSize_ = nullptr;
  QGroupBox* layoutBox_ = nullptr;
  QButtonGroup* layout_ = nullptr;
  QComboBox *locType_ = nullptr, *dispType_ = nullptr, *locCalc_ = nullptr, *dispCalc_ = nullptr;
  QComboBox *locCenter_ = nullptr, *dispCenter_ = nullptr, *axisLabels_ = nullptr;
  QGridLayout* chartForm_ = nullptr;  // caption | entry rows
  QLineEdit *mu_ = nullptr, *sigma_ = nullptr, *stdErr_ = nullptr;
  DigitsEdit* mrCount_ = nullptr;
  QCheckBox* positive_ = nullptr;
  UserBlock locUser_, dispUser_;
  QPushButton* action_ = nullptr;
  QAction *copyTool_ = nullptr, *pasteTool_ = nullptr;
  bool showing_ = false;  // the controls are being set from the model
  TableSeen seen_;
  QMetaObject::Connection focusWatch_;
};

// The program's one setup window, made on first use.
VarSetupForm& TheVarSetupForm();
VarSetupForm* ExistingVarSetupForm();

}  // namespace dorove::gui
