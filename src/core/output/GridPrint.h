#pragma once
#include <functional>
#include <string>

#include "core/output/MPrinter.h"

namespace dorove {

// A text grid as printing sees it: cell(c, r) with column 0 the row labels and row 0 the
// column names.
using GridCellText = std::function<std::string(int col, int row)>;

// The block of a grid to print (inclusive, counting from 1).
struct GridPrintRange {
  int left = 1, top = 1, right = 1, bottom = 1;
};

// Column widths of a grid print, in characters: entry 0 the label column (its corner text
// or longest row label, + 3), then one per column of the range (its name or longest cell
// text of the range, + 3).
std::vector<int> GridPrintWidths(const GridCellText& cell, const GridPrintRange& range);

// Prints a grid as a monospaced table on a print job that has just begun: Courier New
// 9 points, the header text and the date at the top of every page, "Page (&P)" at the
// bottom from page 2. Each page holds up to LinesPerPage - 3 rows and as many columns as
// fit beside the label column (at least one): the title, an empty line, the underlined
// names, then the rows, labels and cells padded on the left. A grid wider than a page
// prints the same rows again with the next columns before moving on to the next rows.
void PrintGridPages(TMPrinter& printer, PrintDevice& device, const GridCellText& cell,
                    const GridPrintRange& range, const std::string& header,
                    const std::string& title, bool landscape);

}  // namespace dorove
