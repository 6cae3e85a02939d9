/*
 * Builds the column lists and their arrow buttons; each list item stores its column number under
 * Qt::UserRole, which FillColumnList writes and SelectedColumns reads back, so an item's shown
 * header never has to be parsed.
 */
#include "gui/widgets/ColumnLists.h"

#include <QListWidget>
#include <QPushButton>

#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

QPushButton* ArrowButton(const char* text, QWidget* parent, int width) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setAutoDefault(false);
  b->setFixedWidth(width);
  return b;
}

QListWidget* ColumnList(QWidget* parent, int minimumWidth) {
  auto* l = new QListWidget(parent);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setMinimumWidth(minimumWidth);
  return l;
}

void FillColumnList(QListWidget* list, const std::vector<std::string>& headers, const std::vector<int>& columns) {
  list->clear();
  for (int c : columns) {
    // Each number in columns must index headers.
    auto* item = new QListWidgetItem(Q(headers[size_t(c)]), list);
    item->setData(Qt::UserRole, c);
  }
}

std::vector<int> SelectedColumns(const QListWidget* list) {
  std::vector<int> cols;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) cols.push_back(list->item(i)->data(Qt::UserRole).toInt());
  return cols;
}

}  // namespace dorove::gui
