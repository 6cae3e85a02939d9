#pragma once
#include <QAbstractTableModel>

#include "core/varcharts/PointInfoGrid.h"

namespace dorove::gui {

// The point information grid of core shown in a table view: the "Point" column is the
// row header, every other column a model column. Statistic cells are yellow when the
// point has codes on their chart and lime green otherwise; a code cell with codes is
// yellow.
class PointInfoModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetGrid(PointInfoGrid grid);
  // Repaints with other report decimals.
  void SetDecimals(int decimals);
  const PointInfoGrid& Grid() const { return grid_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  PointInfoGrid grid_;
};

}  // namespace dorove::gui
