/*
 * Lists a workbook's sheets for the user to pick one, and AskSheet turns the dialog's outcome into
 * a 0-based sheet index, or -1.
 */
#include "gui/files/SheetChoiceDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dorove::gui {

SheetChoiceDialog::SheetChoiceDialog(QWidget* parent, const QString& file, const std::vector<std::string>& sheets)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Open Sheet"));
  auto* layout = new QVBoxLayout(this);
  // Shows only the file name part of the path and the count, for example "book.xlsx holds 3
  // sheets".
  auto* label = new QLabel(QStringLiteral("%1 holds %2 sheets. Choose the &sheet to open:")
                               .arg(QFileInfo(file).fileName())
                               .arg(sheets.size()),
                           this);
  list_ = new QListWidget(this);
  label->setBuddy(list_);
  for (const auto& s : sheets) list_->addItem(QString::fromStdString(s));
  // The first sheet is preselected; with no sheets the list has no current row, so an accepted
  // dialog also yields -1.
  list_->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click makes its item current before accepting, so ChosenSheet gives that sheet.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  list_->setFocus();
  resize(340, 260);
}

// List rows match indexes into sheets, because the names were added in order.
int SheetChoiceDialog::ChosenSheet() const { return list_->currentRow(); }

int AskSheet(QWidget* parent, const QString& file, const std::vector<std::string>& sheets) {
  SheetChoiceDialog dialog(parent, file, sheets);
  return dialog.exec() == QDialog::Accepted ? dialog.ChosenSheet() : -1;
}

}  // namespace dorove::gui
