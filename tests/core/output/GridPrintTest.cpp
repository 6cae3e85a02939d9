#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/output/GridPrint.h"

namespace dorove {
namespace {

// A 600 dpi page with 30-pixel unprintable edges, 4800 x 6600 printable pixels; a font of
// s points has cells 10·s pixels high and 5·s wide. Courier New 9: 90 x 45 pixels.
// Portrait grid margins: left 750·600/1000 − 30 = 420, right 4800 − (300 − 30) = 4530,
// top 330, bottom 6330, so LinesPerPage = 6000 / 92 = 65 (62 rows a page) and
// CharactersPerLine = 4110 / 45 = 91 (90 usable).
class GridDevice : public PrintDevice {
 public:
  int DpiX() const override { return 600; }
  int DpiY() const override { return 600; }
  int EdgeX() const override { return 30; }
  int EdgeY() const override { return 30; }
  int PageWidth() const override { return 4800; }
  int PageHeight() const override { return 6600; }
  int PageNumber() const override { return page; }
  void SetFont(const TextStyle& f) override { font = f; }
  TextStyle Font() const override { return font; }
  int TextWidth(const std::string& t) override { return int(t.size()) * AverageCharWidth(); }
  int CharHeight() override { return int(font.size * 10); }
  int AverageCharWidth() override { return int(font.size * 5); }
  void DrawText(int, int, const std::string& t) override { pages[page].push_back(t); }
  void NewPage() override { ++page; }
  int page = 1;
  TextStyle font;
  std::map<int, std::vector<std::string>> pages;
};

std::string Cat(const char* prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

// The body lines of a page: what follows the underlined names line.
std::vector<std::string> BodyLines(const std::vector<std::string>& drawn) {
  std::vector<std::string> out;
  bool after = false;
  for (const auto& t : drawn) {
    if (after) out.push_back(t);
    if (t.find(" | ") != std::string::npos) after = true;
  }
  return out;
}

TEST(GridPrint, OneRowMoreThanAPageMakesASecondPageWithTheLastRow) {
  const int rows = 63;  // 62 rows a page + 1
  GridCellText cell = [](int c, int r) {
    if (r == 0) return c == 0 ? std::string() : Cat("V", c);
    if (c == 0) return std::to_string(r);
    return std::to_string(r * 10 + c);
  };
  GridDevice dev;
  TMPrinter printer(dev);
  PrintGridPages(printer, dev, cell, {1, 1, 3, rows}, "file.kivs", "Data", false);
  ASSERT_EQ(dev.page, 2);
  const auto body2 = BodyLines(dev.pages[2]);
  ASSERT_EQ(body2.size(), 1u);
  // label width = len("63") + 3 = 5, padded to 2; each column len("633") + 3 = 6 wide.
  EXPECT_EQ(body2[0], "63 |    631   632   633");
  EXPECT_EQ(BodyLines(dev.pages[1]).size(), 62u);
  // The title, then the underlined names: the corner text padded to 2, each name to 6.
  EXPECT_EQ(dev.pages[1][2], "Data");
  EXPECT_EQ(dev.pages[1][3], "   |     V1    V2    V3");
  // Header on page 1 (header text left, date right); the footer only from page 2.
  EXPECT_EQ(dev.pages[1][0], "file.kivs");
  bool footer1 = false, footer2 = false;
  for (const auto& t : dev.pages[1]) footer1 = footer1 || t == "Page (1)";
  for (const auto& t : dev.pages[2]) footer2 = footer2 || t == "Page (2)";
  EXPECT_FALSE(footer1);
  EXPECT_TRUE(footer2);
}

TEST(GridPrint, WideGridsPrintTheSameRowsWithTheNextColumnsFirst) {
  GridCellText cell = [](int c, int r) {
    if (r == 0) return c == 0 ? std::string("#") : Cat("N", c);
    if (c == 0) return std::to_string(r);
    return std::string(41, char('a' + c));
  };
  GridDevice dev;
  TMPrinter printer(dev);
  PrintGridPages(printer, dev, cell, {1, 1, 3, 70}, "", "T", false);
  // Widths: label len("70") + 3 = 5 (pads to 2), columns 41 + 3 = 44; 5 + 44 + 44 = 93
  // exceeds the 90 usable characters, so each page holds one column.
  // Rows 1-62 with columns 1, 2, 3 on pages 1-3, then rows 63-70 on pages 4-6.
  ASSERT_EQ(dev.page, 6);
  for (int p = 1; p <= 6; ++p) {
    const auto body = BodyLines(dev.pages[p]);
    ASSERT_EQ(body.size(), p <= 3 ? 62u : 8u) << "page " << p;
    const char letter = char('a' + (p - 1) % 3 + 1);
    EXPECT_EQ(body[0].back(), letter) << "page " << p;
    EXPECT_EQ(body[0].substr(0, 4), p <= 3 ? " 1 |" : "63 |") << "page " << p;
  }
}

TEST(GridPrint, WidthsFollowNamesAndCellsOfTheRange) {
  GridCellText cell = [](int c, int r) -> std::string {
    if (c == 0 && r == 0) return "Case";
    if (r == 0) return c == 1 ? "Diameter" : "X";
    if (c == 0) return std::to_string(r);
    return r == 2 ? "123456789012" : "1";
  };
  // Rows 1..1 only: the long cell of row 2 is outside the range.
  EXPECT_EQ(GridPrintWidths(cell, {1, 1, 2, 1}), (std::vector<int>{7, 11, 4}));
  EXPECT_EQ(GridPrintWidths(cell, {1, 1, 2, 2}), (std::vector<int>{7, 15, 15}));
}

}  // namespace
}  // namespace dorove
