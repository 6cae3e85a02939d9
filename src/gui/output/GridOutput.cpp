#include "gui/output/GridOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "core/data/GridClipboard.h"
#include "gui/output/ReportOutput.h"

namespace dorove::gui {

namespace {
bool gridLandscape = false;  // the orientation of the last grid print
const char* AllSelectedProperty = "doroveAllSelected";

std::string ViewCell(const QTableView* v, int c, int r) {
  const QAbstractItemModel* m = v->model();
  if (c == 0 && r == 0) return std::string();
  if (r == 0) return m->headerData(c - 1, Qt::Horizontal).toString().toStdString();
  if (c == 0) return m->headerData(r - 1, Qt::Vertical).toString().toStdString();
  return m->index(r - 1, c - 1).data().toString().toStdString();
}

GridPrintRange ViewSelection(const QTableView* v) {
  GridPrintRange r{INT_MAX, INT_MAX, 0, 0};
  const QItemSelection sel = v->selectionModel()->selection();
  for (const QItemSelectionRange& s : sel) {
    r.left = std::min(r.left, s.left() + 1);
    r.top = std::min(r.top, s.top() + 1);
    r.right = std::max(r.right, s.right() + 1);
    r.bottom = std::max(r.bottom, s.bottom() + 1);
  }
  if (sel.isEmpty()) {
    const QModelIndex i = v->currentIndex();
    const int c = i.isValid() ? i.column() + 1 : 1, row = i.isValid() ? i.row() + 1 : 1;
    r = GridPrintRange{c, row, c, row};
  }
  return r;
}

bool AllSelected(const QTableView* v) {
  const GridPrintRange s = ViewSelection(v);
  return v->property(AllSelectedProperty).toBool() && s.left == 1 && s.top == 1 &&
         s.right == v->model()->columnCount() && s.bottom == v->model()->rowCount();
}
}  // namespace

bool PrintGridCells(QWidget* parent, const GridCellText& cell, const GridPrintRange& whole,
                    const GridPrintRange& selection, bool offerSelection, const QString& header,
                    const QString& title) {
  return RunPrintJob(parent, PrintJobTitle(), offerSelection, gridLandscape,
                     [&](TMPrinter& p, PrintDevice& d, bool landscape, bool selectionOnly) {
                       PrintGridPages(p, d, cell, selectionOnly ? selection : whole, header.toStdString(),
                                      title.toStdString(), landscape);
                     });
}

void CopyGrid(QTableView* view) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  GridPrintRange s = ViewSelection(view);
  if (AllSelected(view)) s.left = s.top = 0;
  const std::string text =
      GridCopyText([view](int c, int r) { return ViewCell(view, c, r); }, GridRect{s.left, s.top, s.right, s.bottom});
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QApplication::restoreOverrideCursor();
}

void SelectAllGrid(QTableView* view) {
  view->selectAll();
  view->setProperty(AllSelectedProperty, true);
}

bool PrintGridView(QTableView* view, const QString& header, const QString& title) {
  const QAbstractItemModel* m = view->model();
  const GridPrintRange whole{1, 1, std::max(1, m->columnCount()), std::max(1, m->rowCount())};
  const GridPrintRange sel = ViewSelection(view);
  const bool offer = (sel.right - sel.left + 1) * (sel.bottom - sel.top + 1) > 1;
  return PrintGridCells(view->window(), [view](int c, int r) { return ViewCell(view, c, r); }, whole, sel,
                        offer, header, title);
}

}  // namespace dorove::gui
