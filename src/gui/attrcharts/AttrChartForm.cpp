/*
 * The attributes chart window: a plot with a ChartMouse, a three-line read-only summary and a list
 * of runs, plus menus and a tool bar. Menu actions carry object names so that Action() can find
 * them again. The view toggles write into view_ and redraw through DisplayAttrChart. Point size
 * and line thickness write into options_ and redraw through DrawChart(true). Ctrl+C in the
 * summary, Enter in the run list and the mouse leaving the plot are caught in eventFilter.
 */
#include "gui/attrcharts/AttrChartForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "gui/app/AppContext.h"
#include "gui/common/Help.h"
#include "gui/varcharts/ControlTestsDialog.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// Shared by the F1 menu item and the Help tool button.
constexpr int HelpTopicChart = 3850;

}  // namespace

AttrChartForm& TheAttrChartForm() {
  return SingleForm<AttrChartForm>();
}

AttrChartForm* ExistingAttrChartForm() { return ExistingForm<AttrChartForm>(); }

AttrChartForm::AttrChartForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("AttrChart_Form"));
  setWindowTitle(QStringLiteral("Attributes Chart"));
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  auto* left = new QVBoxLayout;
  plot_ = new QCustomPlot(central);
  plot_->setMinimumSize(320, 240);
  // Its Clicked and ZoomChanged signals are connected at the end of the constructor.
  mouse_ = new ChartMouse(plot_);
  // The plot, the summary and the run list all report to this window's eventFilter.
  plot_->installEventFilter(this);
  summary_ = new QPlainTextEdit(central);
  summary_->setReadOnly(true);
  summary_->setFont(QFont(QStringLiteral("Courier New"), 9));
  summary_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tall enough for exactly three lines of the fixed font, plus 14 px for the frame and margins.
  summary_->setFixedHeight(summary_->fontMetrics().lineSpacing() * 3 + 14);
  summary_->installEventFilter(this);
  left->addWidget(plot_, 1);
  left->addWidget(summary_);
  row->addLayout(left, 1);
  runs_ = new QListWidget(central);
  runs_->setMaximumWidth(170);
  runs_->installEventFilter(this);
  row->addWidget(runs_);
  setCentralWidget(central);
  readTitle_ = new QLabel(this);
  readValues_ = new QLabel(this);
  statusBar()->addWidget(readTitle_, 1);
  statusBar()->addWidget(readValues_, 2);
  BuildMenus();
  BuildToolBar();

  // A click picks a run with false; Enter in eventFilter picks one with true.
  connect(runs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { RunPicked(runs_->row(item), false); });
  // Copy Text is enabled only while the summary has a selection.
  connect(summary_, &QPlainTextEdit::copyAvailable, this, [this](bool yes) { copyText_->setEnabled(yes); });
  connect(plot_, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { CopyGraph(); });
  connect(mouse_, &ChartMouse::Clicked, this, &AttrChartForm::ChartClicked);
  connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { MouseMoved(e->position()); });
  // A zoom change reaches the commands' state through UpdateCommands.
  connect(mouse_, &ChartMouse::ZoomChanged, this, [this] { UpdateCommands(); });
  resize(820, 560);
  // Called once everything is built, so the first state of the commands matches the empty chart.
  UpdateCommands();
}

// The flag must outlive the action; every caller passes a field of view_, which lives as long as
// the window.
QAction* AttrChartForm::AddToggle(QMenu* menu, const char* name, const char* caption, bool on, bool* flag) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(QString::fromUtf8(name));
  a->setCheckable(true);
  a->setChecked(on);
  // The flag is written before the redraw, so the redraw already sees the new value.
  connect(a, &QAction::toggled, this, [this, flag](bool v) {
    *flag = v;
    DisplayAttrChart();
  });
  return a;
}

// Returns nullptr when no action has that name.
QAction* AttrChartForm::Action(const char* name) const { return findChild<QAction*>(QString::fromUtf8(name)); }

void AttrChartForm::BuildMenus() {
  // Every item of this window carries a name, by which the window finds it again.
  auto add = [this](QMenu* m, const char* name, const char* caption, auto slot, QKeySequence key = QKeySequence()) {
    QAction* a = MenuAction(m, this, QString::fromUtf8(caption), slot, key);
    a->setObjectName(QString::fromUtf8(name));
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  add(file, "SaveAs", "Save &As...", [this] { SaveGraph(); });
  add(file, "Print", "&Print...", [this] { PrintGraph(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  returnAction_ = add(file, "Return", "&Return to Main Form", [this] { ReturnToCaller(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  add(edit, "CopyChart", "&Copy Chart", [this] { CopyGraph(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  copyText_ = add(edit, "CopyText", "Copy Te&xt", [this] { summary_->copy(); });
  copyText_->setEnabled(false);
  add(edit, "EditTitles", "Edit &Titles", [this] { EditTitles(); }, QKeySequence(Qt::CTRL | Qt::Key_T));

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  zoomOut_ = add(view, "ZoomOut", "&Zoom Out", [this] { ZoomOut(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  // "&&" shows as a literal ampersand. The flag is shared by the whole program, so a change here
  // also affects the other chart windows when they next draw.
  QAction* bw = add(view, "BlackWhite", "&Black && White", [this](bool on) {
    BlackAndWhite() = on;
    DisplayAttrChart();
  });
  bw->setCheckable(true);
  QAction* violations = AddToggle(view, "Violations", "&Display Control Violations", true, &view_.Violations);
  codes_ = AddToggle(view, "Codes", "Display Control Codes", false, &view_.Codes);
  // Turning violations off also unchecks Codes, whose own toggle then clears view_.Codes and
  // redraws.
  connect(violations, &QAction::toggled, this, [this](bool on) {
    // Codes go with the violations they name.
    if (!on) codes_->setChecked(false);
    // Codes stays disabled for as long as the violations are hidden.
    codes_->setEnabled(on);
  });
  add(view, "TestsSelection", "Control &Tests Selection", [this] { ShowControlTestSelection(this); });
  AddToggle(view, "Zones", "Display &Zones", false, &view_.Zones);
  AddToggle(view, "Connect", "&Connect Points", true, &view_.Connect);
  // Unlike the other toggles, this one goes through ShowBreaksToggled instead of writing a view_
  // flag directly.
  QAction* breaks = view->addAction(QStringLiteral("&Show Breaks"));
  breaks->setObjectName(QStringLiteral("ShowBreaks"));
  breaks->setCheckable(true);
  connect(breaks, &QAction::toggled, this, [this](bool on) { ShowBreaksToggled(on); });
  clearText_ = add(view, "ClearText", "Clear Point &Text", [this] { ClearPointText(); });
  decimalsMenu_ = view->addMenu(QStringLiteral("Axis Decimal &Places (Floating)"));
  decimals_ = new QActionGroup(this);
  // Eleven items: −1 is Floating and checked at first, 0 to 9 are fixed places; the group lets
  // only one be checked, and the names run from "Decimals-1" to "Decimals9".
  for (int d = -1; d <= 9; ++d) {
    const QString caption = d < 0 ? QStringLiteral("&Floating") : QStringLiteral("&%1").arg(d);
    QAction* a = decimalsMenu_->addAction(caption);
    a->setObjectName(QStringLiteral("Decimals%1").arg(d));
    a->setCheckable(true);
    a->setChecked(d < 0);
    decimals_->addAction(a);
    // Connected to triggered, so SetDecimals runs for the chosen item and not for the ones the
    // group unchecks.
    connect(a, &QAction::triggered, this, [this, d] { SetDecimals(d); });
  }
  AddToggle(view, "LimitInfo", "&Add Limit Information to Chart", false, &view_.AddLimitInfo);
  AddToggle(view, "FileMods", "Add File &Modifications to Chart", false, &view_.AddFileMods);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  add(help, "Contents", "&Contents", [] { ShowHelpContents(); });
  add(help, "HelpTopic", "&Help on Attribute Charts", [] { ShowHelpTopic(HelpTopicChart); }, QKeySequence(Qt::Key_F1));
}

void AttrChartForm::BuildToolBar() {
  QToolBar* bar = WindowToolBar(this, QStringLiteral("AttrChartToolBar"));
  returnTool_ = ToolAction(bar, this, "return", "Return to Main Form", [this] { ReturnToCaller(); });
  ToolAction(bar, this, "save", "Save Graph", [this] { SaveGraph(); });
  ToolAction(bar, this, "print", "Print Graph", [this] { PrintGraph(); });
  ToolAction(bar, this, "copy", "Copy Graph", [this] { CopyGraph(); });
  ToolAction(bar, this, "titles", "Edit Titles", [this] { EditTitles(); });
  zoomOutTool_ = ToolAction(bar, this, "zoomout", "Zoom Out", [this] { ZoomOut(); });
  ToolAction(bar, this, "colorbw", "Color/BW", [this] {
    // Flips the program-wide flag, then moves the menu's check mark to match.
    BlackAndWhite() = !BlackAndWhite();
    // Needs the "BlackWhite" action from BuildMenus; Action returns nullptr without it.
    Action("BlackWhite")->setChecked(BlackAndWhite());
    DisplayAttrChart();
  });
  ToolAction(bar, this, "main", "Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(HelpTopicChart); });
  ToolAction(bar, this, "hide", "Hide Form", [this] { hide(); });
  pointSize_ = new QSlider(Qt::Horizontal, bar);
  // The point size ranges from 1 to 25, starting at options_.PointSize.
  pointSize_->setRange(1, 25);
  pointSize_->setValue(options_.PointSize);
  pointSize_->setMaximumWidth(110);
  pointSize_->setToolTip(QStringLiteral("Set Point Size = %1").arg(options_.PointSize));
  bar->addWidget(pointSize_);
  // valueChanged fires at each step of a drag, so every step redraws the chart.
  connect(pointSize_, &QSlider::valueChanged, this, [this](int v) {
    options_.PointSize = v;
    pointSize_->setToolTip(QStringLiteral("Set Point Size = %1").arg(v));
    DrawChart(true);
  });
  thickness_ = new QSpinBox(bar);
  thickness_->setRange(1, 10);
  thickness_->setValue(options_.LineThickness);
  thickness_->setToolTip(QStringLiteral("Line Thickness = %1").arg(options_.LineThickness));
  bar->addWidget(thickness_);
  connect(thickness_, &QSpinBox::valueChanged, this, [this](int v) {
    options_.LineThickness = v;
    // Marks that the thickness was set here, besides storing the new value.
    options_.ThicknessChanged = true;
    thickness_->setToolTip(QStringLiteral("Line Thickness = %1").arg(v));
    DrawChart(true);
  });
  // Never so narrow that the tool bar's last control, the line thickness, is cut off.
  setMinimumWidth(bar->sizeHint().width() + 20);
}

bool AttrChartForm::eventFilter(QObject* watched, QEvent* e) {
  // Ctrl+C in the summary with text selected copies that text: the key goes to the text
  // box, not to "Copy Chart" (a read-only text box leaves its shortcuts to the window).
  if (watched == summary_ && e->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) && summary_->textCursor().hasSelection()) {
    // Accepting the override makes Qt pass the key press to the text box instead of firing the
    // window's Ctrl+C shortcut; returning true ends this filter's handling.
    e->accept();
    return true;
  }
  if (watched == runs_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Enter with no current row falls through to the default handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && runs_->currentRow() >= 0) {
      RunPicked(runs_->currentRow(), true);
      return true;
    }
  }
  // Clears the status bar read-outs when the mouse leaves the plot, but does not consume the
  // event.
  if (watched == plot_ && e->type() == QEvent::Leave) {
    readTitle_->clear();
    readValues_->clear();
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace dorove::gui
