#pragma once
#include <QPointer>
#include <cstdint>
#include <qcustomplot.h>
#include <vector>

#include "charting/ControlChartDraw.h"
#include "core/charts/ChartModel.h"
#include "core/varcharts/VarChartModel.h"
#include "core/varcharts/VarPointTable.h"
#include "gui/widgets/KeptWindow.h"
#include "gui/widgets/WidgetsForward.h"

class QCustomPlot;

namespace dorove::gui {

class ChartMouse;

// "Variables Chart": the chart list beside the chart (location over dispersion), the
// view options, point size, line thickness and sizing. The points come from the
// program's chart session, the drawn chart from core's chart model; this window only
// collects the choices and shows what they give.
class VarChartForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit VarChartForm(QWidget* parent = nullptr);

  // The setup's Action (and the analysis window's return): remembers the caller, fills
  // the chart list and shows the first chart.
  void ShowFrom(QWidget* caller, const QString& callerName);
  // Draws the current chart with the present view options.
  void DisplayVARchart();
  // Empties the point label texts of both charts.
  void ClearPointText();
  // Activation: back to the caller when the charts no longer describe the table (its
  // variables changed since the setup's Action, or the setup discarded them); the caption.
  void Activated() override;
  // Empties the chart list and the chart and hides the window.
  void Discard();

  const ControlChartModel& Model() const { return model_; }
  const charting::ChartDrawOptions& DrawOptions() const { return options_; }
  bool Zoomed() const;

  QListWidget* ListBox_Selection() const { return list_; }
  QCustomPlot* Chart() const { return chart_; }
  QLabel* SeriesLabel() const { return seriesLabel_; }
  QLabel* ValueLabel() const { return valueLabel_; }
  QScrollBar* ScrollBar_PointSize() const { return pointSize_; }
  QSpinBox* UpDown_Thickness() const { return thickness_; }
  QSlider* TrackBar_Sizing() const { return sizing_; }
  QMenu* ViewMenu() const { return viewMenu_; }
  QMenu* DecimalsMenu() const { return decimalsMenu_; }
  // Actions by their menu caption ("&Zoom Out", "Display Zones", ...).
  QAction* Command(const QString& caption) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  QWidget* BuildSliderPanel();
  void UpdateViewMenu();
  VarChartView CurrentView() const;
  void Repaint();
  void ResetChart();
  // Whether the chart list still describes the table; when not, the window discards
  // its charts and goes back to its caller. Every path that computes points asks first.
  bool ChartsCurrent();
  void ChartChosen(int row);
  void Rebuild();
  void RefreshMarks();
  void SetReturnCaption(const QString& name);
  void ReturnToCaller();
  void ResetSizing();
  void SizingMoved(int position);
  void ChooseDecimals(int decimals);
  void ZoomOut();
  void ZoomChanged(bool zoomed);
  void MouseMoved(QMouseEvent* e);
  void Clicked(const QPointF& pos);
  void EditLabelAt(const QPointF& pos);
  bool OverTitle(const QPointF& pos) const;
  void ToggleAllPoints(bool on);
  void ToggleBreaks(bool on);

  std::vector<VarChartListEntry> entries_;
  ControlChartModel model_;
  charting::ChartDrawOptions options_;
  VarChartFlags flags_;  // of the last draw
  QPointer<QWidget> caller_;
  QString callerName_;
  static constexpr int DefaultSizing = 60;
  int previousSizing_ = DefaultSizing;

  QListWidget* list_;
  QCustomPlot* chart_;
  ChartMouse* mouse_;
  QLabel* seriesLabel_;
  QLabel* valueLabel_;
  QScrollBar* pointSize_ = nullptr;
  QSpinBox* thickness_ = nullptr;
  QSlider* sizing_ = nullptr;
  QWidget* sizingPanel_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* decimalsMenu_ = nullptr;
  QActionGroup* decimals_ = nullptr;
  QAction* returnAction_ = nullptr;
  QAction* returnTool_ = nullptr;
};

// The program's one variables chart window, made on first use.
VarChartForm& TheVarChartForm();
VarChartForm* ExistingVARchartForm();

}  // namespace dorove::gui
