#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <string>

#include "core/table/DataDocument.h"

namespace dorove::gui {

// The data grid of the table as an item model: rows are cases, columns variables; the
// vertical header holds the case numbers, the horizontal one the names. Cells are read
// from the table when drawn, so a table of a million cases costs nothing here.
class DataGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataGridModel(DataDocument& doc, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // After the table changed under the model.
  void Reset();
  // Runs change(), which appends rows to the table, telling the views.
  template <typename Change>
  void AppendRows(int count, Change change) {
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    change();
    endInsertRows();
  }
  // A name changed (both grids show it).
  void NamesChanged();

  // While frozen (a file is being read into the table) the grid shows nothing, so that
  // painting never reads a table that is half built.
  void SetFrozen(bool frozen);

  // "&View Text Variable Levels": text cells show their level number when the numeric
  // copy is fresh.
  bool showLevels = true;
  // The case filters colour the cells: a case that Process If rejects (aqua), a cell whose
  // value the missing-value rule rejects (blue). Empty while no filter is active.
  std::function<bool(int row)> caseRejected;
  std::function<bool(int col, std::string_view text)> valueRejected;

 private:
  DataDocument& doc_;
  bool frozen_ = false;
};

// The description grid: rows Title, USL, Target, LSL; the same columns as the data grid.
class DescGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DescGridModel(DataDocument& doc, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Reset();
  void NamesChanged();
  void SetFrozen(bool frozen);

 private:
  DataDocument& doc_;
  bool frozen_ = false;
};

// Cell colours of the editor.
inline const QColor TextColumnColour(255, 255, 0);     // yellow
inline const QColor ExcludedCaseColour(0, 255, 255);   // aqua
inline const QColor RejectedValueColour(0, 0, 255);    // blue

}  // namespace dorove::gui
