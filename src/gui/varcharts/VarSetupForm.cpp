// The variables chart setup window: its controls, menus and tool bar. What the controls
// show and what the user's choices do is in VarSetupFormView.cpp.
#include "gui/varcharts/VarSetupForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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
#include "gui/app/AppContext.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/filters/FilterCommands.h"
#include "gui/output/FormResize.h"
#include "gui/output/ReportView.h"
#include "gui/varcharts/VarSetupFormNames.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/SetupWindowPieces.h"
#include "gui/widgets/WindowPieces.h"
#include "gui/widgets/ColumnLists.h"

namespace dorove::gui {

namespace {

// Shows the name of the one column chosen for a role; ShowModel sets its text, and the user
// changes it only with the arrow button beside it. Without focus it stays out of the tab order,
// and EnableEditTools never enables Copy or Paste for it.
QLineEdit* OneColumnBox(QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setMinimumWidth(140);
  return e;
}

// The key filter decides which keys the entry accepts: RealKeyFilter where a value may be negative
// (Mu, location limits), PositiveRealKeyFilter elsewhere.
QLineEdit* NumberEntry(QWidget* parent, EntryKeyFilter filter, const QString& text = QString()) {
  auto* e = new QLineEdit(text, parent);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(110);
  InstallKeyFilter(e, filter);
  return e;
}

// AdjustToContents widens the box to its longest item, so a chart type name is never cut; 200
// pixels is the floor.
QComboBox* ChoiceBox(QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  c->setMinimumWidth(200);
  return c;
}

}  // namespace

VarSetupForm& TheVarSetupForm() {
  return SingleForm<VarSetupForm>();
}

VarSetupForm* ExistingVarSetupForm() { return ExistingForm<VarSetupForm>(); }

// The panels must exist before BuildMenus, ConnectControls and ResetLists. BuildMenus creates the
// Copy and Paste tools that EnableEditTools uses, ConnectControls connects the panels' widgets,
// and ResetLists fills them from the model and discards any charts.
VarSetupForm::VarSetupForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("Form_VARsetup"));
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->addWidget(BuildVariablesPanel(central), 1);
  row->addWidget(BuildChartPanel(central), 1);
  setCentralWidget(central);
  BuildMenus();
  ConnectControls();
  ResetLists();
  setWindowTitle(QString::fromStdString(VarSetupCaption(TheWorkspace().data.DataFilename)));
  SetNormalFormSize(this, QSize(900, 580));
}

QWidget* VarSetupForm::BuildVariablesPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  // The narrowest window, with room kept for every option, still fits an 800-pixel screen.
  dataVars_ = ColumnList(panel, 110);
  chartVars_ = ColumnList(panel, 140);
  groups_ = ColumnList(panel, 140);
  auto* dataLabel = new QLabel(QStringLiteral("&Data Variables"), panel);
  dataLabel->setBuddy(dataVars_);
  grid->addWidget(dataLabel, 0, 0);
  grid->addWidget(dataVars_, 1, 0, 9, 1);

  // Builds one column of in, out and all-out arrow buttons, centred vertically between two
  // stretches. It hands the buttons back through the reference parameters and is used for both the
  // chart variables and the groups.
  auto arrows = [&](QPushButton*& in, QPushButton*& out, QPushButton*& allOut) {
    auto* box = new QVBoxLayout;
    box->addStretch(1);
    in = ArrowButton(">", panel);
    out = ArrowButton("<", panel);
    allOut = ArrowButton("<<", panel);
    box->addWidget(in);
    box->addWidget(out);
    box->addWidget(allOut);
    box->addStretch(1);
    return box;
  };
  // Left without text: ShowVisibility sets it from the model's ChartVariablesCaption, as it sets
  // the sample label below from SampleLabelCaption.
  chartVarsLabel_ = new QLabel(panel);
  chartVarsLabel_->setBuddy(chartVars_);
  grid->addWidget(chartVarsLabel_, 0, 2);
  // Column 0 holds the data list over rows 1 to 9, column 1 the arrow buttons, and column 2 the
  // lists and boxes they fill.
  grid->addLayout(arrows(inChart_, outChart_, allOutChart_), 1, 1);
  grid->addWidget(chartVars_, 1, 2);

  groupsLabel_ = new QLabel(QStringLiteral("Chart &Groups"), panel);
  groupsLabel_->setBuddy(groups_);
  grid->addWidget(groupsLabel_, 2, 2);
  grid->addLayout(arrows(inGroup_, outGroup_, allOutGroup_), 3, 1);
  grid->addWidget(groups_, 3, 2);

  sampleLabel_ = new QLabel(panel);
  sampleButton_ = ArrowButton(">", panel);
  sampleEdit_ = OneColumnBox(panel);
  constantN_ = new QCheckBox(QStringLiteral("Co&nstant Sample Size"), panel);
  sampleSize_ = new DigitsEdit(3, 2, 999, panel);
  // An empty entry counts as 5, which Action's Normalise writes back into the box.
  sampleSize_->SetEmptyValue(5);
  sampleSize_->SetValue(5);
  sampleSize_->setMaximumWidth(60);
  // Narrower than the other column boxes: it shares its row with the sample size, and
  // the column (with the room that size keeps while hidden) must not widen the window.
  sampleEdit_->setMinimumWidth(80);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(sampleEdit_, 1);
  sizeRow->addWidget(sampleSize_);
  grid->addWidget(sampleLabel_, 4, 2);
  grid->addWidget(sampleButton_, 5, 1);
  grid->addLayout(sizeRow, 5, 2);
  grid->addWidget(constantN_, 6, 2);

  setsLabel_ = new QLabel(QStringLiteral("Sets"), panel);
  setsButton_ = ArrowButton(">", panel);
  setsEdit_ = OneColumnBox(panel);
  grid->addWidget(setsLabel_, 7, 2);
  grid->addWidget(setsButton_, 8, 1);
  grid->addWidget(setsEdit_, 8, 2);

  layoutBox_ = new QGroupBox(QStringLiteral("Layout"), panel);
  auto* lb = new QVBoxLayout(layoutBox_);
  // The button ids are the model's layout: 0 for subgroups in columns, 1 for rows. The idClicked
  // handler and ShowModel both depend on this order.
  layout_ = new QButtonGroup(this);
  const char* layouts[] = {"Subgroups in &Columns", "Subgroups in &Rows"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(layouts[i]), layoutBox_);
    layout_->addButton(r, i);
    lb->addWidget(r);
  }
  grid->addWidget(layoutBox_, 9, 2, Qt::AlignTop);
  // The chart variables list gets three parts of the spare height, the groups list two and the
  // layout row one.
  grid->setRowStretch(1, 3);
  grid->setRowStretch(3, 2);
  grid->setRowStretch(9, 1);
  // These are the widgets ShowVisibility hides and shows. Keeping their room fixes the window's
  // size whatever the chart types ask for.
  KeepSpaceWhenHidden({groups_, groupsLabel_, inGroup_, outGroup_, allOutGroup_, sampleLabel_, sampleButton_,
                       sampleEdit_, constantN_, sampleSize_, setsLabel_, setsButton_, setsEdit_, layoutBox_});
  return panel;
}

// Entries and check boxes are stored in UCL, CL, LCL order, the order LocUserCheck(i) and the
// model's arrays use. Every limit starts checked. Location limits accept negative values;
// dispersion limits do not.
VarSetupForm::UserBlock VarSetupForm::BuildUserBlock(const QString& caption, bool location, QWidget* parent) {
  UserBlock b;
  b.box = new QGroupBox(caption, parent);
  auto* g = new QGridLayout(b.box);
  const char* names[] = {"UCL", "CL", "LCL"};
  for (int i = 0; i < 3; ++i) {
    b.check[size_t(i)] = new QCheckBox(QString::fromUtf8(names[i]), b.box);
    b.check[size_t(i)]->setChecked(true);
    b.edit[size_t(i)] = NumberEntry(b.box, location ? RealKeyFilter : PositiveRealKeyFilter);
    g->addWidget(b.check[size_t(i)], i, 0);
    g->addWidget(b.edit[size_t(i)], i, 1);
  }
  return b;
}

QWidget* VarSetupForm::BuildChartPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* col = new QVBoxLayout(panel);
  col->setContentsMargins(0, 0, 0, 0);
  // Caption and entry rows on a grid: a row the chart types hide keeps its room
  // (ShowVisibility), so the window does not grow or shrink with the choices and Action
  // stays where it is. (A form layout gives a hidden row's room away.)
  auto* g = new QGridLayout;
  g->setColumnStretch(2, 1);
  chartForm_ = g;
  // Each call starts a new grid row at rowCount(): the caption goes in column 0 with the entry as
  // its buddy, and the entry goes in column 1. ShowVisibility later finds a row's caption by the
  // entry's position in column 0.
  auto addRow = [&](const char* caption, QWidget* w) {
    const int row = g->rowCount();
    if (caption) {
      auto* l = new QLabel(QString::fromUtf8(caption), panel);
      l->setBuddy(w);
      g->addWidget(l, row, 0);
      KeepSpaceWhenHidden({l});
    }
    g->addWidget(w, row, 1, Qt::AlignLeft);
    KeepSpaceWhenHidden({w});
  };
  locType_ = ChoiceBox(panel);
  locCalc_ = ChoiceBox(panel);
  locCenter_ = ChoiceBox(panel);
  dispType_ = ChoiceBox(panel);
  dispCalc_ = ChoiceBox(panel);
  dispCenter_ = ChoiceBox(panel);
  axisLabels_ = ChoiceBox(panel);
  mu_ = NumberEntry(panel, RealKeyFilter);
  sigma_ = NumberEntry(panel, PositiveRealKeyFilter);
  // Starts at 3.
  stdErr_ = NumberEntry(panel, PositiveRealKeyFilter, QStringLiteral("3"));
  // Starts at 2, and an empty entry counts as 2, as the comment in Action says.
  mrCount_ = new DigitsEdit(2, 2, 30, panel);
  mrCount_->SetEmptyValue(2);
  mrCount_->SetValue(2);
  mrCount_->setMaximumWidth(60);
  positive_ = new QCheckBox(QStringLiteral("&Positive Limits Only"), panel);

  addRow("&Location Chart Type", locType_);
  addRow("Location Limit Calculations", locCalc_);
  addRow("Location Centerline", locCenter_);
  // No caption: the check box carries its own text, so column 0 of this row stays empty.
  addRow(nullptr, positive_);
  addRow("&Mu", mu_);
  addRow("D&ispersion Chart Type", dispType_);
  addRow("Dispersion Limit Calculations", dispCalc_);
  addRow("Dispersion Centerline", dispCenter_);
  addRow("&Sigma", sigma_);
  addRow("MR &Count", mrCount_);
  addRow("Std &Err", stdErr_);
  addRow("A&xis Labels", axisLabels_);
  col->addLayout(g);

  auto* blocks = new QHBoxLayout;
  locUser_ = BuildUserBlock(QStringLiteral("Location User Defined Limits"), true, panel);
  dispUser_ = BuildUserBlock(QStringLiteral("Dispersion User Defined Limits"), false, panel);
  blocks->addWidget(locUser_.box);
  blocks->addWidget(dispUser_.box);
  // Only the boxes and their entries need their room kept; ShowVisibility never hides the check
  // boxes.
  for (const UserBlock* b : {&locUser_, &dispUser_})
    KeepSpaceWhenHidden({b->box, b->edit[0], b->edit[1], b->edit[2]});
  col->addLayout(blocks);
  col->addStretch(1);

  auto* buttons = new QHBoxLayout;
  action_ = new QPushButton(QStringLiteral("&Action"), panel);
  // Pressing Return in the window runs Action.
  action_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(action_);
  buttons->addWidget(HelpButton(panel, HelpTopicVarSetup));
  col->addLayout(buttons);
  return panel;
}

void VarSetupForm::BuildMenus() {
  SetupFileMenu(this, VarSetupFormName, QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F6));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  const char* items[][2] = {{"&Undo", "Undo1"}, {"Cu&t", "Cut1"}, {"&Copy", "Copy1"}, {"&Paste", "Paste1"}};
  for (const auto& item : items) {
    const QString name = QString::fromUtf8(item[1]);
    // The command name is copied into the closure, so each item sends its own name with the widget
    // that has the focus when it is chosen.
    MenuAction(edit, this, item[0], [name] { ReportEditCommand(name, QApplication::focusWidget()); });
  }

  QAction* resize = SetupViewMenu(this);
  SetupHelpMenu(this, QStringLiteral("&Help on Variables Chart Setup"), HelpTopicVarSetup);

  QToolBar* bar = SetupToolBar(this, QStringLiteral("VarSetupToolBar"), VarSetupFormName);
  ToolAction(bar, this, "processif", "Process If", [this] { ShowProcessIfDialog(this); });
  // Copy and Paste are kept so that EnableEditTools can enable them only for an editable entry.
  copyTool_ = ToolAction(bar, this, "copy", "Copy", [] { ReportEditCommand(QStringLiteral("Copy1"), QApplication::focusWidget()); });
  pasteTool_ = ToolAction(bar, this, "paste", "Paste", [] { ReportEditCommand(QStringLiteral("Paste1"), QApplication::focusWidget()); });
  EndSetupToolBar(bar, this, resize, HelpTopicVarSetup);
  // The connection is stored so the destructor can disconnect it.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { EnableEditTools(); });
  // Sets the tools' state for the focus as it is now, before any focus change arrives.
  EnableEditTools();
}

}  // namespace dorove::gui
