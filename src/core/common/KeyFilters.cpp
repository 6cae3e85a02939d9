/*
 * Decides, one key at a time, what a number entry does with that key. Each public filter first
 * turns the entry's text and selection into an Entry, whose base is the text with the selection
 * cut out. It then builds the KeyFilterResult through Refuse, Clipboard, Insert or Backspace. The
 * three real-number filters share RealRules and differ only in whether a leading minus and the
 * keys ",", "E" and "e" are allowed. Nothing is kept between calls.
 */
#include "core/common/KeyFilters.h"

#include <algorithm>

namespace dorove {

namespace {

// The selection is already clamped into the text, so erasing it from base and inserting at caret
// stay within bounds.
struct Entry {
  std::string text;  // entry text as given
  int selStart;
  int selLength;
  std::string base;  // text with the selection removed
  int caret;         // insertion point in base
};

// Out-of-range selections are clamped: for "12.5" (n 4), selStart 6 and selLength 3 become 4 and
// 0, so base stays "12.5" and caret is 4.
Entry MakeEntry(std::string_view text, int selStart, int selLength) {
  Entry e;
  e.text.assign(text);
  const int n = static_cast<int>(text.size());
  e.selStart = std::clamp(selStart, 0, n);
  e.selLength = std::clamp(selLength, 0, n - e.selStart);
  e.base = e.text;
  e.base.erase(static_cast<size_t>(e.selStart), static_cast<size_t>(e.selLength));
  e.caret = e.selStart;
  return e;
}

KeyFilterResult Refuse(const Entry& e) {
  return {false, false, e.text, e.selStart, e.selLength};
}

KeyFilterResult Clipboard(const Entry& e) {
  return {true, true, e.text, e.selStart, e.selLength};
}

// The key replaces the selection and the caret lands after it with nothing selected.
KeyFilterResult Insert(const Entry& e, char c) {
  std::string t = e.base;
  t.insert(t.begin() + e.caret, c);
  return {true, false, t, e.caret + 1, 0};
}

// A selection is deleted without touching the character before it; at caret 0 with nothing
// selected the key is accepted but changes nothing.
KeyFilterResult Backspace(const Entry& e) {
  if (e.selLength > 0) return {true, false, e.base, e.caret, 0};
  if (e.caret == 0) return {true, false, e.text, 0, 0};
  std::string t = e.text;
  t.erase(static_cast<size_t>(e.caret - 1), 1);
  return {true, false, t, e.caret - 1, 0};
}

bool IsClipboardKey(char32_t k) { return k == KeyCtrlC || k == KeyCtrlV || k == KeyCtrlX; }
bool IsDigitKey(char32_t k) { return k >= '0' && k <= '9'; }
bool HasPoint(const std::string& s) { return s.find('.') != std::string::npos; }

// The shared rules of the real-number entries: allowMinus for RealKeyFilter,
// allowExponent for the keys "," "E" "e".
KeyFilterResult RealRules(const Entry& e, char32_t key, bool allowMinus, bool allowExtra) {
  if (IsClipboardKey(key)) return Clipboard(e);
  if (key == KeyBackspace) return Backspace(e);
  if (key == '.') {
    if (HasPoint(e.base)) return Refuse(e);
    // Typing "." over a fully selected "3.2" leaves an empty base, so the text becomes "0." with
    // the caret at 2.
    if (e.base.empty()) return {true, false, "0.", 2, 0};
    if (allowMinus && e.base == "-") return {true, false, "-0.", 3, 0};
    return Insert(e, '.');
  }
  if (key == '-' && allowMinus) {
    // A minus is taken only at the start of the text.
    if (e.caret != 0) return Refuse(e);
    return Insert(e, '-');
  }
  if (IsDigitKey(key)) return Insert(e, static_cast<char>(key));
  if (allowExtra && (key == ',' || key == 'E' || key == 'e')) return Insert(e, static_cast<char>(key));
  return Refuse(e);
}

}  // namespace

KeyFilterResult RealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key) {
  return RealRules(MakeEntry(text, selStart, selLength), key, true, true);
}

KeyFilterResult PositiveRealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key) {
  return RealRules(MakeEntry(text, selStart, selLength), key, false, true);
}

KeyFilterResult ComboRealKeyFilter(std::string_view text, int selStart, int selLength, char32_t key) {
  return RealRules(MakeEntry(text, selStart, selLength), key, false, false);
}

KeyFilterResult IntegerKeyFilter(std::string_view text, int selStart, int selLength, char32_t key) {
  Entry e = MakeEntry(text, selStart, selLength);
  if (IsClipboardKey(key)) return Clipboard(e);
  if (key == KeyBackspace) return Backspace(e);
  if (IsDigitKey(key)) return Insert(e, static_cast<char>(key));
  return Refuse(e);
}

KeyFilterResult ProbabilityKeyFilter(std::string_view text, int selStart, int selLength, char32_t key) {
  Entry e = MakeEntry(text, selStart, selLength);
  const bool accepted = IsClipboardKey(key) || key == KeyBackspace || key == '.' || IsDigitKey(key);
  if (!accepted) return Refuse(e);
  const size_t point = e.base.find('.');
  const bool hasPoint = point != std::string::npos;
  // Until the text has its ".", only "." and "0" may be typed.
  if (!hasPoint && key != '.' && key != '0') return Refuse(e);
  // Before the text has its ".", the check above has already refused the clipboard keys and
  // Backspace, so these branches act only once the point exists.
  if (IsClipboardKey(key)) return Clipboard(e);
  if (key == KeyBackspace) {
    if (e.caret <= 2) return Refuse(e);  // the leading "0." stays
    return Backspace(e);
  }
  if (key == '.') {
    if (hasPoint) return Refuse(e);
    if (e.base.empty()) return {true, false, "0.", 2, 0};
    return Insert(e, '.');
  }
  // Digits 1 to 9 never go before or directly after the leading "0", e.g. caret 1 in "0.5".
  if (key >= '1' && key <= '9' && e.caret <= 1) return Refuse(e);
  if (key == '0') {
    // A zero left of the point is refused, and before any point it is taken only at the very
    // start, so "" then "0" then "." reads "0.".
    if (hasPoint && e.caret <= static_cast<int>(point)) return Refuse(e);
    if (!hasPoint && e.caret >= 1) return Refuse(e);
  }
  return Insert(e, static_cast<char>(key));
}

}  // namespace dorove
