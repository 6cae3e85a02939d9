#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"
#include "gui/editing/DataGridView.h"

class QAction;
class QMenu;
class QTabWidget;

namespace dorove {
struct LoadReport;
}

namespace dorove::gui {

class DataGridModel;
class DescGridModel;

// The data editor: the table's data grid and description grid on two pages, with the
// commands that edit, copy, paste, load, save and print it. One for the whole run,
// made the first time a window needs the table.
class DataForm : public QMainWindow {
  Q_OBJECT
 public:
  // The filters (when given) colour the cells and fill status panels 1-3.
  explicit DataForm(DataDocument& doc, CaseFilterState* filters = nullptr, QWidget* parent = nullptr);
  ~DataForm() override;

  DataDocument& Doc() { return doc_; }
  DataGridView* DataGrid() const { return dataView_; }
  DataGridView* DescGrid() const { return descView_; }
  // The grid of the page in use.
  DataGridView* ActiveGrid() const;
  bool DataPageActive() const;
  void ShowDataPage();

  // Shows the editor, remembering the caller for Return.
  void ShowDataEditor(QWidget* caller, const QString& callerName);
  // Shows the caller (the main window when there is none) and forgets it.
  void Return();
  QString ReturnHint() const;
  // Leaving the editor (numeric copy refreshed, change counters moved on) done now when
  // the editor is not the active window and no command of it is running; nothing when
  // there is nothing to do. Qt tells the next window of its activation before the editor
  // hears that it was left: that window calls this first, so that it compares the
  // counters with every change made in the editor.
  void LeaveIfInactive();

  // The table was replaced or changed its shape: the grids show it afresh.
  void TableChanged();
  void UpdateStatusBarInfo();
  void SetStatusBarInfo(int panel, const QString& text);
  QString StatusBarText(int panel) const;

  // Puts what is being typed into a cell of either grid into the table, so that the
  // commands below (and the question about unsaved changes) see it.
  void CommitEdits();

  // File commands. Each returns true when it went through; each takes a cell edit in
  // progress first.
  bool NewTable();
  bool LoadFile(const QString& path);
  // LoadFile with the reader's whole report (its status tells a kept table apart).
  LoadReport LoadFileReport(const QString& path);
  // A recent-file choice: "File Not Found!" for a missing file, a beep for ".PER".
  bool OpenRecent(const QString& path);
  bool OpenFileDialog();
  bool Save();
  bool SaveAs();
  bool PrintGrid();

  // Edit commands on the grid of the page in use.
  void Copy();
  void Cut();
  void Paste();
  void Clear();
  void DeleteRows();
  void InsertRows();
  void DeleteColumns();
  void InsertColumns();
  void CopyColumnNames();
  void CopyNamesAndAllData();
  void ChangeColumnNames(int col = 0);
  void SizeColumnWidths();
  void ToggleLevels();
  void Transpose();
  void InsertCaseNumbers();

  // Menus and actions, for the windows that add commands of their own.
  QMenu* Menu_File = nullptr;
  QMenu* Menu_Edit = nullptr;
  QMenu* Menu_View = nullptr;
  QMenu* Menu_Data = nullptr;
  QAction* Action_Return = nullptr;
  QAction* Action_Paste = nullptr;
  QAction* Action_DeleteColumns = nullptr;
  QAction* Action_DeleteRows = nullptr;
  QAction* Action_InsertColumns = nullptr;
  QAction* Action_InsertRows = nullptr;
  QAction* Action_Levels = nullptr;
  QAction* Action_ReturnButton = nullptr;
  QAction* Action_MissingValues = nullptr;
  QAction* Action_ProcessIf = nullptr;
  QAction* Action_Transform = nullptr;
  QAction* Action_Find = nullptr;
  QAction* Action_RunNumbers = nullptr;
  QAction* Action_AutoRecode = nullptr;
  QAction* Action_Compute = nullptr;
  QAction* Action_WeightCases = nullptr;

  // The pop-up menu of both grids, prepared for a pointer position.
  QMenu* PopupMenu(PressArea area, int col, int row);

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildGrids();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void InstallHooks();
  void UpdateCaption();
  void EnableEditMenu();
  void AfterPaste(int oldVariables, int oldCases, bool namesPasted);
  void CaseRowClicked();
  // Runs a load with the progress window, the grids showing nothing meanwhile.
  // path: the file being read, for the sheet question and a cancellable progress window.
  bool RunLoad(const QString& path, const std::function<bool()>& load);
  QMenu* popup_ = nullptr;

  DataDocument& doc_;
  CaseFilterState* filters_;
  DataGridModel* dataModel_ = nullptr;
  DescGridModel* descModel_ = nullptr;
  DataGridView* dataView_ = nullptr;
  DataGridView* descView_ = nullptr;
  QTabWidget* pages_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  QPointer<QWidget> caller_;
  QString callerName_;
  int busy_ = 0;  // a command or a load is running: the editor is not "left" meanwhile
};

// The one data editor, made on first use (owned by the main window's forms).
DataForm& TheDataForm();
// The editor when it exists (nullptr otherwise).
DataForm* ExistingDataForm();

}  // namespace dorove::gui
