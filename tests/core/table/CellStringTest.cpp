#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/table/CellString.h"
#include "core/table/DataTable.h"

namespace dorove {
namespace {

TEST(CellString, ShortAndLongTextsCopyMoveAndAssign) {
  const std::string texts[] = {"", "x", "123456789012345", "1234567890123456", std::string(100000, 'w'),
                               std::string("a\0b", 3)};
  for (const auto& t : texts) {
    CellString a(t);
    EXPECT_EQ(a.view(), t);
    CellString b = a;
    CellString c = std::move(a);
    EXPECT_EQ(b.view(), t);
    EXPECT_EQ(c.view(), t);
    EXPECT_TRUE(a.view().empty());
    if (!t.empty()) {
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

// Short texts, assigned or constructed, are built from loads that must stay inside the
// text (a heap block of exactly n bytes, so that the sanitizer build sees any read past
// it) and must leave no byte of the cell's old text behind: the cell's 16 bytes are the
// text, zeros, and the length last.
TEST(CellString, ShortTextsReadOnlyTheTextAndLeaveNothingBehind) {
  for (std::size_t n = 0; n <= 15; ++n) {
    std::unique_ptr<char[]> text(new char[n]);
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i);
    const std::string_view t(text.get(), n);
    char expected[16] = {};
    if (n > 0) std::memcpy(expected, t.data(), n);
    expected[15] = static_cast<char>(n);
    CellString cell("ZYXWVUTSRQPONML");
    cell = t;
    EXPECT_EQ(cell.view(), t) << n;
    EXPECT_EQ(std::memcmp(&cell, expected, sizeof cell), 0) << n;
    const CellString constructed(t);
    EXPECT_EQ(std::memcmp(&constructed, expected, sizeof constructed), 0) << n;
  }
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
