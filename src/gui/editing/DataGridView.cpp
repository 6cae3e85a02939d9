/*
 * Gives both the data grid and the description grid spreadsheet-style keyboard and mouse behaviour
 * on top of QTableView; dataGrid_ chooses which grid it is. Enter moves down, Ctrl+arrows jump via
 * CtrlArrowTarget, Tab past the last data column calls a hook, and the description limit rows take
 * number keys only. GridDelegate sends cell-editor key presses to CellEditorKey. An event filter
 * on the header viewports records presses and drives drag auto-scrolling from a timer. On the data
 * grid, double-clicking a name header opens a line editor over it that reports text through
 * nameEdited. Clipboard, context-menu and click actions are std::function hooks set by the owner.
 */
#include "gui/editing/DataGridView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/common/UserPrompts.h"
#include "core/table/TableEdits.h"

namespace dorove::gui {

// The cell editor's keys reach the view before the delegate's own handling. The delegate
// cannot simply be left to handle Enter: it queues its commit and close for later, and by
// then the view has already committed, closed the editor and moved on, so the late commit
// finds an editor that is no longer the view's (Qt warns "commitData called with an editor
// that does not belong to this view"). Qt installs the delegate as the editor's event
// filter after createEditor, so an extra filter installed there would run second.
class GridDelegate : public QStyledItemDelegate {
 public:
  // The view is the delegate's parent, so the delegate is deleted along with it.
  GridDelegate(DataGridView* view) : QStyledItemDelegate(view), view_(view) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The 1-based row is stored on the editor so CellEditorKey can spot a limit row without asking
    // for the current index.
    if (editor) editor->setProperty("gridRow", index.row() + 1);
    return editor;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* editor = qobject_cast<QWidget*>(o);
    // Keys the view handles (Enter, and rejected keys in limit rows) are consumed here; all others
    // follow the delegate's normal handling.
    if (editor && e->type() == QEvent::KeyPress && view_->CellEditorKey(editor, static_cast<QKeyEvent*>(e)))
      return true;
    return QStyledItemDelegate::eventFilter(o, e);
  }

 private:
  DataGridView* view_;
};

namespace {

// The keys the USL, Target and LSL rows take: digits, "-", ".", "E" and "e" (Backspace,
// Tab, Enter and the clipboard keys are not characters here).
bool LimitKey(const QString& text) {
  // Only the first character is tested. Presses with no text, and control characters below 32 or
  // DEL (127), always pass.
  if (text.isEmpty()) return true;
  const QChar c = text.at(0);
  if (c.unicode() < 32 || c.unicode() == 127) return true;
  return c.isDigit() || c == '-' || c == '.' || c == 'E' || c == 'e';
}

const char* HeaderStyle =
    "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, "
    "stop:1 silver); color: black; border: 0px; border-right: 1px solid #9a9a9a; "
    "border-bottom: 1px solid #9a9a9a; padding-left: 5px; padding-right: 5px; }";

}  // namespace

DataGridView::DataGridView(bool dataGrid, QWidget* parent) : QTableView(parent), dataGrid_(dataGrid) {
  // ContiguousSelection keeps the selection to one block, which Selection() reports as a bounding
  // rectangle.
  setItemDelegate(new GridDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // AnyKeyPressed lets typing start an edit directly; keyPressEvent filters keys before this
  // happens.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setAutoScroll(true);
  setAutoScrollMargin(12);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Vertical scrolling is per row, which is why HeaderAutoScroll steps 1 vertically but 20 pixels
  // horizontally.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

  QPalette pal = palette();
  pal.setColor(QPalette::Highlight, QColor(0, 0, 128));  // navy
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 128));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
  setPalette(pal);
  setGridStyle(Qt::SolidLine);

  QHeaderView* h = horizontalHeader();
  QHeaderView* v = verticalHeader();
  h->setStyleSheet(QString::fromLatin1(HeaderStyle));
  v->setStyleSheet(QString::fromLatin1(HeaderStyle));
  h->setDefaultSectionSize(defaultWidth_);
  h->setMinimumSectionSize(5);
  h->setSectionResizeMode(QHeaderView::Interactive);
  h->setHighlightSections(false);
  // Fixed, uniform row heights mean the view never measures rows one by one.
  v->setSectionResizeMode(QHeaderView::Fixed);  // uniform rows: a million cost nothing
  v->setDefaultSectionSize(20);
  v->setMinimumSectionSize(12);
  v->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  v->setHighlightSections(false);
  v->setMinimumWidth(50);
  // The filters go on the header viewports because that is where the headers' mouse events arrive.
  h->viewport()->installEventFilter(this);
  v->viewport()->installEventFilter(this);
  h->setContextMenuPolicy(Qt::CustomContextMenu);
  v->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(h, &QHeaderView::customContextMenuRequested, this, [this, h](const QPoint& p) {
    lastPress_ = PressArea::NameRow;
    // logicalIndexAt gives -1 outside any section, so the hook receives column 0 there. The case
    // number is 0 for a name-row menu, just as the column is 0 for a case-column menu.
    if (contextMenu) contextMenu(h->mapToGlobal(p), PressArea::NameRow, h->logicalIndexAt(p) + 1, 0);
  });
  connect(v, &QHeaderView::customContextMenuRequested, this, [this, v](const QPoint& p) {
    lastPress_ = PressArea::CaseColumn;
    if (contextMenu) contextMenu(v->mapToGlobal(p), PressArea::CaseColumn, 0, v->logicalIndexAt(p) + 1);
  });
  connect(h, &QHeaderView::sectionDoubleClicked, this, [this](int section) {
    // Only the data grid has editable names.
    if (dataGrid_) StartNameEditing(section + 1);
  });
  dragTimer_.setInterval(50);
  // Each timeout scrolls and extends a header drag while the cursor is outside the header.
  connect(&dragTimer_, &QTimer::timeout, this, [this] { HeaderAutoScroll(); });
}

int DataGridView::CurrentCol() const {
  const QModelIndex i = currentIndex();
  // With no current index this reports 1, so callers always get a usable 1-based position.
  return i.isValid() ? i.column() + 1 : 1;
}

int DataGridView::CurrentRow() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

GridRect DataGridView::Selection() const {
  const QItemSelection sel = selectionModel() ? selectionModel()->selection() : QItemSelection();
  // An empty selection falls back to the current cell as a 1 by 1 block.
  if (sel.isEmpty()) return GridRect{CurrentCol(), CurrentRow(), CurrentCol(), CurrentRow()};
  // The result is the 1-based bounding box of all ranges. For example, ranges of columns 0 to 1
  // with rows 2 to 3, plus column 4 with row 0, give left 1, top 1, right 5 and bottom 4.
  GridRect r{INT_MAX, INT_MAX, 0, 0};
  for (const QItemSelectionRange& range : sel) {
    r.left = std::min(r.left, range.left() + 1);
    r.top = std::min(r.top, range.top() + 1);
    r.right = std::max(r.right, range.right() + 1);
    r.bottom = std::max(r.bottom, range.bottom() + 1);
  }
  return r;
}

long long DataGridView::SelectedCellCount() const {
  const GridRect r = Selection();
  // The cast comes before the multiplication, so very wide and tall selections don't overflow int.
  // For example, columns 2 to 4 and rows 1 to 10 give 3 × 10 = 30.
  return static_cast<long long>(r.right - r.left + 1) * (r.bottom - r.top + 1);
}

void DataGridView::SetCurrentCell(int col, int row) {
  // This does nothing on an empty model. Out-of-range arguments are clamped: column 0 becomes 1,
  // and column 99 with 5 columns becomes 5.
  if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) return;
  col = std::clamp(col, 1, model()->columnCount());
  row = std::clamp(row, 1, model()->rowCount());
  const QModelIndex i = model()->index(row - 1, col - 1);
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  // The anchor is set so that a later Ctrl+Shift+arrow extends from this cell.
  anchor_ = i;
  scrollTo(i);
}

void DataGridView::SelectBlock(const GridRect& b, int currentCol, int currentRow) {
  if (!model() || model()->rowCount() == 0 || model()->columnCount() == 0) return;
  const QModelIndex cur = model()->index(std::clamp(currentRow, 1, model()->rowCount()) - 1,
                                         std::clamp(currentCol, 1, model()->columnCount()) - 1);
  // NoUpdate moves the current cell without touching the selection; the next line then replaces
  // the selection with the block.
  selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
  const QItemSelection sel(model()->index(b.top - 1, b.left - 1), model()->index(b.bottom - 1, b.right - 1));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

bool DataGridView::CellEmpty(int col, int row) const {
  // EditRole is used so that the level suffix of displayed text can't make an empty cell look
  // filled.
  return model()->index(row - 1, col - 1).data(Qt::EditRole).toString().isEmpty();
}

QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex cur = currentIndex();
  // Only forward Tab, without Shift, from the last column of the data grid is intercepted.
  if (action == MoveNext && dataGrid_ && cur.isValid() && !(modifiers & Qt::ShiftModifier) &&
      cur.column() == model()->columnCount() - 1) {
    // Tab past the last column: a beep, and a new last column while there is room.
    Prompts().Beep();
    // columnCount is read after the hook runs. If the hook added a column and returned true, the
    // cursor moves into the new last column; otherwise it stays put.
    if (tabPastLastColumn && tabPastLastColumn()) return model()->index(cur.row(), model()->columnCount() - 1);
    return cur;
  }
  return QTableView::moveCursor(action, modifiers);
}

void DataGridView::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  // Ctrl+arrows are handled here instead of by QTableView, and Shift extends the selection.
  if (ctrl) {
    switch (e->key()) {
      case Qt::Key_Down: CtrlArrow(0, 1, shift); return;
      case Qt::Key_Up: CtrlArrow(0, -1, shift); return;
      case Qt::Key_Right: CtrlArrow(1, 0, shift); return;
      case Qt::Key_Left: CtrlArrow(-1, 0, shift); return;
      default: break;
    }
  }
  // The grid's own copy takes the current cell only: the editor's commands take the block.
  if (e->matches(QKeySequence::Copy) && copyRequested) {
    copyRequested();
    return;
  }
  if (e->matches(QKeySequence::Cut) && cutRequested) {
    cutRequested();
    return;
  }
  if (e->matches(QKeySequence::Paste) && pasteRequested) {
    pasteRequested();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    MoveDownAfterEnter();
    return;
  }
  // Without a clearRequested hook, Delete is still swallowed.
  if (e->key() == Qt::Key_Delete && !ctrl) {
    if (clearRequested) clearRequested();
    return;
  }
  // On the description grid, rows 2 and up reject any non-number key before it can start an edit.
  if (!dataGrid_ && CurrentRow() >= 2 && !LimitKey(e->text()) && !ctrl) {
    Prompts().Beep();  // the USL, Target and LSL rows take number keys only
    return;
  }
  // Any key other than Shift-held or Tab drops the anchor, so the next Ctrl+Shift+arrow starts
  // from the current cell.
  if (!shift && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) anchor_ = QModelIndex();
  QTableView::keyPressEvent(e);
}

void DataGridView::MoveDownAfterEnter() {
  if (!model() || model()->rowCount() == 0) return;
  const int col = CurrentCol(), row = CurrentRow();
  // Enter in the data grid's last row calls enterInLastRow first. rowCount is read again
  // afterwards, so the cursor moves into an added row, and otherwise it is clamped to stay on the
  // last row.
  if (dataGrid_ && row == model()->rowCount() && enterInLastRow) enterInLastRow();
  SetCurrentCell(col, std::min(row + 1, model()->rowCount()));
}

void DataGridView::CtrlArrow(int dCol, int dRow, bool extend) {
  if (!model() || model()->rowCount() == 0) return;
  const QModelIndex cur = currentIndex();
  // Without extend, or with no anchor yet, the jump starts a new anchor at the current cell.
  if (!anchor_.isValid() || !extend) anchor_ = cur;
  const CellPos to = CtrlArrowTarget([this](int c, int r) { return CellEmpty(c, r); },
                                     CellPos{CurrentCol(), CurrentRow()}, dCol, dRow,
                                     model()->columnCount(), model()->rowCount());
  const QModelIndex target = model()->index(to.row - 1, to.col - 1);
  if (extend) {
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    // When extending, the selection runs from the anchor to the target while the current cell
    // moves to the target.
    selectionModel()->select(QItemSelection(anchor_, target), QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    anchor_ = target;
  }
  scrollTo(target);
}

void DataGridView::mousePressEvent(QMouseEvent* e) {
  // An open name editor is committed before the press goes on.
  if (nameEditor_) CloseNameEditor(true);
  const QModelIndex i = indexAt(e->position().toPoint());
  lastPress_ = i.isValid() ? PressArea::Cell : PressArea::None;
  QTableView::mousePressEvent(e);
  if (i.isValid() && e->button() == Qt::LeftButton) {
    anchor_ = i;
    // A left click on a cell ends name editing, which notifies namesEditingEnded once.
    if (namesEditable_) EndNameEditing();
    if (caseRowClicked) caseRowClicked();
  }
}

bool DataGridView::eventFilter(QObject* o, QEvent* e) {
  QHeaderView* h = horizontalHeader();
  QHeaderView* v = verticalHeader();
  const bool horizontal = o == h->viewport(), vertical = o == v->viewport();
  const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                     e->type() == QEvent::MouseButtonRelease;
  if ((horizontal || vertical) && mouse) {
    auto* me = static_cast<QMouseEvent*>(e);
    QHeaderView* header = horizontal ? h : v;
    if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
      if (nameEditor_) CloseNameEditor(true);
      lastPress_ = horizontal ? PressArea::NameRow : PressArea::CaseColumn;
      dragOrientation_ = horizontal ? Qt::Horizontal : Qt::Vertical;
      // dragAnchor_ is -1 when the press lands off every section, and moves then do nothing.
      dragAnchor_ = header->logicalIndexAt(me->position().toPoint());
      if (vertical && namesEditable_) EndNameEditing();
    } else if (e->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton) && dragAnchor_ >= 0) {
      const QPoint p = me->position().toPoint();
      const int along = horizontal ? p.x() : p.y();
      const int extent = horizontal ? header->viewport()->width() : header->viewport()->height();
      if (along < 0 || along > extent) {
        // Faster the further above the grid, slower while just inside its height.
        dragTimer_.setInterval(along < 0 || along > extent + 9 ? 10 : 50);
        if (!dragTimer_.isActive()) dragTimer_.start();
      } else {
        dragTimer_.stop();
      }
    } else if (e->type() == QEvent::MouseButtonRelease) {
      dragTimer_.stop();
      dragAnchor_ = -1;
    }
  }

  // The name editor.
  if (o == nameEditor_) {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      const int col = nameEditorCol_;
      if (ke->key() == Qt::Key_Tab) {
        CloseNameEditor(true);
        // Tab commits the name and opens the next column's name; at the last column it reopens the
        // same one.
        StartNameEditing(std::min(col + 1, model()->columnCount()));
        return true;
      }
      if (ke->key() == Qt::Key_Backtab) {
        CloseNameEditor(true);
        StartNameEditing(std::max(col - 1, 1));
        return true;
      }
      // Escape also commits the name, the same as Enter.
      if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter || ke->key() == Qt::Key_Escape) {
        CloseNameEditor(true);
        SetCurrentCell(col, 1);  // Enter goes to case row 1
        setFocus();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      // The check waits for the event loop, so the editor closes only if it still lacks focus once
      // the focus change has settled.
      QTimer::singleShot(0, this, [this] {
        if (nameEditor_ && !nameEditor_->hasFocus()) CloseNameEditor(true);
      });
    }
  }
  return QTableView::eventFilter(o, e);
}

void DataGridView::CommitEdit() {
  // This does nothing unless a cell editor is open; the editor is looked up at the current index.
  if (state() != EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    // commitData writes the editor's text through the model's setData; closeEditor with NoHint
    // then closes it without moving the cursor.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void DataGridView::hideEvent(QHideEvent* e) {
  // Without window focus (or where the page is swapped without a focus change) the
  // editor would stay open, unseen, holding the typed text back from the table.
  if (!e->spontaneous()) CommitEdit();
  QTableView::hideEvent(e);
}

bool DataGridView::CellEditorKey(QWidget* editor, QKeyEvent* ke) {
  if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
    // Returning true stops the delegate's own handling of Enter.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    MoveDownAfterEnter();
    return true;
  }
  // gridRow is the 1-based row stored on the editor in createEditor.
  if (!dataGrid_ && editor->property("gridRow").toInt() >= 2 && !(ke->modifiers() & Qt::ControlModifier) &&
      !LimitKey(ke->text())) {
    Prompts().Beep();
    return true;
  }
  return false;
}

void DataGridView::HeaderAutoScroll() {
  if (dragAnchor_ < 0 || !model()) return;
  QHeaderView* header = dragOrientation_ == Qt::Horizontal ? horizontalHeader() : verticalHeader();
  const QPoint p = header->viewport()->mapFromGlobal(QCursor::pos());
  const int along = dragOrientation_ == Qt::Horizontal ? p.x() : p.y();
  QScrollBar* bar = dragOrientation_ == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  // Each tick scrolls one step toward the cursor, then selects whole columns or rows from
  // dragAnchor_ to the section at the edge the cursor passed.
  const int step = dragOrientation_ == Qt::Horizontal ? 20 : 1;
  bar->setValue(bar->value() + (along < 0 ? -step : step));
  // The edge section is at the leading edge when the cursor is before the viewport, and at the
  // trailing edge otherwise.
  const int edge = header->logicalIndexAt(along < 0 ? 0 : (dragOrientation_ == Qt::Horizontal
                                                                ? header->viewport()->width() - 1
                                                                : header->viewport()->height() - 1));
  // With no section at that edge, for example past the last column, the selection is left
  // unchanged.
  if (edge < 0) return;
  // A column drag spans every row, and a row drag spans every column.
  const int last = dragOrientation_ == Qt::Horizontal ? model()->rowCount() : model()->columnCount();
  if (last == 0) return;
  QItemSelection sel;
  if (dragOrientation_ == Qt::Horizontal)
    sel.select(model()->index(0, std::min(dragAnchor_, edge)), model()->index(last - 1, std::max(dragAnchor_, edge)));
  else
    sel.select(model()->index(std::min(dragAnchor_, edge), 0), model()->index(std::max(dragAnchor_, edge), last - 1));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

void DataGridView::contextMenuEvent(QContextMenuEvent* e) {
  // The event position is in the view's coordinates and is mapped into the viewport for indexAt. A
  // click off every cell falls back to the current cell.
  const QModelIndex i = indexAt(viewport()->mapFrom(this, e->pos()));
  if (contextMenu)
    contextMenu(e->globalPos(), PressArea::Cell, i.isValid() ? i.column() + 1 : CurrentCol(),
                i.isValid() ? i.row() + 1 : CurrentRow());
}

void DataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The signal carries 1-based column and row.
  if (current.isValid()) emit CurrentCellChanged(current.column() + 1, current.row() + 1);
}

bool DataGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  return QTableView::edit(index, trigger, event);
}

void DataGridView::scrollContentsBy(int dx, int dy) {
  // The name editor has a fixed position over its header section, so scrolling commits and closes
  // it instead of leaving it over the wrong column.
  if (nameEditor_) CloseNameEditor(true);
  QTableView::scrollContentsBy(dx, dy);
}

void DataGridView::StartNameEditing(int col) {
  // This is ignored on the description grid and for columns out of range.
  if (!dataGrid_ || !model() || col < 1 || col > model()->columnCount()) return;
  if (nameEditor_) CloseNameEditor(true);
  namesEditable_ = true;
  QHeaderView* h = horizontalHeader();
  // Scrolling the column into view gives sectionViewportPosition an on-screen place for the
  // editor.
  scrollTo(model()->index(std::max(CurrentRow(), 1) - 1, col - 1));
  auto* editor = new QLineEdit(h->viewport());
  editor->setObjectName(QStringLiteral("NameEditor"));
  editor->setText(model()->headerData(col - 1, Qt::Horizontal).toString());
  editor->setGeometry(h->sectionViewportPosition(col - 1), 0, h->sectionSize(col - 1), h->height());
  editor->installEventFilter(this);
  nameEditor_ = editor;
  nameEditorCol_ = col;
  // Each keystroke is reported through nameEdited, and the final text is reported again when the
  // editor closes.
  connect(editor, &QLineEdit::textEdited, this, [this, col](const QString& text) {
    if (nameEdited) nameEdited(col, text);
  });
  editor->show();
  editor->selectAll();
  editor->setFocus();
}

void DataGridView::CloseNameEditor(bool commit) {
  if (!nameEditor_) return;
  QLineEdit* editor = nameEditor_;
  // nameEditor_ is cleared before nameEdited runs, so any call back into CloseNameEditor from the
  // hook returns early.
  nameEditor_ = nullptr;
  if (commit && nameEdited) nameEdited(nameEditorCol_, editor->text());
  editor->hide();
  // deleteLater is used because this can run while the editor's own event is being filtered.
  editor->deleteLater();
}

void DataGridView::EndNameEditing() {
  CloseNameEditor(true);
  // namesEditable_ is set by StartNameEditing, so namesEditingEnded fires at most once per editing
  // session.
  if (!namesEditable_) return;
  namesEditable_ = false;
  if (namesEditingEnded) namesEditingEnded();
}

void DataGridView::SetDefaultColumnWidth(int w) {
  defaultWidth_ = w;
  QHeaderView* h = horizontalHeader();
  h->setDefaultSectionSize(w);
  // Every existing section is resized, not just the default for columns added later.
  for (int c = 0; c < h->count(); ++c) h->resizeSection(c, w);
}

void DataGridView::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  // The flag keeps many paints from queueing more than one pass. Widths only grow, so the repaint
  // a pass may cause leads to a pass that changes nothing.
  if (!widenQueued_) {
    widenQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      widenQueued_ = false;
      WidenVisibleColumns();
    });
  }
}

void DataGridView::WidenVisibleColumns() {
  if (!model() || model()->columnCount() == 0) return;
  QHeaderView* h = horizontalHeader();
  const int firstCol = std::max(0, columnAt(0));
  // columnAt and rowAt give -1 when the viewport reaches past the last column or row; the last one
  // is used then. Only cells on screen are measured.
  int lastCol = columnAt(viewport()->width() - 1);
  if (lastCol < 0) lastCol = model()->columnCount() - 1;
  const int firstRow = std::max(0, rowAt(0));
  int lastRow = rowAt(viewport()->height() - 1);
  if (lastRow < 0) lastRow = model()->rowCount() - 1;
  const QFontMetrics cells = fontMetrics();
  const QFontMetrics names = h->fontMetrics();
  for (int c = firstCol; c <= lastCol; ++c) {
    // Names are measured in the header font and cells in the view font, each with 10 pixels of
    // padding.
    int need = names.horizontalAdvance(model()->headerData(c, Qt::Horizontal).toString()) + 10;
    for (int r = firstRow; r <= lastRow; ++r)
      need = std::max(need, cells.horizontalAdvance(model()->index(r, c).data().toString()) + 10);
    if (columnWidth(c) < need) setColumnWidth(c, need);
  }
}

void DataGridView::WidenToContents(int sampleRows) {
  if (!model()) return;
  const QFontMetrics cells = fontMetrics();
  const QFontMetrics names = horizontalHeader()->fontMetrics();
  // Only the first sampleRows rows are measured, capped at rowCount, with 20 pixels of padding;
  // columns are never narrowed.
  const int rows = std::min(sampleRows, model()->rowCount());
  for (int c = 0; c < model()->columnCount(); ++c) {
    int need = names.horizontalAdvance(model()->headerData(c, Qt::Horizontal).toString()) + 20;
    for (int r = 0; r < rows; ++r)
      need = std::max(need, cells.horizontalAdvance(model()->index(r, c).data().toString()) + 20);
    if (columnWidth(c) < need) setColumnWidth(c, need);
  }
}

}  // namespace dorove::gui
