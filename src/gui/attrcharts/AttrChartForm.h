#pragma once
#include <QPointer>

#include "charting/ControlChartDraw.h"
#include "core/attrcharts/AttrChartModel.h"
#include "gui/widgets/KeptWindow.h"
#include "gui/widgets/WidgetsForward.h"

class QCustomPlot;

namespace dorove::gui {

class ChartMouse;

// "Attributes Chart": one run of the attribute point table drawn through the shared
// control chart drawing, the limit summary below it and the list of runs beside it.
class AttrChartForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit AttrChartForm(QWidget* parent = nullptr);

  // After a validated setup: lists the runs that have points and draws the first. False
  // (and an empty chart) when no run has a point.
  bool StartRuns();
  // Remembers the caller for the return commands and shows the window.
  void ShowAttrChartForm(QWidget* caller, const QString& callerName);
  // Draws the current run with the view options (every view change calls it).
  void DisplayAttrChart();
  // Activation: hides itself when the table's variables changed under the chart.
  void Activated() override;

  QCustomPlot* Chart() const { return plot_; }
  QListWidget* ListBox_Selection() const { return runs_; }
  QPlainTextEdit* Summary() const { return summary_; }
  QLabel* ReadOutTitle() const { return readTitle_; }
  QLabel* ReadOutValues() const { return readValues_; }
  const ControlChartModel& Model() const { return picture_.Model; }
  AttrChartView& View() { return view_; }
  QAction* Action(const char* name) const;

  // A click on a statistic point (or the chart's title), as the mouse gives it.
  void ChartClicked(QPointF pixel);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  // Draws the current run; keepZoom: the same chart in another look (point size, line
  // thickness, decimals), the user's zoom kept.
  void DrawChart(bool keepZoom);
  void BuildToolBar();
  QAction* AddToggle(QMenu* menu, const char* name, const char* caption, bool on, bool* flag);
  // Whether the chart still describes the table; when not, the window empties itself and
  // goes back to its caller. Every path that collects points asks first.
  bool ColumnsCurrent();
  void RunPicked(int row, bool keepLabels);
  void ShowBreaksToggled(bool on);
  void ClearPointText();
  void UpdateCommands();
  void SetDecimals(int digits);
  void ZoomOut();
  void MouseMoved(QPointF pixel);
  void ReturnToCaller();
  void SaveGraph();
  void PrintGraph();
  void CopyGraph();
  void EditTitles();
  // The chart model of the current run, with the titles the user edited for it.
  AttrChartPicture Picture() const;

  QCustomPlot* plot_;
  ChartMouse* mouse_;
  QPlainTextEdit* summary_;
  QListWidget* runs_;
  QLabel* readTitle_;
  QLabel* readValues_;
  QSlider* pointSize_ = nullptr;
  QSpinBox* thickness_ = nullptr;
  QAction* returnAction_ = nullptr;
  QAction* returnTool_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* zoomOutTool_ = nullptr;
  QAction* codes_ = nullptr;
  QAction* clearText_ = nullptr;
  QAction* copyText_ = nullptr;
  QMenu* decimalsMenu_ = nullptr;
  QActionGroup* decimals_ = nullptr;
  QPointer<QWidget> caller_;
  AttrChartView view_;
  charting::ChartDrawOptions options_;
  AttrChartPicture picture_;
  struct ChartTitleOverride {
    bool Set = false;
    int Run = 0;
    std::string Title, Y, X;
  } titles_;
  TableSeen seen_;
};

// The chart window, made on the setup's first Action.
AttrChartForm& TheAttrChartForm();
AttrChartForm* ExistingAttrChartForm();

}  // namespace dorove::gui
