#pragma once

#include "core/capability/CapSetup.h"
#include "gui/widgets/KeptWindow.h"
#include "gui/widgets/WidgetsForward.h"

namespace dorove::gui {

// "Capability/Performance Setup": the measure, group/stream and sample variables and how
// several measures are read. The lists and the visibility of every control follow the
// setup model of core; "&Action" fills the run description and opens the analysis window.
class CapabilitySetupForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit CapabilitySetupForm(QWidget* parent = nullptr);

  QListWidget* DataVarList() const { return dataVars_; }
  QListWidget* ListBox_Measures() const { return measures_; }
  QListWidget* ListBox_ChartGroups() const { return groups_; }
  QPushButton* IncludeMeasureButton() const { return inMeasure_; }
  QPushButton* ExcludeMeasureButton() const { return outMeasure_; }
  QPushButton* ExcludeAllMeasuresButton() const { return allOutMeasure_; }
  QPushButton* IncludeGroupButton() const { return inGroup_; }
  QPushButton* ExcludeGroupButton() const { return outGroup_; }
  QPushButton* ExcludeAllGroupsButton() const { return allOutGroup_; }
  QPushButton* SpeedButton_Sample() const { return sampleButton_; }
  QLineEdit* Edit_Sample() const { return sampleEdit_; }
  QGroupBox* RadioGroup_Layout() const { return layoutBox_; }
  QButtonGroup* LayoutButtons() const { return layout_; }
  QGroupBox* RadioGroup_Groups() const { return groupsBox_; }
  QButtonGroup* GroupsButtons() const { return groupsRepresent_; }
  QPushButton* CalcButton() const { return action_; }
  const CapSetupModel& Model() const { return model_; }

  // Selects the Data Variables of these columns (for keyboard-free use and tests).
  void SelectDataVariables(const std::vector<int>& columns);
  // "&Action": the settings and run description, then the analysis window.
  void Action();
  // Activation: the caption, and the lists again when the table's variables changed.
  void Activated() override;
  // Empties the lists and fills Data Variables from the table.
  void RebuildLists();

 private:
  void BuildMenus();
  // Moves the selected items of a list through the model, keeping the selection at the
  // old position.
  void MoveSelected(QListWidget* from, void (CapSetupModel::*step)(int));
  void SampleButtonClicked();
  void ShowModel(QListWidget* keepRowOf = nullptr, int row = -1);

  CapSetupModel model_;
  QListWidget* dataVars_;
  QListWidget* measures_;
  QListWidget* groups_;
  QLabel* groupsLabel_;
  QPushButton *inMeasure_, *outMeasure_, *allOutMeasure_;
  QPushButton *inGroup_, *outGroup_, *allOutGroup_;
  QPushButton* sampleButton_;
  QLineEdit* sampleEdit_;
  QLabel* sampleLabel_;
  QGroupBox* layoutBox_;
  QButtonGroup* layout_;
  QGroupBox* groupsBox_;
  QButtonGroup* groupsRepresent_;
  QPushButton* action_;
  TableSeen seen_;
};

// The program's one setup window, made on first use.
CapabilitySetupForm& TheCapabilitySetupForm();
CapabilitySetupForm* ExistingCapabilitySetupForm();

}  // namespace dorove::gui
