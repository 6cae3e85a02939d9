/*
 * Builds the two-list variable chooser. InsertByColumn keeps each list ordered by the column
 * number stored under Qt::UserRole. Fill loads the source list from a DataDocument, and the four
 * arrow buttons call Move, which shifts items between the lists while keeping that order.
 * ShowEnabling runs after every change so the arrows match the list contents, and `changed` fires
 * after Fill and after each move that actually moved something. Chosen and ChosenNames read the
 * target list from top to bottom, so they come out in column order.
 */
#include "gui/widgets/VariableLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/table/DataDocument.h"

namespace dorove::gui {

// A linear scan stops at the first item whose column is not smaller than `col`, and the new item
// goes before it; with columns 1, 3, 5 and col 4 the scan stops at index 2, giving 1, 3, 4, 5, and
// an equal column goes ahead of the existing one.
void InsertByColumn(QListWidget* list, const QString& name, int col) {
  int at = 0;
  while (at < list->count() && list->item(at)->data(Qt::UserRole).toInt() < col) ++at;
  auto* item = new QListWidgetItem(name);
  item->setData(Qt::UserRole, col);
  list->insertItem(at, item);
}

VariableLists::VariableLists(const QString& chosenTitle, QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* sourceLabel = new QLabel(QStringLiteral("Data Variables"), this);
  auto* targetLabel = new QLabel(chosenTitle, this);
  source_ = new QListWidget(this);
  target_ = new QListWidget(this);
  for (QListWidget* l : {source_, target_}) {
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setMinimumWidth(140);
  }
  auto* arrows = new QVBoxLayout;
  arrows->addStretch(1);
  auto arrow = [&](const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    // A focused arrow never becomes the dialog's default button, so Enter keeps reaching the
    // dialog's own default.
    b->setAutoDefault(false);
    b->setFixedWidth(40);
    arrows->addWidget(b);
    return b;
  };
  right_ = arrow(">");
  allRight_ = arrow(">>");
  left_ = arrow("<");
  allLeft_ = arrow("<<");
  arrows->addStretch(1);
  layout->addWidget(sourceLabel, 0, 0);
  layout->addWidget(targetLabel, 0, 2);
  layout->addWidget(source_, 1, 0);
  layout->addLayout(arrows, 1, 1);
  layout->addWidget(target_, 1, 2);
  connect(right_, &QPushButton::clicked, this, [this] { Move(source_, target_, false); });
  connect(allRight_, &QPushButton::clicked, this, [this] { Move(source_, target_, true); });
  connect(left_, &QPushButton::clicked, this, [this] { Move(target_, source_, false); });
  connect(allLeft_, &QPushButton::clicked, this, [this] { Move(target_, source_, true); });
  // Both lists are still empty here, so all four arrows start disabled.
  ShowEnabling();
}

void VariableLists::Fill(const DataDocument& doc) {
  source_->clear();
  target_->clear();
  // Columns run from 1 to MaxCol inclusive, each inserted at its sorted place.
  for (int c = 1; c <= doc.MaxCol(); ++c) AddVariable(c, QString::fromStdString(doc.ColumnName(c)));
  if (source_->count() > 0) source_->setCurrentRow(0);
  ShowEnabling();
  // Fires even if the chosen list was already empty, since Fill always clears it.
  if (changed) changed();
}

void VariableLists::AddVariable(int col, const QString& name) {
  InsertByColumn(source_, name, col);
  // No `changed` call: only the source list is touched.
  ShowEnabling();
}

std::vector<int> VariableLists::Chosen() const {
  std::vector<int> cols;
  for (int i = 0; i < target_->count(); ++i) cols.push_back(target_->item(i)->data(Qt::UserRole).toInt());
  return cols;
}

QStringList VariableLists::ChosenNames() const {
  QStringList names;
  for (int i = 0; i < target_->count(); ++i) names << target_->item(i)->text();
  return names;
}

void VariableLists::Move(QListWidget* from, QListWidget* to, bool all) {
  int first = -1;
  // Walking from the end means takeItem never shifts an index still to be visited, and `first`
  // ends as the lowest moved index.
  for (int i = from->count() - 1; i >= 0; --i) {
    QListWidgetItem* item = from->item(i);
    if (!all && !item->isSelected()) continue;
    first = i;
    QListWidgetItem* taken = from->takeItem(i);
    InsertByColumn(to, taken->text(), taken->data(Qt::UserRole).toInt());
    delete taken;
  }
  from->clearSelection();
  // With five items and rows 1 and 3 moved, three remain and row 1 (formerly row 2) becomes
  // current; if the last rows moved, the min clamps to the new last row.
  if (first >= 0 && from->count() > 0)
    from->setCurrentRow(std::min(first, from->count() - 1), QItemSelectionModel::ClearAndSelect);
  ShowEnabling();
  if (first >= 0 && changed) changed();
}

void VariableLists::ShowEnabling() {
  right_->setEnabled(source_->count() > 0);
  allRight_->setEnabled(source_->count() > 0);
  left_->setEnabled(target_->count() > 0);
  allLeft_->setEnabled(target_->count() > 0);
}

}  // namespace dorove::gui
