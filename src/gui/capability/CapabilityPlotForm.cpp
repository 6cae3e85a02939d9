/*
 * Builds the capability analysis window: a horizontal splitter holding the control panel, the
 * two-column statistics grid and a tab widget with the histogram page and the probability-plot
 * page, then the menus and tool bar. Almost every control's signal ends in Redraw, which
 * recomputes the current page and the table, or in RebuildTable, which recomputes only the table;
 * both live in the actions file. Redraw returns at once until BuildMenus has created relative_, so
 * signals fired while widgets are still being made do nothing. The constructor then calls
 * PageChanged and ShowModeControls so the controls fit page 0 and the current mode before any data
 * is shown.
 */
#include "gui/capability/CapabilityPlotForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "charting/ChartTexts.h"
#include "core/capability/SpecLimits.h"
#include "core/common/UserPrompts.h"
#include "core/stats/DistributionState.h"
#include "gui/app/AppContext.h"
#include "gui/common/Help.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/output/FormResize.h"
#include "gui/output/GridOutput.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/ChartTitlesForm.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// Help topic opened by the Help menu entry, by F1 and by the tool bar's help button.
constexpr int HelpTopicAnalysis = 5100;

// Each chart keeps at least 360 by 280 pixels however narrow its tab page gets.
QCustomPlot* NewChart(QWidget* parent) {
  auto* plot = new QCustomPlot(parent);
  plot->setMinimumSize(360, 280);
  return plot;
}

}  // namespace

// The one shared instance, which SingleForm makes on the first call.
CapabilityPlotForm& TheCapabilityPlotForm() {
  return SingleForm<CapabilityPlotForm>();
}

CapabilityPlotForm* ExistingCapabilityPlotForm() { return ExistingForm<CapabilityPlotForm>(); }

// The order of the Build calls matters: the grid and pages must exist before BuildMenus, and the
// PageChanged call at the end only clears the chart, because opened_ is still false.
CapabilityPlotForm::CapabilityPlotForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("Form_CapabilityPlot"));
  setWindowTitle(QStringLiteral("Capability/Performance & Distribution Analysis"));
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(BuildControls());

  // Column 0 holds the labels and column 1 the values of cap_.Table; ShowTable sets the row count
  // and widths.
  grid_ = new QTableWidget(0, 2, split);
  grid_->setObjectName(QStringLiteral("StringGrid_Param"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // Rows are set one by one (text rows and 5-pixel separators); the style's minimum
  // would make every separator a full row.
  grid_->verticalHeader()->setMinimumSectionSize(5);
  // Columns start 40 pixels wide, and ShowTable widens each one to its widest text.
  grid_->horizontalHeader()->setMinimumSectionSize(40);
  grid_->horizontalHeader()->setDefaultSectionSize(40);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A contiguous selection keeps Copy to a rectangular block of cells.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setShowGrid(false);
  grid_->setWordWrap(false);
  grid_->setMinimumWidth(190);
  // Pop-up menu: Copy puts the selected cells on the clipboard; nothing can be pasted.
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(QStringLiteral("&Copy"), grid_);
  connect(copy, &QAction::triggered, this, [this] {
    if (grid_->selectedRanges().isEmpty()) grid_->selectAll();  // nothing chosen: the whole table
    CopyGrid(grid_);
  });
  auto* paste = new QAction(QStringLiteral("&Paste"), grid_);
  connect(paste, &QAction::triggered, this, [] { Prompts().ErrorBox("Paste Not Yet Available!"); });
  grid_->addAction(copy);
  grid_->addAction(paste);
  split->addWidget(grid_);

  // Page index 0 is the histogram and 1 the probability plot; VisibleChart, VisibleMouse,
  // PageChanged and Redraw all test currentIndex against these positions.
  pages_ = new QTabWidget(split);
  pages_->addTab(BuildHistogramPage(), QStringLiteral("Histogram"));
  pages_->addTab(BuildProbabilityPage(), QStringLiteral("Probability Plot"));
  split->addWidget(pages_);
  // Only the chart tabs (splitter index 2) grow when the window is widened; the panel and the grid
  // keep their widths.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 0);
  split->setStretchFactor(2, 1);
  setCentralWidget(split);
  BuildMenus();
  connect(pages_, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  PageChanged();
  ShowModeControls();
  resize(1180, 760);  // tall enough for the statistics table down to its indices
}

// Each control gets its starting value before its signal is connected, at the end, so setting the
// defaults runs no handler.
QWidget* CapabilityPlotForm::BuildControls() {
  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  v->addWidget(new QLabel(QStringLiteral("Selection"), panel));
  selection_ = new QListWidget(panel);
  selection_->setObjectName(QStringLiteral("ListBox_Selection"));
  selection_->setMinimumWidth(150);
  v->addWidget(selection_, 1);
  fixX_ = new QCheckBox(QStringLiteral("&Constant &X Axis"), panel);
  v->addWidget(fixX_);
  sets_ = new QComboBox(panel);
  sets_->hide();
  v->addWidget(sets_);

  auto* mode = new QHBoxLayout;
  // Only cap_button_'s toggled is connected: the two radio buttons share one parent and exclude
  // each other, so every switch toggles cap_button_ once and ModeChanged runs once.
  cap_button_ = new QRadioButton(QStringLiteral("Capability"), panel);
  per_button_ = new QRadioButton(QStringLiteral("Performance"), panel);
  cap_button_->setChecked(true);
  mode->addWidget(cap_button_);
  mode->addWidget(per_button_);
  v->addLayout(mode);

  distLabel_ = new QLabel(QStringLiteral("Distribution:"), panel);
  dist_ = new QComboBox(panel);
  // Items follow the DistKindTexts order, so a combo index equals a DistKind value; ModeChanged,
  // FixedFamilySet and FamilyChanged rely on this.
  for (const char* t : DistKindTexts) dist_->addItem(QString::fromUtf8(t));
  dist_->setCurrentIndex(TheWorkspace().dist.DistKind);  // the family in force
  distLabel_->setBuddy(dist_);
  v->addWidget(distLabel_);
  v->addWidget(dist_);

  auto* dec = new QHBoxLayout;
  auto* decLabel = new QLabel(QStringLiteral("Decimal:"), panel);
  decimals_ = new DigitsEdit(1, 1, 9, panel);
  decimals_->SetEmptyValue(4);
  // The table starts at 4 decimals, the same value as SetEmptyValue.
  decimals_->SetValue(4);
  decimals_->setMaximumWidth(40);
  decLabel->setBuddy(decimals_);
  dec->addWidget(decLabel);
  dec->addWidget(decimals_);
  dec->addStretch(1);
  v->addLayout(dec);

  // Same order as cap_.Sections in Redraw; ShowModeControls hides entries 1 and 2 together and
  // renames entry 3, so the order must not change.
  const char* const sectionTexts[4] = {"Stats", "Parameters", "Fit", "Capability"};
  for (int i = 0; i < 4; ++i) {
    sections_[i] = new QCheckBox(QString::fromUtf8(sectionTexts[i]), panel);
    sections_[i]->setChecked(true);
    v->addWidget(sections_[i]);
    connect(sections_[i], &QCheckBox::toggled, this, [this] { Redraw(); });
  }
  interpolate_ = new QCheckBox(QStringLiteral("Interpolate"), panel);
  v->addWidget(interpolate_);

  calcButton_ = new QPushButton(QStringLiteral("Distribution Calculations"), panel);
  fixedButton_ = new QPushButton(QStringLiteral("Set Distribution Parameters"), panel);
  returnButton_ = new QPushButton(QStringLiteral("Return to Setup"), panel);
  for (QPushButton* b : {calcButton_, fixedButton_, returnButton_}) {
    b->setAutoDefault(false);
    v->addWidget(b);
  }
  // The same words dorove-cli writes for these limits: the empty cells need a reason.
  specOrder_ = new QLabel(QString::fromUtf8(SpecOrderWarning), panel);
  specOrder_->setObjectName(QStringLiteral("Label_SpecOrder"));
  specOrder_->setWordWrap(true);
  // Red text through the palette's WindowText role; the label stays hidden until ShowTable finds
  // the limits out of order.
  QPalette warning = specOrder_->palette();
  warning.setColor(QPalette::WindowText, Qt::red);
  specOrder_->setPalette(warning);
  specOrder_->hide();
  v->addWidget(specOrder_);

  // SelectionChanged ignores this signal while FillSelectionList has filling_ set.
  connect(selection_, &QListWidget::currentRowChanged, this, [this] { SelectionChanged(); });
  connect(fixX_, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(cap_button_, &QRadioButton::toggled, this, [this] { ModeChanged(); });
  connect(dist_, &QComboBox::currentIndexChanged, this, [this] { FamilyChanged(); });
  // An empty field is skipped, so clearing the digit to type another does not rebuild the table in
  // between.
  connect(decimals_, &QLineEdit::textChanged, this, [this] {
    if (!decimals_->text().isEmpty()) RebuildTable();
  });
  connect(interpolate_, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(calcButton_, &QPushButton::clicked, this, [this] { OpenDistCalc(); });
  connect(fixedButton_, &QPushButton::clicked, this, [this] { OpenFixedParams(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { ReturnToCaller(); });
  return panel;
}

// Page 0: the histogram chart with the type choice and the class settings below it.
QWidget* CapabilityPlotForm::BuildHistogramPage() {
  auto* page = new QWidget(this);
  auto* v = new QVBoxLayout(page);
  chart1_ = NewChart(page);
  chart1_->setObjectName(QStringLiteral("Chart1"));
  v->addWidget(chart1_, 1);

  auto* row = new QHBoxLayout;
  auto* typeBox = new QGroupBox(QStringLiteral("&Type"), page);
  auto* tb = new QVBoxLayout(typeBox);
  type_ = new QButtonGroup(this);
  // Button ids 0 and 1; CurrentPlotOptions reads id 1 as the polygon style.
  const char* const types[2] = {"Histograms", "Frequency Polygons"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(types[i]), typeBox);
    type_->addButton(r, i);
    tb->addWidget(r);
  }
  type_->button(0)->setChecked(true);
  row->addWidget(typeBox);

  auto* classes = new QGridLayout;
  intervalBox_ = new QCheckBox(QStringLiteral("&Interval Size"), page);
  intervalEdit_ = new QLineEdit(QStringLiteral("0"), page);
  InstallKeyFilter(intervalEdit_, PositiveRealKeyFilter);
  sizeUsed_ = new QLabel(page);
  firstBox_ = new QCheckBox(QStringLiteral("First Midpoint"), page);
  firstEdit_ = new QLineEdit(QStringLiteral("0"), page);
  InstallKeyFilter(firstEdit_, RealKeyFilter);
  firstUsed_ = new QLabel(page);
  // Both edits start hidden and appear only while their box is ticked; typing alone redraws
  // nothing, only Enter or a tick of the box does.
  for (QLineEdit* e : {intervalEdit_, firstEdit_}) {
    e->setMaximumWidth(100);
    e->setAlignment(Qt::AlignRight);
    e->hide();
    connect(e, &QLineEdit::returnPressed, this, [this] { Redraw(); });
  }
  // Column 2 shows the interval size and first midpoint really used, filled by Redraw from the
  // histogram result.
  classes->addWidget(intervalBox_, 0, 0);
  classes->addWidget(intervalEdit_, 0, 1);
  classes->addWidget(sizeUsed_, 0, 2);
  classes->addWidget(firstBox_, 1, 0);
  classes->addWidget(firstEdit_, 1, 1);
  classes->addWidget(firstUsed_, 1, 2);
  classes->setColumnStretch(2, 1);
  classes->setColumnMinimumWidth(1, 100);
  row->addLayout(classes, 1);
  v->addLayout(row);

  connect(type_, &QButtonGroup::idClicked, this, [this] { Redraw(); });
  connect(intervalBox_, &QCheckBox::toggled, this, [this](bool on) {
    intervalEdit_->setVisible(on);
    Redraw();
  });
  connect(firstBox_, &QCheckBox::toggled, this, [this](bool on) {
    firstEdit_->setVisible(on);
    Redraw();
  });
  // ChartMouse handles zooming; ZoomChanged keeps Zoom Out enabled only while the visible chart is
  // zoomed, and a double click copies the chart.
  mouse1_ = new ChartMouse(chart1_);
  connect(mouse1_, &ChartMouse::ZoomChanged, this, [this] { ZoomChanged(); });
  connect(chart1_, &QCustomPlot::mouseDoubleClick, this, [this] { CopyGraph(); });
  // A click on the chart's title opens the titles window.
  connect(mouse1_, &ChartMouse::Clicked, this, [this](QPointF pixel) {
    // Only a click inside the title's rectangle opens the titles window; clicks elsewhere on the
    // chart do nothing here.
    const charting::ChartTextParts parts = charting::FindChartTexts(*chart1_);
    if (parts.Title && parts.Title->outerRect().contains(pixel.toPoint())) EditChartTitles(this, *chart1_);
  });
  return page;
}

// Page 1: the probability plot with the linear choice and the point-size bar.
QWidget* CapabilityPlotForm::BuildProbabilityPage() {
  auto* page = new QWidget(this);
  auto* v = new QVBoxLayout(page);
  chart2_ = NewChart(page);
  chart2_->setObjectName(QStringLiteral("Chart2"));
  v->addWidget(chart2_, 1);
  auto* row = new QHBoxLayout;
  linear_ = new QCheckBox(QStringLiteral("Linear Plot"), page);
  // Point size runs from 1 to 25 and starts at 4; every change renames the tooltip to the new size
  // and redraws.
  pointSize_ = new QScrollBar(Qt::Horizontal, page);
  pointSize_->setRange(1, 25);
  pointSize_->setValue(4);
  pointSize_->setToolTip(QStringLiteral("Set Point Size = 4"));
  pointSize_->setMaximumWidth(200);
  row->addWidget(linear_);
  row->addStretch(1);
  row->addWidget(pointSize_);
  v->addLayout(row);
  connect(linear_, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(pointSize_, &QScrollBar::valueChanged, this, [this](int size) {
    pointSize_->setToolTip(QStringLiteral("Set Point Size = %1").arg(size));
    Redraw();
  });
  mouse2_ = new ChartMouse(chart2_);
  connect(mouse2_, &ChartMouse::ZoomChanged, this, [this] { ZoomChanged(); });
  connect(chart2_, &QCustomPlot::mouseDoubleClick, this, [this] { CopyGraph(); });
  // A click on the chart's title opens the titles window.
  connect(mouse2_, &ChartMouse::Clicked, this, [this](QPointF pixel) {
    const charting::ChartTextParts parts = charting::FindChartTexts(*chart2_);
    if (parts.Title && parts.Title->outerRect().contains(pixel.toPoint())) EditChartTitles(this, *chart2_);
  });
  return page;
}

// The check helper makes a checkable menu action whose every toggle redraws; creating relative_
// here is what lets Redraw run at all.
void CapabilityPlotForm::BuildMenus() {
  auto check = [this](QMenu* m, const char* caption, bool on) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setChecked(on);
    connect(a, &QAction::toggled, this, [this] { Redraw(); });
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(file, this, "Save &As...", [this] { SaveGraph(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuAction(file, this, "&Print...", [this] { PrintGraph(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  returnAction_ = MenuAction(file, this, "&Return to Setup", [this] { ReturnToCaller(); });
  MenuAction(file, this, "Return to &Main Form", [] { ShowMainForm(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  MenuAction(edit, this, "&Copy Chart", [this] { CopyGraph(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  MenuAction(edit, this, "Edit &Titles", [this] { EditChartTitles(this, *VisibleChart()); }, QKeySequence(Qt::CTRL | Qt::Key_T));

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  zoomOut_ = MenuAction(view, this, "&Zoom Out", [this] { ZoomOut(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Disabled until ZoomChanged finds the visible chart zoomed.
  zoomOut_->setEnabled(false);
  blackWhite_ = view->addAction(QStringLiteral("&Black && White"));
  blackWhite_->setCheckable(true);
  // BlackAndWhite() is a setting shared beyond this window, returned by reference: the toggle
  // writes it and redraws, and aboutToShow re-reads it each time the View menu opens so the tick
  // matches it.
  blackWhite_->setChecked(BlackAndWhite());
  connect(blackWhite_, &QAction::toggled, this, [this](bool on) {
    BlackAndWhite() = on;
    Redraw();
  });
  // relative_ and processLimits_ feed CurrentPlotOptions, displaySpecs_ feeds cap_.DisplaySpecs in
  // Redraw, and fileMods_ decides whether Footer adds a line.
  relative_ = check(view, "&Relative Frequencies", false);
  displaySpecs_ = check(view, "&Display Specifications", true);
  processLimits_ = check(view, "Display Process &Limits", false);
  fileMods_ = check(view, "Add File &Modifications to Chart", false);
  view->addSeparator();
  resizeAction_ = MenuAction(view, this, "&Form Resize", [this] { ToggleFormSize(this, resizeAction_); });
  SetFormResizeAction(resizeAction_, 1.0);
  connect(view, &QMenu::aboutToShow, this, [this] { blackWhite_->setChecked(BlackAndWhite()); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, "&Contents", [] { ShowHelpContents(); });
  MenuAction(help, this, "&Help on Histogram", [] { ShowHelpTopic(HelpTopicAnalysis); }, QKeySequence(Qt::Key_F1));

  // The tool bar repeats the menu commands; the object name "ReturnTool" lets SetReturnCaption
  // find this action later with findChild.
  QToolBar* bar = WindowToolBar(this, QStringLiteral("CapabilityPlotToolBar"));
  QAction* ret = ToolAction(bar, this, "return", "Return to Setup", [this] { ReturnToCaller(); });
  ret->setObjectName(QStringLiteral("ReturnTool"));
  ToolAction(bar, this, "save", "Save Graph", [this] { SaveGraph(); });
  ToolAction(bar, this, "print", "Print Graph", [this] { PrintGraph(); });
  ToolAction(bar, this, "copy", "Copy Graph", [this] { CopyGraph(); });
  ToolAction(bar, this, "titles", "Edit Titles", [this] { EditChartTitles(this, *VisibleChart()); });
  bar->addSeparator();
  // Toggling the menu action keeps the tick and the button in step, and the action's own handler
  // does the work.
  ToolAction(bar, this, "colorbw", "Color/BW", [this] { blackWhite_->toggle(); });
  // The same Zoom Out and Form Resize actions are added to the tool bar, so their enabled state
  // and text show in both places.
  bar->addAction(zoomOut_);
  bar->addAction(resizeAction_);
  ToolAction(bar, this, "main", "Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(HelpTopicAnalysis); });
}

}  // namespace dorove::gui
