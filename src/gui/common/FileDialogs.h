#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

class QPrinter;
class QWidget;

namespace dorove::gui {

// A filter of the form "Description|*.a;*.b|..." as Qt name filters: the description
// keeps its words, the patterns in its parentheses become the real ones.
QStringList QtNameFilters(std::string_view filter);
// The extension of a Qt name filter of exactly one pattern, "CSV Files (*.csv)" -> "csv";
// empty for several patterns or "*.*".
QString SingleSuffix(const QString& nameFilter);

// What a file dialog is asked.
struct FileDialogRequest {
  bool save = false;
  QString caption;
  QString directory;
  QString proposedName;
  QStringList filters;
  QString defaultSuffix;  // added when the chosen name has none (save)
};

// Shows an open or save dialog (the save dialog asks before overwriting); an empty text
// when cancelled.
QString AskFileName(QWidget* parent, const FileDialogRequest& request);

// Tests answer file dialogs instead of showing them. Returns the previous one.
using FileDialogAnswer = std::function<QString(const FileDialogRequest&)>;
FileDialogAnswer SetFileDialogAnswer(FileDialogAnswer answer);

// The print dialog: false when cancelled. offerSelection enables printing the selection;
// selectionOnly tells whether the user chose it.
bool RunPrintDialog(QWidget* parent, QPrinter& printer, bool offerSelection, bool& selectionOnly);
// Tests answer print dialogs (for instance by sending the job to a PDF file).
using PrintDialogAnswer = std::function<bool(QPrinter&, bool offerSelection, bool& selectionOnly)>;
PrintDialogAnswer SetPrintDialogAnswer(PrintDialogAnswer answer);

}  // namespace dorove::gui
