// The analysis window's commands: opening, activation, selection, mode and family, the
// redraw of a page with its statistics table, and the chart's save, print and copy.
#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <qcustomplot.h>

#include "charting/CapabilityPlotDraw.h"
#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/filters/FilterTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/capability/CapabilityPlotForm.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/capability/DistCalcForm.h"
#include "gui/capability/FixedParamForm.h"
#include "gui/common/FileDialogs.h"
#include "gui/output/GraphOutput.h"
#include "gui/output/ReportOutput.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

}  // namespace

// The ChartMouse is chosen by comparing the plot with chart1_, so any other plot gets mouse2_;
// calling Drawn makes the next draw start the view afresh.
void CapabilityPlotForm::ClearChart(QCustomPlot* plot) {
  plot->clearPlottables();
  plot->clearItems();
  (plot == chart1_ ? mouse1_ : mouse2_)->Drawn();
  plot->replot();
}

// The caller's name goes in three places: the button's tooltip, the File menu entry and the tool
// bar action found by its object name; if that action is absent, only the first two change.
void CapabilityPlotForm::SetReturnCaption(const QString& name) {
  returnButton_->setToolTip(QStringLiteral("Return to ") + name);
  returnAction_->setText(QStringLiteral("&Return to ") + name);
  if (auto* tool = findChild<QAction*>(QStringLiteral("ReturnTool")))
    tool->setToolTip(QStringLiteral("Return to ") + name);
}

// Records the caller and the current variables counter, which ColumnsCurrent later compares
// against. opened_ must be set before Redraw, or Redraw only clears the chart; FillSelectionList
// must come before it so the list is filled and Selection is 0.
void CapabilityPlotForm::ShowFrom(QWidget* caller, const QString& callerName) {
  caller_ = caller;
  callerName_ = callerName;
  opened_ = true;
  variablesSeen_ = TheWorkspace().data.VariablesChangeCount;
  setWindowTitle(Q(CapAnalysisCaption(TheWorkspace().data.DataFilename)));
  FillSelectionList();
  ShowModeControls();
  Redraw();
  SetReturnCaption(callerName);
  ShowForm(this);
}

// caller_ is a QPointer, so it turns null when the caller is deleted, and the setup window is
// shown instead. Afterwards the captions name the setup again and caller_ is dropped, so a later
// return goes to the setup.
void CapabilityPlotForm::ReturnToCaller() {
  ShowForm(caller_ ? caller_.data() : &TheCapabilitySetupForm());
  returnButton_->setText(QStringLiteral("Return to Setup"));
  SetReturnCaption(QStringLiteral("Setup"));
  caller_ = nullptr;
}

// filling_ keeps SelectionChanged from redrawing on every clear, addItem and setCurrentRow.
// Selection is set to 0 even when the list is empty; Redraw checks that case itself.
void CapabilityPlotForm::FillSelectionList() {
  filling_ = true;
  BuildSelectionList(TheWorkspace().Capability(), cap_);
  selection_->clear();
  for (const std::string& name : cap_.SelectionList) selection_->addItem(Q(name));
  if (selection_->count() > 0) selection_->setCurrentRow(0);
  cap_.Selection = 0;
  filling_ = false;
  fixX_->setVisible(CapAnalysisViewOf(cap_, TheWorkspace().dist.DistKind).ConstantXShown);
}

void CapabilityPlotForm::Activated() {
  if (!opened_) return;
  setWindowTitle(Q(CapAnalysisCaption(TheWorkspace().data.DataFilename)));
  if (!ColumnsCurrent()) return;
  // Nothing the analysis reads has changed: the pictures stand. (Redrawing regardless
  // would also redraw after every message box the redraw itself raised.)
  if (DataSignature() == drawnFrom_) return;
  // The cases or filters changed: the list again, keeping the entry chosen when it is there.
  const QString chosen = selection_->currentItem() ? selection_->currentItem()->text() : QString();
  FillSelectionList();
  const auto found = selection_->findItems(chosen, Qt::MatchExactly);
  if (!found.isEmpty()) {
    filling_ = true;
    selection_->setCurrentItem(found.front());
    cap_.Selection = selection_->currentRow();
    filling_ = false;
  }
  Redraw();
}

// The only gate against a changed column set. When the counter differs from the value recorded in
// ShowFrom, it empties the list, runs, charts and table and sets opened_ to false, so Redraw,
// RebuildTable and Activated do nothing until the next ShowFrom. variablesSeen_ is not updated
// here.
bool CapabilityPlotForm::ColumnsCurrent() {
  LeaveDataEditor();
  if (TheWorkspace().data.VariablesChangeCount == variablesSeen_) return true;
  // The run description names columns that may be gone: back to the setup.
  opened_ = false;
  selection_->clear();
  cap_.SelectionList.clear();
  cap_.Runs.clear();
  ClearChart(chart1_);
  ClearChart(chart2_);
  grid_->setRowCount(0);
  specOrder_->hide();
  ShowForm(&TheCapabilitySetupForm());
  return false;
}

// Joins the new-table and cases counters, the stale flag and the filter text with commas, for
// example "3,12,0," followed by the filter text. Redraw stores it and Activated compares it.
std::string CapabilityPlotForm::DataSignature() const {
  const Workspace& ws = TheWorkspace();
  FileModStrings mods;
  GetFileModString(ws.filters, mods);
  return std::to_string(ws.data.NewTableCount) + "," + std::to_string(ws.data.CasesChangeCount) + "," +
         std::to_string(ws.data.DataStale) + "," + mods.FileModString;
}

// Row -1 arrives while the list is being cleared.
void CapabilityPlotForm::SelectionChanged() {
  if (filling_ || selection_->currentRow() < 0) return;
  cap_.Selection = selection_->currentRow();
  Redraw();
}

// SetCapabilityMode may change ws.dist.DistKind; the combo follows it with its signals blocked, so
// FamilyChanged does not run and redraw a second time.
void CapabilityPlotForm::ModeChanged() {
  Workspace& ws = TheWorkspace();
  SetCapabilityMode(ws.dist, cap_, cap_button_->isChecked());
  const QSignalBlocker block(dist_);
  dist_->setCurrentIndex(ws.dist.DistKind);
  ShowModeControls();
  Redraw();
}

// The fixed-parameters window is hidden because its values belonged to the old family.
void CapabilityPlotForm::FamilyChanged() {
  Workspace& ws = TheWorkspace();
  ChooseDistKind(ws.dist, cap_, dist_->currentIndex());  // fixed parameters no longer apply
  if (fixed_) fixed_->hide();
  if (calc_) calc_->SetDistTitle(ws.dist.DistKind);
  ShowModeControls();
  Redraw();
}

// In Performance mode the family is kept in cap_.SavedDistKind and ws.dist.DistKind is not
// changed, so the combo goes on showing the family already in force.
void CapabilityPlotForm::FixedFamilySet(int distKind) {
  Workspace& ws = TheWorkspace();
  if (cap_.CapabilityMode) {
    ws.dist.DistKind = distKind;
  } else {
    cap_.SavedDistKind = distKind;  // shown when Capability comes back
  }
  const QSignalBlocker block(dist_);
  dist_->setCurrentIndex(ws.dist.DistKind);
  if (calc_) calc_->SetDistTitle(ws.dist.DistKind);
  ShowModeControls();
  Redraw();
}

// Made once with this window as parent; later calls reuse it and only update its titles.
DistCalcForm& CapabilityPlotForm::OpenDistCalc() {
  if (!calc_) calc_ = new DistCalcForm(this);
  calc_->SetDistTitle(TheWorkspace().dist.DistKind);
  calc_->SetAnalysisTitle(cap_.AnalysisTitle);
  ShowForm(calc_);
  return *calc_;
}

// The callbacks are set only when the window is made; Open runs on every call.
FixedParamForm& CapabilityPlotForm::OpenFixedParams() {
  if (!fixed_) {
    fixed_ = new FixedParamForm(this);
    fixed_->familySet = [this](int kind) { FixedFamilySet(kind); };
    fixed_->redraw = [this] { Redraw(); };
  }
  fixed_->Open();
  return *fixed_;
}

// The view derived from cap_ and the family decides the visibility; Parameters and Fit (entries 1
// and 2) share FitShown.
void CapabilityPlotForm::ShowModeControls() {
  const CapAnalysisView v = CapAnalysisViewOf(cap_, TheWorkspace().dist.DistKind);
  distLabel_->setVisible(v.DistListShown);
  dist_->setVisible(v.DistListShown);
  sections_[1]->setVisible(v.FitShown);
  sections_[2]->setVisible(v.FitShown);
  calcButton_->setVisible(v.CalculatorShown);
  sections_[3]->setText(Q(v.CapabilityCaption));
  fixX_->setVisible(v.ConstantXShown);
}

// The linear choice appears only on page 1 and when DistKind is above 0.
void CapabilityPlotForm::PageChanged() {
  const bool probability = pages_->currentIndex() == 1;
  pointSize_->setVisible(probability);
  linear_->setVisible(probability && TheWorkspace().dist.DistKind > 0);
  Redraw();
}

// Constant X counts only while its box is visible; the menu actions are checked for null because
// BuildMenus creates them after the pages.
PlotOptions CapabilityPlotForm::CurrentPlotOptions() const {
  PlotOptions o;
  o.Classes.UseIntervalSize = intervalBox_->isChecked();
  o.Classes.IntervalSizeText = intervalEdit_->text().toStdString();
  o.Classes.UseFirstMidpoint = firstBox_->isChecked();
  o.Classes.FirstMidpointText = firstEdit_->text().toStdString();
  o.Classes.ConstantX = fixX_->isVisible() && fixX_->isChecked();
  o.Polygon = type_->checkedId() == 1;
  o.Relative = relative_ && relative_->isChecked();
  o.ProcessLimits = processLimits_ && processLimits_->isChecked();
  o.Linear = linear_->isChecked();
  return o;
}

// Empty unless the menu entry is ticked and GetFileModString returns true.
std::string CapabilityPlotForm::Footer() const {
  if (!fileMods_ || !fileMods_->isChecked()) return "";
  FileModStrings mods;
  if (!GetFileModString(TheWorkspace().filters, mods)) return "";
  return FooterLine(mods.FileModString);
}

// Only the current page is computed and drawn, so the other page keeps its old picture until
// PageChanged redraws it. The settings are copied into cap_ before the core call, and drawnFrom_
// is recorded last, after the table.
void CapabilityPlotForm::Redraw() {
  if (!relative_) return;  // still being built
  linear_->setVisible(pages_->currentIndex() == 1 && TheWorkspace().dist.DistKind > 0);
  if (!opened_ || cap_.SelectionList.empty()) {
    ClearChart(pages_->currentIndex() == 0 ? chart1_ : chart2_);
    return;
  }
  if (!ColumnsCurrent()) return;
  BusyCursor busy;
  Workspace& ws = TheWorkspace();
  cap_.Interpolate = interpolate_->isChecked();
  cap_.Decimals = decimals_->Value();
  cap_.DisplaySpecs = displaySpecs_->isChecked();
  cap_.Sections = {sections_[0]->isChecked(), sections_[1]->isChecked(), sections_[2]->isChecked(),
                   sections_[3]->isChecked()};
  const PlotOptions opt = CurrentPlotOptions();
  if (pages_->currentIndex() == 0) {
    const HistogramData h = RedrawHistogram(ws.Capability(), cap_, opt);
    charting::DrawCapabilityHistogram(*chart1_, h, opt.Polygon, BlackAndWhite(), Footer());
    mouse1_->Drawn();
    sizeUsed_->setText(Q(h.Classes.SizeUsedText));
    firstUsed_->setText(Q(h.Classes.FirstUsedText));
    chart1_->replot();
  } else {
    const ProbabilityPlotData p = RedrawProbabilityPlot(ws.Capability(), cap_, opt);
    charting::DrawCapabilityProbabilityPlot(*chart2_, p, BlackAndWhite(), pointSize_->value(), Footer());
    mouse2_->Drawn();
    chart2_->replot();
  }
  if (calc_) calc_->SetAnalysisTitle(cap_.AnalysisTitle);
  ShowTable();
  drawnFrom_ = DataSignature();
}

// Leaves the charts alone and shows the table only when BuildStatsTable returns true.
void CapabilityPlotForm::RebuildTable() {
  if (!opened_ || cap_.SelectionList.empty() || !ColumnsCurrent()) return;
  cap_.Decimals = decimals_->Value();
  if (BuildStatsTable(TheWorkspace().Capability(), cap_)) ShowTable();
}

// Rows with both label and value empty become 5-pixel separators. Each column is as wide as its
// widest text plus 10 pixels, but never under 40; for example, a 120-pixel label makes column 0
// 130 pixels wide.
void CapabilityPlotForm::ShowTable() {
  const StatsTable& t = cap_.Table;
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(t.size()));
  const QFontMetrics fm(grid_->font());
  int widths[2] = {40, 40};
  for (int r = 0; r < static_cast<int>(t.size()); ++r) {
    const bool separator = t[size_t(r)].Label.empty() && t[size_t(r)].Value.empty();
    for (int c = 0; c < 2; ++c) {
      const QString text = Q(c == 0 ? t[size_t(r)].Label : t[size_t(r)].Value);
      auto* item = new QTableWidgetItem(text);
      switch (StatsCellColourAt(t, r, c)) {
        case StatsCellColour::Red: item->setBackground(QColor(Qt::red)); break;
        case StatsCellColour::Yellow: item->setBackground(QColor(Qt::yellow)); break;
        case StatsCellColour::Plain: break;
      }
      grid_->setItem(r, c, item);
      widths[c] = std::max(widths[c], fm.horizontalAdvance(text) + 10);
    }
    grid_->setRowHeight(r, separator ? 5 : fm.height() + 2);
  }
  grid_->setColumnWidth(0, widths[0]);
  grid_->setColumnWidth(1, widths[1]);
  // Wide enough for both columns beside the vertical scroll bar.
  grid_->setMinimumWidth(widths[0] + widths[1] + grid_->verticalScrollBar()->sizeHint().width() +
                         2 * grid_->frameWidth() + 2);
  // The grid is hidden when StatsTableVisible says so, and the warning appears while the
  // workspace's limits are not in order.
  grid_->setVisible(StatsTableVisible(t));
  specOrder_->setVisible(!TheWorkspace().spec.LimitsInOrder);
}

QCustomPlot* CapabilityPlotForm::VisibleChart() const {
  return pages_->currentIndex() == 0 ? chart1_ : chart2_;
}

ChartMouse* CapabilityPlotForm::VisibleMouse() const { return pages_->currentIndex() == 0 ? mouse1_ : mouse2_; }

// zoomOut_ is null while BuildMenus has not yet run.
void CapabilityPlotForm::ZoomChanged() {
  if (zoomOut_) zoomOut_->setEnabled(VisibleMouse()->Zoomed());
}

void CapabilityPlotForm::ZoomOut() { VisibleMouse()->ZoomOut(); }

void CapabilityPlotForm::SaveGraph() { gui::SaveGraph(this, *VisibleChart()); }

void CapabilityPlotForm::PrintGraph() { gui::PrintGraph(this, *VisibleChart()); }

void CapabilityPlotForm::CopyGraph() { gui::CopyGraph(*VisibleChart()); }

}  // namespace dorove::gui
