#pragma once
#include <QMainWindow>
#include <cstdint>

#include "gui/widgets/WidgetsForward.h"

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

class ReportView;
class VariableLists;

// "Compute Variables from Sample Data": one new column of the data table per "&Action",
// computed by runs of independent variables or across the rows of chosen columns, each
// logged in the window's report. Made when opened, destroyed when closed.
class ComputeVariablesForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit ComputeVariablesForm(Workspace& ws, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  // Page "By Independent Variables".
  VariableLists* Independents() const { return independents_; }
  QPushButton* DependentButton() const { return takeDependent_; }
  QLineEdit* DependentBox() const { return dependentBox_; }
  QRadioButton* Option(int n) const;
  // Page "Across Rows".
  VariableLists* AcrossColumns() const { return across_; }
  QRadioButton* Statistic(int stat) const;
  // Shared.
  QLineEdit* NameField() const { return name_; }
  QPushButton* ActionButton() const { return action_; }
  ReportView* ReportBox() const { return report_; }

  // "&Action" on the page in use.
  void Action();
  // What activation does: rebuilds the lists after the table's variables changed, clears
  // the report after a new table, reads back what the user typed into the report and puts
  // the caret at its end.
  void Activated();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  QWidget* BuildByGroupsPage();
  QWidget* BuildAcrossRowsPage();
  void BuildMenus();
  void RebuildLists();
  void TakeOrReleaseDependent();
  void ShowDefaultName();
  void ShowEnabling();
  void ActionByGroups();
  void ActionAcrossRows();
  void Log(const std::vector<std::string>& lines);

  Workspace& ws_;
  QTabWidget* pages_;
  VariableLists* independents_;
  QPushButton* takeDependent_;
  QLineEdit* dependentBox_;
  int dependent_ = 0;
  QButtonGroup* options_;
  VariableLists* across_;
  QButtonGroup* stats_;
  QLineEdit* name_;
  QPushButton* action_;
  ReportView* report_;
  std::uint32_t variablesSeen_ = 0;
  std::uint32_t newTableSeen_ = 0;
};

}  // namespace dorove::gui
