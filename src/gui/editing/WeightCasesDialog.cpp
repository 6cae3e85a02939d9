/*
 * Lets the user move one data variable from the list into the read-only "Weight Cases By" box, and
 * on OK weights the table's cases by it. One button toggles: with no weight chosen it takes the
 * list's selected item and shows "<", and with one chosen it puts that variable back and shows
 * ">". weightCol_ holds the chosen variable's column, counting from 1, or 0 for none, and it is
 * the only state OK reads.
 */
#include "gui/editing/WeightCasesDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/editing/TableCommands.h"
#include "gui/widgets/VariableLists.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

WeightCasesDialog::WeightCasesDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("WeightCasesDialog"));
  setWindowTitle(QStringLiteral("Weight Cases"));
  auto* layout = new QGridLayout(this);
  auto* listLabel = new QLabel(QStringLiteral("Data &Variables"), this);
  list_ = new QListWidget(this);
  list_->setMinimumWidth(150);
  listLabel->setBuddy(list_);
  take_ = new QPushButton(QStringLiteral(">"), this);
  take_->setAutoDefault(false);
  take_->setFixedWidth(40);
  auto* boxLabel = new QLabel(QStringLiteral("Weight Cases By:"), this);
  box_ = new QLineEdit(this);
  box_->setReadOnly(true);
  box_->setMinimumWidth(150);
  auto* note = new QVBoxLayout;
  note->addWidget(boxLabel);
  note->addWidget(box_);
  note->addSpacing(12);
  note->addWidget(new QLabel(QStringLiteral("Duplicates Rows"), this));
  note->addWidget(new QLabel(QStringLiteral("by Weighted Variable"), this));
  note->addStretch(1);
  layout->addWidget(listLabel, 0, 0);
  layout->addWidget(list_, 1, 0);
  layout->addWidget(take_, 1, 1, Qt::AlignVCenter);
  layout->addLayout(note, 1, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setAutoDefault(false);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 2, 0, 1, 3);
  connect(take_, &QPushButton::clicked, this, [this] { TakeOrRelease(); });
  connect(ok_, &QPushButton::clicked, this, [this] { OK(); });

  const DataDocument& doc = ws_.data;
  // Each column from 1 to MaxCol enters the list, and TakeOrRelease later reads the column back
  // from an item's UserRole data.
  for (int c = 1; c <= doc.MaxCol(); ++c) InsertByColumn(list_, QString::fromStdString(doc.ColumnName(c)), c);
  // The first variable is preselected; an empty table leaves no current item, so the take button
  // only beeps.
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void WeightCasesDialog::TakeOrRelease() {
  if (weightCol_ != 0) {
    // Back at the end of the list.
    auto* item = new QListWidgetItem(box_->text(), list_);
    item->setData(Qt::UserRole, weightCol_);
    weightCol_ = 0;
    box_->clear();
    take_->setText(QStringLiteral(">"));
    return;
  }
  QListWidgetItem* item = list_->currentItem();
  // A current item that is not selected counts as no choice.
  if (!item || !item->isSelected()) {
    Prompts().Beep();
    return;
  }
  weightCol_ = item->data(Qt::UserRole).toInt();
  box_->setText(item->text());
  // takeItem only removes the item from the list, so it is deleted here; the box keeps just its
  // text.
  delete list_->takeItem(list_->row(item));
  take_->setText(QStringLiteral("<"));
}

void WeightCasesDialog::OK() {
  // OK with no weight chosen closes the dialog as Cancel would.
  if (weightCol_ == 0) {
    reject();
    return;
  }
  // No to the question keeps the dialog open.
  if (WeightCases(ws_.data, weightCol_, Prompts())) accept();
}

}  // namespace dorove::gui
