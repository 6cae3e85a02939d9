#pragma once
#include <QPointer>

#include "core/varcharts/VarReport.h"
#include "gui/widgets/KeptWindow.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;

namespace dorove::gui {

class DigitsEdit;
class PointInfoModel;
class ReportView;

// "Variables Control Chart Analysis": the analysis report of the chart last drawn by the
// chart window and the point information grid of its points. Both are made by core
// (BuildVarReport, BuildPointInfoGrid) from the program's chart session, which no window
// owns. The window rebuilds when the chart window drew a chart since its last build.
class ChartInfoForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit ChartInfoForm(QWidget* parent = nullptr);

  ReportView* RichEdit_Report() const { return report_; }
  QTableView* StringGrid_PointInfo() const { return grid_; }
  QTabWidget* PageControl() const { return pages_; }
  DigitsEdit* Edit_Decimals() const { return decimals_; }
  QAction* ReturnAction() const { return returnAction_; }
  // The body font size of the report (the title and heading sizes move with it).
  double BodyFontSize() const { return style_.BodySize; }
  // How many times the contents were built (for tests: rebuilt only when stale).
  int BuildCount() const { return builds_; }

  // Opens the window for the chart window's current chart, rebuilt when stale, scrolled
  // to the top, with "Return to " + callerName.
  void ShowFrom(QWidget* caller, const QString& callerName);
  // Return: the chart window when its charts still describe the table, else the setup.
  void Return();
  // Increase Font (+1) and Decrease Font (-1): every style size by one point, kept
  // within 6..72 points.
  void ChangeFontSize(int step);
  // Closes the window without showing another one; the contents are stale afterwards.
  void Discard();
  // Activation: rebuilt when the chart window drew since; closed (back to the chart or
  // setup window) when the table's variables changed under the chart.
  void Activated() override;
  // The report's first line, the title of a grid print.
  QString ReportTitle() const { return title_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  void Rebuild();
  void RebuildReport();
  void FitColumns();
  void DecimalsChanged();
  void Clear();
  void CopyCommand();
  void EnableEditMenu();
  bool ReportPage() const;

  ReportView* report_ = nullptr;
  QTableView* grid_ = nullptr;
  PointInfoModel* model_ = nullptr;
  QTabWidget* pages_ = nullptr;
  DigitsEdit* decimals_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* returnAction_ = nullptr;
  QAction* returnTool_ = nullptr;
  QPointer<QWidget> caller_;
  QString callerName_;
  VarReportStyle style_;
  QString title_;
  int builtFor_ = -1;  // VarChartBuildCount() of the contents; -1: stale
  int builds_ = 0;
};

// The window, once made (nullptr before).
ChartInfoForm* ExistingChartInfoForm();

}  // namespace dorove::gui
