#pragma once

// The column lists of the setup windows: lists of data columns whose items carry their
// column number, and the small arrow buttons that move columns between them.

#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

namespace dorove::gui {

// A small button with an arrow caption (">", "<<", ...) that is never the default.
QPushButton* ArrowButton(const char* text, QWidget* parent, int width = 36);
// A list of columns where several can be chosen at once.
QListWidget* ColumnList(QWidget* parent, int minimumWidth);
// Fills a list with the names of `columns` (numbers into `headers`); each item carries
// its column number.
void FillColumnList(QListWidget* list, const std::vector<std::string>& headers, const std::vector<int>& columns);
// The column numbers of the chosen items, in list order.
std::vector<int> SelectedColumns(const QListWidget* list);

}  // namespace dorove::gui
