#pragma once
#include <QPointer>
#include <cstdint>

#include "core/capability/CapAnalysis.h"
#include "gui/widgets/KeptWindow.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QTabWidget;

namespace dorove::gui {

class ChartMouse;
class DigitsEdit;
class DistCalcForm;
class FixedParamForm;

// "Capability/Performance & Distribution Analysis": the selection list, the mode and
// family, the statistics table beside the histogram or probability plot. Core computes
// the table and both pages; this window collects the choices and shows the results.
class CapabilityPlotForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit CapabilityPlotForm(QWidget* parent = nullptr);

  CapAnalysis& Analysis() { return cap_; }

  // Opening from the setup's Action: the selection list from the run description, entry 0
  // chosen, the current page drawn, the return command naming the caller.
  void ShowFrom(QWidget* caller, const QString& callerName);
  // Activation: back to the setup when the table's variables changed, else the selection
  // is reloaded and the page redrawn.
  void Activated() override;
  // Redraws the current page (and with it the statistics table).
  void Redraw();
  // Rebuilds only the statistics table (a change of the decimals).
  void RebuildTable();
  // "Return to ...": shows the caller, then the command names the setup window.
  void ReturnToCaller();

  // "Distribution Calculations" and "Set Distribution Parameters": made on first use,
  // they go with this window.
  DistCalcForm& OpenDistCalc();
  FixedParamForm& OpenFixedParams();
  DistCalcForm* DistCalc() const { return calc_; }
  FixedParamForm* FixedParams() const { return fixed_; }

  QListWidget* ListBox_Selection() const { return selection_; }
  QCheckBox* CheckBox_FixX() const { return fixX_; }
  QComboBox* ComboBox_Set() const { return sets_; }
  QRadioButton* RadioButton_Cap() const { return cap_button_; }
  QRadioButton* RadioButton_Per() const { return per_button_; }
  QComboBox* ComboBox_Dist() const { return dist_; }
  QLabel* DistLabel() const { return distLabel_; }
  DigitsEdit* DecimalSpinEdit1() const { return decimals_; }
  QCheckBox* SectionBox(int i) const { return sections_[i]; }  // Stats, Parameters, Fit, Capability
  QCheckBox* CheckBox_Interpolate() const { return interpolate_; }
  QPushButton* CalculatorButton() const { return calcButton_; }
  QPushButton* FixedParamsButton() const { return fixedButton_; }
  QPushButton* ReturnButton() const { return returnButton_; }
  QTableWidget* StringGrid_Param() const { return grid_; }
  QTabWidget* Pages() const { return pages_; }
  QCustomPlot* Chart1() const { return chart1_; }
  QCustomPlot* Chart2() const { return chart2_; }
  QButtonGroup* RadioGroup_Type() const { return type_; }
  QCheckBox* CheckBox_IS() const { return intervalBox_; }
  QLineEdit* Edit_IntervalSize() const { return intervalEdit_; }
  QCheckBox* CheckBox_FI() const { return firstBox_; }
  QLineEdit* Edit_FInterval() const { return firstEdit_; }
  QLabel* SizeUsedLabel() const { return sizeUsed_; }
  QLabel* FirstUsedLabel() const { return firstUsed_; }
  // "Specification limits out of order", shown while the analysed column's USL is not
  // above its LSL (the figures that need both stay empty in the table).
  QLabel* SpecOrderLabel() const { return specOrder_; }
  QCheckBox* CheckBox_Linear() const { return linear_; }
  QScrollBar* ScrollBar_PointSize() const { return pointSize_; }
  QAction* RelativeAction() const { return relative_; }
  QAction* DisplaySpecsAction() const { return displaySpecs_; }
  QAction* ProcessLimitsAction() const { return processLimits_; }
  QAction* FileModsAction() const { return fileMods_; }
  QAction* BlackAndWhiteAction() const { return blackWhite_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ReturnAction() const { return returnAction_; }

 private:
  QWidget* BuildControls();
  QWidget* BuildHistogramPage();
  QWidget* BuildProbabilityPage();
  void BuildMenus();
  void FillSelectionList();
  void SelectionChanged();
  void ModeChanged();
  void FamilyChanged();
  void ShowModeControls();
  void PageChanged();
  void ShowTable();
  PlotOptions CurrentPlotOptions() const;
  std::string Footer() const;
  QCustomPlot* VisibleChart() const;
  void SaveGraph();
  void PrintGraph();
  void CopyGraph();
  // Zoom Out follows the zoom of the chart on show.
  void ZoomChanged();
  ChartMouse* VisibleMouse() const;
  // Empties a chart; its next draw starts the view afresh.
  void ClearChart(QCustomPlot* plot);
  void ZoomOut();
  void SetReturnCaption(const QString& name);
  void FixedFamilySet(int distKind);
  // Whether the analysis still describes the table; when not, the window empties itself
  // and shows the setup. Every path that computes asks first.
  bool ColumnsCurrent();
  // The table's change counters and the active case filters: what a redraw read.
  std::string DataSignature() const;

  CapAnalysis cap_;
  QPointer<QWidget> caller_;
  DistCalcForm* calc_ = nullptr;
  FixedParamForm* fixed_ = nullptr;
  QString callerName_;
  std::uint32_t variablesSeen_ = 0;
  bool opened_ = false;
  bool filling_ = false;
  std::string drawnFrom_;  // DataSignature() of the last redraw

  QListWidget* selection_;
  QCheckBox* fixX_;
  QComboBox* sets_;
  QRadioButton* cap_button_;
  QRadioButton* per_button_;
  QLabel* distLabel_;
  QComboBox* dist_;
  DigitsEdit* decimals_;
  QCheckBox* sections_[4];
  QCheckBox* interpolate_;
  QPushButton* calcButton_;
  QPushButton* fixedButton_;
  QPushButton* returnButton_;
  QTableWidget* grid_;
  QTabWidget* pages_;
  QCustomPlot* chart1_;
  QCustomPlot* chart2_;
  ChartMouse* mouse1_ = nullptr;
  ChartMouse* mouse2_ = nullptr;
  QButtonGroup* type_;
  QCheckBox* intervalBox_;
  QLineEdit* intervalEdit_;
  QCheckBox* firstBox_;
  QLineEdit* firstEdit_;
  QLabel* sizeUsed_;
  QLabel* firstUsed_;
  QLabel* specOrder_;
  QCheckBox* linear_;
  QScrollBar* pointSize_;
  QAction* relative_ = nullptr;
  QAction* displaySpecs_ = nullptr;
  QAction* processLimits_ = nullptr;
  QAction* fileMods_ = nullptr;
  QAction* blackWhite_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* returnAction_ = nullptr;
  QAction* resizeAction_ = nullptr;
};

// The program's one analysis window, made on first use.
CapabilityPlotForm& TheCapabilityPlotForm();
CapabilityPlotForm* ExistingCapabilityPlotForm();

}  // namespace dorove::gui
