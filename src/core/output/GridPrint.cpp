/*
 * Lays a text grid out in fixed-width columns across printed pages. Widths are measured once over
 * the whole range. Rows are then cut into page-high bands, and each band into page-wide column
 * groups. Each group prints the title, an empty line, the underlined names and its rows, with form
 * feeds through the line printer between groups.
 */
#include "core/output/GridPrint.h"

#include <algorithm>

namespace dorove {

namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
int Length(const std::string& s) {
  int n = 0;
  // Counts every byte that is not a 10xxxxxx continuation byte, so a two-byte UTF-8 letter counts
  // as 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string PadTo(const std::string& s, int width) {
  const int n = Length(s);
  // Right-aligns by padding on the left; a text as wide or wider than width comes back whole,
  // never cut.
  return n >= width ? s : std::string(size_t(width - n), ' ') + s;
}

}  // namespace

std::vector<int> GridPrintWidths(const GridCellText& cell, const GridPrintRange& range) {
  std::vector<int> widths;
  int label = Length(cell(0, 0));
  for (int r = range.top; r <= range.bottom; ++r) label = std::max(label, Length(cell(0, r)));
  // The + 3 is taken back when printing: labels are padded to labelWidth - 3 and followed by " |
  // ", which fills the same width.
  widths.push_back(label + 3);
  for (int c = range.left; c <= range.right; ++c) {
    int w = Length(cell(c, 0));
    for (int r = range.top; r <= range.bottom; ++r) w = std::max(w, Length(cell(c, r)));
    widths.push_back(w + 3);
  }
  return widths;
}

void PrintGridPages(TMPrinter& printer, PrintDevice& device, const GridCellText& cell,
                    const GridPrintRange& range, const std::string& header,
                    const std::string& title, bool landscape) {
  const std::vector<int> widths = GridPrintWidths(cell, range);
  const TextStyle body{"Courier New", false, false, 9.0};
  const TextStyle underlined{"Courier New", false, true, 9.0};
  const TextStyle titleFont{"Arial", true, false, 9.0};

  printer.InitMPrinter();
  device.SetFont(body);
  if (landscape) printer.SetMargins(750, 750, 1000, 500);
  else printer.SetMargins(750, 500, 600, 500);
  const TextStyle hf = HeaderFooterFont();
  printer.SetHeaderFooter(header, "", "&D", landscape ? 650 : 250, true, TMPrinter::HeaderType, hf);
  printer.SetHeaderFooter("", "", "Page (&P)", 250, false, TMPrinter::FooterType, hf);
  device.SetFont(body);

  // Three lines per page go to the title, the empty line and the names. At least one row is
  // printed per page, even on a very short page.
  const int rowsPerPage = std::max(1, printer.LinesPerPage() - 3);
  const int usable = printer.CharactersPerLine() - 1;
  const int labelWidth = widths[0];

  bool firstPage = true;
  int pageAtStart = device.PageNumber();
  for (int top = range.top; top <= range.bottom; top += rowsPerPage) {
    const int bottom = std::min(range.bottom, top + rowsPerPage - 1);
    int first = range.left;
    while (first <= range.right) {
      // As many columns as fit after the label column, at least one.
      int last = first;
      // widths[0] belongs to the label column, so column c of the range has widths[c - left + 1].
      // Example: left 3 puts column 3 at index 1.
      int used = labelWidth + widths[size_t(first - range.left + 1)];
      while (last + 1 <= range.right && used + widths[size_t(last + 1 - range.left + 1)] <= usable) {
        ++last;
        used += widths[size_t(last - range.left + 1)];
      }
      // A form feed separates pages, unless the last line already moved to a fresh page.
      const bool onFreshPage =
          device.PageNumber() > pageAtStart && printer.PenY() == printer.Margins.Top;
      if (!firstPage && !onFreshPage) PrintText(printer, "\f");
      firstPage = false;
      pageAtStart = device.PageNumber();

      device.SetFont(titleFont);
      PrintLine(printer, title);
      device.SetFont(body);
      PrintLine(printer, "");
      std::string line = PadTo(cell(0, 0), labelWidth - 3) + " | ";
      for (int c = first; c <= last; ++c) line += PadTo(cell(c, 0), widths[size_t(c - range.left + 1)]);
      device.SetFont(underlined);
      PrintLine(printer, line);
      device.SetFont(body);
      for (int r = top; r <= bottom; ++r) {
        line = PadTo(cell(0, r), labelWidth - 3) + " | ";
        for (int c = first; c <= last; ++c) line += PadTo(cell(c, r), widths[size_t(c - range.left + 1)]);
        PrintLine(printer, line);
      }
      first = last + 1;
    }
  }
}

}  // namespace dorove
