// The chart window's work: the runs, drawing, the mouse, and the graph output.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <qcustomplot.h>

#include "core/app/Workspace.h"
#include "core/analysisdata/AnalysisData.h"
#include "core/common/UserPrompts.h"
#include "charting/ChartTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/attrcharts/AttrChartForm.h"
#include "gui/common/FileDialogs.h"
#include "gui/output/GraphOutput.h"
#include "gui/widgets/ChartMouse.h"
#include "gui/widgets/ChartTitlesForm.h"
#include "gui/widgets/PointLabelForm.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

QString Caption(const std::string& file) {
  return file.empty() ? QStringLiteral("Attributes Chart") : QStringLiteral("Attributes Chart - ") + Q(file);
}

}  // namespace

bool AttrChartForm::StartRuns() {
  Workspace& ws = TheWorkspace();
  AttrChartState& a = ws.attrChart;
  seen_.Note(ws.data);
  titles_ = ChartTitleOverride{};
  BuildAttrRunList(ws.AttrCharts(), Prompts());
  runs_->clear();
  for (const auto& name : a.RunNames) runs_->addItem(Q(name));
  bool found = false;
  if (!a.RunNames.empty()) {
    SetupIndex(ws.Analysis(), a.Run);
    found = NextAttrRun(ws.AttrCharts());
  }
  if (found) runs_->setCurrentRow(0);
  else a.N = 0;
  DisplayAttrChart();
  return found;
}

void AttrChartForm::ShowAttrChartForm(QWidget* caller, const QString& callerName) {
  caller_ = caller;
  const QString hint = QStringLiteral("Return to ") + callerName;
  returnTool_->setToolTip(hint);
  returnTool_->setText(hint);
  returnAction_->setText(QStringLiteral("&Return to ") + callerName);
  setWindowTitle(Caption(TheWorkspace().data.DataFilename));
  ShowForm(this);
}

void AttrChartForm::ReturnToCaller() {
  if (caller_) ShowForm(caller_);
  else ShowMainForm();
}

void AttrChartForm::DisplayAttrChart() { DrawChart(false); }

void AttrChartForm::DrawChart(bool keepZoom) {
  Workspace& ws = TheWorkspace();
  const AttrChartState& a = ws.attrChart;
  BusyCursor busy;
  view_.BlackAndWhite = BlackAndWhite();
  const bool none = a.RunNames.empty() || a.N == 0;
  picture_ = none ? AttrChartPicture{} : Picture();  // none: an empty chart
  const auto draw = [this] { charting::DrawControlChart(*plot_, picture_.Model, options_); };
  if (keepZoom) {
    mouse_->Redraw(draw);
  } else {
    draw();
    mouse_->Drawn();
  }
  plot_->replot();
  if (none) {
    summary_->clear();
    UpdateCommands();
    return;
  }
  QStringList lines;
  for (const auto& line : picture_.Summary) lines << Q(line);
  summary_->setPlainText(lines.join(QLatin1Char('\n')));
  UpdateCommands();
}

AttrChartPicture AttrChartForm::Picture() const {
  Workspace& ws = TheWorkspace();
  AttrChartPicture p = BuildAttrChartModel(ws.attrChart, AttrChartTextsFor(ws.attrChart, ws.data, ws.filters), view_);
  if (titles_.Set && titles_.Run == ws.attrChart.Run.v) {
    p.Model.Title.clear();
    const QStringList lines = Q(titles_.Title).split(QLatin1Char('\n'));
    for (const QString& line : lines) p.Model.Title.push_back(line.toStdString());
    p.Model.Panes[0].AxisTitle = titles_.Y;
    p.Model.BottomTitle = titles_.X;
  }
  return p;
}

void AttrChartForm::RunPicked(int row, bool keepLabels) {
  Workspace& ws = TheWorkspace();
  AttrChartState& a = ws.attrChart;
  if (row < 0 || row >= static_cast<int>(a.RunNumbers.size()) || !ColumnsCurrent()) return;
  const int run = std::stoi(a.RunNumbers[size_t(row)]);
  {
    BusyCursor busy;
    if (keepLabels) {
      RecollectAttrRun(ws.AttrCharts(), run);
    } else {
      CollectAttrRun(ws.AttrCharts(), run);
      a.Run.v = run;
    }
    a.Run.CurrentName = a.RunNames[size_t(row)];
  }
  DisplayAttrChart();
}

void AttrChartForm::ShowBreaksToggled(bool on) {
  Workspace& ws = TheWorkspace();
  AttrChartState& a = ws.attrChart;
  a.ShowBreaks = on;
  if (a.RunNames.empty() || !ColumnsCurrent()) return;
  // Breaks are decided while collecting: the run again, its labels cleared.
  CollectAttrRun(ws.AttrCharts(), a.Run.v);
  ClearAttrPointLabels(a);
  DisplayAttrChart();
}

void AttrChartForm::ClearPointText() {
  ClearAttrPointLabels(TheWorkspace().attrChart);
  DisplayAttrChart();
}

void AttrChartForm::UpdateCommands() {
  zoomOut_->setEnabled(mouse_->Zoomed());
  zoomOutTool_->setEnabled(mouse_->Zoomed());
  clearText_->setEnabled(AnyAttrPointLabel(TheWorkspace().attrChart));
}

void AttrChartForm::SetDecimals(int digits) {
  options_.AxisDecimals = digits;
  decimalsMenu_->setTitle(digits < 0 ? QStringLiteral("Axis Decimal &Places (Floating)")
                                     : QStringLiteral("Axis Decimal &Places (%1)").arg(digits));
  DrawChart(true);
}

void AttrChartForm::ZoomOut() { mouse_->ZoomOut(); }

void AttrChartForm::MouseMoved(QPointF pixel) {
  readTitle_->clear();
  readValues_->clear();
  plot_->setCursor(Qt::ArrowCursor);
  const ControlChartModel& m = picture_.Model;
  if (m.Empty) return;
  const auto l = charting::FindControlChartLayout(*plot_);
  if (isActiveWindow() && l.Title && l.Title->outerRect().contains(pixel.toPoint())) {
    plot_->setCursor(Qt::PointingHandCursor);
    return;
  }
  const auto hit = charting::HitTestControlChart(*plot_, m, pixel, charting::HitKind::ReadOut, options_);
  std::string title, values;
  if (!hit.Found() || !ChartReadOut(m, hit.Series, hit.Entry, false, title, values, options_.AxisDecimals)) return;
  plot_->setCursor(Qt::CrossCursor);
  readTitle_->setText(Q(title));
  readValues_->setText(Q(values));
}

void AttrChartForm::Activated() {
  if (!ColumnsCurrent()) return;
  setWindowTitle(Caption(TheWorkspace().data.DataFilename));
  UpdateCommands();
}

bool AttrChartForm::ColumnsCurrent() {
  LeaveDataEditor();
  Workspace& ws = TheWorkspace();
  if (seen_.Current(ws.data)) return true;
  // The run description holds the column numbers of the table the Action saw: after a
  // change of the table's variables nothing of the chart is valid any longer.
  ws.attrChart.RunNames.clear();
  ws.attrChart.RunNumbers.clear();
  ws.attrChart.N = 0;
  runs_->clear();
  DisplayAttrChart();
  hide();
  if (caller_) ShowForm(caller_);
  return false;
}

void AttrChartForm::SaveGraph() { gui::SaveGraph(this, *plot_); }

void AttrChartForm::PrintGraph() { gui::PrintGraph(this, *plot_); }

void AttrChartForm::CopyGraph() { gui::CopyGraph(*plot_); }

void AttrChartForm::EditTitles() {
  if (picture_.Model.Empty) return;
  EditChartTitles(this, *plot_);
  // The edited texts stay with this run through every redraw of its view.
  const charting::ChartTextParts parts = charting::FindChartTexts(*plot_);
  ChartTitleOverride& o = titles_;
  o.Run = TheWorkspace().attrChart.Run.v;
  o.Title = parts.Title ? parts.Title->text().toStdString() : std::string();
  o.Y = parts.Y ? parts.Y->label().toStdString() : std::string();
  o.X = parts.X ? parts.X->label().toStdString() : std::string();
  o.Set = true;
}

void AttrChartForm::ChartClicked(QPointF pixel) {
  const ControlChartModel& m = picture_.Model;
  if (m.Empty) return;
  const auto l = charting::FindControlChartLayout(*plot_);
  if (l.Title && l.Title->outerRect().contains(pixel.toPoint())) return EditTitles();
  const auto hit = charting::HitTestControlChart(*plot_, m, pixel, charting::HitKind::Statistic, options_);
  if (!hit.Found()) return;
  AttrChartState& a = TheWorkspace().attrChart;
  const int point = m.Series[size_t(hit.Series)].Entries[size_t(hit.Entry)].Point;
  if (point < 1 || point >= static_cast<int>(a.PointLabels.size())) return;
  QString text = Q(a.PointLabels[size_t(point)]);
  if (!EditPointLabel(this, text)) return;
  a.PointLabels[size_t(point)] = text.toStdString();
  picture_ = Picture();
  charting::UpdateChartMarks(*plot_, picture_.Model, options_);
  plot_->replot();
  UpdateCommands();
}

}  // namespace dorove::gui
