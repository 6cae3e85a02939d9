#pragma once
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "core/table/DataDocument.h"

#include <QLineEdit>

namespace dorove::gui {

// Where the last mouse press in a grid was.
enum class PressArea { None, Cell, NameRow, CaseColumn, Corner };

// One grid of the data editor (the data grid or the description grid): a table view
// with the editor's keys (Tab past the last column, Enter in the last row, Ctrl+arrows,
// Del), whole-row and whole-column selection from the headers, name editing in the
// header, and columns that widen to the texts they show.
class DataGridView : public QTableView {
  Q_OBJECT
 public:
  DataGridView(bool dataGrid, QWidget* parent = nullptr);

  bool IsDataGrid() const { return dataGrid_; }
  // A cell editor is open.
  bool CellEditorOpen() const { return state() == QAbstractItemView::EditingState; }
  // Current cell and selection in grid coordinates (counting from 1).
  int CurrentCol() const;
  int CurrentRow() const;
  GridRect Selection() const;
  long long SelectedCellCount() const;
  void SetCurrentCell(int col, int row);
  void SelectBlock(const GridRect& block, int currentCol, int currentRow);

  // The last mouse press.
  PressArea LastPress() const { return lastPress_; }
  void SetLastPress(PressArea a) { lastPress_ = a; }

  // Name editing: an editor over the name of a column (data grid only).
  void StartNameEditing(int col);
  bool NameEditing() const { return namesEditable_; }
  // Ends name editing (a click on a case row): the open name editor commits.
  void EndNameEditing();
  QLineEdit* NameEditor() const { return nameEditor_; }

  // The default column width (50, or 5 while "Size Column Widths" is toggled).
  void SetDefaultColumnWidth(int w);
  int DefaultColumnWidth() const { return defaultWidth_; }
  // Widens columns narrower than their name or shown cells + 10 pixels.
  void WidenVisibleColumns();
  // Widens every column to its name + 20 pixels, and to the texts of its first cases.
  void WidenToContents(int sampleRows);

  // Hooks to the window. Tab past the last column: true when a column was added.
  std::function<bool()> tabPastLastColumn;
  std::function<void()> enterInLastRow;
  std::function<void()> clearRequested;
  // The clipboard keys (Ctrl+C, Ctrl+X, Ctrl+V and their platform forms).
  std::function<void()> copyRequested;
  std::function<void()> cutRequested;
  std::function<void()> pasteRequested;
  std::function<void()> caseRowClicked;
  std::function<void(int col, const QString& name)> nameEdited;
  std::function<void()> namesEditingEnded;
  // The pop-up menu at a point, with where the pointer is (col/row 0 on the headers).
  std::function<void(const QPoint& global, PressArea area, int col, int row)> contextMenu;

  // Puts an open cell editor's text into the table and closes the editor.
  void CommitEdit();

 protected:
  // A grid that goes out of sight (the other page shown, the window closed) keeps what
  // was being typed into its cell.
  void hideEvent(QHideEvent* e) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 signals:
  void CurrentCellChanged(int col, int row);

 private:
  friend class GridDelegate;
  // A key pressed in the cell editor, seen before the delegate: Enter commits, closes
  // and moves down; the limit rows refuse keys that cannot be part of a number. True
  // when the key was taken.
  bool CellEditorKey(QWidget* editor, QKeyEvent* e);
  void MoveDownAfterEnter();
  void CtrlArrow(int dCol, int dRow, bool extend);
  void HeaderAutoScroll();
  void CloseNameEditor(bool commit);
  bool CellEmpty(int col, int row) const;

  bool dataGrid_;
  PressArea lastPress_ = PressArea::None;
  QModelIndex anchor_;
  int defaultWidth_ = 50;
  bool widenQueued_ = false;
  bool namesEditable_ = false;
  QPointer<QLineEdit> nameEditor_;
  int nameEditorCol_ = 0;
  // Selection dragged from a header: anchor section and the timer that scrolls while the
  // pointer is outside the cells.
  Qt::Orientation dragOrientation_ = Qt::Horizontal;
  int dragAnchor_ = -1;
  QTimer dragTimer_;
};

}  // namespace dorove::gui
