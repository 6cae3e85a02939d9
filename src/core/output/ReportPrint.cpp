/*
 * Sets the printer up with margins for the orientation, a header and a footer, then prints the
 * report line by line. Each line is printed in its starting style enlarged by 2 points, and a
 * page-mark line turns into a form feed.
 */
#include "core/output/ReportPrint.h"

#include "core/common/ProductConstants.h"

namespace dorove {

void PrintReportPages(TMPrinter& printer, PrintDevice& device, const Report& report, bool landscape) {
  printer.InitMPrinter();
  if (landscape) printer.SetMargins(1000, 1000, 1000, 500);
  else printer.SetMargins(1000, 500, 600, 500);
  device.SetFont(report.defaultStyle);
  const TextStyle hfFont = HeaderFooterFont();
  printer.SetHeaderFooter(std::string(ProductName), "", "&D", landscape ? 650 : 250, true, TMPrinter::HeaderType, hfFont);
  printer.SetHeaderFooter("", "", "Page (&P)", 250, false, TMPrinter::FooterType, hfFont);
  for (const auto& line : report.Lines()) {
    const std::string text = line.Text();
    // The mark is matched only when it is the whole text of a line, and that line is never
    // printed.
    if (text == PageMark) {
      PrintText(printer, "\f");
      continue;
    }
    TextStyle font = line.StartStyle(report.defaultStyle);
    font.size += 2.0;
    device.SetFont(font);
    PrintLine(printer, text);
  }
}

}  // namespace dorove
