/*
 * Gives Qt table views the grid print and copy services of core. A view's cells are read through a
 * cell function in which column 0 and row 0 are the label column and name row, and (0,0) is the
 * corner text. ViewSelection turns the view's selection into that 1-based grid space, and both the
 * print range and the copy rectangle use it. The corner text and the select-all flag are kept as
 * dynamic properties on the view, so SetGridCornerText and SelectAllGrid must run before CopyGrid
 * or PrintGridView for them to count. Every grid print goes through RunPrintJob and shares one
 * remembered orientation.
 */
#include "gui/output/GridOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>

#include "core/editing/GridClipboard.h"
#include "gui/output/ReportOutput.h"

namespace dorove::gui {

namespace {
// Kept apart from the reports' orientation; RunPrintJob writes the dialog's choice back here
// through its reference.
bool gridLandscape = false;  // the orientation of the last grid print
// Dynamic property names set on the table view. Whether the corner text property is set also tells
// SetGridCornerText if the painter is already installed.
const char* AllSelectedProperty = "doroveAllSelected";
const char* CornerTextProperty = "doroveCornerText";

// Paints the corner button of a table view as a header section with the view's corner
// text (Qt's own corner button draws an empty section).
class CornerPainter : public QObject {
 public:
  // Parented to the corner button, so it is destroyed with it. It keeps the view only to read the
  // corner text each time it paints.
  CornerPainter(QAbstractButton* corner, const QTableView* view) : QObject(corner), view_(view) {}

 protected:
  // Replaces each paint of the corner button with one header section in the current style; other
  // events pass on. Returning true stops Qt painting its own empty section over it.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* corner = static_cast<QAbstractButton*>(watched);
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    opt.rect = corner->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = view_->property(CornerTextProperty).toString();
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
    return true;
  }

 private:
  const QTableView* view_;
};

// Maps grid coordinates to text, with the headers at index 0. For example, (c=2, r=0) is the
// model's horizontal header of column 1, and (c=2, r=3) is the model cell at row 2, column 1.
std::string ViewCell(const QTableView* v, int c, int r) {
  const QAbstractItemModel* m = v->model();
  if (c == 0 && r == 0) return v->property(CornerTextProperty).toString().toStdString();
  if (r == 0) return m->headerData(c - 1, Qt::Horizontal).toString().toStdString();
  if (c == 0) return m->headerData(r - 1, Qt::Vertical).toString().toStdString();
  return m->index(r - 1, c - 1).data().toString().toStdString();
}

// Starts from an inverted box (INT_MAX low edges, 0 high edges) and widens it over every selected
// range, shifting each by one. For example, model ranges columns 0..1 by rows 0..1 and column 3 by
// row 2 give left 1, top 1, right 4, bottom 3. That is their bounding block, unselected cells
// between them included.
GridPrintRange ViewSelection(const QTableView* v) {
  GridPrintRange r{INT_MAX, INT_MAX, 0, 0};
  const QItemSelection sel = v->selectionModel()->selection();
  for (const QItemSelectionRange& s : sel) {
    r.left = std::min(r.left, s.left() + 1);
    r.top = std::min(r.top, s.top() + 1);
    r.right = std::max(r.right, s.right() + 1);
    r.bottom = std::max(r.bottom, s.bottom() + 1);
  }
  // With nothing selected, the range is the current cell alone, or cell (1,1) when there is no
  // current index either.
  if (sel.isEmpty()) {
    const QModelIndex i = v->currentIndex();
    const int c = i.isValid() ? i.column() + 1 : 1, row = i.isValid() ? i.row() + 1 : 1;
    r = GridPrintRange{c, row, c, row};
  }
  return r;
}

// The property is never reset here, so the size check is what ends a select-all. After a narrower
// selection this is false even though the flag is still set.
bool AllSelected(const QTableView* v) {
  const GridPrintRange s = ViewSelection(v);
  return v->property(AllSelectedProperty).toBool() && s.left == 1 && s.top == 1 &&
         s.right == v->model()->columnCount() && s.bottom == v->model()->rowCount();
}
}  // namespace

bool PrintGridCells(QWidget* parent, const GridCellText& cell, const GridPrintRange& whole,
                    const GridPrintRange& selection, bool offerSelection, const QString& header,
                    const QString& title) {
  // The lambda captures this call's arguments by reference; RunPrintJob calls it before returning,
  // while they are still alive.
  return RunPrintJob(parent, PrintJobTitle(), offerSelection, gridLandscape,
                     [&](TMPrinter& p, PrintDevice& d, bool landscape, bool selectionOnly) {
                       PrintGridPages(p, d, cell, selectionOnly ? selection : whole, header.toStdString(),
                                      title.toStdString(), landscape);
                     });
}

void CopyGrid(QTableView* view) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  GridPrintRange s = ViewSelection(view);
  // Moving the top-left to 0 takes in the name row, the label column and the corner cell.
  if (AllSelected(view)) s.left = s.top = 0;
  const std::string text =
      GridCopyText([view](int c, int r) { return ViewCell(view, c, r); }, GridRect{s.left, s.top, s.right, s.bottom});
  QApplication::clipboard()->setText(QString::fromStdString(text));
  QApplication::restoreOverrideCursor();
}

void SetGridCornerText(QTableView* view, const QString& text) {
  // Takes the view's direct QAbstractButton child as the corner; without one, nothing changes.
  auto* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (!corner) return;
  // The property is still unset only on the first call, so the filter is installed once per view
  // and later calls only change the text.
  if (!view->property(CornerTextProperty).isValid()) corner->installEventFilter(new CornerPainter(corner, view));
  view->setProperty(CornerTextProperty, text);
  // The row headers at least as wide as the corner's text.
  const int margin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) + 4;
  view->verticalHeader()->setMinimumWidth(view->fontMetrics().horizontalAdvance(text) + margin);
  // Repaints the corner so the filter draws the new text at once.
  corner->update();
}

void SelectAllGrid(QTableView* view) {
  view->selectAll();
  // Must follow selectAll, because AllSelected checks both the flag and a full selection.
  view->setProperty(AllSelectedProperty, true);
}

bool PrintGridView(QTableView* view, const QString& header, const QString& title) {
  const QAbstractItemModel* m = view->model();
  // The whole grid is at least one cell, even for an empty model.
  const GridPrintRange whole{1, 1, std::max(1, m->columnCount()), std::max(1, m->rowCount())};
  const GridPrintRange sel = ViewSelection(view);
  // The selection is offered only when its block is bigger than one cell; for example, 2 columns
  // by 1 row gives 2.
  const bool offer = (sel.right - sel.left + 1) * (sel.bottom - sel.top + 1) > 1;
  return PrintGridCells(view->window(), [view](int c, int r) { return ViewCell(view, c, r); }, whole, sel,
                        offer, header, title);
}

}  // namespace dorove::gui
