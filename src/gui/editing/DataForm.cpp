/*
 * Builds and runs the data editor window: two grid views on tabs, each over a model of the same
 * DataDocument, with menus, a toolbar and five status panels. The constructor points the grids'
 * callbacks and the document's hooks at this form, so save-as requests and caption and status
 * changes on the document side call back into it; the destructor clears those hooks again.
 * TableChanged resets both models and puts the cursors back. A deactivation is deferred to
 * LeaveIfInactive, so the document refreshes its numeric copy once the user has moved to another
 * window. ShowDataEditor and Return keep track of the window that opened the editor.
 */
#include "gui/editing/DataForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include "core/common/Constants.h"
#include "core/filters/FilterTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/common/Help.h"
#include "gui/editing/DataGridModel.h"
#include "gui/editing/DataDialogs.h"
#include "gui/filters/FilterCommands.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
const QString MainFormName = QStringLiteral("Main Form");
}  // namespace

// The editor is built through SingleForm with the workspace's data and a pointer to its filters,
// so this editor always has filters: it colours cells and fills status panels 1-3.
DataForm& TheDataForm() {
  return SingleForm<DataForm>([] { return new DataForm(TheWorkspace().data, &TheWorkspace().filters); });
}

DataForm* ExistingDataForm() { return ExistingForm<DataForm>(); }

DataForm::DataForm(DataDocument& doc, CaseFilterState* filters, QWidget* parent)
    : QMainWindow(parent), doc_(doc), filters_(filters) {
  setObjectName(QStringLiteral("DataForm"));
  BuildGrids();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  InstallHooks();
  resize(760, 520);
  // Made on first use with an empty table.
  doc_.New();
  // TableChanged runs after New, so both models reset to the empty table and the status panels
  // show its size.
  TableChanged();
  UpdateCaption();
}

// Every hook the document might call on this form is cleared, so the document does not call back
// into a destroyed window; the single-form slot is emptied only while it still points here.
DataForm::~DataForm() {
  doc_.hooks.saveAs = nullptr;
  doc_.hooks.addRecentFile = nullptr;
  doc_.hooks.captionChanged = nullptr;
  doc_.hooks.statusBarChanged = nullptr;
  doc_.hooks.progress = nullptr;
  doc_.hooks.cancelLoad = nullptr;
  doc_.hooks.chooseSheet = nullptr;
  if (ExistingForm<DataForm>() == this) SingleFormSlot<DataForm>() = nullptr;
}

// Both views sit in one tab widget: page 0 is the data grid and page 1 the descriptions, which is
// the index DataPageActive tests.
void DataForm::BuildGrids() {
  pages_ = new QTabWidget(this);
  pages_->setDocumentMode(true);
  dataModel_ = new DataGridModel(doc_, this);
  descModel_ = new DescGridModel(doc_, this);
  dataView_ = new DataGridView(true, pages_);
  dataView_->setObjectName(QStringLiteral("DataGrid"));
  dataView_->setModel(dataModel_);
  descView_ = new DataGridView(false, pages_);
  descView_->setObjectName(QStringLiteral("DescGrid"));
  descView_->setModel(descModel_);
  pages_->addTab(dataView_, QStringLiteral("Data"));
  pages_->addTab(descView_, QStringLiteral("Descriptions"));
  setCentralWidget(pages_);
  // Switching pages tells the document which page is in use and refreshes the panels from the
  // newly visible grid's cursor.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    doc_.DataPageActive = DataPageActive();
    UpdateStatusBarInfo();
  });

  for (DataGridView* v : {dataView_, descView_}) {
    // Only the grid on the visible page updates panel 0, so cursor moves on the hidden page leave
    // it alone.
    connect(v, &DataGridView::CurrentCellChanged, this, [this, v](int col, int row) {
      if (v == ActiveGrid()) SetStatusBarInfo(0, Q(DataDocument::StatusPositionText(col, row)));
    });
    v->clearRequested = [this] { Clear(); };
    v->copyRequested = [this] { Copy(); };
    v->cutRequested = [this] { Cut(); };
    v->pasteRequested = [this] { Paste(); };
    v->caseRowClicked = [this] { CaseRowClicked(); };
    v->contextMenu = [this](const QPoint& global, PressArea area, int col, int row) {
      PopupMenu(area, col, row)->popup(global);
    };
  }
  // Tab past the last column appends a variable. Both models reset because the column count
  // changed, and the cursor goes to the new column at before + 1; with 4 variables it lands on
  // column 5. When AppendColumn fails, nothing is reset and false is returned.
  dataView_->tabPastLastColumn = [this] {
    const int before = doc_.table.VariableCount();
    if (!doc_.AppendColumn()) return false;
    dataModel_->Reset();
    descModel_->Reset();
    dataView_->SetCurrentCell(before + 1, dataView_->CurrentRow());
    return true;
  };
  // The row is added through the data model's AppendRows, with the document's AppendRow as the
  // callback it runs.
  dataView_->enterInLastRow = [this] {
    dataModel_->AppendRows(1, [this] { doc_.AppendRow(); });
  };
  // An unchanged name is ignored, so leaving the name editor without typing does not tell either
  // model that names changed.
  dataView_->nameEdited = [this](int col, const QString& name) {
    if (doc_.ColumnName(col) == name.toStdString()) return;
    doc_.SetColumnName(col, name.toStdString());
    dataModel_->NamesChanged();
    descModel_->NamesChanged();
  };
  // Ending name editing goes through CaseRowClicked. That calls RestoreDefaultNames and refreshes
  // the models only when the names differ afterwards.
  dataView_->namesEditingEnded = [this] { CaseRowClicked(); };
}

void DataForm::BuildMenus() {

  Menu_File = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(Menu_File, this, "&New", [this] { NewTable(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  MenuAction(Menu_File, this, "&Open", [this] { OpenFileDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  MenuAction(Menu_File, this, "&Save", [this] { Save(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuAction(Menu_File, this, "Save &As", [this] { SaveAs(); });
  Menu_File->addSeparator();
  MenuAction(Menu_File, this, "&Print...", [this] { PrintGrid(); }, QKeySequence(Qt::CTRL | Qt::Key_P));
  Menu_File->addSeparator();
  // Hide Form hides the editor and then returns, so the remembered caller (or the main window) is
  // shown in its place.
  MenuAction(Menu_File, this, "&Hide Form", [this] {
    hide();
    Return();
  });
  Action_Return = MenuAction(Menu_File, this, "&Return to Main Form", [this] { Return(); });
  AddRecentFileItems(Menu_File, this);

  Menu_Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  MenuAction(Menu_Edit, this, "Cu&t", [this] { Cut(); }, QKeySequence(Qt::CTRL | Qt::Key_X));
  MenuAction(Menu_Edit, this, "&Copy", [this] { Copy(); }, QKeySequence(Qt::CTRL | Qt::Key_C));
  Action_Paste = MenuAction(Menu_Edit, this, "&Paste", [this] { Paste(); }, QKeySequence(Qt::CTRL | Qt::Key_V));
  MenuAction(Menu_Edit, this, "C&lear", [this] { Clear(); });  // Del, handled by the grids
  Menu_Edit->addSeparator();
  // Find works only on the data page; on the descriptions page the menu item and its shortcut do
  // nothing.
  Action_Find = MenuAction(Menu_Edit, this, "&Find && Replace", [this] {
    if (DataPageActive()) ShowFindDialog(*this);
  }, QKeySequence(Qt::CTRL | Qt::Key_F));
  Menu_Edit->addSeparator();
  Action_DeleteColumns = MenuAction(Menu_Edit, this, "&Delete Column(s)", [this] { DeleteColumns(); });
  Action_DeleteRows = MenuAction(Menu_Edit, this, "&Delete &Row(s)", [this] { DeleteRows(); });
  Action_InsertColumns = MenuAction(Menu_Edit, this, "&Insert Column(s)", [this] { InsertColumns(); });
  Action_InsertRows = MenuAction(Menu_Edit, this, "Insert Ro&w(s)", [this] { InsertRows(); });
  Menu_Edit->addSeparator();
  MenuAction(Menu_Edit, this, "C&opy Column Names", [this] { CopyColumnNames(); });
  MenuAction(Menu_Edit, this, "Copy Names and &All Data", [this] { CopyNamesAndAllData(); });
  Menu_Edit->addSeparator();
  MenuAction(Menu_Edit, this, "Change Column &Names", [this] { ChangeColumnNames(); });
  // Before the menu shows, row and column commands are enabled by the page and the last press
  // area, and Paste by the clipboard.
  connect(Menu_Edit, &QMenu::aboutToShow, this, [this] { EnableEditMenu(); });
  // Shortcuts work whatever the menu showed last; the commands check for themselves.
  connect(Menu_Edit, &QMenu::aboutToHide, this, [this] {
    for (QAction* a : Menu_Edit->actions()) a->setEnabled(true);
  });

  Menu_View = menuBar()->addMenu(QStringLiteral("&View"));
  MenuAction(Menu_View, this, "&Size Column Widths", [this] { SizeColumnWidths(); });
  Action_Levels = MenuAction(Menu_View, this, "&View Text Variable Levels", [this] { ToggleLevels(); });
  // The item starts checked; ToggleLevels copies its check state into the model's showLevels.
  Action_Levels->setCheckable(true);
  Action_Levels->setChecked(true);

  Menu_Data = menuBar()->addMenu(QStringLiteral("&Data"));
  Action_MissingValues = MenuAction(Menu_Data, this, "&Missing Values...", [this] { ShowMissingValuesDialog(this); });
  Action_ProcessIf = MenuAction(Menu_Data, this, "&Process If...", [this] { ShowProcessIfDialog(this); });
  Action_Transform = MenuAction(Menu_Data, this, "&Transform...", [this] { ShowTransformDialog(this); });
  Menu_Data->addSeparator();
  MenuAction(Menu_Data, this, "Transpose Rows/Columns", [this] { Transpose(); });
  Menu_Data->addSeparator();
  Action_RunNumbers = MenuAction(Menu_Data, this, "Generate &Run Numbers...", [this] { ShowRunNumbersDialog(this); });
  Action_AutoRecode = MenuAction(Menu_Data, this, "&Auto Recode Variables...", [this] { ShowAutoRecodeDialog(this); });
  Action_Compute = MenuAction(Menu_Data, this, "&Compute Variables from Sample Data...",
                       [] { ShowComputeVariablesForm(); });
  MenuAction(Menu_Data, this, "Insert &Case Numbers", [this] { InsertCaseNumbers(); });
  Action_WeightCases = MenuAction(Menu_Data, this, "&Weight Cases...", [this] { ShowWeightCasesDialog(this); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, "&Contents", [] { ShowHelpContents(); });
  // F1 opens help topic 7000, the same topic as the toolbar Help button.
  MenuAction(help, this, "Data Editor &Help", [] { ShowHelpTopic(7000); }, QKeySequence(Qt::Key_F1));
}

void DataForm::BuildToolBar() {
  QToolBar* bar = WindowToolBar(this, QStringLiteral("DataToolBar"));
  // The Return button is kept in a member so that ShowDataEditor and Return can retitle it with
  // the caller's name.
  Action_ReturnButton = ToolAction(bar, this, "return", "Return to Main Form", [this] { Return(); });
  bar->addSeparator();
  ToolAction(bar, this, "open", "Open File", [this] { OpenFileDialog(); });
  ToolAction(bar, this, "save", "Save File", [this] { Save(); });
  bar->addSeparator();
  ToolAction(bar, this, "copy", "Copy to Clipboard", [this] { Copy(); });
  ToolAction(bar, this, "paste", "Paste from Clipboard", [this] { Paste(); });
  ToolAction(bar, this, "widths", "Adjust Column Widths", [this] { SizeColumnWidths(); });
  bar->addSeparator();
  // Process If and Transform trigger the menu actions, so the toolbar and the menu run the same
  // command.
  ToolAction(bar, this, "processif", "Process If", [this] { Action_ProcessIf->trigger(); });
  ToolAction(bar, this, "transform", "Transform Values", [this] { Action_Transform->trigger(); });
  bar->addSeparator();
  ToolAction(bar, this, "main", "Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(7000); });
  ToolAction(bar, this, "hide", "Hide Form", [this] {
    hide();
    Return();
  });
}

// Builds five sunken label panels: 0 position, 1 missing values, 2 transform, 3 process-if, 4
// table size. These match the indices UpdateStatusBarInfo writes. The initial texts stay only
// until the first update.
void DataForm::BuildStatusBar() {
  const char* initial[5] = {"Row xx  Col xx", "Missing Off", "Transform Off", "Process If Off", "Rows xx  Cols xx"};
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(QString::fromUtf8(initial[i]), this);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setContentsMargins(4, 0, 4, 0);
    statusBar()->addWidget(l);
    panels_[size_t(i)] = l;
  }
}

// The four document hooks are set whether or not there are filters. The two colouring callbacks
// read filters_, so without filters they are left unset.
void DataForm::InstallHooks() {
  doc_.hooks.saveAs = [this] { return SaveAs(); };
  doc_.hooks.addRecentFile = [](const std::string& path) { TheMRUFiles().UpdateList(path); };
  doc_.hooks.captionChanged = [this] { UpdateCaption(); };
  doc_.hooks.statusBarChanged = [this] { UpdateStatusBarInfo(); };
  if (!filters_) return;
  // Excluded cases and rejected values are coloured from the refreshed numeric copy.
  dataModel_->caseRejected = [this](int row) {
    // Nothing is marked while DataStale is set or for rows past doc_.list.Ncount; for other rows
    // ProcessOK decides.
    return filters_->ProcessIf.Active && !doc_.DataStale && row <= doc_.list.Ncount &&
           !ProcessOK(filters_->ProcessIf, doc_.list, row);
  };
  // Only numeric cells are judged: a text cell, or one equal to MissingValue, is never marked,
  // even while Missing is active.
  dataModel_->valueRejected = [this](int, std::string_view text) {
    if (!filters_->Missing.Active) return false;
    bool isText = false;
    const double v = CellTextValue(text, isText);
    return !isText && v != MissingValue && !DataValid(filters_->Missing, v);
  };
}

DataGridView* DataForm::ActiveGrid() const { return DataPageActive() ? dataView_ : descView_; }
// Index 0 is the data grid as added in BuildGrids; every data-only command checks this before
// acting.
bool DataForm::DataPageActive() const { return pages_->currentIndex() == 0; }
void DataForm::ShowDataPage() { pages_->setCurrentIndex(0); }

void DataForm::UpdateCaption() { setWindowTitle(Q(doc_.Caption())); }

// Panels outside 0-4 are ignored. The width fits the text plus 10 pixels, both frame sides and 8
// more: text 60 pixels wide in a 1-pixel frame gives 60 + 10 + 2 + 8 = 80.
void DataForm::SetStatusBarInfo(int panel, const QString& text) {
  if (panel < 0 || panel > 4) return;
  QLabel* l = panels_[size_t(panel)];
  l->setText(text);
  l->setFixedWidth(l->fontMetrics().horizontalAdvance(text) + 10 + 2 * l->frameWidth() + 8);
}

QString DataForm::StatusBarText(int panel) const {
  return panel >= 0 && panel <= 4 ? panels_[size_t(panel)]->text() : QString();
}

// Panel 0 follows the active grid's cursor. Panels 1-3 and the tooltip need the filters and keep
// their last text without them. Panel 4 always shows the document's size text.
void DataForm::UpdateStatusBarInfo() {
  DataGridView* g = ActiveGrid();
  SetStatusBarInfo(0, Q(DataDocument::StatusPositionText(g->CurrentCol(), g->CurrentRow())));
  if (filters_) {
    SetStatusBarInfo(1, Q(MissingPanelText(*filters_)));
    SetStatusBarInfo(2, Q(TransformPanelText(*filters_)));
    SetStatusBarInfo(3, Q(ProcessIfPanelText(*filters_)));
    statusBar()->setToolTip(
        Q(StatusBarHint(*filters_, doc_.table.VariableCount(), doc_.table.CaseCount())));
  }
  SetStatusBarInfo(4, Q(doc_.StatusSizeText()));
}

// The data grid's cursor is read before the reset and put back after it. The description grid gets
// the same column, capped at the variable count, in row 1: a cursor at column 7 after deleting
// down to 5 variables puts the description cursor at column 5.
void DataForm::TableChanged() {
  const int col = dataView_->CurrentCol(), row = dataView_->CurrentRow();
  dataModel_->Reset();
  descModel_->Reset();
  dataView_->SetCurrentCell(col, row);
  descView_->SetCurrentCell(std::min(col, doc_.table.VariableCount()), 1);
  UpdateStatusBarInfo();
  UpdateCaption();
}

// An empty caller name labels the return commands "Main Form". The caller is held in a QPointer,
// so Return falls back to the main window if the caller has been destroyed meanwhile.
void DataForm::ShowDataEditor(QWidget* caller, const QString& callerName) {
  caller_ = caller;
  callerName_ = callerName;
  const QString name = callerName.isEmpty() ? MainFormName : callerName;
  Action_ReturnButton->setToolTip(QStringLiteral("Return to ") + name);
  Action_ReturnButton->setText(QStringLiteral("Return to ") + name);
  Action_Return->setText(QStringLiteral("&Return to ") + name);
  ShowForm(this);
}

QString DataForm::ReturnHint() const { return Action_ReturnButton->toolTip(); }

// The caller is forgotten and the labels are reset before the target is shown, so a second Return
// goes to the main window.
void DataForm::Return() {
  QWidget* target = caller_ ? caller_.data() : static_cast<QWidget*>(MainForm());
  caller_ = nullptr;
  callerName_.clear();
  Action_ReturnButton->setToolTip(QStringLiteral("Return to Main Form"));
  Action_ReturnButton->setText(QStringLiteral("Return to Main Form"));
  Action_Return->setText(QStringLiteral("&Return to Main Form"));
  ShowForm(target);
}

// Activation just refreshes the panels. Deactivation is deferred with a zero-delay timer, so
// LeaveIfInactive looks again after this event and does nothing if the editor was reactivated or a
// command is running.
void DataForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    UpdateStatusBarInfo();
    return;
  }
  // Leaving the editor refreshes the numeric copy and moves the change counters on; not
  // while a command of the editor is running (its own message boxes take the focus).
  QTimer::singleShot(0, this, [this] { LeaveIfInactive(); });
}

// The wait cursor and the repaint happen only when a refresh is due. The repaint updates the data
// grid's colours, which caseRejected draws from the numeric copy and which depend on DataStale.
void DataForm::LeaveIfInactive() {
  if (busy_ || isActiveWindow()) return;
  if (doc_.DataStale) QApplication::setOverrideCursor(Qt::WaitCursor);
  // DataStale is read before LeaveEditor so the cursor pushed above is restored exactly once, even
  // if the call clears the flag.
  const bool wasStale = doc_.DataStale;
  doc_.LeaveEditor();
  if (wasStale) {
    QApplication::restoreOverrideCursor();
    dataView_->viewport()->update();
  }
}

void DataForm::closeEvent(QCloseEvent* e) {
  // Closing the editor hides it, as Hide Form does.
  e->accept();
  Return();
}

// Column commands need the data page and a last press on the name row; row commands need the data
// page and a last press on the case column. Paste needs text on the clipboard.
void DataForm::EnableEditMenu() {
  const PressArea press = ActiveGrid()->LastPress();
  const bool dataPage = DataPageActive();
  Action_DeleteColumns->setEnabled(dataPage && press == PressArea::NameRow);
  Action_InsertColumns->setEnabled(dataPage && press == PressArea::NameRow);
  Action_DeleteRows->setEnabled(dataPage && press == PressArea::CaseColumn);
  Action_InsertRows->setEnabled(dataPage && press == PressArea::CaseColumn);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  Action_Paste->setEnabled(clip && clip->hasText());
}

// The previous pop-up is deleted and a fresh one is built each time, so popup_ holds at most one
// menu. The press area is stored in the grid first, so the Edit menu's enabling later reflects
// this click.
QMenu* DataForm::PopupMenu(PressArea area, int col, int row) {
  delete popup_;
  popup_ = new QMenu(this);
  DataGridView* g = ActiveGrid();
  g->SetLastPress(area);
  const bool dataPage = DataPageActive();
  auto add = [this](const char* caption, auto slot, bool enabled) {
    QAction* a = popup_->addAction(QString::fromUtf8(caption));
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, slot);
  };
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const bool names = dataPage && area == PressArea::NameRow, cases = dataPage && area == PressArea::CaseColumn;
  add("Cu&t", [this] { Cut(); }, true);
  add("&Copy", [this] { Copy(); }, true);
  add("&Paste", [this] { Paste(); }, clip && clip->hasText());
  add("C&lear Contents", [this] { Clear(); }, true);
  popup_->addSeparator();
  add("&Delete Column(s)", [this] { DeleteColumns(); }, names);
  add("Delete &Row(s)", [this] { DeleteRows(); }, cases);
  add("&Insert Column(s)", [this] { InsertColumns(); }, names);
  add("Insert Ro&w(s)", [this] { InsertRows(); }, cases);
  popup_->addSeparator();
  // The column under the pointer is captured, so this item renames that column rather than the one
  // under the cursor.
  add("Change Column &Names", [this, col] { ChangeColumnNames(col); }, names);

  // A single cell, or a selection away from the pointer, becomes the cell under the
  // pointer: the whole row on the case numbers, the whole column on the names.
  const int lastCol = g->model()->columnCount(), lastRow = g->model()->rowCount();
  // A press on the header row or column (index 0) counts as index 1, and the position is clamped
  // to the grid: col 0 and row 12 in a 10-row grid give c = 1, r = 10.
  if (lastCol > 0 && lastRow > 0) {
    const int c = std::clamp(col == 0 ? 1 : col, 1, lastCol);
    const int r = std::clamp(row == 0 ? 1 : row, 1, lastRow);
    const GridRect sel = g->Selection();
    const bool single = sel.left == sel.right && sel.top == sel.bottom;
    // A press on the case column keeps a selection only if it starts at column 1, and a press on
    // the name row only if it starts at row 1. For example, a block starting at column 3 gives way
    // to the full row when the case numbers are pressed.
    const bool contains = c >= sel.left && c <= sel.right && r >= sel.top && r <= sel.bottom &&
                          (area != PressArea::CaseColumn || sel.left == 1) &&
                          (area != PressArea::NameRow || sel.top == 1);
    if (single || !contains) {
      GridRect b{c, r, c, r};
      if (area == PressArea::CaseColumn) b = GridRect{1, r, lastCol, r};
      if (area == PressArea::NameRow) b = GridRect{c, 1, c, lastRow};
      g->SelectBlock(b, c, r);
    }
  }
  return popup_;
}

// Ends the document's in-cell editing state and compares all names, joined with newlines, before
// and after RestoreDefaultNames. The models are told of new names only when the joined text
// differs; panel 0 is refreshed either way.
void DataForm::CaseRowClicked() {
  doc_.ISEditing = false;
  const std::string before = [this] {
    std::string all;
    for (int c = 1; c <= doc_.table.VariableCount(); ++c) all += doc_.table.Name(c) + '\n';
    return all;
  }();
  doc_.RestoreDefaultNames();
  std::string after;
  for (int c = 1; c <= doc_.table.VariableCount(); ++c) after += doc_.table.Name(c) + '\n';
  if (before != after) {
    dataModel_->NamesChanged();
    descModel_->NamesChanged();
  }
  DataGridView* g = ActiveGrid();
  SetStatusBarInfo(0, Q(DataDocument::StatusPositionText(g->CurrentCol(), g->CurrentRow())));
}

}  // namespace dorove::gui
