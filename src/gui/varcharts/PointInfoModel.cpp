/*
 * Shows the core point information grid in a Qt table view, with grid row 0 and column 0 left out
 * of the cells. Every model index is shifted by one into the grid: column headers come from Header
 * and row headers from each row's column-0 text. SetGrid swaps the whole grid inside a model
 * reset. SetDecimals changes only the decimals and then announces that every cell changed, so
 * views fetch the shown text again.
 */
#include "gui/varcharts/PointInfoModel.h"

#include <QColor>

namespace dorove::gui {

void PointInfoModel::SetGrid(PointInfoGrid grid) {
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

void PointInfoModel::SetDecimals(int decimals) {
  grid_.Decimals = decimals;
  // The guard keeps an empty grid from asking for index(-1, -1); otherwise the first-to-last range
  // makes views re-read every cell.
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int PointInfoModel::rowCount(const QModelIndex& parent) const {
  // The grid counts include its header row, so a 5-row grid gives 4 model rows; max keeps an empty
  // grid at 0.
  return parent.isValid() ? 0 : std::max(0, grid_.RowCount() - 1);
}

int PointInfoModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.ColumnCount() - 1);
}

QVariant PointInfoModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1, col = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(grid_.Shown(row, col));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      switch (grid_.Colour(row, col)) {
        case PointInfoColour::Yellow: return QColor(Qt::yellow);
        case PointInfoColour::LimeGreen: return QColor(0, 255, 0);
        case PointInfoColour::None: break;
      }
      return {};
    case Qt::ForegroundRole:
      // Coloured cells get black text so it reads on the yellow or green background; uncoloured
      // cells keep the view's default.
      return grid_.Colour(row, col) == PointInfoColour::None ? QVariant() : QVariant(QColor(Qt::black));
    default: return {};
  }
}

QVariant PointInfoModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole && orientation == Qt::Vertical)
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal)
    return section + 1 < grid_.ColumnCount() ? QString::fromStdString(grid_.Header(section + 1)) : QVariant();
  return section + 1 < grid_.RowCount() ? QString::fromStdString(grid_.Text(section + 1, 0)) : QVariant();
}

}  // namespace dorove::gui
