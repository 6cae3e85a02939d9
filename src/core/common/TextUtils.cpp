/*
 * Text helpers for UTF-8 strings: space trimming and collapsing, padding by code-point count,
 * digit-run parsing with saturating or 16-bit wrapping reads, and two-letter column codes in base
 * 25.
 */
#include "core/common/TextUtils.h"

#include <limits>

namespace dorove {

bool IsTextValue(std::string_view s) {
  for (unsigned char c : s) {
    switch (c) {
      case '\t': case ' ': case '$': case '+': case ',': case '-': case '.':
      case 'E': case 'e':
        continue;
      default:
        if (c >= '0' && c <= '9') continue;
        return true;
    }
  }
  // An empty text has no outside character, so it is not a text value.
  return false;
}

std::string TrimSpaces(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string CollapseSpaces(std::string_view s) {
  std::string t = TrimSpaces(s);
  std::string out;
  out.reserve(t.size());
  for (char c : t) {
    // t is already trimmed, so checking the previous output character is enough to keep one space
    // per run.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

int Utf8Length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string PadLeft(std::string_view s, int w) {
  int len = Utf8Length(s);
  std::string out;
  // Widths count code points: "é" (two bytes) padded to 3 gets two spaces.
  if (w > len) out.assign(static_cast<size_t>(w - len), ' ');
  out.append(s);
  return out;
}

std::string PadRight(std::string_view s, int w) {
  int len = Utf8Length(s);
  std::string out(s);
  if (w > len) out.append(static_cast<size_t>(w - len), ' ');
  return out;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::vector<std::int64_t> ParseIntegerList(std::string_view s) {
  std::vector<std::int64_t> out;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  size_t i = 0;
  while (i < s.size()) {
    if (!IsDigit(s[i])) {
      ++i;
      continue;
    }
    std::int64_t v = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      int d = s[i] - '0';
      // The test comes before the multiply: if v > (kMax-d)/10, then v*10+d would overflow, so v
      // stays at kMax for the rest of the run.
      v = (v > (kMax - d) / 10) ? kMax : v * 10 + d;
    }
    out.push_back(v);
  }
  return out;
}

int ParseFirstInteger(std::string_view s) {
  if (s.empty()) return -1;
  size_t i = 0;
  while (i < s.size()) {
    if (!IsDigit(s[i])) {
      ++i;
      continue;
    }
    // A 16-bit unsigned reading keeps the value modulo 65536.
    unsigned v = 0;
    // "65536" wraps to 0 and is skipped, while "65537" gives 1.
    for (; i < s.size() && IsDigit(s[i]); ++i) v = (v * 10 + static_cast<unsigned>(s[i] - '0')) & 0xFFFFu;
    if (v != 0) return static_cast<int>(v);
  }
  return 0;
}

std::string EncodeColumnCode(int n) {
  std::string code(2, 'A');
  // Base 25 with the digits A..Y: n = 26 gives 'B' (26/25 = 1) and 'B' (26%25 = 1), so "BB".
  // DecodeColumnCode turns "BB" back into 25 + 1 = 26.
  code[0] = static_cast<char>(65 + n / 25);
  code[1] = static_cast<char>(65 + n % 25);
  return code;
}

int DecodeColumnCode(std::string_view s) {
  if (s.size() < 2) return -1;
  return (static_cast<unsigned char>(s[0]) - 65) * 25 + (static_cast<unsigned char>(s[1]) - 65);
}

}  // namespace dorove
