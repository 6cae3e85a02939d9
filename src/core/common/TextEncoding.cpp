/*
 * Turns file bytes into UTF-8 text. Bytes that already form valid UTF-8 pass through unchanged,
 * and any other byte is read as Windows-1252. Byte-order-mark detection and Utf16Decoder handle
 * wide text; the decoder carries an odd byte and a pending high surrogate between Decode calls, so
 * Finish must follow the last piece. FirstLineMostlyNul recognises wide text that has no
 * byte-order mark.
 */
#include "core/common/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dorove {

namespace {

// Windows-1252 0x80..0x9F (0 = undefined, kept as the C1 control of the same number).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Does not range-check, so callers pass code points up to U+10FFFF. For example, 0xE9 becomes C3
// A9: 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F).
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t ValidSequence(const unsigned char* s, size_t i, size_t n) {
  const unsigned char c = s[i];
  auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
  // C0 and C1 are excluded because they could only start overlong two-byte forms. A lone
  // continuation byte (80..BF) also returns 0.
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // cont checks the bounds, so a sequence cut off at the end returns 0 and its bytes fall back
    // to Windows-1252 one at a time.
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && s[i + 1] < 0xA0) return 0;   // overlong
    if (c == 0xED && s[i + 1] >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && s[i + 1] < 0x90) return 0;   // overlong
    if (c == 0xF4 && s[i + 1] >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

}  // namespace

// Tests eight bytes per step; memcpy avoids an unaligned read, and the mask picks out each byte's
// high bit. The loop after it handles the remaining bytes.
bool IsAscii(std::string_view s) {
  const char* p = s.data();
  size_t n = s.size();
  while (n >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if (w & 0x8080808080808080ull) return false;
    p += 8;
    n -= 8;
  }
  for (; n; --n, ++p)
    if (static_cast<unsigned char>(*p) & 0x80) return false;
  return true;
}

std::string DecodeUtf8OrWindows1252(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  std::string out;
  // Leaves room for growth, since each fallback byte becomes two or three UTF-8 bytes.
  out.reserve(n + n / 8);
  size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    if (size_t len = ValidSequence(s, i, n)) {
      out.append(bytes.substr(i, len));
      i += len;
      continue;
    }
    std::uint32_t cp = c;
    // Bytes 0x80..0x9F index the table at c-0x80, and a zero entry keeps the byte's own value.
    // Bytes 0xA0..0xFF map to the same code point, so a lone 0xE9 becomes C3 A9.
    if (c < 0xA0 && kCp1252High[c - 0x80] != 0) cp = kCp1252High[c - 0x80];
    AppendUtf8(out, cp);
    ++i;
  }
  return out;
}

}  // namespace dorove

namespace dorove {

ByteOrderMark DetectByteOrderMark(std::string_view s) {
  // Shorter input makes substr shorter, so every comparison fails and the result is None.
  if (s.substr(0, 3) == "\xEF\xBB\xBF") return ByteOrderMark::Utf8;
  if (s.substr(0, 2) == "\xFF\xFE") return ByteOrderMark::Utf16LE;
  if (s.substr(0, 2) == "\xFE\xFF") return ByteOrderMark::Utf16BE;
  return ByteOrderMark::None;
}

size_t ByteOrderMarkLength(ByteOrderMark mark) {
  switch (mark) {
    case ByteOrderMark::Utf8: return 3;
    case ByteOrderMark::Utf16LE:
    case ByteOrderMark::Utf16BE: return 2;
    case ByteOrderMark::None: break;
  }
  return 0;
}

// A pending high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D<<10) +
// 0x200 = U+1F600. A pending high surrogate followed by anything else emits U+FFFD, and the
// current unit is then handled afresh.
void Utf16Decoder::Unit(char16_t u, std::string& out) {
  const bool high = u >= 0xD800 && u <= 0xDBFF;
  const bool low = u >= 0xDC00 && u <= 0xDFFF;
  if (high_ != 0) {
    if (low) {
      const std::uint32_t cp = 0x10000 + ((std::uint32_t{high_} - 0xD800) << 10) + (u - 0xDC00);
      high_ = 0;
      AppendUtf8(out, cp);
      return;
    }
    AppendUtf8(out, 0xFFFD);
    high_ = 0;
  }
  if (high) {
    high_ = u;
  } else {
    AppendUtf8(out, low ? 0xFFFD : u);
  }
}

void Utf16Decoder::Decode(std::string_view bytes, std::string& out) {
  size_t i = 0;
  if (haveByte_ && !bytes.empty()) {
    const unsigned char b = static_cast<unsigned char>(bytes[0]);
    // The byte carried over from the last piece pairs with this piece's first byte. An empty piece
    // leaves the carry waiting.
    Unit(static_cast<char16_t>(bigEndian_ ? (byte_ << 8) | b : (b << 8) | byte_), out);
    haveByte_ = false;
    i = 1;
  }
  // The i + 1 bound stops before a trailing odd byte, which is then saved for the next piece.
  for (; i + 1 < bytes.size(); i += 2) {
    const unsigned char a = static_cast<unsigned char>(bytes[i]);
    const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
    Unit(static_cast<char16_t>(bigEndian_ ? (a << 8) | b : (b << 8) | a), out);
  }
  if (i < bytes.size()) {
    byte_ = static_cast<unsigned char>(bytes[i]);
    haveByte_ = true;
  }
}

void Utf16Decoder::Finish(std::string& out) {
  // Resetting the state afterwards lets the decoder be reused for new text.
  if (high_ != 0 || haveByte_) AppendUtf8(out, 0xFFFD);
  high_ = 0;
  haveByte_ = false;
}

bool FirstLineMostlyNul(std::string_view s) {
  const size_t lf = s.find('\n');
  // Without an LF, find gives npos, so the line is the first FirstLineSample bytes. "a\0b\0\n"
  // gives four bytes with two NULs, so the result is true; a line under two bytes is always false.
  const std::string_view line = s.substr(0, std::min(lf, FirstLineSample));
  size_t nul = 0;
  for (char c : line) nul += c == '\0';
  return line.size() >= 2 && 2 * nul >= line.size();
}

}  // namespace dorove
