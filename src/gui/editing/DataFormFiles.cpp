// The data editor's file commands: New, Open, Save, Save As, loading with its progress
// window, and printing the grid.
#include <QApplication>
#include <functional>
#include <QElapsedTimer>
#include <memory>
#include <QProgressDialog>

#include "core/common/ProductConstants.h"
#include "core/files/DataFile.h"
#include "core/files/Workbook.h"
#include "gui/app/AppContext.h"
#include "gui/common/FileDialogs.h"
#include "gui/editing/BusyScope.h"
#include "gui/files/ConfigureSaveDialog.h"
#include "gui/editing/DataForm.h"
#include "gui/editing/DataGridModel.h"
#include "gui/files/SheetChoiceDialog.h"
#include "gui/output/GridOutput.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

// Pushes any open cell editor's text into the table in both grids. Each command here starts with
// it, directly or through RunLoad, so text that was typed but not yet committed is part of what
// gets saved, printed or replaced.
void DataForm::CommitEdits() {
  dataView_->CommitEdit();
  descView_->CommitEdit();
}

// A failed doc_.New() returns false before the views are touched. On success the grids are
// refreshed, every column is reset to 50 pixels, and the cursor goes to the 1-based first cell.
bool DataForm::NewTable() {
  CommitEdits();
  BusyScope busy(busy_);
  if (!doc_.New()) return false;
  TableChanged();
  dataView_->SetDefaultColumnWidth(50);
  descView_->SetDefaultColumnWidth(50);
  dataView_->SetCurrentCell(1, 1);
  return true;
}

// Keeps only the success flag of the full report.
bool DataForm::LoadFile(const QString& path) { return LoadFileReport(path).loaded; }

// The lambda fills report as a side effect, and RunLoad calls it exactly once. Its return value
// tells RunLoad whether the load succeeded, and the whole report then goes back to the caller.
LoadReport DataForm::LoadFileReport(const QString& path) {
  LoadReport report;
  RunLoad(path, [&] {
    report = FileToDataGrid(doc_, path.toStdString());
    return report.loaded;
  });
  return report;
}

// Uses the same hooks, freezing and progress window as LoadFileReport, but loads through
// OpenRecentFile and keeps no report.
bool DataForm::OpenRecent(const QString& path) {
  return RunLoad(path, [&] { return OpenRecentFile(doc_, path.toStdString()); });
}

bool DataForm::RunLoad(const QString& path, const std::function<bool()>& load) {
  CommitEdits();
  BusyScope busy(busy_);
  // The grids keep showing the table, and no progress window or busy cursor appears,
  // until "File Not Saved.  Save?" has its answer: Cancel must leave everything as it
  // was, and the question must not hide behind a progress window.
  std::unique_ptr<QProgressDialog> progress;
  // Workbooks and CSV files can be stopped part-way (the table is then left empty).
  const bool cancellable = DataFileKindOf(path.toStdString()) != DataFileKind::Text;
  // This returns false until replacingTable has created the progress window, so nothing can be
  // cancelled before the table starts being replaced.
  doc_.hooks.cancelLoad = [&progress] { return progress && progress->wasCanceled(); };
  // Asked before "File Not Saved.  Save?": cancelling the choice changes nothing.
  doc_.hooks.chooseSheet = [this, &path](const std::vector<std::string>& sheets) {
    // A file with no sheet or with one sheet takes index 0 without asking; only two or more sheets
    // open the choice dialog.
    return sheets.size() < 2 ? 0 : AskSheet(this, path, sheets);
  };
  QElapsedTimer sincePaint;
  bool replacing = false;
  // From this point both models are frozen, so the processEvents calls below repaint grids that
  // read no cells of the half-built table. The wait cursor and the progress window appear here
  // too.
  doc_.hooks.replacingTable = [&] {
    replacing = true;
    dataModel_->SetFrozen(true);
    descModel_->SetFrozen(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cancel text is left empty here; the cancellable flag then adds or removes the button.
    // The 0 to 100 range matches the percentages that the progress hook sets.
    progress = std::make_unique<QProgressDialog>(QStringLiteral("Loading File..."), QString(), 0, 100, this);
    progress->setWindowTitle(QStringLiteral("Loading File..."));
    progress->setWindowModality(Qt::ApplicationModal);
    if (cancellable)
      progress->setCancelButtonText(QStringLiteral("Cancel"));
    else
      progress->setCancelButton(nullptr);
    progress->setMinimumDuration(300);
    // With auto-close and auto-reset off, reaching 100 neither hides nor resets the window, so it
    // stays up until the explicit close after loading.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    sincePaint.start();
  };
  doc_.hooks.progress = [&](long long bytes, long long size) {
    if (!progress) return;
    // For example, 250 bytes of 1000 gives 25. The product is taken in long long, so huge files
    // don't overflow before the division, and a size of zero or less shows 0 instead of dividing
    // by zero.
    progress->setValue(size > 0 ? int(bytes * 100 / size) : 0);
    if (sincePaint.elapsed() >= 30) {  // let the windows paint
      // Events are pumped at most about every 30 ms. This lets the window repaint and a Cancel
      // click register without paying for an event-loop pass on every progress call.
      QApplication::processEvents();
      sincePaint.restart();
    }
  };
  // NewTableCount is compared after the load to tell whether a new table was created.
  const auto tableCount = doc_.NewTableCount;
  const bool loaded = load();
  // The hooks capture locals of this frame by reference (progress, sincePaint, replacing, path),
  // so they are all cleared before returning.
  doc_.hooks.progress = nullptr;
  doc_.hooks.replacingTable = nullptr;
  doc_.hooks.cancelLoad = nullptr;
  doc_.hooks.chooseSheet = nullptr;
  if (progress) progress->close();
  // The models are thawed only if replacingTable froze them; SetFrozen resets each model, so the
  // views re-read their sizes.
  if (replacing) {
    dataModel_->SetFrozen(false);
    descModel_->SetFrozen(false);
  }
  if (doc_.NewTableCount != tableCount) {  // a new table, loaded or not
    dataView_->SetDefaultColumnWidth(50);
    descView_->SetDefaultColumnWidth(50);
    // The data grid samples up to 2000 rows for widths; the description grid has only its four
    // rows.
    dataView_->WidenToContents(2000);
    descView_->WidenToContents(4);
    ShowDataPage();
    dataView_->SetCurrentCell(1, 1);
    descView_->SetCurrentCell(1, 1);
  } else if (replacing) {
    // The table was rebuilt but no new one was counted, so the views are refreshed in place.
    TableChanged();
  }
  // This pairs with the setOverrideCursor in replacingTable, so the cursor stack stays balanced
  // even when no table was replaced.
  if (replacing) QApplication::restoreOverrideCursor();
  UpdateStatusBarInfo();
  UpdateCaption();
  return loaded;
}

bool DataForm::OpenFileDialog() {
  FileDialogRequest r;
  r.caption = QStringLiteral("Open");
  r.directory = Q(TheMRUFiles().LastPath());
  r.filters = QtNameFilters(OpenDialogFilter);
  const QString name = AskFileName(this, r);
  // An empty name means the dialog was cancelled; nothing is loaded and the result is false.
  return !name.isEmpty() && LoadFile(name);
}

bool DataForm::Save() {
  CommitEdits();
  BusyScope busy(busy_);
  const bool saved = SaveCommand(doc_);
  // The caption is updated whether or not the save succeeded.
  UpdateCaption();
  return saved;
}

bool DataForm::SaveAs() {
  CommitEdits();
  BusyScope busy(busy_);
  // The selection is captured before either dialog opens; it is passed to SaveFile only when the
  // user chooses to save the selection.
  const GridRect sel = dataView_->Selection();
  SaveChoices choices;
  if (!ConfigureSave(this, MakeConfigureSaveModel(doc_, dataView_->SelectedCellCount()), choices)) return false;
  FileDialogRequest r;
  r.save = true;
  r.caption = QStringLiteral("Save As");
  r.directory = Q(TheMRUFiles().LastPath());
  r.proposedName = Q(doc_.DataFilename);
  r.filters = QtNameFilters(SaveDialogFilter);
  r.defaultSuffix = QStringLiteral("kiv");
  const QString name = AskFileName(this, r);
  // A cancelled configure dialog or file dialog returns false with nothing written.
  if (name.isEmpty()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = SaveFile(doc_, name.toStdString(), choices.names, choices.selection ? &sel : nullptr,
                              choices.descriptions);
  QApplication::restoreOverrideCursor();
  UpdateCaption();
  return saved;
}

bool DataForm::PrintGrid() {
  CommitEdits();
  BusyScope busy(busy_);
  const bool dataPage = DataPageActive();
  DataGridView* g = ActiveGrid();
  const DataTable& t = doc_.table;
  const GridRect s = g->Selection();
  // The data page prints every variable over max(1, CaseCount) rows, so an empty table still
  // yields one row. The description page always spans its four rows.
  const GridPrintRange whole{1, 1, t.VariableCount(), dataPage ? std::max(1, t.CaseCount()) : 4};
  auto cell = [&t, dataPage](int c, int r) { return dataPage ? t.DataGridCell(c, r) : t.DescGridCell(c, r); };
  // An untitled table uses the document caption as the page header.
  const QString header = doc_.DataFilename.empty() ? Q(doc_.Caption()) : Q(doc_.DataFilename);
  // The selection is used only when more than one cell is selected; a single current cell prints
  // the whole range.
  return PrintGridCells(this, cell, whole, GridPrintRange{s.left, s.top, s.right, s.bottom},
                        g->SelectedCellCount() > 1, header, dataPage ? QStringLiteral("Data") : QStringLiteral("Descriptions"));
}

}  // namespace dorove::gui
