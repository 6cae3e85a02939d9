/*
 * Save and print commands for report views, plus the print job runner that grid printing shares.
 * RunPrintJob sets up a high-resolution printer, runs the print dialog and begins a painter on it.
 * It then wraps the printer in a QtPrintDevice and a TMPrinter and hands them to the caller's
 * body. The orientation the dialog ends with is written back to the caller's flag, so the next job
 * starts from it.
 */
#include "gui/output/ReportOutput.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include "core/common/ProductConstants.h"
#include "core/common/SafeFileWrite.h"
#include "core/common/UserPrompts.h"
#include "core/output/MPrinter.h"
#include "core/output/ReportPrint.h"
#include "core/output/ReportSave.h"
#include "gui/app/AppContext.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/QtUserPrompts.h"
#include "gui/output/QtPrintDevice.h"
#include "gui/output/ReportView.h"

namespace dorove::gui {

namespace {
// Reports keep their own orientation between jobs; portrait at start.
bool reportLandscape = false;
}  // namespace

// Built from the name's byte view with an explicit size, so no terminator is needed.
QString PrintJobTitle() { return QString::fromUtf8(ProductName.data(), qsizetype(ProductName.size())); }

bool SaveReport(ReportView* view) {
  if (!view) return false;
  const PromptOwnerScope owner(view);
  FileDialogRequest r;
  r.save = true;
  r.caption = QStringLiteral("Save Report");
  r.directory = QString::fromStdString(TheMRUFiles().LastPath());
  r.filters = QtNameFilters("Rich Text Format (*.rtf)|*.rtf|Plain Text File (*.txt)|*.txt");
  r.defaultSuffix = QStringLiteral("txt");
  const QString name = AskFileName(view->window(), r);
  // An empty name means the dialog was cancelled.
  if (name.isEmpty()) return false;
  std::string error;
  // Model() first reads back the user's edits, so the file holds what the view shows; on failure,
  // error carries the reason into the message box.
  if (!dorove::SaveReport(view->Model(), name.toStdString(), error, TheWorkspace().data.DataFilename)) {
    Prompts().ErrorBox(WriteFailureText(name.toStdString(), error));
    return false;
  }
  return true;
}

bool RunPrintJob(QWidget* parent, const QString& jobTitle, bool offerSelection,
                 bool& orientationLandscape, const PrintJobBody& body) {
  const PromptOwnerScope owner(parent);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(orientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(jobTitle);
  bool selectionOnly = false;
  if (!RunPrintDialog(parent, printer, offerSelection, selectionOnly)) return false;
  // Read right after the dialog, so a change of orientation there is kept for the next job even if
  // the painter then fails to begin.
  orientationLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  QPainter painter;
  if (!painter.begin(&printer)) {
    Prompts().ErrorBox("Printing failed.");
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QtPrintDevice device(printer, painter);
  TMPrinter mprinter(device);
  // The line printer gets today's date in the user's locale short format.
  mprinter.ShortDate = [] { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(); };
  // body runs synchronously; the printer, painter and device it gets last only until this function
  // returns.
  body(mprinter, device, orientationLandscape, selectionOnly);
  painter.end();  // the job always ends
  QApplication::restoreOverrideCursor();
  return true;
}

// Reports pass false, so the dialog never offers a selection, and the body ignores selectionOnly.
bool PrintReport(ReportView* view) {
  if (!view) return false;
  const Report& report = view->Model();
  return RunPrintJob(view->window(), PrintJobTitle(), false, reportLandscape,
                     [&](TMPrinter& p, PrintDevice& d, bool landscape, bool) {
                       PrintReportPages(p, d, report, landscape);
                     });
}

}  // namespace dorove::gui
