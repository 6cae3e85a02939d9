#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/ProductConstants.h"
#include "core/output/MPrinter.h"
#include "core/output/Report.h"
#include "core/output/ReportPrint.h"

namespace dorove {
namespace {

// A 600 dpi page with 30-pixel unprintable edges, 4800 x 6600 printable pixels. A font of
// s points has cells 10·s pixels high and 5·s wide (every character the same width).
class FakeDevice : public PrintDevice {
 public:
  struct Draw {
    int page, x, y;
    std::string text;
    TextStyle font;
  };
  int DpiX() const override { return 600; }
  int DpiY() const override { return 600; }
  int EdgeX() const override { return 30; }
  int EdgeY() const override { return 30; }
  int PageWidth() const override { return 4800; }
  int PageHeight() const override { return 6600; }
  int PageNumber() const override { return page; }
  void SetFont(const TextStyle& f) override { font = f; }
  TextStyle Font() const override { return font; }
  int TextWidth(const std::string& text) override {
    int chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars * AverageCharWidth();
  }
  int CharHeight() override { return static_cast<int>(font.size * 10); }
  int AverageCharWidth() override { return static_cast<int>(font.size * 5); }
  void DrawText(int x, int y, const std::string& text) override { draws.push_back({page, x, y, text, font}); }
  void NewPage() override { ++page; }

  std::vector<Draw> OnPage(int p) const {
    std::vector<Draw> out;
    for (const auto& d : draws)
      if (d.page == p) out.push_back(d);
    return out;
  }

  int page = 1;
  TextStyle font;
  std::vector<Draw> draws;
};

TEST(MPrinterTest, MarginsFromThousandthsOfAnInch) {
  FakeDevice dev;
  TMPrinter p(dev);
  // Portrait report margins: L = 1000·600/1000 − 30, R = 4800 − (500·600/1000 − 30),
  // T = 600·600/1000 − 30, B = 6600 − (500·600/1000 − 30).
  p.SetMargins(1000, 500, 600, 500);
  EXPECT_EQ(p.Margins.Left, 570);
  EXPECT_EQ(p.Margins.Right, 4530);
  EXPECT_EQ(p.Margins.Top, 330);
  EXPECT_EQ(p.Margins.Bottom, 6330);
  // Margins that do not fit fall back to the page's edges: a left margin inside the
  // unprintable edge, a right margin wider than the page, a top margin below the page, a
  // bottom margin inside the edge.
  p.SetMargins(0, 9000, 12000, 40);
  EXPECT_EQ(p.Margins.Left, 0);
  EXPECT_EQ(p.Margins.Right, 4800);
  EXPECT_EQ(p.Margins.Top, 0);
  EXPECT_EQ(p.Margins.Bottom, 6600);
  const PixelRect r = p.InchesToPixels(PixelRect{1000, 600, 500, 40});
  EXPECT_EQ(r.Left, 570);
  EXPECT_EQ(r.Top, 330);
  EXPECT_EQ(r.Right, 270);
  EXPECT_EQ(r.Bottom, -6);
}

TEST(MPrinterTest, LineCountsAndPaging) {
  FakeDevice dev;
  dev.font.size = 10;  // cells 100 x 50
  TMPrinter p(dev);
  p.InitMPrinter();
  p.SetMargins(1000, 500, 600, 500);  // 570..4530 x 330..6330
  EXPECT_EQ(p.CharactersPerLine(), 79);  // 3960 / 50
  EXPECT_EQ(p.LinesPerPage(), 58);       // 6000 / 102
  PrintLine(p, "one");
  PrintLine(p, "two");
  EXPECT_EQ(p.LinesLeftOnPage(), 56);  // (6330 − 530) / 102

  // NewLine moves on while y + 100 <= 6330 − 100, so a page holds the lines at
  // y = 330, 430, ..., 6230: 60 lines; the 61st starts page 2 at the top margin.
  for (int i = 3; i <= 61; ++i) PrintLine(p, "line " + std::to_string(i));
  ASSERT_EQ(dev.OnPage(1).size(), 60u);
  EXPECT_EQ(dev.OnPage(1).back().y, 6230);
  ASSERT_EQ(dev.OnPage(2).size(), 1u);
  EXPECT_EQ(dev.OnPage(2)[0].text, "line 61");
  EXPECT_EQ(dev.OnPage(2)[0].x, 570);
  EXPECT_EQ(dev.OnPage(2)[0].y, 330);
}

TEST(MPrinterTest, PrintStringTabsFormFeedsAndPen) {
  FakeDevice dev;
  TMPrinter p(dev);
  p.SetMargins(1000, 500, 600, 500);
  PrintText(p, "a\tb\n");
  PrintText(p, "c\rd\fe");
  ASSERT_EQ(dev.draws.size(), 4u);
  EXPECT_EQ(dev.draws[0].text, "a        b");  // the tab as 8 blanks, line feed dropped
  EXPECT_EQ(dev.draws[0].x, 570);
  // Text continues where the last text ended: 570 + 10 characters of 50 pixels.
  EXPECT_EQ(dev.draws[1].text, "c");
  EXPECT_EQ(dev.draws[1].x, 1070);
  EXPECT_EQ(dev.draws[2].text, "d");
  EXPECT_EQ(dev.draws[2].x, 570);
  EXPECT_EQ(dev.draws[2].y, 430);
  EXPECT_EQ(dev.draws[3].text, "e");
  EXPECT_EQ(dev.draws[3].page, 2);
}

TEST(MPrinterTest, HeaderFooterCodes) {
  FakeDevice dev;
  TMPrinter p(dev);
  p.ShortDate = [] { return std::string("01/02/2011"); };
  dev.page = 12;
  // Each case: text, expected after substitution (only the first code of each kind).
  const std::pair<const char*, const char*> cases[] = {
      {"Page (&P)", "Page (12)"}, {"&D", "01/02/2011"}, {"&p of &P", "12 of &P"},
      {"&d, &P", "01/02/2011, 12"}, {"no codes", "no codes"}, {"&", "&"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(p.SubstituteCodes(in), out) << in;
}

TEST(MPrinterTest, ReportPrintsWithHeaderFooterAndPageMarks) {
  FakeDevice dev;
  dev.font = TextStyle{"Courier New", false, false, 12};
  TMPrinter p(dev);
  p.ShortDate = [] { return std::string("01/02/2011"); };
  Report r;
  r.Append("Title\n", TextStyle{"Arial", true, false, 14});
  r.Append("a\tb\n-Page-\nsee -Page- here\n", TextStyle{"Courier New", false, false, 10});
  PrintReportPages(p, dev, r, false);

  // Header (portrait): y = 250·600/1000 − 30 = 120; 9-point font, 45-pixel characters.
  // Footer: base line 6600 − 120, text two 90-pixel lines above it, from page 2 only.
  const auto page1 = dev.OnPage(1);
  ASSERT_EQ(page1.size(), 4u);
  EXPECT_EQ(page1[0].text, ProductName);  // the program, not the window that printed
  EXPECT_EQ(page1[0].x, 570);
  EXPECT_EQ(page1[0].y, 120);
  EXPECT_EQ(page1[1].text, "01/02/2011");
  EXPECT_EQ(page1[1].x, 4530 - 10 * 45);
  EXPECT_EQ(page1[1].font, HeaderFooterFont());
  EXPECT_EQ(page1[2].text, "Title");
  EXPECT_EQ(page1[2].font, (TextStyle{"Arial", true, false, 16}));  // 2 points larger
  EXPECT_EQ(page1[2].y, 330);
  EXPECT_EQ(page1[3].text, "a        b");
  EXPECT_EQ(page1[3].y, 330 + 160);  // below a 16-point line

  const auto page2 = dev.OnPage(2);
  ASSERT_EQ(page2.size(), 4u);
  EXPECT_EQ(page2[0].text, ProductName);
  EXPECT_EQ(page2[2].text, "Page (2)");
  EXPECT_EQ(page2[2].x, 4530 - 8 * 45);
  EXPECT_EQ(page2[2].y, 6480 - 180);
  EXPECT_EQ(page2[3].text, "see -Page- here");  // only the exact mark breaks the page
  EXPECT_EQ(page2[3].y, 330);
  EXPECT_EQ(dev.page, 2);

  // Landscape: header 650 thousandths down, margins 1000 all round except the bottom.
  FakeDevice land;
  TMPrinter lp(land);
  PrintReportPages(lp, land, r, true);
  EXPECT_EQ(land.draws[0].y, 360);
  EXPECT_EQ(lp.Margins.Right, 4800 - 570);
  EXPECT_EQ(lp.Margins.Top, 570);
}

}  // namespace
}  // namespace dorove
