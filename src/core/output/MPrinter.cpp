/*
 * Lays text out on a PrintDevice in lines and pages. Distances in thousandths of an inch become
 * pixels as value × dpi / 1000, less the unprintable edge. Text is drawn from a pen kept inside
 * Margins. PrintString cuts text at form feeds and carriage returns, drawing segments with
 * PrnOutStr and moving the pen with NewPage or NewLine; NewPage draws the active header and footer
 * again.
 */
#include "core/output/MPrinter.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace dorove {

namespace {

std::string CLibraryShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[64];
  // strftime returns 0 when the text does not fit the buffer, which gives an empty date.
  return std::strftime(buf, sizeof buf, "%x", &tm) ? std::string(buf) : std::string();
}

// Replaces the first occurrence of the two-character code (any case).
void ReplaceFirstCode(std::string& text, char code, const std::string& value) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    // Only the text's letter is upper-cased, so "&p" and "&P" both match, but code must be passed
    // in upper case.
    if (text[i] == '&' && std::toupper(static_cast<unsigned char>(text[i + 1])) == code) {
      text.replace(i, 2, value);
      return;
    }
  }
}

}  // namespace

TMPrinter::TMPrinter(PrintDevice& device) : ShortDate(CLibraryShortDate), dev_(device) {
  Margins = PixelRect{0, 0, dev_.PageWidth(), dev_.PageHeight()};
}

void TMPrinter::InitMPrinter() {
  Header.Active = false;
  Footer.Active = false;
  penX_ = 0;
  penY_ = 0;
}

void TMPrinter::SetMargins(int L, int R, int T, int B) {
  const int width = dev_.PageWidth();
  const int height = dev_.PageHeight();
  // Example: 750 at 600 dpi with a 25-pixel edge gives 450 - 25 = 425 pixels. A result outside
  // 1..width - 1 falls back to 0.
  int left = L * dev_.DpiX() / 1000 - dev_.EdgeX();
  if (!(left > 0 && left < width)) left = 0;
  const int rightMargin = R * dev_.DpiX() / 1000 - dev_.EdgeX();
  // The right margin is measured in from the page width. If it is not positive, or would reach the
  // left margin, the full width is used.
  const int right = rightMargin > 0 && width - rightMargin > left ? width - rightMargin : width;
  int top = T * dev_.DpiY() / 1000 - dev_.EdgeY();
  if (!(top > 0 && top < height)) top = 0;
  const int bottomMargin = B * dev_.DpiY() / 1000 - dev_.EdgeY();
  const int bottom = bottomMargin > 0 && height - bottomMargin > top ? height - bottomMargin : height;
  Margins = PixelRect{left, top, right, bottom};
}

PixelRect TMPrinter::InchesToPixels(const PixelRect& r) const {
  return PixelRect{r.Left * dev_.DpiX() / 1000 - dev_.EdgeX(), r.Top * dev_.DpiY() / 1000 - dev_.EdgeY(),
                   r.Right * dev_.DpiX() / 1000 - dev_.EdgeX(), r.Bottom * dev_.DpiY() / 1000 - dev_.EdgeY()};
}

void TMPrinter::SetHeaderFooter(const std::string& s1, const std::string& s2, const std::string& s3,
                                int loc, bool firstPage, int hfType, const TextStyle& font) {
  const int pixels = loc * dev_.DpiY() / 1000 - dev_.EdgeY();
  THFRec& hf = hfType == HeaderType ? Header : Footer;
  if (hfType == HeaderType) {
    hf.VLoc = pixels < 1 ? 0 : pixels;
  } else {
    // A footer's location is measured up from the page bottom; a value under one pixel puts it at
    // the bottom itself.
    hf.VLoc = pixels < 1 ? dev_.PageHeight() : dev_.PageHeight() - pixels;
  }
  hf.T1 = s1;
  hf.T2 = s2;
  hf.T3 = s3;
  hf.FirstPage = firstPage;
  hf.Active = true;
  hf.HFFont = font;
  // Only on page 1 is a first-page header or footer drawn at once; later pages get theirs from
  // NewPage.
  if (firstPage && dev_.PageNumber() == 1) PrintOutHeaderFooter();
}

int TMPrinter::CharactersPerLine() {
  const int w = dev_.AverageCharWidth();
  // Zero when the font reports no average width, so the division never sees 0.
  return w > 0 ? (Margins.Right - Margins.Left) / w : 0;
}

int TMPrinter::LinesPerPage() { return (Margins.Bottom - Margins.Top) / (dev_.CharHeight() + 2); }

int TMPrinter::LinesLeftOnPage() { return (Margins.Bottom - penY_) / (dev_.CharHeight() + 2); }

std::string TMPrinter::SubstituteCodes(const std::string& text) const {
  std::string s = text;
  ReplaceFirstCode(s, 'P', std::to_string(dev_.PageNumber()));
  ReplaceFirstCode(s, 'D', ShortDate ? ShortDate() : std::string());
  return s;
}

void TMPrinter::PrintHF(const THFRec& hf, bool footer) {
  dev_.SetFont(hf.HFFont);
  const int y = footer ? hf.VLoc - 2 * dev_.CharHeight() : hf.VLoc;
  const std::string t1 = SubstituteCodes(hf.T1);
  const std::string t2 = SubstituteCodes(hf.T2);
  const std::string t3 = SubstituteCodes(hf.T3);
  if (!t1.empty()) dev_.DrawText(Margins.Left, y, t1);
  if (!t2.empty())
    dev_.DrawText(Margins.Left + (Margins.Right - Margins.Left) / 2 - dev_.TextWidth(t2) / 2, y, t2);
  if (!t3.empty()) dev_.DrawText(Margins.Right - dev_.TextWidth(t3), y, t3);
}

void TMPrinter::PrintOutHeaderFooter() {
  if (!Header.Active && !Footer.Active) return;
  const TextStyle saved = dev_.Font();
  if (Header.Active) PrintHF(Header, false);
  if (Footer.Active) PrintHF(Footer, true);
  dev_.SetFont(saved);
  penX_ = Margins.Left;
  penY_ = Margins.Top;
}

void TMPrinter::NewPage() {
  dev_.NewPage();
  penX_ = Margins.Left;
  penY_ = Margins.Top;
  PrintOutHeaderFooter();
}

void TMPrinter::NewLine() {
  const int h = dev_.CharHeight();
  // The page turns instead when the new line would reach within one line height of the bottom
  // margin.
  if (penY_ + h > Margins.Bottom - h) {
    NewPage();
  } else {
    penX_ = Margins.Left;
    penY_ += h;
  }
}

void TMPrinter::PrnOutStr(const std::string& text) {
  if (text.empty()) return;
  // Clamping puts text begun with the pen at the origin, after InitMPrinter, inside the margins.
  const int x = std::max(penX_, Margins.Left);
  const int y = std::max(penY_, Margins.Top);
  dev_.DrawText(x, y, text);
  penX_ = x + dev_.TextWidth(text);
  penY_ = y;
}

void TMPrinter::PrintString(const std::string& text) {
  std::string s;
  for (char c : text) {
    // Tabs are expanded first. '\n' is dropped, so only '\r' ends a line.
    if (c == '\t') s += TabSpace;
    else if (c != '\n') s += c;
  }
  std::string segment;
  for (char c : s) {
    if (c == '\f' || c == '\r') {
      PrnOutStr(segment);
      segment.clear();
      if (c == '\f') NewPage();
      else NewLine();
    } else {
      segment += c;
    }
  }
  // The trailing segment stays on the current line with the pen after it, so PrintText without a
  // return continues that line.
  PrnOutStr(segment);
}

void PrintText(TMPrinter& printer, const std::string& text) { printer.PrintString(text); }

void PrintLine(TMPrinter& printer, const std::string& text) { printer.PrintString(text + "\r"); }

}  // namespace dorove
