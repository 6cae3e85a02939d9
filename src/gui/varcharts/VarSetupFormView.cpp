// The variables chart setup window's behaviour: the user's choices go to the setup model,
// and the model's lists, captions and visibility come back onto the controls.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/varcharts/VarPointTable.h"
#include "gui/app/AppContext.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/varcharts/VarSetupFormNames.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"
#include "gui/widgets/ColumnLists.h"

namespace dorove::gui {

namespace {


// Fills a list with the columns' names; the column number rides along with each item.
void ShowChoices(QComboBox* box, const ChoiceList& list) {
  // Refills the box only when the model's items differ from those shown, so an unchanged list just
  // moves its current index. For example, with A, B, C already shown and Index 2, only C is
  // selected. Any currentIndexChanged from clear or setCurrentIndex reaches ListChosen, which
  // ignores it while showing_ is set or for index -1.
  QStringList items;
  for (const auto& s : list.Items) items << Q(s);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  if (shown != items) {
    box->clear();
    box->addItems(items);
  }
  box->setCurrentIndex(list.Index);
}

}  // namespace

// Every handler that can change the model reads DiscardCount first. A change in that count means
// the charts no longer match the choices, and the chart windows are closed.
void VarSetupForm::ConnectControls() {
  connect(inChart_, &QPushButton::clicked, this,
          [this] { MoveSelected(dataVars_, &VarSetupModel::IncludeChartVariable); });
  connect(outChart_, &QPushButton::clicked, this,
          [this] { MoveSelected(chartVars_, &VarSetupModel::ExcludeChartVariable); });
  connect(allOutChart_, &QPushButton::clicked, this, [this] {
    const int before = model_.DiscardCount;
    model_.ExcludeAllChartVariables();
    AfterModelChange(before);
  });
  connect(inGroup_, &QPushButton::clicked, this,
          [this] { MoveSelected(dataVars_, &VarSetupModel::IncludeChartGroup); });
  connect(outGroup_, &QPushButton::clicked, this,
          [this] { MoveSelected(groups_, &VarSetupModel::ExcludeChartGroup); });
  connect(allOutGroup_, &QPushButton::clicked, this, [this] {
    const int before = model_.DiscardCount;
    model_.ExcludeAllChartGroups();
    AfterModelChange(before);
  });
  connect(sampleButton_, &QPushButton::clicked, this,
          [this] { SingleButtonClicked(model_.SampleVariable, &VarSetupModel::ChooseSampleVariable); });
  connect(setsButton_, &QPushButton::clicked, this,
          [this] { SingleButtonClicked(model_.SetsVariable, &VarSetupModel::ChooseSets); });
  // ShowModel's setChecked emits toggled, so the guard keeps the model's own value from being
  // written back as a user choice. idClicked below fires only on clicks, so it needs no guard.
  connect(constantN_, &QCheckBox::toggled, this, [this](bool on) {
    if (showing_) return;
    const int before = model_.DiscardCount;
    model_.SetConstantSize(on);
    AfterModelChange(before);
  });
  connect(layout_, &QButtonGroup::idClicked, this, [this](int id) {
    const int before = model_.DiscardCount;
    model_.SetSubgroupsInRows(id == 1);
    AfterModelChange(before);
  });
  // Each chart type, calculation and centre line box is paired with the model method that applies
  // its choice. The pair is copied into each closure.
  const std::pair<QComboBox*, void (VarSetupModel::*)(int)> lists[] = {
      {locType_, &VarSetupModel::SelectLocType},     {dispType_, &VarSetupModel::SelectDispType},
      {locCalc_, &VarSetupModel::SelectLocCalc},     {dispCalc_, &VarSetupModel::SelectDispCalc},
      {locCenter_, &VarSetupModel::SelectLocCenter}, {dispCenter_, &VarSetupModel::SelectDispCenter}};
  for (const auto& entry : lists) {
    QComboBox* b = entry.first;
    void (VarSetupModel::*s)(int) = entry.second;
    connect(b, &QComboBox::currentIndexChanged, this, [this, b, s](int index) { ListChosen(b, s, index); });
  }
  // Axis labels and positive limits are stored without ShowModel, since neither changes the other
  // controls.
  connect(axisLabels_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!showing_) model_.AxisLabels.Index = index;
  });
  connect(positive_, &QCheckBox::toggled, this, [this](bool on) {
    if (!showing_) model_.PositiveLimitsOnly = on;
  });
  // textChanged also fires when ShowModel sets these texts; EntriesToModel returns early then. The
  // casts work because DigitsEdit is a QLineEdit.
  for (QLineEdit* e : {mu_, sigma_, stdErr_, static_cast<QLineEdit*>(mrCount_), static_cast<QLineEdit*>(sampleSize_)})
    connect(e, &QLineEdit::textChanged, this, [this] { EntriesToModel(); });
  for (UserBlock* b : {&locUser_, &dispUser_})
    for (int i = 0; i < 3; ++i) {
      connect(b->edit[size_t(i)], &QLineEdit::textChanged, this, [this] { EntriesToModel(); });
      // Checking or clearing a limit can show or hide its entry, so the model's view is recomputed
      // and reapplied, with the lists left as they are.
      connect(b->check[size_t(i)], &QCheckBox::toggled, this, [this] {
        if (showing_) return;
        EntriesToModel();
        model_.RefreshVarSetup();
        ShowVisibility();
      });
    }
  connect(action_, &QPushButton::clicked, this, [this] { Action(); });
}

void VarSetupForm::EntriesToModel() {
  if (showing_) return;
  model_.MuText = mu_->text().toStdString();
  model_.SigmaText = sigma_->text().toStdString();
  model_.StdErrText = stdErr_->text().toStdString();
  model_.MRCountText = mrCount_->text().toStdString();
  // An empty sample size leaves the model's ConstantSize as it was, instead of storing a value
  // read from no text.
  if (!sampleSize_->text().isEmpty()) model_.ConstantSize = sampleSize_->Value();
  for (int i = 0; i < 3; ++i) {
    model_.LocUserChecked[size_t(i)] = locUser_.check[size_t(i)]->isChecked();
    model_.LocUserText[size_t(i)] = locUser_.edit[size_t(i)]->text().toStdString();
    model_.DispUserChecked[size_t(i)] = dispUser_.check[size_t(i)]->isChecked();
    model_.DispUserText[size_t(i)] = dispUser_.edit[size_t(i)]->text().toStdString();
  }
}

void VarSetupForm::ListChosen(QComboBox* box, void (VarSetupModel::*select)(int), int index) {
  // Index -1 comes from clearing the box. A new type can change the other lists and the
  // visibility, so the whole model is redrawn.
  if (showing_ || index < 0) return;
  (void)box;
  (model_.*select)(index);
  ShowModel();
}

void VarSetupForm::AfterModelChange(int discardBefore) {
  // A change of the variables, the Sample Variable or the Sets closes the chart windows:
  // their charts no longer match the choices.
  if (model_.DiscardCount != discardBefore) DiscardVARchartForm();
  ShowModel();
}

void VarSetupForm::MoveSelected(QListWidget* from, void (VarSetupModel::*step)(int)) {
  const std::vector<int> cols = SelectedColumns(from);
  if (cols.empty()) {
    Prompts().Beep();
    return;
  }
  // Finds the row of the first selected item. After the move, ShowModel selects that row in the
  // source list, clamped to its new end. For example, moving rows 2 and 3 out of a six-item list
  // selects row 2 of the four left; moving the last two selects row 3.
  int row = from->count();
  for (int i = 0; i < from->count(); ++i)
    if (from->item(i)->isSelected()) {
      row = i;
      break;
    }
  const int before = model_.DiscardCount;
  for (int c : cols) (model_.*step)(c);
  if (model_.DiscardCount != before) DiscardVARchartForm();
  ShowModel(from, row);
}

// The button toggles. With a column chosen (non-zero), it sets 0, which ShowModel shows as an
// empty box. Otherwise it chooses the first selected data variable, and beeps when nothing is
// selected.
void VarSetupForm::SingleButtonClicked(int current, void (VarSetupModel::*choose)(int)) {
  const int before = model_.DiscardCount;
  if (current != 0) {
    (model_.*choose)(0);
  } else {
    const std::vector<int> cols = SelectedColumns(dataVars_);
    if (cols.empty()) {
      Prompts().Beep();
      return;
    }
    (model_.*choose)(cols.front());
  }
  if (model_.DiscardCount != before) DiscardVARchartForm();
  // currentRow is -1 when no row is current; 0 is used instead.
  ShowModel(dataVars_, std::max(0, dataVars_->currentRow()));
}

void VarSetupForm::SelectDataVariables(const std::vector<int>& columns) {
  // Items are matched by the column number stored under Qt::UserRole. Only the selection changes;
  // the model does not.
  dataVars_->clearSelection();
  for (int i = 0; i < dataVars_->count(); ++i) {
    const int c = dataVars_->item(i)->data(Qt::UserRole).toInt();
    if (std::find(columns.begin(), columns.end(), c) != columns.end()) dataVars_->item(i)->setSelected(true);
  }
}

void VarSetupForm::ShowModel(QListWidget* keepRowOf, int row) {
  // While showing_ is set, the handlers ignore the signals that setting these controls emits.
  // Otherwise each refill would be written back into the model or start another redraw.
  showing_ = true;
  const VarSetupModel& m = model_;
  FillColumnList(dataVars_, m.Headers, m.DataVariables);
  FillColumnList(chartVars_, m.Headers, m.ChartVariables);
  FillColumnList(groups_, m.Headers, m.ChartGroups);
  // The source list keeps a selection at the index of the first moved item.
  if (keepRowOf && keepRowOf->count() > 0)
    keepRowOf->setCurrentRow(std::min(row, keepRowOf->count() - 1), QItemSelectionModel::ClearAndSelect);
  // Column numbers index Headers directly, and 0 means no column is chosen.
  sampleEdit_->setText(m.SampleVariable ? Q(m.Headers[size_t(m.SampleVariable)]) : QString());
  setsEdit_->setText(m.SetsVariable ? Q(m.Headers[size_t(m.SetsVariable)]) : QString());
  constantN_->setChecked(m.ConstantSizeChecked);
  layout_->button(m.SubgroupsInRows ? 1 : 0)->setChecked(true);
  ShowLists();
  showing_ = false;
  // Run after showing_ is cleared: it only sets visibility, captions and enabled states, none of
  // which writes to the model.
  ShowVisibility();
}

void VarSetupForm::ShowLists() {
  ShowChoices(locType_, model_.LocType);
  ShowChoices(dispType_, model_.DispType);
  ShowChoices(locCalc_, model_.LocCalc);
  ShowChoices(dispCalc_, model_.DispCalc);
  ShowChoices(locCenter_, model_.LocCenter);
  ShowChoices(dispCenter_, model_.DispCenter);
  ShowChoices(axisLabels_, model_.AxisLabels);
}

void VarSetupForm::ShowVisibility() {
  const VarSetupView& v = model_.View;
  for (QWidget* w : std::initializer_list<QWidget*>{groups_, groupsLabel_, inGroup_, outGroup_, allOutGroup_})
    w->setVisible(v.ChartGroupsShown);
  for (QWidget* w : std::initializer_list<QWidget*>{setsLabel_, setsButton_, setsEdit_}) w->setVisible(v.SetsShown);
  constantN_->setVisible(v.ConstantSizeShown);
  sampleSize_->setVisible(v.ConstantSizeNumberShown);
  sampleEdit_->setVisible(v.SampleShown);
  sampleButton_->setVisible(v.SampleShown);
  sampleLabel_->setVisible(v.SampleLabelShown);
  sampleLabel_->setText(Q(v.SampleLabelCaption));
  chartVarsLabel_->setText(Q(v.ChartVariablesCaption));
  sampleButton_->setText(Q(v.SampleButtonCaption));
  setsButton_->setText(Q(v.SetsButtonCaption));
  layoutBox_->setVisible(v.LayoutShown);

  // Each entry is hidden together with the caption in column 0 of its row. The positive limits row
  // has no caption, so itemAtPosition finds nothing there and only the check box changes.
  const std::pair<QWidget*, bool> rows[] = {
      {locCalc_, v.LocCalcShown}, {locCenter_, v.LocCenterShown}, {positive_, v.PositiveLimitsShown},
      {dispCalc_, v.DispCalcShown}, {dispCenter_, v.DispCenterShown}, {mu_, v.MuShown},
      {sigma_, v.SigmaShown}, {stdErr_, v.StdErrShown}, {mrCount_, v.MRCountShown}};
  for (const auto& [field, on] : rows) {
    field->setVisible(on);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    chartForm_->getItemPosition(chartForm_->indexOf(field), &row, &column, &rowSpan, &columnSpan);
    if (QLayoutItem* caption = chartForm_->itemAtPosition(row, 0); caption && caption->widget() != field)
      caption->widget()->setVisible(on);
  }
  locUser_.box->setVisible(v.LocUserShown);
  dispUser_.box->setVisible(v.DispUserShown);
  for (int i = 0; i < 3; ++i) {
    locUser_.edit[size_t(i)]->setVisible(v.LocUserEntryShown[size_t(i)]);
    dispUser_.edit[size_t(i)]->setVisible(v.DispUserEntryShown[size_t(i)]);
  }
  // One flag enables both include buttons, since both take from the same Data Variables selection.
  inChart_->setEnabled(v.IncludeEnabled);
  inGroup_->setEnabled(v.IncludeEnabled);
  outChart_->setEnabled(v.ExcludeChartEnabled);
  allOutChart_->setEnabled(v.ExcludeChartEnabled);
  outGroup_->setEnabled(v.ExcludeGroupsEnabled);
  allOutGroup_->setEnabled(v.ExcludeGroupsEnabled);
  action_->setEnabled(v.ActionEnabled);
}

void VarSetupForm::EnableEditTools() {
  QWidget* w = QApplication::focusWidget();
  auto* entry = qobject_cast<QLineEdit*>(w);
  // Copy and Paste are enabled only when the focus is on an editable entry of this window. The
  // read-only column boxes and other windows' entries turn them off.
  const bool on = entry && entry->window() == this && !entry->isReadOnly();
  copyTool_->setEnabled(on);
  pasteTool_->setEnabled(on);
}

void VarSetupForm::Action() {
  // Action is public and can be called without a click, so it checks the button's state itself.
  if (!action_->isEnabled()) return;
  // Entries being typed are taken as when they are left (an empty MR Count becomes 2).
  mrCount_->Normalise();
  sampleSize_->Normalise();
  EntriesToModel();
  switch (VarSetupAction(model_, TheVarChartSession(), Prompts())) {
    // An invalid run leaves the chart windows and their charts as they were.
    case VarActionResult::Invalid: return;
    case VarActionResult::NoCharts:
      // The session was set up afresh before no chart was found: the charts shown so far
      // are gone.
      DiscardVARchartForm();
      return;
    case VarActionResult::Charts: break;
  }
  // The session was set up afresh: the chart window builds its list anew.
  DiscardVARchartForm();
  // Only this Action records the table the charts were built from; the chart window
  // compares it on activation, so a column deleted meanwhile is always noticed.
  StoreVarChartTableStamp();
  ShowVARchartForm(this, VarSetupFormName);
}

void VarSetupForm::ResetLists() {
  Workspace& ws = TheWorkspace();
  // Rebuilds the model from the table's column names. seen_ records the table's state so that
  // Activated resets again only after the variables change.
  model_.Reset(ws.data.ColumnNames());
  seen_.Note(ws.data);
  DiscardVARchartForm();
  ShowModel();
  // Starts with the first data variable current, so the arrow buttons have a selection to use.
  if (dataVars_->count() > 0) dataVars_->setCurrentRow(0);
}

void VarSetupForm::Activated() {
  const Workspace& ws = TheWorkspace();
  // The caption follows the data file name on every activation, even when the lists are kept.
  setWindowTitle(Q(VarSetupCaption(ws.data.DataFilename)));
  // Only a change of the variables (or a new table) resets the choices: editing values
  // keeps them.
  if (!seen_.Current(ws.data)) ResetLists();
}

}  // namespace dorove::gui
