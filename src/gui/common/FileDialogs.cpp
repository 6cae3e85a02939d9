/*
 * Shows the open, save and print dialogs, or hands each request to a test answer function when one
 * is set. Each answer lives in its own function-local static; while it is empty the real Qt dialog
 * is shown. AskFileName builds a QFileDialog from a FileDialogRequest. On both paths a save name
 * typed without an extension receives the request's default suffix. QtNameFilters and SingleSuffix
 * convert between the "Description|patterns" filter form and Qt name filters.
 */
#include "gui/common/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace dorove::gui {

namespace {
// Created on first use and shared by every call; an empty function means the real dialog is shown.
FileDialogAnswer& FileAnswer() {
  static FileDialogAnswer answer;
  return answer;
}
PrintDialogAnswer& PrintAnswer() {
  static PrintDialogAnswer answer;
  return answer;
}
}  // namespace

QString SingleSuffix(const QString& nameFilter) {
  // Only one "(*.ext)" group of letters and digits at the end matches, so "(*.*)" and "(*.a *.b)"
  // yield an empty text.
  static const QRegularExpression one(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)$"));
  const auto m = one.match(nameFilter.trimmed());
  return m.hasMatch() ? m.captured(1) : QString();
}

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts =
      QString::fromUtf8(filter.data(), qsizetype(filter.size())).split('|');
  QStringList out;
  // Parts are taken in description/pattern pairs, and an odd last part is ignored. For example,
  // "CSV Files (*.csv)|*.csv;*.txt" becomes "CSV Files (*.csv *.txt)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const int paren = int(description.lastIndexOf('('));
    // A '(' at position 0 is not cut, so the whole description is kept.
    if (paren > 0) description = description.left(paren).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << description + QStringLiteral(" (") + patterns + ')';
  }
  return out;
}

FileDialogAnswer SetFileDialogAnswer(FileDialogAnswer answer) {
  // The previous answer is returned so a test can restore it when it is done.
  FileDialogAnswer previous = FileAnswer();
  FileAnswer() = std::move(answer);
  return previous;
}

QString AskFileName(QWidget* parent, const FileDialogRequest& r) {
  QString name;
  // A test answer replaces only the dialog; the suffix step at the end still applies to its name.
  if (FileAnswer()) {
    name = FileAnswer()(r);
  } else {
    QFileDialog dialog(parent, r.caption, r.directory);
    dialog.setNameFilters(r.filters);
    if (r.save) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
      if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
      // A filter of one extension ("Excel Workbook (*.xlsx)") supplies the extension of a
      // name typed without one.
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &r](const QString& filter) {
        const QString suffix = SingleSuffix(filter);
        dialog.setDefaultSuffix(suffix.isEmpty() ? r.defaultSuffix : suffix);
      });
      if (!r.proposedName.isEmpty()) dialog.selectFile(r.proposedName);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancel or an empty selection returns at once and skips the suffix step.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    name = dialog.selectedFiles().first();
  }
  // Only save names get the suffix. For example, "report" with defaultSuffix "csv" becomes
  // "report.csv", while "report.txt" is kept.
  if (!name.isEmpty() && r.save && !r.defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
    name += '.' + r.defaultSuffix;
  return name;
}

PrintDialogAnswer SetPrintDialogAnswer(PrintDialogAnswer answer) {
  PrintDialogAnswer previous = PrintAnswer();
  PrintAnswer() = std::move(answer);
  return previous;
}

bool RunPrintDialog(QWidget* parent, QPrinter& printer, bool offerSelection, bool& selectionOnly) {
  // Cleared first, so a cancel or a test answer starts from false.
  selectionOnly = false;
  if (PrintAnswer()) return PrintAnswer()(printer, offerSelection, selectionOnly);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, offerSelection);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Selection-only is reported only when the dialog offered the selection choice.
  selectionOnly = offerSelection && dialog.printRange() == QAbstractPrintDialog::Selection;
  return true;
}

}  // namespace dorove::gui
