/*
 * Sets up attribute control charts. It has two tab pages of column lists with arrow buttons
 * (Columns and Reference), and a side column with the chart type, the limit calculation, the
 * centerline, the std err, user limits and axis labels. Each control handler writes into model_
 * and then calls ShowModel. ShowModel pushes the model and its View back into the widgets while
 * showing_ is set, so the widgets' own change signals do not write back. Action copies the typed
 * texts into the model, validates them, and hands over to the chart window's StartRuns and
 * ShowAttrChartForm. seen_ and the model's DiscardCount decide when an open chart window is hidden
 * because it no longer matches the setup.
 */
#include "gui/attrcharts/AttrSetupForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/Workspace.h"
#include "core/attrcharts/AttrChart.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/attrcharts/AttrChartForm.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/output/FormResize.h"
#include "gui/widgets/SetupWindowPieces.h"
#include "gui/widgets/WindowPieces.h"
#include "gui/widgets/ColumnLists.h"

namespace dorove::gui {

namespace {

// Help topic passed to the help button, the Help menu and the toolbar, so all three open the same
// page.
constexpr int HelpTopicSetup = 3800;
// Used as the window name for the File menu and toolbar, and as the caller name in the chart
// window's return command.
const QString FormName = QStringLiteral("Attributes Chart Setup Form");


// The key filter limits typing to positive real input. The "numeric" property is what the focus
// watcher in Connect checks to enable Copy and Paste; ShowModel rewrites it for the sample size
// field.
QLineEdit* NumberField(QWidget* parent, const char* text = "") {
  auto* e = new QLineEdit(QString::fromUtf8(text), parent);
  e->setMaximumWidth(110);
  InstallKeyFilter(e, PositiveRealKeyFilter);
  e->setProperty("numeric", true);
  return e;
}

// Keeps the current row across a refill, clamped to the new count. For example, row 5 with only 3
// items left becomes row 2, and no row (-1) becomes 0. An empty list gets no current row. The
// Current flag moves the cursor without selecting.
void FillList(QListWidget* list, const AttrSetupModel& m, const std::vector<int>& columns) {
  const int row = std::max(0, list->currentRow());
  FillColumnList(list, m.Headers, columns);
  if (list->count() > 0) list->setCurrentRow(std::min(row, list->count() - 1), QItemSelectionModel::Current);
}

// Equal stretches above and below keep the arrow buttons vertically centred beside the lists.
QVBoxLayout* ArrowColumn(std::initializer_list<QPushButton*> buttons) {
  auto* box = new QVBoxLayout;
  box->addStretch(1);
  for (QPushButton* b : buttons) box->addWidget(b);
  box->addStretch(1);
  return box;
}

}  // namespace

// One shared setup window, created on first use. ExistingAttrSetupForm returns the existing one
// without creating it.
AttrSetupForm& TheAttrSetupForm() {
  return SingleForm<AttrSetupForm>();
}

AttrSetupForm* ExistingAttrSetupForm() { return ExistingForm<AttrSetupForm>(); }

// The pages and choices must exist before BuildMenus and Connect, which refer to their widgets.
// RebuildLists runs last because its ShowModel writes into every control. The tabs and choices
// share the row 3 to 2.
AttrSetupForm::AttrSetupForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("Form_AttrSetup"));
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  tabs_ = new QTabWidget(central);
  tabs_->addTab(BuildColumnsPage(), QStringLiteral("Columns"));
  tabs_->addTab(BuildReferencePage(), QStringLiteral("Reference"));
  row->addWidget(tabs_, 3);
  row->addWidget(BuildChoices(), 2);
  setCentralWidget(central);
  BuildMenus();
  Connect();
  RebuildLists();
  setWindowTitle(Q(AttrSetupCaption(TheWorkspace().data.DataFilename)));
  SetNormalFormSize(this, QSize(760, 500));
}

// Shared by both pages and stored in pages_[page]. It occupies grid rows row and row+1, spanning
// columns 1 and 2. Kept space stops ShowModel's hiding of the button, checkbox or Sets box from
// shifting the layout.
void AttrSetupForm::BuildSampleAndSets(int page, QWidget* parent, QGridLayout* grid, int row) {
  PageControls& p = pages_[size_t(page)];
  auto* size = new QGroupBox(QStringLiteral("Sample Size"), parent);
  auto* sl = new QGridLayout(size);
  p.sizeButton = ArrowButton(">", size);
  p.sizeEdit = NumberField(size);
  p.sizeEdit->setMaximumWidth(QWIDGETSIZE_MAX);
  p.constant = new QCheckBox(QStringLiteral("Constant Sample Size"), size);
  sl->addWidget(p.sizeButton, 0, 0);
  sl->addWidget(p.sizeEdit, 0, 1);
  sl->addWidget(p.constant, 1, 1);
  p.setsBox = new QGroupBox(QStringLiteral("Sets"), parent);
  auto* tl = new QHBoxLayout(p.setsBox);
  p.setsButton = ArrowButton(">", p.setsBox);
  p.setsEdit = new QLineEdit(p.setsBox);
  p.setsEdit->setReadOnly(true);
  tl->addWidget(p.setsButton);
  tl->addWidget(p.setsEdit);
  grid->addWidget(size, row, 1, 1, 2);
  grid->addWidget(p.setsBox, row + 1, 1, 1, 2);
  KeepSpaceWhenHidden({p.sizeButton, p.constant, p.setsBox});
}

// Data variables span rows 1 to 3 of column 0. Measures sit only in row 1, so the sample size and
// sets boxes fill rows 2 and 3 beside them. Only row 1 stretches.
QWidget* AttrSetupForm::BuildColumnsPage() {
  PageControls& p = pages_[0];
  p.page = new QWidget;
  auto* grid = new QGridLayout(p.page);
  p.dataVars = ColumnList(p.page, 130);
  measures_ = ColumnList(p.page, 130);
  measureIn_ = ArrowButton(">", p.page);
  measureAllIn_ = ArrowButton(">>", p.page);
  measureOut_ = ArrowButton("<", p.page);
  measureAllOut_ = ArrowButton("<<", p.page);
  grid->addWidget(new QLabel(QStringLiteral("Data Variables"), p.page), 0, 0);
  grid->addWidget(p.dataVars, 1, 0, 3, 1);
  grid->addLayout(ArrowColumn({measureIn_, measureAllIn_, measureOut_, measureAllOut_}), 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Measures"), p.page), 0, 2);
  grid->addWidget(measures_, 1, 2);
  BuildSampleAndSets(0, p.page, grid, 2);
  grid->setRowStretch(1, 1);
  return p.page;
}

// Data variables span four rows here, because the Measure box takes row 0 of columns 1 and 2 and
// the grouping list takes row 1.
QWidget* AttrSetupForm::BuildReferencePage() {
  PageControls& p = pages_[1];
  p.page = new QWidget;
  auto* grid = new QGridLayout(p.page);
  p.dataVars = ColumnList(p.page, 130);
  grid->addWidget(new QLabel(QStringLiteral("Data Variables"), p.page), 0, 0);
  grid->addWidget(p.dataVars, 1, 0, 4, 1);
  auto* measure = new QGroupBox(QStringLiteral("Measure"), p.page);
  auto* ml = new QHBoxLayout(measure);
  refMeasureButton_ = ArrowButton(">", measure);
  refMeasureEdit_ = new QLineEdit(measure);
  refMeasureEdit_->setReadOnly(true);
  ml->addWidget(refMeasureButton_);
  ml->addWidget(refMeasureEdit_);
  grid->addWidget(measure, 0, 1, 1, 2);
  groups_ = ColumnList(p.page, 130);
  groupIn_ = ArrowButton(">", p.page);
  groupAllIn_ = ArrowButton(">>", p.page);
  groupOut_ = ArrowButton("<", p.page);
  groupAllOut_ = ArrowButton("<<", p.page);
  auto* gl = new QVBoxLayout;
  gl->addWidget(new QLabel(QStringLiteral("Grouping Variables"), p.page));
  gl->addWidget(groups_);
  grid->addLayout(ArrowColumn({groupIn_, groupAllIn_, groupOut_, groupAllOut_}), 1, 1);
  grid->addLayout(gl, 1, 2);
  BuildSampleAndSets(1, p.page, grid, 2);
  grid->setRowStretch(1, 1);
  return p.page;
}

// The button ids 0 to 3 are the indices into AttrTypeNames and become TypeIndex through idClicked.
// The centerline ids 0 to 2 work the same way with AttrCenterNames. The calculation combo's row is
// CalcIndex.
QWidget* AttrSetupForm::BuildChoices() {
  auto* w = new QWidget;
  auto* col = new QVBoxLayout(w);
  auto* typeBox = new QGroupBox(QStringLiteral("&Type"), w);
  auto* tl = new QHBoxLayout(typeBox);
  type_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(AttrTypeNames[size_t(i)]), typeBox);
    type_->addButton(r, i);
    tl->addWidget(r);
  }
  col->addWidget(typeBox);
  auto* calcLabel = new QLabel(QStringLiteral("Control &Limit Calculation"), w);
  calc_ = new QComboBox(w);
  for (const char* name : AttrCalcNames) calc_->addItem(QString::fromUtf8(name));
  calcLabel->setBuddy(calc_);
  col->addWidget(calcLabel);
  col->addWidget(calc_);
  centerBox_ = new QGroupBox(QStringLiteral("&Centerline"), w);
  auto* cl = new QGridLayout(centerBox_);
  center_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(AttrCenterNames[size_t(i)]), centerBox_);
    center_->addButton(r, i);
    cl->addWidget(r, i, 0, 1, 2);
  }
  // Placeholder caption; ShowModel replaces it with the view's KnownCaption.
  knownLabel_ = new QLabel(QStringLiteral("Pi:"), centerBox_);
  knownEdit_ = NumberField(centerBox_);
  cl->addWidget(knownLabel_, 3, 0);
  cl->addWidget(knownEdit_, 3, 1);
  col->addWidget(centerBox_);
  auto* se = new QHBoxLayout;
  stdErrLabel_ = new QLabel(QStringLiteral("&Std Err:"), w);
  // Std err starts at 3; TakeTexts reads whatever the field holds at Action.
  stdErrEdit_ = NumberField(w, "3");
  stdErrLabel_->setBuddy(stdErrEdit_);
  se->addWidget(stdErrLabel_);
  se->addWidget(stdErrEdit_);
  se->addStretch(1);
  col->addLayout(se);
  userBox_ = new QGroupBox(QStringLiteral("User Defined Limits"), w);
  auto* ul = new QGridLayout(userBox_);
  // This order is the index into UserChecked, UserText and UserEntryShown. The checks start on but
  // are overwritten from the model by ShowModel.
  const char* names[3] = {"UCL", "CL", "LCL"};
  for (int i = 0; i < 3; ++i) {
    userCheck_[size_t(i)] = new QCheckBox(QString::fromUtf8(names[i]), userBox_);
    userCheck_[size_t(i)]->setChecked(true);
    userEdit_[size_t(i)] = NumberField(userBox_);
    ul->addWidget(userCheck_[size_t(i)], i, 0);
    ul->addWidget(userEdit_[size_t(i)], i, 1);
  }
  col->addWidget(userBox_);
  auto* axisLabel = new QLabel(QStringLiteral("&Axis Labels:"), w);
  axisLabels_ = new QComboBox(w);
  axisLabel->setBuddy(axisLabels_);
  col->addWidget(axisLabel);
  col->addWidget(axisLabels_);
  // The choices that come and go with the type and calculation keep their room: the
  // window keeps its size and Action its place (ShowModel).
  KeepSpaceWhenHidden({centerBox_, knownLabel_, knownEdit_, stdErrLabel_, stdErrEdit_, userBox_, userEdit_[0],
                       userEdit_[1], userEdit_[2]});
  col->addStretch(1);
  action_ = new QPushButton(QStringLiteral("&Action"), w);
  // Default button, so Enter in a field runs Action.
  action_->setDefault(true);
  col->addWidget(action_);
  col->addWidget(HelpButton(w, HelpTopicSetup));
  return w;
}

// The later wrapper runs a model call and then ShowModel. The single arrows go through
// MoveSelected, which beeps on an empty selection.
void AttrSetupForm::Connect() {
  auto later = [this](auto f) { return [this, f] { f(); ShowModel(); }; };
  connect(measureIn_, &QPushButton::clicked, this, [this] { MoveSelected(pages_[0].dataVars, &AttrSetupModel::IncludeMeasure); });
  connect(measureOut_, &QPushButton::clicked, this, [this] { MoveSelected(measures_, &AttrSetupModel::ExcludeMeasure); });
  connect(measureAllIn_, &QPushButton::clicked, this, later([this] { model_.IncludeAllMeasures(); }));
  connect(measureAllOut_, &QPushButton::clicked, this, later([this] { model_.ExcludeAllMeasures(); }));
  connect(groupIn_, &QPushButton::clicked, this, [this] { MoveSelected(pages_[1].dataVars, &AttrSetupModel::IncludeGroup); });
  connect(groupOut_, &QPushButton::clicked, this, [this] { MoveSelected(groups_, &AttrSetupModel::ExcludeGroup); });
  connect(groupAllIn_, &QPushButton::clicked, this, later([this] { model_.IncludeAllGroups(); }));
  connect(groupAllOut_, &QPushButton::clicked, this, later([this] { model_.ExcludeAllGroups(); }));
  // Toggle: with a reference measure chosen, a click clears it to column 0, which reads as none,
  // since header() shows nothing for 0. Otherwise it takes the first selected column of the
  // Reference page's data variables, or beeps when none is selected.
  connect(refMeasureButton_, &QPushButton::clicked, this, [this] {
    const int chosen = model_.RefMeasure;
    if (chosen != 0) {
      model_.ChooseRefMeasure(0);
    } else {
      const auto cols = SelectedColumns(pages_[1].dataVars);
      if (cols.empty()) return Prompts().Beep();
      model_.ChooseRefMeasure(cols.front());
    }
    ShowModel();
  });
  for (int page = 0; page < 2; ++page) {
    PageControls& p = pages_[size_t(page)];
    // The sample size and sets buttons toggle the same way through ChooseOne.
    connect(p.sizeButton, &QPushButton::clicked, this,
            [this, page] { ChooseOne(page, model_.Pages[size_t(page)].SampleSizeColumn, &AttrSetupModel::ChooseSampleSize); });
    connect(p.setsButton, &QPushButton::clicked, this,
            [this, page] { ChooseOne(page, model_.Pages[size_t(page)].SetColumn, &AttrSetupModel::ChooseSets); });
    connect(p.constant, &QCheckBox::clicked, this, [this, page](bool on) {
      model_.SetConstantSampleSize(page, on);
      ShowModel();
    });
    // Ignored while showing_, so ShowModel's setText of a header name never becomes ConstantText.
    connect(p.sizeEdit, &QLineEdit::textChanged, this, [this, page](const QString& t) {
      if (!showing_) model_.Pages[size_t(page)].ConstantText = t.toStdString();
    });
  }
  // ShowModel itself sets the current tab, so the change is ignored during it to avoid a loop.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
    if (showing_) return;
    model_.SelectPage(page);
    ShowModel();
  });
  connect(type_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SelectType(id);
    ShowModel();
  });
  connect(calc_, &QComboBox::activated, this, [this](int id) {
    model_.SelectCalc(id);
    ShowModel();
  });
  connect(center_, &QButtonGroup::idClicked, this, [this](int id) {
    model_.SelectCenter(id);
    ShowModel();
  });
  for (int i = 0; i < 3; ++i)
    connect(userCheck_[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
      model_.UserChecked[size_t(i)] = on;
      model_.SelectCalc(model_.CalcIndex);
      ShowModel();
    });
  // Only stored; no other control depends on it, so there is no ShowModel call.
  connect(axisLabels_, &QComboBox::activated, this, [this](int i) { model_.AxisLabelIndex = i; });
  connect(action_, &QPushButton::clicked, this, [this] { Action(); });
  // Copy and paste act on the focused numeric field only.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // isAncestorOf limits this to fields of this window. Focus moving to another window disables
    // both commands.
    const bool numeric = now && isAncestorOf(now) && now->property("numeric").toBool();
    if (copy_) copy_->setEnabled(numeric);
    if (paste_) paste_->setEnabled(numeric);
  });
}

void AttrSetupForm::BuildMenus() {
  SetupFileMenu(this, FormName);
  QAction* resize = SetupViewMenu(this);
  SetupHelpMenu(this, QStringLiteral("&Help on Attribute Charts Setup"), HelpTopicSetup);

  QToolBar* bar = SetupToolBar(this, QStringLiteral("AttrSetupToolBar"), FormName);
  // Copy and Paste act on whichever QLineEdit has focus. Paste skips read-only fields such as the
  // Sets and Measure boxes.
  copy_ = ToolAction(bar, this, "copy", "Copy", [] {
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->copy();
  });
  paste_ = ToolAction(bar, this, "paste", "Paste", [] {
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && !e->isReadOnly()) e->paste();
  });
  // Start disabled until the focus watcher sees a numeric field.
  copy_->setEnabled(false);
  paste_->setEnabled(false);
  EndSetupToolBar(bar, this, resize, HelpTopicSetup);
}

// Resets every choice from the current column names. It notes the table in seen_ so Activated
// rebuilds only after the table changes again. The axis label combo is refilled under showing_ and
// starts at its first entry.
void AttrSetupForm::RebuildLists() {
  Workspace& ws = TheWorkspace();
  model_.Reset(ws.data.ColumnNames());
  seen_.Note(ws.data);
  showing_ = true;
  axisLabels_->clear();
  for (const auto& text : model_.AxisLabels) axisLabels_->addItem(Q(text));
  axisLabels_->setCurrentIndex(0);
  showing_ = false;
  ShowModel();
}

// Each selected column is passed to the step in turn. An empty selection beeps and leaves the
// model unchanged.
void AttrSetupForm::MoveSelected(QListWidget* from, void (AttrSetupModel::*step)(int)) {
  const std::vector<int> cols = SelectedColumns(from);
  if (cols.empty()) return Prompts().Beep();
  for (int c : cols) (model_.*step)(c);
  ShowModel();
}

void AttrSetupForm::ChooseOne(int page, int chosen, void (AttrSetupModel::*choose)(int, int)) {
  // A chosen column (non-zero) is cleared to 0. Otherwise the first selected column is taken. For
  // example, SampleSizeColumn 4 plus a click gives 0, and the button caption then follows the
  // view.
  if (chosen != 0) {
    (model_.*choose)(page, 0);
  } else {
    const auto cols = SelectedColumns(pages_[size_t(page)].dataVars);
    if (cols.empty()) return Prompts().Beep();
    (model_.*choose)(page, cols.front());
  }
  ShowModel();
}

// Every widget write happens under showing_ so that signals raised by setText or setCurrentIndex
// are ignored. The sample size field shows the typed constant when Constant is checked, and the
// sample size column's header otherwise. Its numeric property follows its editability, so Copy and
// Paste track it.
void AttrSetupForm::ShowModel() {
  const AttrSetupModel& m = model_;
  const AttrSetupView& v = m.View;
  showing_ = true;
  auto header = [&](int c) { return c ? Q(m.Headers[size_t(c)]) : QString(); };
  for (int page = 0; page < 2; ++page) {
    PageControls& p = pages_[size_t(page)];
    const AttrSetupPage& mp = m.Pages[size_t(page)];
    FillList(p.dataVars, m, mp.DataVariables);
    p.sizeButton->setVisible(v.SampleSizeButtonShown[size_t(page)]);
    p.sizeButton->setText(Q(v.SampleSizeButtonCaption[size_t(page)]));
    p.sizeEdit->setReadOnly(!v.SampleSizeEditable[size_t(page)]);
    p.sizeEdit->setProperty("numeric", v.SampleSizeEditable[size_t(page)]);
    p.sizeEdit->setText(mp.ConstantChecked ? Q(mp.ConstantText) : header(mp.SampleSizeColumn));
    p.constant->setChecked(mp.ConstantChecked);
    p.constant->setVisible(v.ConstantBoxShown);
    p.setsBox->setVisible(v.SetsShown);
    p.setsButton->setText(Q(v.SetsButtonCaption[size_t(page)]));
    p.setsEdit->setText(header(mp.SetColumn));
  }
  FillList(measures_, m, m.Measures);
  FillList(groups_, m, m.Groups);
  refMeasureEdit_->setText(header(m.RefMeasure));
  refMeasureButton_->setText(m.RefMeasure ? QStringLiteral("<") : QStringLiteral(">"));
  tabs_->setTabVisible(AttrPage::Reference, v.ReferencePageShown);
  tabs_->setCurrentIndex(m.ActivePage);
  type_->button(m.TypeIndex)->setChecked(true);
  calc_->setCurrentIndex(m.CalcIndex);
  centerBox_->setVisible(v.CenterShown);
  center_->button(m.CenterIndex)->setChecked(true);
  knownLabel_->setText(Q(v.KnownCaption));
  knownLabel_->setVisible(v.KnownShown);
  knownEdit_->setVisible(v.KnownShown);
  stdErrLabel_->setVisible(v.StdErrShown);
  stdErrEdit_->setVisible(v.StdErrShown);
  userBox_->setVisible(v.UserShown);
  for (int i = 0; i < 3; ++i) {
    userCheck_[size_t(i)]->setChecked(m.UserChecked[size_t(i)]);
    userEdit_[size_t(i)]->setVisible(v.UserEntryShown[size_t(i)]);
  }
  showing_ = false;
  // A changed choice of columns no longer matches the chart on show.
  if (m.DiscardCount != shownDiscards_) {
    shownDiscards_ = m.DiscardCount;
    if (AttrChartForm* chart = ExistingAttrChartForm()) chart->hide();
  }
}

// ConstantText is taken only when Constant is checked, because otherwise the field shows a column
// header. An axis combo with no selection (-1) is clamped to 0.
void AttrSetupForm::TakeTexts() {
  for (int page = 0; page < 2; ++page)
    if (model_.Pages[size_t(page)].ConstantChecked)
      model_.Pages[size_t(page)].ConstantText = pages_[size_t(page)].sizeEdit->text().toStdString();
  model_.KnownText = knownEdit_->text().toStdString();
  model_.StdErrText = stdErrEdit_->text().toStdString();
  for (int i = 0; i < 3; ++i) model_.UserText[size_t(i)] = userEdit_[size_t(i)]->text().toStdString();
  model_.AxisLabelIndex = std::max(0, axisLabels_->currentIndex());
}

// The texts are taken first so that validation sees what was typed. On a validation failure,
// nothing further happens here.
void AttrSetupForm::Action() {
  TakeTexts();
  Workspace& ws = TheWorkspace();
  if (!ValidateAttrSetup(ws.AttrCharts(), model_, Prompts())) return;
  AttrChartForm& chart = TheAttrChartForm();
  if (!chart.StartRuns()) {
    // Nothing to draw: no run of the chosen columns has a point.
    chart.hide();
    Prompts().ErrorBox("No Charts Found!");
    return;
  }
  // This form becomes the chart's caller, so its return command comes back here.
  chart.ShowAttrChartForm(this, FormName);
}

// The title always follows the data file. A changed table rebuilds the model, losing the choices,
// and hides the chart.
void AttrSetupForm::Activated() {
  Workspace& ws = TheWorkspace();
  setWindowTitle(Q(AttrSetupCaption(ws.data.DataFilename)));
  if (!seen_.Current(ws.data)) {
    RebuildLists();
    if (AttrChartForm* chart = ExistingAttrChartForm()) chart->hide();
  }
  // With a single column and an Ncount above 1, the window is forced back onto the Columns page.
  if (ws.data.MaxCol() == 1 && ws.data.list.Ncount > 1 && model_.ActivePage != AttrPage::Columns) {
    model_.SelectPage(AttrPage::Columns);
    ShowModel();
  }
}

}  // namespace dorove::gui
