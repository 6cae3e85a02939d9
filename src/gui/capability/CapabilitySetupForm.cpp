/*
 * Builds the capability setup window as a thin view over a CapSetupModel: each arrow, radio or
 * sample click changes model_ first and then calls ShowModel, which refills the three column lists
 * and shows, checks and enables every control from the model's View. RebuildLists resets the model
 * from the workspace table's column names and records that table in seen_. Activated later
 * rebuilds only when seen_ reports the table changed. Action passes the model to CapabilityAction
 * and opens the plot form only when that call succeeds.
 */
#include "gui/capability/CapabilitySetupForm.h"

#include <QAction>
#include <algorithm>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/capability/CapabilityPlotForm.h"
#include "gui/common/Help.h"
#include "gui/filters/FilterCommands.h"
#include "gui/output/FormResize.h"
#include "gui/widgets/SetupWindowPieces.h"
#include "gui/widgets/WindowPieces.h"
#include "gui/widgets/ColumnLists.h"

namespace dorove::gui {

namespace {

// One help topic shared by the Help button, the Help menu and the toolbar setup, so all three open
// the same page.
constexpr int HelpTopicSetup = 5000;
// Used both as the menu and toolbar name and as the caller name handed to the plot form in Action.
const QString FormName = QStringLiteral("Capability/Performance Setup Form");


}  // namespace

CapabilitySetupForm& TheCapabilitySetupForm() {
  return SingleForm<CapabilitySetupForm>();
}

CapabilitySetupForm* ExistingCapabilitySetupForm() { return ExistingForm<CapabilitySetupForm>(); }

CapabilitySetupForm::CapabilitySetupForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("Form_CapabilitySetup"));
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);

  dataVars_ = ColumnList(central, 150);
  measures_ = ColumnList(central, 150);
  groups_ = ColumnList(central, 150);
  // Grid columns: 0 holds Data Variables across rows 1 to 5, 1 the arrow stacks, 2 the target
  // lists with their labels, and 3 the radio boxes and buttons across all six rows.
  grid->addWidget(new QLabel(QStringLiteral("Data Variables"), central), 0, 0);
  grid->addWidget(dataVars_, 1, 0, 5, 1);

  // Writes the three new buttons through its reference parameters, so the members are set before
  // the connects below use them; the stretches above and below centre the stack beside its target
  // list.
  auto arrows = [&](QPushButton*& in, QPushButton*& out, QPushButton*& allOut) {
    auto* box = new QVBoxLayout;
    box->addStretch(1);
    in = ArrowButton(">", central, 40);
    out = ArrowButton("<", central, 40);
    allOut = ArrowButton("<<", central, 40);
    box->addWidget(in);
    box->addWidget(out);
    box->addWidget(allOut);
    box->addStretch(1);
    return box;
  };
  grid->addWidget(new QLabel(QStringLiteral("Measures"), central), 0, 2);
  grid->addLayout(arrows(inMeasure_, outMeasure_, allOutMeasure_), 1, 1);
  grid->addWidget(measures_, 1, 2);
  groupsLabel_ = new QLabel(QStringLiteral("Groups/Streams"), central);
  grid->addWidget(groupsLabel_, 2, 2);
  grid->addLayout(arrows(inGroup_, outGroup_, allOutGroup_), 3, 1);
  grid->addWidget(groups_, 3, 2);

  sampleButton_ = ArrowButton(">", central, 40);
  sampleEdit_ = new QLineEdit(central);
  sampleEdit_->setReadOnly(true);
  sampleLabel_ = new QLabel(QStringLiteral("Sample Variable"), central);
  grid->addWidget(sampleLabel_, 4, 2);
  grid->addWidget(sampleButton_, 5, 1, Qt::AlignTop);
  grid->addWidget(sampleEdit_, 5, 2, Qt::AlignTop);

  auto* right = new QVBoxLayout;
  layoutBox_ = new QGroupBox(QStringLiteral("Multiple Measures Represent:"), central);
  auto* lb = new QVBoxLayout(layoutBox_);
  layout_ = new QButtonGroup(this);
  // Each radio's id is its index in CapLayoutTexts, which is the value SetLayoutIndex receives and
  // the id ShowModel looks up. model_.LayoutIndex must stay a valid index here, or button() finds
  // no radio.
  for (size_t i = 0; i < CapLayoutTexts.size(); ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(CapLayoutTexts[i]), layoutBox_);
    layout_->addButton(r, int(i));
    lb->addWidget(r);
  }
  groupsBox_ = new QGroupBox(QStringLiteral("Groups Represent:"), central);
  auto* gb = new QVBoxLayout(groupsBox_);
  groupsRepresent_ = new QButtonGroup(this);
  for (size_t i = 0; i < CapGroupsTexts.size(); ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(CapGroupsTexts[i]), groupsBox_);
    groupsRepresent_->addButton(r, int(i));
    gb->addWidget(r);
  }
  action_ = new QPushButton(QStringLiteral("&Action"), central);
  // Only Action is default and Help opts out of auto-default, so Enter runs Action even after Help
  // had focus.
  action_->setDefault(true);
  auto* help = new QPushButton(QStringLiteral("&Help"), central);
  help->setAutoDefault(false);
  right->addWidget(layoutBox_);
  right->addWidget(groupsBox_);
  right->addStretch(1);
  right->addWidget(action_);
  right->addWidget(help);
  grid->addLayout(right, 0, 3, 6, 1);
  // Spare height goes 3 to 2 between the Measures row and the Groups row; the other rows keep
  // their natural size.
  grid->setRowStretch(1, 3);
  grid->setRowStretch(3, 2);
  // What comes and goes with the choices keeps its room (ShowModel): the window keeps
  // its size and Action its place.
  KeepSpaceWhenHidden({groups_, groupsLabel_, inGroup_, outGroup_, allOutGroup_, layoutBox_, groupsBox_,
                       sampleEdit_, sampleButton_, sampleLabel_});
  setCentralWidget(central);

  // Single arrows send their source list and a model step to MoveSelected; the "<<" buttons empty
  // a whole target list through the model and then redraw with no kept selection.
  connect(inMeasure_, &QPushButton::clicked, this,
          [this] { MoveSelected(dataVars_, &CapSetupModel::IncludeMeasure); });
  connect(outMeasure_, &QPushButton::clicked, this,
          [this] { MoveSelected(measures_, &CapSetupModel::ExcludeMeasure); });
  connect(allOutMeasure_, &QPushButton::clicked, this, [this] {
    model_.ExcludeAllMeasures();
    ShowModel();
  });
  connect(inGroup_, &QPushButton::clicked, this,
          [this] { MoveSelected(dataVars_, &CapSetupModel::IncludeGroup); });
  connect(outGroup_, &QPushButton::clicked, this,
          [this] { MoveSelected(groups_, &CapSetupModel::ExcludeGroup); });
  connect(allOutGroup_, &QPushButton::clicked, this, [this] {
    model_.ExcludeAllGroups();
    ShowModel();
  });
  connect(sampleButton_, &QPushButton::clicked, this, [this] { SampleButtonClicked(); });
  connect(layout_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SetLayoutIndex(id);
    ShowModel();
  });
  connect(groupsRepresent_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SetGroupsIndex(id);
    ShowModel();
  });
  connect(action_, &QPushButton::clicked, this, [this] { Action(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicSetup); });
  // RebuildLists must come after every list exists, since it fills them and selects the first data
  // variable.
  BuildMenus();
  RebuildLists();
  setWindowTitle(Q(CapSetupCaption(TheWorkspace().data.DataFilename)));
  SetNormalFormSize(this, QSize(660, 440));
}

void CapabilitySetupForm::BuildMenus() {
  SetupFileMenu(this, FormName);
  QAction* resize = SetupViewMenu(this);
  SetupHelpMenu(this, QStringLiteral("&Help on Capability Setup"), HelpTopicSetup);

  QToolBar* bar = SetupToolBar(this, QStringLiteral("CapabilitySetupToolBar"), FormName);
  ToolAction(bar, this, "processif", "Process If", [this] { ShowProcessIfDialog(this); });
  EndSetupToolBar(bar, this, resize, HelpTopicSetup);
}

// Resetting the model drops any chosen measures, groups and sample variable. Selecting row 0
// afterwards gives the include and sample buttons a target at once.
void CapabilitySetupForm::RebuildLists() {
  Workspace& ws = TheWorkspace();
  model_.Reset(ws.data.ColumnNames());
  seen_.Note(ws.data);
  ShowModel();
  if (dataVars_->count() > 0) dataVars_->setCurrentRow(0);
}

// keepRowOf names a list whose selection is put back after the refill; the row is clamped to the
// new last item, so row 5 in a list now holding 3 items selects row 2.
void CapabilitySetupForm::ShowModel(QListWidget* keepRowOf, int row) {
  const CapSetupModel& m = model_;
  FillColumnList(dataVars_, m.Headers, m.DataVariables);
  FillColumnList(measures_, m.Headers, m.Measures);
  FillColumnList(groups_, m.Headers, m.Groups);
  if (keepRowOf && keepRowOf->count() > 0)
    keepRowOf->setCurrentRow(std::min(row, keepRowOf->count() - 1), QItemSelectionModel::ClearAndSelect);
  // A SampleVariable of 0 means none and shows an empty field; any other value indexes Headers
  // directly.
  sampleEdit_->setText(m.SampleVariable ? Q(m.Headers[size_t(m.SampleVariable)]) : QString());

  const CapSetupView& v = m.View;
  // Hidden controls keep their room (see the constructor), so toggling these never moves Action.
  for (QWidget* w : std::initializer_list<QWidget*>{groups_, groupsLabel_, inGroup_, outGroup_, allOutGroup_})
    w->setVisible(v.GroupsShown);
  layoutBox_->setVisible(v.LayoutShown);
  // The radios are checked even while their box is hidden, so they already match the model when
  // the box reappears.
  layout_->button(m.LayoutIndex)->setChecked(true);
  groupsBox_->setVisible(v.GroupsRepresentShown);
  groupsRepresent_->button(m.GroupsIndex)->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{sampleEdit_, sampleButton_, sampleLabel_})
    w->setVisible(v.SampleShown);
  sampleButton_->setText(Q(v.SampleButtonCaption));
  action_->setEnabled(v.ActionEnabled);
  inMeasure_->setEnabled(v.IncludeEnabled);
  inGroup_->setEnabled(v.IncludeEnabled);
  outMeasure_->setEnabled(v.ExcludeMeasuresEnabled);
  allOutMeasure_->setEnabled(v.ExcludeMeasuresEnabled);
  outGroup_->setEnabled(v.ExcludeGroupsEnabled);
  allOutGroup_->setEnabled(v.ExcludeGroupsEnabled);
}

// Finds the first selected position before the model changes, because the refill in ShowModel
// rebuilds the items. If items 2 and 4 of six move away, row 2 is selected again in the shorter
// list.
void CapabilitySetupForm::MoveSelected(QListWidget* from, void (CapSetupModel::*step)(int)) {
  const std::vector<int> cols = SelectedColumns(from);
  if (cols.empty()) return;
  int row = from->count();
  for (int i = 0; i < from->count(); ++i)
    if (from->item(i)->isSelected()) {
      row = i;
      break;
    }
  // Applies the model step once per selected column, in the order SelectedColumns returns them.
  for (int c : cols) (model_.*step)(c);
  ShowModel(from, row);
}

// The button toggles: with a sample variable set, it clears it; otherwise it takes the first
// selected data variable, or beeps and changes nothing if none is selected.
void CapabilitySetupForm::SampleButtonClicked() {
  if (model_.SampleVariable != 0) {
    model_.ChooseSampleVariable(0);
  } else {
    const std::vector<int> cols = SelectedColumns(dataVars_);
    if (cols.empty()) {
      Prompts().Beep();
      return;
    }
    model_.ChooseSampleVariable(cols.front());
  }
  // currentRow() is -1 when no row is current, so max clamps the kept row to 0.
  ShowModel(dataVars_, std::max(0, dataVars_->currentRow()));
}

// Clears first, so only the given columns end up selected; columns not present in the list are
// ignored and the current row is untouched.
void CapabilitySetupForm::SelectDataVariables(const std::vector<int>& columns) {
  dataVars_->clearSelection();
  for (int i = 0; i < dataVars_->count(); ++i) {
    const int c = dataVars_->item(i)->data(Qt::UserRole).toInt();
    if (std::find(columns.begin(), columns.end(), c) != columns.end()) dataVars_->item(i)->setSelected(true);
  }
}

void CapabilitySetupForm::Action() {
  // Action is public, so a direct call follows the same View.ActionEnabled rule as the button.
  if (!action_->isEnabled()) return;
  CapabilityPlotForm& plot = TheCapabilityPlotForm();
  if (CapabilityAction(TheWorkspace().Capability(), model_, plot.Analysis())) plot.ShowFrom(this, FormName);
}

void CapabilitySetupForm::Activated() {
  Workspace& ws = TheWorkspace();
  const std::string& file = ws.data.DataFilename;
  setWindowTitle(Q(CapSetupCaption(file)));
  // The caption is refreshed on every activation, but the lists only when the table differs from
  // the one noted in RebuildLists, so choices survive switching windows.
  if (!seen_.Current(ws.data)) RebuildLists();
}

}  // namespace dorove::gui
