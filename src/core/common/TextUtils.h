#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorove {

// Text is UTF-8 throughout. Widths and positions of the padding helpers count characters
// (code points), not bytes.

// True when s holds a character outside the number character set: tab, space, "$", "+",
// ",", "-", ".", "0"-"9", "E", "e". Any non-ASCII character counts as outside.
bool IsTextValue(std::string_view s);

// Removes leading and trailing spaces (spaces only).
std::string TrimSpaces(std::string_view s);
// TrimSpaces, then every run of spaces inside becomes one space.
std::string CollapseSpaces(std::string_view s);
// Removes leading and trailing spaces and control characters (every byte <= 0x20), as
// data-file fields are trimmed.
inline std::string_view TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return s.substr(b, e - b);
}

// Adds spaces before (after) s until it is w characters long; a longer s is unchanged.
std::string PadLeft(std::string_view s, int w);
std::string PadRight(std::string_view s, int w);
// Number of characters (code points) of a UTF-8 text.
int Utf8Length(std::string_view s);

// Every maximal run of the digits "0"-"9", read as a whole number, in order (a run too
// long for 64 bits saturates).
std::vector<std::int64_t> ParseIntegerList(std::string_view s);
// The first run of digits whose value, read as a 16-bit unsigned number, is not 0;
// -1 for an empty text; 0 when there is no such run.
int ParseFirstInteger(std::string_view s);

// Two-letter code of a column number that every variable list item carries in front of
// its name: chr(65 + n div 25) and chr(65 + n mod 25).
std::string EncodeColumnCode(int n);
// (s[1] - 65) * 25 + (s[2] - 65); -1 when s is shorter than two characters.
int DecodeColumnCode(std::string_view s);

}  // namespace dorove
