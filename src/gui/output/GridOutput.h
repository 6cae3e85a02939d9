#pragma once
#include <QString>

#include "core/output/GridPrint.h"

class QTableView;
class QWidget;

namespace dorove::gui {

// Prints a text grid after the print dialog, which offers the selection when it is more
// than one cell; the orientation chosen is remembered for the next grid print (portrait
// at start). False when cancelled.
bool PrintGridCells(QWidget* parent, const GridCellText& cell, const GridPrintRange& whole,
                    const GridPrintRange& selection, bool offerSelection, const QString& header,
                    const QString& title);

// The same services for any table view (the result windows' grids): the header row and
// column are the name row and label column of the printed and copied grid.
// Copy: the selected block as tab-separated lines with CR LF; after SelectAllGrid the
// headers are copied too.
void CopyGrid(QTableView* view);
// The text of the grid's top-left corner, over the row headers: shown there, and copied
// and printed with the headers.
void SetGridCornerText(QTableView* view, const QString& text);
// Selects every cell, the headers included.
void SelectAllGrid(QTableView* view);
// Prints the view's grid with its headers.
bool PrintGridView(QTableView* view, const QString& header, const QString& title);

}  // namespace dorove::gui
