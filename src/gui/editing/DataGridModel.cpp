/*
 * Exposes one DataDocument's table to Qt views through two item models: cases by variables for
 * data, and four description rows per variable. Every call converts Qt's 0-based rows and columns
 * to the table's 1-based numbering. Cells are read on demand, and edits are written back through
 * the document before dataChanged is emitted. SetFrozen wraps a model reset, so views see zero
 * rows and columns while a load rebuilds the table. Reset and NamesChanged tell the views that the
 * table or its names changed underneath them.
 */
#include "gui/editing/DataGridModel.h"

#include <QColor>

#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// One alignment is shared by cells and horizontal headers: right-aligned and vertically centred.
const int Right = Qt::AlignRight | Qt::AlignVCenter;
}  // namespace

DataGridModel::DataGridModel(DataDocument& doc, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc) {}

int DataGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table has no children, so a valid parent gets 0; while frozen the views ask for no
  // cells at all.
  return parent.isValid() || frozen_ ? 0 : doc_.table.CaseCount();
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || frozen_ ? 0 : doc_.table.VariableCount();
}

void DataGridModel::SetFrozen(bool frozen) {
  // Wrapping the flag change in a reset makes the views drop their cached sizes and query again,
  // both on freezing and on thawing.
  beginResetModel();
  frozen_ = frozen;
  endResetModel();
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + 1, row = index.row() + 1;
  // Indexes beyond the table's current size give an empty value instead of reading outside it.
  if (col > doc_.table.VariableCount() || row > doc_.table.CaseCount()) return {};
  const bool fresh = !doc_.DataStale;
  // StringVar is indexed directly by the 1-based column, so a column counts as text only when it
  // is within the vector and its flag is set.
  const bool textColumn = col < int(doc_.list.StringVar.size()) && doc_.list.StringVar[size_t(col)];
  switch (role) {
    case Qt::DisplayRole: {
      const CellView text = doc_.table.Text(col, row);
      // For example, text "Male" with stored level 2 shows as "Male[2]". The level is added only
      // when showLevels is on, the data is not stale, the column is text, the cell is non-empty,
      // and CellValues covers that column and row.
      if (showLevels && fresh && textColumn && !text.empty() && col < int(doc_.list.CellValues.size()) &&
          row < int(doc_.list.CellValues[size_t(col)].size()))
        return Q(text) + '[' + QString::number(doc_.list.CellValues[size_t(col)][size_t(row)]) + ']';
      return Q(text);
    }
    case Qt::EditRole:
      // Edit text never carries the level suffix, so an edit can't write "[n]" back into the cell.
      return Q(doc_.table.Text(col, row));
    case Qt::TextAlignmentRole:
      return Right;
    case Qt::BackgroundRole: {
      // A rejected case's colour wins over a rejected value's, which wins over the text-column
      // yellow; other cells keep the default background.
      if (caseRejected && caseRejected(row)) return ExcludedCaseColour;
      const CellView text = doc_.table.Text(col, row);
      if (valueRejected && !text.empty() && valueRejected(col, text)) return RejectedValueColour;
      if (textColumn) return TextColumnColour;
      return {};
    }
    case Qt::ForegroundRole: {
      const CellView text = doc_.table.Text(col, row);
      // White text goes only on the blue rejected-value background. When the case is also
      // rejected, the aqua background keeps the default text colour.
      if (valueRejected && !text.empty() && valueRejected(col, text) && !(caseRejected && caseRejected(row)))
        return QColor(Qt::white);
      return {};
    }
    default:
      return {};
  }
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // SetCellText takes 1-based column and row; every valid edit index reports success.
  doc_.SetCellText(index.column() + 1, index.row() + 1, value.toString().toStdString());
  emit dataChanged(index, index);
  return true;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role == Qt::DisplayRole) {
    // The horizontal header shows the name of the 1-based column, and the vertical header shows
    // the 1-based case number.
    if (o == Qt::Horizontal) return Q(doc_.ColumnName(section + 1));
    return section + 1;
  }
  if (role == Qt::TextAlignmentRole && o == Qt::Horizontal) return Right;
  return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void DataGridModel::Reset() {
  beginResetModel();
  endResetModel();
}

void DataGridModel::NamesChanged() {
  // With zero columns, frozen or empty, no signal is sent, because the range would end before it
  // starts.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

DescGridModel::DescGridModel(DataDocument& doc, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc) {}

// The row count is always four unless the model is frozen.
int DescGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || frozen_ ? 0 : 4; }

int DescGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || frozen_ ? 0 : doc_.table.VariableCount();
}

void DescGridModel::SetFrozen(bool frozen) {
  beginResetModel();
  frozen_ = frozen;
  endResetModel();
}

QVariant DescGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + 1, row = index.row() + 1;
  // Display and edit share the same description text.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(doc_.DescText(col, row));
  if (role == Qt::TextAlignmentRole) return Right;
  return {};
}

bool DescGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  doc_.SetDescText(index.column() + 1, index.row() + 1, value.toString().toStdString());
  emit dataChanged(index, index);
  return true;
}

QVariant DescGridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role == Qt::DisplayRole) {
    if (o == Qt::Horizontal) return Q(doc_.ColumnName(section + 1));
    // The vertical header labels come from column 0 of the description grid, one per 1-based row.
    return Q(doc_.table.DescGridCell(0, section + 1));
  }
  if (role == Qt::TextAlignmentRole && o == Qt::Horizontal) return Right;
  return {};
}

Qt::ItemFlags DescGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void DescGridModel::Reset() {
  beginResetModel();
  endResetModel();
}

void DescGridModel::NamesChanged() {
  // As for the data grid, the signal is sent only when there is at least one column.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

}  // namespace dorove::gui
