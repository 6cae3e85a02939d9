#pragma once
#include <array>

#include "core/attrcharts/AttrSetupModel.h"
#include "gui/widgets/KeptWindow.h"
#include "gui/widgets/WidgetsForward.h"

namespace dorove::gui {

// "Attributes Chart Setup": the measure columns (or a measure and its grouping
// variables), the sample size, the sets, the chart type, the limit calculation and the
// centre line. Every rule of what is shown and which column may go where is the setup
// model's; "&Action" validates through core and opens the chart window.
class AttrSetupForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit AttrSetupForm(QWidget* parent = nullptr);
  // Stops listening to focus changes first: the base class's destructor moves the focus.
  ~AttrSetupForm() override { disconnect(focusWatch_); }

  // One page's controls ("Columns" 0, "Reference" 1).
  struct PageControls {
    QWidget* page = nullptr;
    QListWidget* dataVars = nullptr;
    QPushButton* sizeButton = nullptr;
    QLineEdit* sizeEdit = nullptr;
    QCheckBox* constant = nullptr;
    QGroupBox* setsBox = nullptr;
    QPushButton* setsButton = nullptr;
    QLineEdit* setsEdit = nullptr;
  };
  const PageControls& Page(int i) const { return pages_[size_t(i)]; }
  QTabWidget* PageControl() const { return tabs_; }
  QListWidget* ListBox_Measures() const { return measures_; }
  QListWidget* ListBox_Groups() const { return groups_; }
  QPushButton* MeasureIn() const { return measureIn_; }
  QPushButton* MeasureAllIn() const { return measureAllIn_; }
  QPushButton* RefMeasureButton() const { return refMeasureButton_; }
  QLineEdit* RefMeasureEdit() const { return refMeasureEdit_; }
  QPushButton* GroupIn() const { return groupIn_; }
  QButtonGroup* TypeButtons() const { return type_; }
  QComboBox* CalcBox() const { return calc_; }
  QGroupBox* CenterBox() const { return centerBox_; }
  QButtonGroup* CenterButtons() const { return center_; }
  QLabel* KnownLabel() const { return knownLabel_; }
  QLineEdit* KnownEdit() const { return knownEdit_; }
  QLineEdit* StdErrEdit() const { return stdErrEdit_; }
  QGroupBox* UserBox() const { return userBox_; }
  QCheckBox* UserCheck(int i) const { return userCheck_[size_t(i)]; }
  QLineEdit* UserEdit(int i) const { return userEdit_[size_t(i)]; }
  QComboBox* AxisLabelsBox() const { return axisLabels_; }
  QPushButton* ActionButton() const { return action_; }
  const AttrSetupModel& Model() const { return model_; }

  // "&Action": validates, lists the runs and draws the first in the chart window.
  void Action();
  // Activation: the caption, and the lists again when the table's variables changed.
  void Activated() override;
  // Empties every choice of a column and fills the lists from the table.
  void RebuildLists();

 private:
  QWidget* BuildColumnsPage();
  QWidget* BuildReferencePage();
  void BuildSampleAndSets(int page, QWidget* parent, QGridLayout* grid, int row);
  QWidget* BuildChoices();
  void BuildMenus();
  void Connect();
  // Moves the selected items of a list through the model.
  void MoveSelected(QListWidget* from, void (AttrSetupModel::*step)(int));
  // A ">"/"<" button of a one-column field: gives back the chosen column or takes the
  // selected data variable.
  void ChooseOne(int page, int chosen, void (AttrSetupModel::*choose)(int, int));
  void ShowModel();
  void TakeTexts();

  AttrSetupModel model_;
  int shownDiscards_ = 0;
  bool showing_ = false;
  QTabWidget* tabs_ = nullptr;
  std::array<PageControls, 2> pages_;
  QListWidget* measures_ = nullptr;
  QListWidget* groups_ = nullptr;
  QPushButton *measureIn_ = nullptr, *measureAllIn_ = nullptr, *measureOut_ = nullptr, *measureAllOut_ = nullptr;
  QPushButton *groupIn_ = nullptr, *groupAllIn_ = nullptr, *groupOut_ = nullptr, *groupAllOut_ = nullptr;
  QPushButton* refMeasureButton_ = nullptr;
  QLineEdit* refMeasureEdit_ = nullptr;
  QButtonGroup* type_ = nullptr;
  QComboBox* calc_ = nullptr;
  QGroupBox* centerBox_ = nullptr;
  QButtonGroup* center_ = nullptr;
  QLabel* knownLabel_ = nullptr;
  QLineEdit* knownEdit_ = nullptr;
  QLabel* stdErrLabel_ = nullptr;
  QLineEdit* stdErrEdit_ = nullptr;
  QGroupBox* userBox_ = nullptr;
  std::array<QCheckBox*, 3> userCheck_{};
  std::array<QLineEdit*, 3> userEdit_{};
  QComboBox* axisLabels_ = nullptr;
  QPushButton* action_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  TableSeen seen_;
  QMetaObject::Connection focusWatch_;
};

// The program's one attributes chart setup window, made on first use.
AttrSetupForm& TheAttrSetupForm();
AttrSetupForm* ExistingAttrSetupForm();

}  // namespace dorove::gui
