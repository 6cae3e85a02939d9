#pragma once
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace dorove {
class PrintDevice;
class TMPrinter;
}

namespace dorove::gui {

class ReportView;

// Asks for a file ("Rich Text Format (*.rtf)", "Plain Text File (*.txt)") and saves the
// report: rich text for ".rtf", plain text otherwise. False when cancelled or failed.
bool SaveReport(ReportView* view);

// Prints the report with the product name and date in the header and the page number in
// the footer, after the print dialog; the job is named after the product too. False when
// cancelled.
bool PrintReport(ReportView* view);

// Runs one print job: the remembered orientation and the title go to the printer, the
// print dialog (offering the selection when asked), then body(printer, device, landscape,
// selectionOnly) on a fresh line printer; the orientation chosen is remembered in
// `orientationLandscape`. False when the dialog was cancelled or the job failed.
using PrintJobBody =
    std::function<void(TMPrinter& printer, PrintDevice& device, bool landscape, bool selectionOnly)>;
bool RunPrintJob(QWidget* parent, const QString& jobTitle, bool offerSelection,
                 bool& orientationLandscape, const PrintJobBody& body);

// The product name: the title of every print job.
QString PrintJobTitle();

}  // namespace dorove::gui
