/*
 * Checks that CellString holds texts of any length, embedded nulls included, through copy, move
 * and assignment, and that table texts compare and read as strings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/CellString.h"
#include "core/data/DataTable.h"

namespace dorove {
namespace {

TEST(CellString, ShortAndLongTextsCopyMoveAndAssign) {
  // Lengths 0, 1, 15, 16 and 100000 and a text with an embedded null exercise short and long
  // storage alike.
  const std::string texts[] = {"", "x", "123456789012345", "1234567890123456", std::string(100000, 'w'),
                               std::string("a\0b", 3)};
  for (const auto& t : texts) {
    CellString a(t);
    EXPECT_EQ(a.view(), t);
    CellString b = a;
    CellString c = std::move(a);
    EXPECT_EQ(b.view(), t);
    EXPECT_EQ(c.view(), t);
    // A moved-from CellString reads as empty.
    EXPECT_TRUE(a.view().empty());
    if (!t.empty()) {
      // The view points into b's own text, which this assignment replaces.
      b = b.view().substr(1);  // assigning a part of its own text
      EXPECT_EQ(b.view(), t.substr(1));
    }
    c = CellString("short");
    EXPECT_EQ(c.view(), "short");
  }
  std::vector<CellString> cells(3, CellString(std::string(40, 'z')));
  cells.insert(cells.begin() + 1, CellString("mid"));  // moves the long texts around
  EXPECT_EQ(cells[1].view(), "mid");
  EXPECT_EQ(cells[3].view(), std::string(40, 'z'));
}

TEST(CellString, TableTextsReadAsStrings) {
  DataTable t;
  t.SetText(1, 1, "abc");
  const std::string& s = t.Text(1, 1);  // a copy where a std::string is wanted
  EXPECT_EQ(s, "abc");
  EXPECT_TRUE(t.Text(1, 1) == "abc");
  EXPECT_EQ(t.DataGridCell(1, 1), "abc");
}

}  // namespace
}  // namespace dorove
