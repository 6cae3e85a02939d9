#pragma once
#include <string>

namespace dorove {

// One character style of report text and of printed text: font name, bold, underline and
// size in points (half points are kept, since rich text stores sizes in half points).
struct TextStyle {
  std::string fontName = "Courier New";
  bool bold = false;
  bool underline = false;
  double size = 10.0;

  bool operator==(const TextStyle&) const = default;
};

// The font of printed page headers and footers: Courier New, 9 points, plain.
inline TextStyle HeaderFooterFont() { return TextStyle{"Courier New", false, false, 9.0}; }

}  // namespace dorove
