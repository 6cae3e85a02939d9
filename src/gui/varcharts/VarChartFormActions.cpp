// The variables chart window's work: drawing the chosen chart, the view options, zoom,
// the mouse read-out and clicks, activation.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include "core/app/Workspace.h"
#include "core/analysisdata/AnalysisData.h"
#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/varcharts/VarChartForm.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/ChartTitlesForm.h"
#include "gui/widgets/PointLabelForm.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// An empty file name gives plain "Variables Chart"; otherwise the name follows a dash.
std::string Caption(const std::string& file) {
  return file.empty() ? "Variables Chart" : "Variables Chart - " + file;
}

}  // namespace

void VarChartForm::SetReturnCaption(const QString& name) {
  // The menu item and the tool name the caller they return to, for example "&Return to " followed
  // by the caller's name.
  returnAction_->setText(QStringLiteral("&Return to ") + name);
  returnTool_->setToolTip(QStringLiteral("Return to ") + name);
  returnTool_->setText(QStringLiteral("Return to ") + name);
}

void VarChartForm::ShowFrom(QWidget* caller, const QString& callerName) {
  caller_ = caller;
  callerName_ = callerName;
  SetReturnCaption(callerName);
  // The table the charts come from is recorded by the setup's Action alone (never here:
  // the analysis window's return would otherwise hide a change of the table).
  Workspace& ws = TheWorkspace();
  setWindowTitle(Q(Caption(ws.data.DataFilename)));
  const VarChartSettings& s = ws.varChart;
  // Sizing divides the plot between the two charts, so its panel is shown only when both a
  // location and a dispersion chart type are set.
  sizingPanel_->setVisible(s.LocChartType != ChartType::None && s.DispChartType != ChartType::None);
  VarChartSession& session = TheVarChartSession();
  // The session reads these switches when it builds the chart list and point tables, so they are
  // copied before any build below.
  session.Options.ShowAllPoints = Command(QStringLiteral("Show &All Points"))->isChecked();
  session.Options.ShowBreaks = Command(QStringLiteral("&Show Breaks"))->isChecked();
  // The list is neither rebuilt nor reset, so the selected chart and the user's sizing stay as
  // they were.
  if (!entries_.empty() && list_->currentRow() >= 0) {
    // Back from the analysis window (or the same charts again): the chart on show stays.
    ChartChosen(list_->currentRow());
    ShowForm(this);
    return;
  }
  {
    BusyCursor busy;
    entries_ = session.BuildChartList();
  }
  // A new chart list starts at the default sizing; the user's move holds for this list.
  ResetSizing();
  {
    // Blocked so that clearing and filling do not emit currentRowChanged; the first chart is then
    // drawn once by the explicit ChartChosen(0).
    const QSignalBlocker block(list_);
    list_->clear();
    for (const VarChartListEntry& e : entries_) list_->addItem(Q(e.Name));
  }
  if (entries_.empty()) {
    ResetChart();
  } else {
    {
      const QSignalBlocker block(list_);
      list_->setCurrentRow(0);
    }
    ChartChosen(0);
  }
  ShowForm(this);
}

void VarChartForm::ChartChosen(int row) {
  // Row -1 comes from an emptied list. If the charts no longer match the table, ChartsCurrent has
  // already discarded them and shown the caller, so nothing is built.
  if (row < 0 || row >= static_cast<int>(entries_.size()) || !ChartsCurrent()) return;
  {
    BusyCursor busy;
    VarChartSession& session = TheVarChartSession();
    session.RebuildChart(entries_[static_cast<size_t>(row)]);
    // The session keeps the chosen chart's name; it is passed on to GetRunName when the chart is
    // drawn.
    session.RI.CurrentName = entries_[static_cast<size_t>(row)].Name;
  }
  DisplayVARchart();
}

void VarChartForm::Rebuild() {
  // Used by Recalculate, Enter in the list and turning on Show All Points: the point table of the
  // current chart is rebuilt with the session's present options.
  if (entries_.empty() || !ChartsCurrent()) return;
  {
    BusyCursor busy;
    TheVarChartSession().BuildPointTable();
  }
  DisplayVARchart();
}

VarChartView VarChartForm::CurrentView() const {
  // Each switch is read by its exact menu caption, which must match BuildMenus character for
  // character.
  auto on = [this](const char* caption) { return Command(QString::fromUtf8(caption))->isChecked(); };
  VarChartView v;
  v.ShowViolations = on("&Display Control Violations");
  v.ShowCodes = on("Display Control Violation Codes");
  v.ShowZones = on("Display Zones");
  v.ShowAllPoints = on("Show &All Points");
  v.ShowSigmaLines = on("Show \u00b1&3 Sigma Lines");
  v.ShowSpecs = on("Show Specifications");
  v.RemoveLocation = on("Remove Plot of Location Statistics");
  v.Connect = on("&Connect Points");
  v.LimitInfo = on("&Add Limit Information to Chart");
  v.FileMods = on("Add File &Modifications to Chart");
  v.BlackAndWhite = BlackAndWhite();
  v.SizingPercent = sizing_->value();
  return v;
}

void VarChartForm::ResetChart() {
  // Drawing an empty model clears the plot of the last chart, and the mouse helper is told of
  // every draw so its zoom and hit state match the plot.
  model_ = ControlChartModel();
  charting::DrawControlChart(*chart_, model_, options_);
  mouse_->Drawn();
  chart_->replot();
  seriesLabel_->clear();
  valueLabel_->clear();
}

void VarChartForm::DisplayVARchart() {
  // The drawing reads the table too (axis labels, run names).
  if (entries_.empty() || !ChartsCurrent()) return;
  BusyCursor busy;
  Workspace& ws = TheWorkspace();
  const VarChartView view = CurrentView();
  // The flags are kept for UpdateViewMenu and the mouse read-out. If neither the location nor the
  // dispersion pane is shown, the plot is emptied instead.
  flags_ = VarDisplayFlags(ws.varChart, view.SizingPercent);
  if (!flags_.LocShown && !flags_.DispShown) {
    ResetChart();
    return;
  }
  ++VarChartBuildCount();
  const VarChartSession& session = TheVarChartSession();
  // A run name is looked up only for layout kinds above 7; otherwise it stays empty.
  const std::string runName = ws.varChart.LayoutKind > 7 ? GetRunName(ws.data, ws.runs, ws.varChart.CurrentRun, session.RI) : "";
  model_ = BuildVarChartModel({session.Chart, ws.varChart, ws.data, ws.filters, runName, view});
  charting::DrawControlChart(*chart_, model_, options_);
  mouse_->Drawn();
  chart_->replot();
}

// Redraws the model as it stands (point size, thickness, decimals), keeping a zoom.
void VarChartForm::Repaint() {
  // With an empty model there is nothing to repaint, so point size, thickness and decimals changes
  // just wait for the next draw.
  if (model_.Empty) return;
  mouse_->Redraw([this] { charting::DrawControlChart(*chart_, model_, options_); });
  chart_->replot();
}

void VarChartForm::ResetSizing() {
  // Blocked so the reset does not reach SizingMoved, which would redraw.
  const QSignalBlocker block(sizing_);
  sizing_->setValue(DefaultSizing);
  sizing_->setToolTip(Q(SizingHint(DefaultSizing)));
  previousSizing_ = DefaultSizing;
}

void VarChartForm::SizingMoved(int position) {
  // Steps of 5.
  const int snapped = (position + 2) / 5 * 5;
  if (snapped != position) {
    sizing_->setValue(snapped);
    return;
  }
  sizing_->setToolTip(Q(SizingHint(position)));
  const int previous = previousSizing_;
  // The previous value is kept so SizingChangesCharts can tell whether a chart enters or leaves
  // the plot. For example, a move between two values that show the same charts only shifts the
  // split.
  previousSizing_ = position;
  if (SizingChangesCharts(previous, position)) {
    DisplayVARchart();  // a chart comes into the plot or leaves it
  } else {
    // The model keeps the split so later repaints draw the panes at the new proportion.
    model_.SplitPercent = position;
    charting::SetPaneSplit(*chart_, position);
    chart_->replot();
  }
}

void VarChartForm::ChooseDecimals(int decimals) {
  // -1 means floating. Only the axis labels change, so a repaint is enough.
  options_.AxisDecimals = decimals;
  decimalsMenu_->setTitle(Q(AxisDecimalsCaption(decimals)));
  Repaint();
}

bool VarChartForm::Zoomed() const { return mouse_->Zoomed(); }

void VarChartForm::ZoomChanged(bool zoomed) {
  // Both the menu item and the tool follow the zoom state; the tool is found by its object name.
  for (QAction* a : {Command(QStringLiteral("&Zoom Out")), Command(QStringLiteral("Zoom Out"))}) a->setEnabled(zoomed);
}

void VarChartForm::ZoomOut() { mouse_->ZoomOut(); }

// Rebuilds the point marks from the label arrays without redrawing the chart. Only statistic
// series with label array 0 or 1 take marks. Each mark holds the series index, the entry index and
// the text, and an empty label gives no mark.
void VarChartForm::RefreshMarks() {
  const VarChartData& d = TheVarChartSession().Chart;
  model_.Marks.clear();
  for (int k = 0; k < static_cast<int>(model_.Series.size()); ++k) {
    const ChartSeries& s = model_.Series[static_cast<size_t>(k)];
    if (s.Kind != SeriesKind::Statistic || s.LabelArray < 0 || s.LabelArray > 1) continue;
    for (int e = 0; e < static_cast<int>(s.Entries.size()); ++e) {
      std::string text = d.Labels[static_cast<size_t>(s.LabelArray)].Get(s.Entries[static_cast<size_t>(e)].Point);
      if (!text.empty()) model_.Marks.push_back({k, e, std::move(text)});
    }
  }
  charting::UpdateChartMarks(*chart_, model_, options_);
  chart_->replot();
}

void VarChartForm::ClearPointText() {
  VarChartData& d = TheVarChartSession().Chart;
  // Every label of both arrays is set empty; the marks are then rebuilt, which leaves none.
  for (PointLabelArray& labels : d.Labels)
    for (int i = 0; i < labels.Size(); ++i) labels.Set(i, std::string());
  RefreshMarks();
}

void VarChartForm::ToggleAllPoints(bool on) {
  VarChartSession& session = TheVarChartSession();
  session.Options.ShowAllPoints = on;
  if (on) {
    // The subgroups' values are collected only while the option is on.
    Rebuild();
    return;
  }
  // These unchecks follow the enable rules of UpdateViewMenu: sigma lines and specifications stay
  // allowed for an X location chart, and removing the location plot needs all points.
  Command(QStringLiteral("Show \u00b1&3 Sigma Lines"))->setChecked(false);
  Command(QStringLiteral("Remove Plot of Location Statistics"))->setChecked(false);
  if (TheWorkspace().varChart.LocChartType != ChartType::X) Command(QStringLiteral("Show Specifications"))->setChecked(false);
  DisplayVARchart();
}

void VarChartForm::ToggleBreaks(bool on) {
  // The option is stored even when there are no charts, so the next point table build uses it.
  TheVarChartSession().Options.ShowBreaks = on;
  if (entries_.empty() || !ChartsCurrent()) return;
  TheVarChartSession().BuildPointTable();
  // Positions move with the breaks: the labels would sit on other points.
  ClearPointText();
  DisplayVARchart();
}

void VarChartForm::UpdateViewMenu() {
  const VarChartSettings& s = TheWorkspace().varChart;
  auto cmd = [this](const char* caption) { return Command(QString::fromUtf8(caption)); };
  cmd("&Black && White")->setChecked(BlackAndWhite());
  cmd("&Zoom Out")->setEnabled(mouse_->Zoomed());
  const bool xChart = s.LocChartType == ChartType::X;
  QAction* all = cmd("Show &All Points");
  // For an X location chart Show All Points is disabled and forced off, but sigma lines and
  // specifications stay enabled.
  all->setEnabled(!xChart);
  if (xChart) all->setChecked(false);
  const bool allOn = all->isChecked();
  cmd("Show \u00b1&3 Sigma Lines")->setEnabled(xChart || allOn);
  cmd("Remove Plot of Location Statistics")->setEnabled(allOn);
  QAction* specs = cmd("Show Specifications");
  specs->setEnabled(xChart || allOn);
  if (!specs->isEnabled()) specs->setChecked(false);
  // Zones need control limits, so they are offered only when the last draw showed limits on either
  // pane.
  cmd("Display Zones")->setEnabled(flags_.LocLimitsShown || flags_.DispLimitsShown);
  cmd("Display Control Violation Codes")->setEnabled(cmd("&Display Control Violations")->isChecked());
  bool anyText = false;
  for (const PointLabelArray& labels : TheVarChartSession().Chart.Labels)
    for (int i = 0; i < labels.Size() && !anyText; ++i) anyText = !labels.Get(i).empty();
  cmd("Clear Point &Text")->setEnabled(anyText);
}

bool VarChartForm::OverTitle(const QPointF& pos) const {
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*chart_);
  // A title with no text, or the area outside its rectangle, does not count, so clicks there fall
  // through to label editing.
  return l.Title && !l.Title->text().isEmpty() && l.Title->outerRect().contains(pos.toPoint());
}

void VarChartForm::MouseMoved(QMouseEvent* e) {
  // The read-out is cleared on every move and filled again only over a point, so stale values
  // never remain.
  chart_->setCursor(Qt::ArrowCursor);
  seriesLabel_->clear();
  valueLabel_->clear();
  if (!isActiveWindow() || model_.Empty) return;
  if (OverTitle(e->position())) {
    chart_->setCursor(Qt::PointingHandCursor);
    return;
  }
  const charting::ChartHit hit = charting::HitTestControlChart(*chart_, model_, e->position(), charting::HitKind::ReadOut, options_);
  std::string title, values;
  // ChartReadOut fills the title and values for the hit point; the cross cursor and text appear
  // only when it succeeds.
  if (hit.Found() && ChartReadOut(model_, hit.Series, hit.Entry, !flags_.LocShown, title, values, options_.AxisDecimals)) {
    chart_->setCursor(Qt::CrossCursor);
    seriesLabel_->setText(Q(title));
    valueLabel_->setText(Q(values));
  }
}

void VarChartForm::Clicked(const QPointF& pos) {
  if (model_.Empty) return;
  if (OverTitle(pos)) {
    EditChartTitles(this, *chart_);
    return;
  }
  EditLabelAt(pos);
}

void VarChartForm::EditLabelAt(const QPointF& pos) {
  // Only statistic points take labels, so the hit test is limited to them.
  const charting::ChartHit hit = charting::HitTestControlChart(*chart_, model_, pos, charting::HitKind::Statistic, options_);
  if (!hit.Found()) return;
  const ChartSeries& s = model_.Series[static_cast<size_t>(hit.Series)];
  const int point = s.Entries[static_cast<size_t>(hit.Entry)].Point;
  // The series' label array says which chart the label belongs to; the label is keyed by the point
  // number, not by its position in the series.
  PointLabelArray& labels = TheVarChartSession().Chart.Labels[static_cast<size_t>(s.LabelArray)];
  QString text = Q(labels.Get(point));
  // A cancelled edit leaves the label unchanged.
  if (!EditPointLabel(this, text)) return;
  labels.Set(point, text.toStdString());
  RefreshMarks();
}

void VarChartForm::ReturnToCaller() {
  // The caller is held by a guarded pointer, so a caller that has been deleted reads as null and
  // the main window is shown instead.
  QWidget* target = caller_ ? caller_.data() : nullptr;
  if (target) ShowForm(target);
  else ShowMainForm();
}

void VarChartForm::Activated() {
  setWindowTitle(Q(Caption(TheWorkspace().data.DataFilename)));
  // The result is not needed: when the charts are out of date, ChartsCurrent has already discarded
  // them and shown the caller.
  ChartsCurrent();
}

bool VarChartForm::ChartsCurrent() {
  // Leaves the data editor first, then compares the table stamp stored at the setup's Action with
  // the table's present change counts.
  LeaveDataEditor();
  if (VarChartsCurrent()) return true;
  // The chart list holds the column numbers of the table the Action saw: after a change
  // of the table's variables they may name other columns. Back to the caller.
  Discard();
  if (caller_) ShowForm(caller_);
  return false;
}

void VarChartForm::Discard() {
  const Workspace& ws = TheWorkspace();
  entries_.clear();
  {
    // Blocked so clearing the list does not reach ChartChosen with row -1.
    const QSignalBlocker block(list_);
    list_->clear();
  }
  ResetChart();
  const VarChartSettings& s = ws.varChart;
  // The sizing panel follows the present settings, so the next ShowFrom starts with it right.
  sizingPanel_->setVisible(s.LocChartType != ChartType::None && s.DispChartType != ChartType::None);
  hide();
}

bool VarChartForm::eventFilter(QObject* watched, QEvent* e) {
  // Enter in the chart list builds the chart again.
  if (watched == list_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Rebuild();
      // Returning true keeps the key from the list.
      return true;
    }
  }
  // Other events go to the base window's filter unchanged.
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace dorove::gui
