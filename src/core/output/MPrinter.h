#pragma once
#include <functional>
#include <string>

#include "core/output/PrintDevice.h"
#include "core/output/TextStyle.h"

namespace dorove {

// A page header or footer.
struct THFRec {
  std::string T1;  // at the left margin
  std::string T2;  // centred between the margins
  std::string T3;  // ending at the right margin
  // Header: its top; footer: a base line, the texts are drawn two line heights above it.
  int VLoc = 0;
  bool Active = false;
  bool FirstPage = false;  // printed at once when defined while page 1 is current
  TextStyle HFFont = HeaderFooterFont();
};

struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The line printer: lays text out in lines and pages between margins, with a header and
// a footer, on a print device. Distances handed in are thousandths of an inch.
class TMPrinter {
 public:
  static constexpr int HeaderType = 1;
  static constexpr int FooterType = 2;

  explicit TMPrinter(PrintDevice& device);

  PixelRect Margins;
  THFRec Header;
  THFRec Footer;
  std::string TabSpace = std::string(8, ' ');
  // Today's date in the short date format, for "&D" (the desktop program supplies the
  // locale's format; the default is the C library's "%x").
  std::function<std::string()> ShortDate;

  // Starts a job: header and footer inactive, pen at the origin.
  void InitMPrinter();
  void SetMargins(int L, int R, int T, int B);
  PixelRect InchesToPixels(const PixelRect& thousandths) const;
  void SetHeaderFooter(const std::string& s1, const std::string& s2, const std::string& s3, int loc,
                       bool firstPage, int hfType, const TextStyle& font);

  int CharactersPerLine();
  int LinesPerPage();
  int LinesLeftOnPage();

  void PrintOutHeaderFooter();
  void NewPage();
  void NewLine();
  void PrnOutStr(const std::string& text);
  // Tabs become TabSpace and line feeds are dropped; form feeds start a new page and
  // carriage returns a new line.
  void PrintString(const std::string& text);

  // The pen: where the next text goes.
  int PenY() const { return penY_; }

  // The first "&P" (any case) becomes the page number, the first "&D" the date.
  std::string SubstituteCodes(const std::string& text) const;

 private:
  void PrintHF(const THFRec& hf, bool footer);
  PrintDevice& dev_;
  int penX_ = 0;
  int penY_ = 0;
};

// PrintText and PrintLine of the report printing: the text, or the text and a carriage
// return, through PrintString.
void PrintText(TMPrinter& printer, const std::string& text);
void PrintLine(TMPrinter& printer, const std::string& text);

}  // namespace dorove
