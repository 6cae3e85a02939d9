#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/DataDocument.h"

namespace dorove {

class UserPrompts;

// Clipboard text of grids: tab-separated fields, lines ending with CR LF.

// The block's texts, row by row, the columns of a row joined by tabs, every line ending
// with CR LF. cell(c, r) may be asked for the name row (r = 0) and label column (c = 0).
std::string GridCopyText(const std::function<std::string(int col, int row)>& cell, const GridRect& block);

// The lines of clipboard text: CR LF, a lone CR or a lone LF end a line; a final line
// break adds no empty line.
std::vector<std::string> SplitClipboardLines(std::string_view text);

// The fields of a clipboard line for the data grid. A line with a tab is split on every
// tab and keeps its trailing empty fields, so that a copied block whose last cells are
// empty pastes as wide as it was copied; other lines are split as data-file lines
// (commas, else spaces). In a paste of several lines an empty line is one empty field.
std::vector<std::string> SplitClipboardDataLine(std::string_view line, bool severalLines);

inline constexpr std::string_view NoClipboardTextMessage = "There is no text on the Clipboard";
inline constexpr std::string_view UseNamesQuestion = "Want to use text from first row as Variable Names?";

// What a paste did.
struct PasteResult {
  bool pasted = false;       // some cell or name was written
  bool namesPasted = false;  // the first line became the variable names
  int firstRow = 0;          // rows written (the numeric copy of these is stale)
  int lastRow = 0;
};

// Pastes clipboard text into the data grid at the current cell (x, y) with the current
// selection, asking whether a first line of texts holds the names. The shape of the
// paste (single value, row, column, block) against the shape of the selection decides
// where the values go: a single value fills a larger selection, a row fills every
// selected row, a column every selected column, anything else goes in from the
// selection's top-left corner. The grid grows to take the paste, up to 512 variables;
// beyond that "Maximum Number of Columns Exceeded." stops it (cells written so far stay).
PasteResult PasteIntoDataGrid(DataDocument& doc, std::string_view text, int x, int y, const GridRect& selection,
                              UserPrompts& prompts);

// Pastes into the description grid (Title, USL, Target, LSL rows): every line split on
// tabs with its empty fields kept, no names question, lines below the LSL row dropped.
// New columns get empty names (default names at the next click on a case).
PasteResult PasteIntoDescGrid(DataDocument& doc, std::string_view text, int x, int y, const GridRect& selection,
                              UserPrompts& prompts);

}  // namespace dorove
