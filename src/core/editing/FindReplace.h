#pragma once
// Find & Replace over the cells of the data grid: number mode compares cell values,
// text mode compares cell texts by character codes.
#include <string>

#include "core/filters/Relation.h"

namespace dorove {

class UserPrompts;

class DataDocument;
struct GridRect;

struct FindRequest {
  // None or Equal..LessOrEqual.
  Relation sign1 = Relation::Equal, sign2 = Relation::None;
  std::string entry1 = "0", entry2 = "0";
  bool replace = false;     // "&Replace"
  bool replaceAll = false;  // "Replace &All" (with "&Replace")
  std::string replacement = "0";
  bool selectionOnly = false;
};

struct FindOutcome {
  bool searched = false;  // false when both entries were empty (nothing happens)
  bool found = false;
  int col = 0, row = 0;  // the cursor afterwards (unchanged when nothing was found)
  int replaced = 0;
};

// "Find", or "Find and Replace" while "&Replace" is ticked.
std::string FindCaption(bool replace);
// The action button is enabled when at least one relation is chosen.
inline bool FindActionEnabled(const FindRequest& q) { return q.sign1 != Relation::None || q.sign2 != Relation::None; }

// Runs the action from the cursor (cursorCol, cursorRow). selection is the grid's
// selection (nullptr for none). The search steps down each column, then on to the next
// column from the range's first row. Find starts after the cursor cell (within a
// selection: after the cursor when it lies inside, else at the selection's first cell);
// Replace examines the start cell too; Replace All replaces every match of the range.
// Without a match the warning caption + " Not Found" goes through `prompts`.
FindOutcome FindInTable(DataDocument& doc, const FindRequest& q, int cursorCol, int cursorRow, const GridRect* selection,
                        UserPrompts& prompts);

}  // namespace dorove
