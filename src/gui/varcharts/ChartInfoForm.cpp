/*
 * The variables control chart analysis window, with a report page and a point information grid
 * page. Its contents are rebuilt from the current chart session only when the chart's build count
 * has moved since the last build. ShowFrom and Activated compare builtFor_ with
 * VarChartBuildCount, and Clear and closeEvent set builtFor_ to -1 so that the next check
 * rebuilds. style_ holds the decimals and font sizes each build uses; the decimals box and the
 * font commands change it and update what is shown. The edit menu and Copy act on the page in
 * front.
 */
#include "gui/varcharts/ChartInfoForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/app/Workspace.h"
#include "core/varcharts/PointInfoGrid.h"
#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/common/Help.h"
#include "gui/output/GridOutput.h"
#include "gui/output/ReportOutput.h"
#include "gui/output/ReportView.h"
#include "gui/varcharts/PointInfoModel.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

constexpr int HelpTopicAnalysis = 3780;
// Bounds for every font size of the report style; a step that would take any one of them outside
// is refused for all three.
constexpr double MinFontSize = 6, MaxFontSize = 72;
const QString FormName = QStringLiteral("Variables Control Chart Analysis");

}  // namespace

ChartInfoForm* ExistingChartInfoForm() { return ExistingForm<ChartInfoForm>(); }

void ShowChartInfoForm(QWidget* caller, const QString& callerName) {
  SingleForm<ChartInfoForm>().ShowFrom(caller, callerName);
}

void DiscardChartInfoForm() {
  if (auto* form = ExistingForm<ChartInfoForm>()) form->Discard();
}

ChartInfoForm::ChartInfoForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("Form_CChart_Info"));
  setWindowTitle(FormName);
  pages_ = new QTabWidget(this);
  report_ = new ReportView(pages_);
  // Ctrl+wheel over the report text becomes font size steps; see eventFilter.
  report_->viewport()->installEventFilter(this);
  pages_->addTab(report_, QStringLiteral("&Report"));

  grid_ = new QTableView(pages_);
  // Parented to the grid, so it is destroyed with it.
  model_ = new PointInfoModel(grid_);
  grid_->setModel(model_);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each row is one text line high plus 6 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  QPalette pal = grid_->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    // The same highlight in both active and inactive groups, so the selection stays equally
    // visible when the window loses focus.
    pal.setColor(group, QPalette::Highlight, QColor(0, 0, 128));  // navy
    pal.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  grid_->setPalette(pal);
  pages_->addTab(grid_, QStringLiteral("&Point Information"));
  setCentralWidget(pages_);

  status_ = new QLabel(this);
  statusBar()->addWidget(status_);
  BuildMenus();
  resize(760, 560);
}

void ChartInfoForm::BuildMenus() {
  auto editor = [this] { ShowDataEditorFrom(this, FormName); };
  auto printText = [this] { PrintReport(report_); };
  // The grid print's header is the data file's name, or the form's caption when there is no file;
  // its title is the report title from the last build.
  auto printGrid = [this] {
    const std::string& file = TheWorkspace().data.DataFilename;
    PrintGridView(grid_, file.empty() ? FormName : QString::fromStdString(file), title_);
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(file, this, "Save &As...", [this] { SaveReport(report_); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuAction(file, this, "&Print Text...", printText, QKeySequence(Qt::CTRL | Qt::Key_P));
  MenuAction(file, this, "Print &Grid...", printGrid);
  file->addSeparator();
  MenuAction(file, this, "&Data Editor", editor, QKeySequence(Qt::Key_F4));
  returnAction_ = MenuAction(file, this, "&Return", [this] { Return(); });
  MenuAction(file, this, "View &Main Form", [] { ShowMainForm(); }, QKeySequence(Qt::Key_F6));
  MenuAction(file, this, "&Close", [this] { close(); });

  // The items act on the page shown.
  editMenu_ = OutputEditMenu(this, [this](const QString& name) {
    // Copy goes through CopyCommand on either page. Select All on the grid uses SelectAllGrid, so
    // a later copy takes in the headers. The other items reach only the report and do nothing
    // while the grid is in front.
    if (name == QLatin1String("Copy1")) CopyCommand();
    else if (name == QLatin1String("Select1") && !ReportPage()) SelectAllGrid(grid_);
    else if (ReportPage()) ReportEditCommand(name, report_);
  }, [this] { EnableEditMenu(); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  MenuAction(view, this, "&Increase Font", [this] { ChangeFontSize(1); });
  MenuAction(view, this, "&Decrease Font", [this] { ChangeFontSize(-1); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, "&Contents", [] { ShowHelpContents(); });
  MenuAction(help, this, "&Help on Chart Analysis", [] { ShowHelpTopic(HelpTopicAnalysis); }, QKeySequence(Qt::Key_F1));

  QToolBar* bar = WindowToolBar(this, QStringLiteral("ChartInfoToolBar"));
  returnTool_ = ToolAction(bar, this, "return", "Return", [this] { Return(); });
  ToolAction(bar, this, "editor", "Data Editor", editor);
  ToolAction(bar, this, "copy", "Copy", [this] { CopyCommand(); });
  ToolAction(bar, this, "save", "Save Report", [this] { SaveReport(report_); });
  ToolAction(bar, this, "print", "Print Text", printText);
  ToolAction(bar, this, "printgrid", "Print Grid", printGrid);
  ToolAction(bar, this, "fontup", "Increase Font", [this] { ChangeFontSize(1); });
  ToolAction(bar, this, "fontdown", "Decrease Font", [this] { ChangeFontSize(-1); });
  bar->addSeparator();
  auto* decLabel = new QLabel(QStringLiteral(" Report &Decimals: "), bar);
  decimals_ = new DigitsEdit(1, 0, 9, bar);
  decimals_->SetEmptyValue(style_.Decimals);
  decimals_->SetValue(style_.Decimals);
  decimals_->setMaximumWidth(32);
  decimals_->setToolTip(QStringLiteral("Report Decimals (0..9)"));
  decLabel->setBuddy(decimals_);
  bar->addWidget(decLabel);
  bar->addWidget(decimals_);
  // Fires on every text change; DecimalsChanged ignores an empty box and an unchanged value.
  connect(decimals_, &QLineEdit::textChanged, this, [this] { DecimalsChanged(); });
  bar->addSeparator();
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(HelpTopicAnalysis); });
}

bool ChartInfoForm::ReportPage() const { return pages_->currentWidget() == report_; }

// The report and grid go back to their tops on every show, and are rebuilt first only when the
// chart has been built again since.
void ChartInfoForm::ShowFrom(QWidget* caller, const QString& callerName) {
  caller_ = caller;
  callerName_ = callerName;
  returnAction_->setText(QStringLiteral("&Return to ") + callerName);
  returnTool_->setToolTip(QStringLiteral("Return to ") + callerName);
  if (builtFor_ != VarChartBuildCount()) Rebuild();
  report_->moveCursor(QTextCursor::Start);
  report_->verticalScrollBar()->setValue(0);
  grid_->scrollToTop();
  ShowForm(this);
}

void ChartInfoForm::Rebuild() {
  // A chart list the table has outgrown names columns that are gone: nothing is read.
  if (!VarChartsCurrent()) {
    Clear();
    return;
  }
  BusyCursor busy;
  RebuildReport();
  const VarChartSession& session = TheVarChartSession();
  // The grid's numbers use the current report decimals.
  PointInfoGrid grid = BuildPointInfoGrid(session.Chart, TheWorkspace().varChart, style_.Decimals);
  // The point numbers are the row headers; their column's header ("Point") is the corner.
  SetGridCornerText(grid_, grid.ColumnCount() > 0 ? Q(grid.Header(0)) : QString());
  // The corner text is set before the model takes the grid, which is moved in here.
  model_->SetGrid(std::move(grid));
  status_->setText(QString::fromStdString(model_->Grid().Status));
  FitColumns();
  // Records which chart build these contents show, for the checks in ShowFrom and Activated.
  builtFor_ = VarChartBuildCount();
  ++builds_;
}

void ChartInfoForm::RebuildReport() {
  Workspace& ws = TheWorkspace();
  const VarChartSession& session = TheVarChartSession();
  // Clearing before Writer makes the writer append to an empty model, so the report is written
  // from scratch.
  report_->ClearReport();
  ReportWriter out = report_->Writer();
  BuildVarReport(ws.VarReport(), session, style_, out);
  // Renders once, after the whole report is written.
  report_->Refresh();
  title_ = QString::fromStdString(VarReportTitle(session));
}

void ChartInfoForm::Clear() {
  report_->ClearReport();
  model_->SetGrid(PointInfoGrid{});
  status_->clear();
  title_.clear();
  // -1 marks the contents as not built; DecimalsChanged also checks it to skip rebuilding the
  // report.
  builtFor_ = -1;
}

void ChartInfoForm::FitColumns() {
  // Each column as wide as its widest text plus two digit widths. A long chart is
  // measured on an even sample of its rows.
  const QFontMetrics fm = grid_->fontMetrics();
  const int extra = 2 * fm.horizontalAdvance(QLatin1Char('0'));
  const int rows = model_->rowCount();
  // For example, 5000 rows give a step of 2, so 2500 rows are measured; below 4000 rows, every row
  // is measured.
  const int step = std::max(1, rows / 2000);
  for (int c = 0; c < model_->columnCount(); ++c) {
    // Starts from the header width, so a column is never narrower than its header.
    int w = fm.horizontalAdvance(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < rows; r += step)
      w = std::max(w, fm.horizontalAdvance(model_->index(r, c).data().toString()));
    grid_->setColumnWidth(c, w + extra);
  }
}

void ChartInfoForm::DecimalsChanged() {
  // An empty box leaves the decimals unchanged.
  if (decimals_->text().isEmpty()) return;
  const int d = decimals_->Value();
  if (d == style_.Decimals) return;
  style_.Decimals = d;
  model_->SetDecimals(d);
  // The numbers' widths change with the decimals, so the columns are fitted again.
  FitColumns();
  // With nothing built, the report is not rebuilt; the next build uses the new decimals anyway.
  if (builtFor_ < 0) return;
  // The report again with the new decimals, where the user was reading it.
  const int scroll = report_->verticalScrollBar()->value();
  BusyCursor busy;
  RebuildReport();
  // Restores the old scroll value, so the view stays at the same spot in the rebuilt text.
  report_->verticalScrollBar()->setValue(scroll);
}

void ChartInfoForm::ChangeFontSize(int step) {
  // For example, sizes 14, 12 and 10 with step -1 give 13, 11 and 9. A step that takes any of them
  // below 6 or above 72 changes none of them, not even the report.
  const double sizes[] = {style_.TitleSize + step, style_.HeadingSize + step, style_.BodySize + step};
  for (double s : sizes)
    if (s < MinFontSize || s > MaxFontSize) return;
  style_.TitleSize = sizes[0];
  style_.HeadingSize = sizes[1];
  style_.BodySize = sizes[2];
  // The report keeps the user's edits; the sizes above hold for its next builds.
  report_->ScaleFonts(step, 1);
}

void ChartInfoForm::CopyCommand() {
  if (ReportPage()) ReportEditCommand(QStringLiteral("Copy1"), report_);
  else CopyGrid(grid_);
}

void ChartInfoForm::EnableEditMenu() {
  const bool report = ReportPage();
  // On the grid, any selected item counts as a selection.
  const bool selection = report ? report_->textCursor().hasSelection() : grid_->selectionModel()->hasSelection();
  for (QAction* a : editMenu_->actions()) {
    const QString n = a->objectName();
    // Undo, Cut and Paste are enabled only on the report page, and Paste only when the clipboard
    // holds text; Delete and Select All are left as they are.
    if (n == QLatin1String("Undo1")) a->setEnabled(report && report_->document()->isUndoAvailable());
    else if (n == QLatin1String("Cut1")) a->setEnabled(report && selection);
    else if (n == QLatin1String("Copy1")) a->setEnabled(selection);
    else if (n == QLatin1String("Paste1")) a->setEnabled(report && !QApplication::clipboard()->text().isEmpty());
  }
}

void ChartInfoForm::Return() {
  // Hidden without changing builtFor_, so the contents last until the chart is built again.
  hide();
  ReturnToVARchartForm();
}

void ChartInfoForm::Discard() {
  Clear();
  hide();
}

void ChartInfoForm::Activated() {
  if (!VarChartsCurrent()) {
    // The table's variables changed (back from the data editor, say): the chart is gone.
    Discard();
    ReturnToVARchartForm();
    return;
  }
  // Catches a chart rebuilt while this window was behind another.
  if (builtFor_ != VarChartBuildCount()) Rebuild();
}

void ChartInfoForm::closeEvent(QCloseEvent* e) {
  // Hidden, not destroyed: its place and size last for the run; the contents are stale.
  builtFor_ = -1;
  KeptWindow::closeEvent(e);
  // Closing always hands control back to the chart window.
  ReturnToVARchartForm();
}

// Ctrl+wheel over the report is consumed even when it has no vertical part, so the text neither
// scrolls nor zooms. Each event is one font step, whatever its size, and other events go on to
// QMainWindow.
bool ChartInfoForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == report_->viewport() && e->type() == QEvent::Wheel) {
    auto* w = static_cast<QWheelEvent*>(e);
    if (w->modifiers() & Qt::ControlModifier) {
      if (w->angleDelta().y() != 0) ChangeFontSize(w->angleDelta().y() > 0 ? 1 : -1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace dorove::gui
