#pragma once
#include <string>
#include <string_view>

namespace dorove {

// Keys as the entries receive them: printable characters, and these control codes.
inline constexpr char32_t KeyCtrlC = 0x03;
inline constexpr char32_t KeyBackspace = 0x08;
inline constexpr char32_t KeyCtrlV = 0x16;
inline constexpr char32_t KeyCtrlX = 0x18;

// What a number entry does with one key. The entry holds plain ASCII number text;
// positions count characters from 0.
struct KeyFilterResult {
  bool accepted = false;  // false: the key is dropped with the system beep
  // Ctrl+C, Ctrl+V and Ctrl+X are let through for the entry's own clipboard handling;
  // text and selection below are then the entry's unchanged.
  bool clipboard = false;
  std::string text;       // the entry's text after the key
  int selStart = 0;       // caret (start of the selection) after the key
  int selLength = 0;
};

// Each filter judges the key against the entry's text with the current selection removed,
// as it would be after the key replaced the selection. A "." typed into an empty entry
// first makes the text "0 " with the space selected, which the "." then replaces, so the
// entry reads "0." (after a lone "-": "-0.").
KeyFilterResult RealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key);
KeyFilterResult PositiveRealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key);
KeyFilterResult ComboRealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key);
// Keeps the form "0." followed by digits.
KeyFilterResult ProbabilityKeyFilter(std::string_view text, int selStart, int selLength, char32_t key);
KeyFilterResult IntegerKeyFilter(std::string_view text, int selStart, int selLength, char32_t key);

}  // namespace dorove
