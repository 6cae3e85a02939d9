// The variables chart window: its controls, menus and tool bar.
#include "gui/varcharts/VarChartForm.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/app/AppContext.h"
#include "gui/common/Help.h"
#include "gui/output/GraphOutput.h"
#include "gui/varcharts/ControlTestsDialog.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/ChartTitlesForm.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

constexpr int HelpTopicVarChart = 3750;

}  // namespace

// Lays out the chart list on the left and the plot on the right above a read-out row, then builds
// the menus and tool bar before wiring the signals.
VarChartForm::VarChartForm(QWidget* parent) : KeptWindow(parent) {
  setWindowTitle(QStringLiteral("Variables Chart"));
  setObjectName(QStringLiteral("TVARchart_Form"));
  auto* central = new QWidget(this);
  auto* v = new QVBoxLayout(central);
  v->setContentsMargins(4, 4, 4, 4);
  auto* split = new QSplitter(Qt::Horizontal, central);
  list_ = new QListWidget(split);
  list_->setObjectName(QStringLiteral("ListBox_Selection"));
  // The filter catches Return and Enter in the list so they rebuild the chart (see eventFilter).
  list_->installEventFilter(this);
  chart_ = new QCustomPlot(split);
  chart_->setObjectName(QStringLiteral("VarChart"));
  chart_->setMinimumSize(400, 300);
  // The mouse helper sits on the plot and reports clicks and zoom changes, which are wired at the
  // end of the constructor.
  mouse_ = new ChartMouse(chart_);
  split->addWidget(list_);
  split->addWidget(chart_);
  // Stretch factor 1 on the plot gives it all extra width when the window grows; the list keeps
  // its starting 160 pixels.
  split->setStretchFactor(1, 1);
  split->setSizes({160, 740});
  v->addWidget(split, 1);
  auto* readOut = new QHBoxLayout;
  seriesLabel_ = new QLabel(central);
  valueLabel_ = new QLabel(central);
  seriesLabel_->setMinimumWidth(160);
  readOut->addWidget(seriesLabel_);
  readOut->addWidget(valueLabel_, 1);
  readOut->addWidget(BuildSliderPanel());
  v->addLayout(readOut);
  setCentralWidget(central);
  BuildMenus();
  BuildToolBar();
  resize(960, 680);
  // Never narrower than when made.
  setMinimumWidth(width());

  // ShowFrom and Discard block the list's signals while they fill or clear it, so only the user's
  // choice of a row reaches ChartChosen here.
  connect(list_, &QListWidget::currentRowChanged, this, &VarChartForm::ChartChosen);
  connect(chart_, &QCustomPlot::mouseMove, this, &VarChartForm::MouseMoved);
  // A double-click on the plot copies it, the same as Copy Chart.
  connect(chart_, &QCustomPlot::mouseDoubleClick, this, [this] { CopyGraph(*chart_); });
  connect(mouse_, &ChartMouse::Clicked, this, &VarChartForm::Clicked);
  connect(mouse_, &ChartMouse::ZoomChanged, this, &VarChartForm::ZoomChanged);
}

QWidget* VarChartForm::BuildSliderPanel() {
  auto* panel = new QWidget(this);
  auto* h = new QHBoxLayout(panel);
  h->setContentsMargins(0, 0, 0, 0);
  pointSize_ = new QScrollBar(Qt::Horizontal, panel);
  pointSize_->setObjectName(QStringLiteral("ScrollBar_PointSize"));
  // Point size runs from 1 to 25 and starts at 3; the tooltip shows the current value and is
  // rewritten on every change.
  pointSize_->setRange(1, 25);
  pointSize_->setValue(3);
  pointSize_->setFixedWidth(120);
  pointSize_->setToolTip(QStringLiteral("Set Point Size = 3"));
  thickness_ = new QSpinBox(panel);
  thickness_->setObjectName(QStringLiteral("UpDown_Thickness"));
  thickness_->setRange(1, 10);
  thickness_->setValue(1);
  thickness_->setToolTip(QStringLiteral("Line Thickness = 1"));
  sizingPanel_ = new QWidget(panel);
  auto* sh = new QHBoxLayout(sizingPanel_);
  sh->setContentsMargins(0, 0, 0, 0);
  sizing_ = new QSlider(Qt::Horizontal, sizingPanel_);
  sizing_->setObjectName(QStringLiteral("TrackBar_Sizing"));
  // Sizing runs from 10 to 90 and starts at DefaultSizing (60). A drag can still land between the
  // steps of 5, and SizingMoved snaps such values.
  sizing_->setRange(10, 90);
  sizing_->setSingleStep(5);
  sizing_->setPageStep(5);
  sizing_->setTickInterval(5);
  sizing_->setValue(DefaultSizing);
  sizing_->setFixedWidth(140);
  sizing_->setToolTip(QString::fromStdString(SizingHint(DefaultSizing)));
  sh->addWidget(new QLabel(QStringLiteral("Sizing"), sizingPanel_));
  sh->addWidget(sizing_);
  h->addWidget(new QLabel(QStringLiteral("Point Size"), panel));
  h->addWidget(pointSize_);
  h->addWidget(new QLabel(QStringLiteral("Thickness"), panel));
  h->addWidget(thickness_);
  h->addWidget(sizingPanel_);
  // A point size change only repaints the present model, so no chart is rebuilt and a zoom is
  // kept.
  connect(pointSize_, &QScrollBar::valueChanged, this, [this](int size) {
    pointSize_->setToolTip(QStringLiteral("Set Point Size = %1").arg(size));
    options_.PointSize = size;
    Repaint();
  });
  connect(thickness_, &QSpinBox::valueChanged, this, [this](int width) {
    thickness_->setToolTip(QStringLiteral("Line Thickness = %1").arg(width));
    options_.LineThickness = width;
    // The flag records that the user set the thickness, besides the value itself.
    options_.ThicknessChanged = true;
    Repaint();
  });
  // Sizing is handled by a member, since it may bring a chart into the plot or take one out rather
  // than just repaint.
  connect(sizing_, &QSlider::valueChanged, this, &VarChartForm::SizingMoved);
  return panel;
}

void VarChartForm::BuildMenus() {
  // A view option: toggles and draws.
  auto option = [this](QMenu* m, const char* caption, bool on) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setChecked(on);
    // Every option redraws the whole chart through DisplayVARchart, which reads all the switches
    // again through CurrentView.
    connect(a, &QAction::triggered, this, [this] { DisplayVARchart(); });
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(file, this, "Save &As...", [this] { SaveGraph(this, *chart_); });
  MenuAction(file, this, "&Print...", [this] { PrintGraph(this, *chart_); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  returnAction_ = MenuAction(file, this, "&Return to Setup Form", [this] { ReturnToCaller(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  MenuAction(edit, this, "&Copy Chart", [this] { CopyGraph(*chart_); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  MenuAction(edit, this, "Edit &Titles", [this] { EditChartTitles(this, *chart_); }, QKeySequence(Qt::CTRL | Qt::Key_T));

  viewMenu_ = menuBar()->addMenu(QStringLiteral("&View"));
  QMenu* view = viewMenu_;
  QAction* zoomOut = MenuAction(view, this, "&Zoom Out", [this] { ZoomOut(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  zoomOut->setEnabled(false);
  // Colour or black and white is one program-wide setting shared with the tool bar's Color/BW
  // button; UpdateViewMenu refreshes this check mark before the menu opens.
  QAction* bw = MenuAction(view, this, "&Black && White", [this] {
    BlackAndWhite() = !BlackAndWhite();
    DisplayVARchart();
  });
  bw->setCheckable(true);
  MenuAction(view, this, "Recalculate", [this] { Rebuild(); }, QKeySequence(Qt::Key_F9));
  view->addSeparator();
  QAction* violations = option(view, "&Display Control Violations", true);
  // QAction sets its checked state, emitting toggled, before it emits triggered. So the codes
  // switch is already off when the option's redraw runs.
  connect(violations, &QAction::toggled, this, [this](bool on) {
    if (!on) Command(QStringLiteral("Display Control Violation Codes"))->setChecked(false);
  });
  option(view, "Display Control Violation Codes", false);
  // The tests window changes the program-wide settings only; the chart is redrawn with them on
  // Recalculate.
  MenuAction(view, this, "Control &Tests Selection", [this] { ShowControlTestSelection(this); });
  option(view, "Display Zones", false);
  // Not built through option: turning it on must rebuild the point table first, so it goes to
  // ToggleAllPoints instead of straight to a redraw.
  QAction* all = view->addAction(QStringLiteral("Show &All Points"));
  all->setCheckable(true);
  connect(all, &QAction::triggered, this, &VarChartForm::ToggleAllPoints);
  option(view, "Show \u00b1&3 Sigma Lines", false);
  option(view, "Show Specifications", false);
  // Starts disabled; UpdateViewMenu enables it only while Show All Points is checked.
  option(view, "Remove Plot of Location Statistics", false)->setEnabled(false);
  option(view, "&Connect Points", true);
  // Like Show All Points, breaks change the point table, so ToggleBreaks rebuilds it rather than
  // only redrawing.
  QAction* breaks = view->addAction(QStringLiteral("&Show Breaks"));
  breaks->setCheckable(true);
  connect(breaks, &QAction::triggered, this, &VarChartForm::ToggleBreaks);
  MenuAction(view, this, "Clear Point &Text", [this] { ClearPointText(); });
  // Offers -1 (Floating) and 0 to 9 decimals. The action group keeps one checked, and each action
  // passes its number, so choosing "&2" calls ChooseDecimals(2).
  decimalsMenu_ = view->addMenu(QString::fromStdString(AxisDecimalsCaption(-1)));
  decimals_ = new QActionGroup(this);
  for (int d = -1; d <= 9; ++d) {
    QAction* a = decimalsMenu_->addAction(d < 0 ? QStringLiteral("&Floating") : QStringLiteral("&%1").arg(d));
    a->setCheckable(true);
    a->setChecked(d < 0);
    a->setData(d);
    decimals_->addAction(a);
    connect(a, &QAction::triggered, this, [this, d] { ChooseDecimals(d); });
  }
  view->addSeparator();
  option(view, "&Add Limit Information to Chart", false);
  option(view, "Add File &Modifications to Chart", false);
  MenuAction(view, this, "&Chart &Information", [this] { ShowChartInfoForm(this, QStringLiteral("Variables Chart")); });
  // Enabled and checked states are worked out each time the View menu is about to open rather than
  // kept current as things change.
  connect(view, &QMenu::aboutToShow, this, &VarChartForm::UpdateViewMenu);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, "&Contents", [] { ShowHelpContents(); });
  MenuAction(help, this, "&Help on Variables Chart Form", [] { ShowHelpTopic(HelpTopicVarChart); }, QKeySequence(Qt::Key_F1));
}

void VarChartForm::BuildToolBar() {
  QToolBar* bar = WindowToolBar(this, QStringLiteral("VarChartToolBar"));
  returnTool_ = ToolAction(bar, this, "return", "Return to Main Form", [this] { ReturnToCaller(); });
  returnTool_->setObjectName(QStringLiteral("ReturnTool"));
  ToolAction(bar, this, "save", "Save Graph", [this] { SaveGraph(this, *chart_); });
  ToolAction(bar, this, "print", "Print Graph", [this] { PrintGraph(this, *chart_); });
  ToolAction(bar, this, "copy", "Copy Graph", [this] { CopyGraph(*chart_); });
  ToolAction(bar, this, "titles", "Edit Titles", [this] { EditChartTitles(this, *chart_); });
  bar->addSeparator();
  // The object name lets Command find this tool whatever its text. It stays disabled until the
  // mouse helper reports a zoom.
  QAction* zoom = ToolAction(bar, this, "zoomout", "Zoom Out", [this] { ZoomOut(); });
  zoom->setObjectName(QStringLiteral("ToolButton_ZoomOut"));
  zoom->setEnabled(false);
  ToolAction(bar, this, "colorbw", "Color/BW", [this] {
    BlackAndWhite() = !BlackAndWhite();
    DisplayVARchart();
  });
  ToolAction(bar, this, "info", "Chart Information", [this] { ShowChartInfoForm(this, QStringLiteral("Variables Chart")); });
  bar->addSeparator();
  ToolAction(bar, this, "main", "Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "hide", "Hide Form", [this] { close(); });
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(HelpTopicVarChart); });
}

// Captions are compared exactly, ampersands included, so "&Zoom Out" finds the menu item and not
// the tool. Callers use the result without a null check, so a caption renamed in BuildMenus must
// be renamed at every caller.
QAction* VarChartForm::Command(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>())
    if (a->text() == caption) return a;
  // A last resort for the tool bar's zoom button, looked up by object name when no action's text
  // is exactly "Zoom Out".
  if (caption == QLatin1String("Zoom Out")) return findChild<QAction*>(QStringLiteral("ToolButton_ZoomOut"));
  return nullptr;
}

VarChartForm& TheVarChartForm() {
  // Made on first use; afterwards the same window is returned.
  return SingleForm<VarChartForm>([] {
    auto* form = new VarChartForm;
    // The setup window discards the charts when its choices change.
    SetVARchartFormDiscard([] {
      if (auto* f = ExistingForm<VarChartForm>()) f->Discard();
    });
    QObject::connect(form, &QObject::destroyed, [] { SetVARchartFormDiscard(nullptr); });
    return form;
  });
}

VarChartForm* ExistingVARchartForm() { return ExistingForm<VarChartForm>(); }

// Creates the window if needed, then fills and shows it for this caller.
void ShowVARchartForm(QWidget* caller, const QString& callerName) { TheVarChartForm().ShowFrom(caller, callerName); }

}  // namespace dorove::gui
