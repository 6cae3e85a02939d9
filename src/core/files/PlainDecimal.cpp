#include "core/files/PlainDecimal.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dorove {

namespace {

enum : unsigned char { kOther, kDigit, kPoint, kSign, kTab };

constexpr std::array<unsigned char, 256> kClass = [] {
  std::array<unsigned char, 256> c{};
  for (int d = '0'; d <= '9'; ++d) c[static_cast<std::size_t>(d)] = kDigit;
  c['.'] = kPoint;
  c['+'] = kSign;
  c['-'] = kSign;
  c['\t'] = kTab;
  return c;
}();

// The digits of [begin, end) without the point at `point` (nullptr: none), 19 at most:
// each digit times its power of ten, so that the products do not wait for each other as
// the running m * 10 + d does.
std::uint64_t Mantissa(const char* begin, const char* end, const char* point, int count) {
  static constexpr std::uint64_t kPow10[] = {1,
                                             10,
                                             100,
                                             1000,
                                             10000,
                                             100000,
                                             1000000,
                                             10000000,
                                             100000000,
                                             1000000000,
                                             10000000000,
                                             100000000000,
                                             1000000000000,
                                             10000000000000,
                                             100000000000000,
                                             1000000000000000,
                                             10000000000000000,
                                             100000000000000000,
                                             1000000000000000000};
  std::uint64_t m = 0;
  for (const char* p = begin; p != end; ++p) {
    if (p == point) continue;
    m += static_cast<std::uint64_t>(*p - '0') * kPow10[--count];
  }
  return m;
}

// One field of a plain line, its characters already known to be digits, points and signs:
// a sign in front, then digits with one point at most, 19 digits at most.
void ReadField(const char* p, std::size_t length, PlainField& f) {
  const char* const end = p + length;
  const bool negative = p != end && *p == '-';
  const char* const digits = p != end && (*p == '-' || *p == '+') ? p + 1 : p;
  const char* point = nullptr;
  bool bad = false;
  for (const char* c = digits; c != end; ++c) {
    if (*c == '.') {
      bad |= point != nullptr;  // a second point
      point = c;
    } else if (*c == '-' || *c == '+') {
      bad = true;  // a sign after the first character
    }
  }
  const int count = static_cast<int>(end - digits) - (point != nullptr);
  if (bad || count < 1 || count > 19) return;
  const std::uint64_t m = Mantissa(digits, end, point, count);
  const int fraction = point ? static_cast<int>(end - point - 1) : 0;
  f.number = DecimalDigits::FromParts(m, count, fraction, negative, f.value);
}

bool SplitCharacters(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out) {
  const char* const s = line.data();
  const std::size_t n = line.size();
  for (std::size_t start = 0;;) {
    std::size_t i = start;
    for (; i < n; ++i) {
      const unsigned char kind = kClass[static_cast<unsigned char>(s[i])];
      if (kind == kTab) break;
      if (kind == kOther) return false;
    }
    if (out.size() == maxFields) return false;
    PlainField& f = out.emplace_back();
    f.text = line.substr(start, i - start);
    ReadField(s + start, i - start, f);
    // The end right after a tab closes no field of its own.
    if (i >= n - 1) return true;
    start = i + 1;
  }
}

#if defined(__SSE2__)
// Up to 8 digits, first digit in the lowest byte of x (bytes past `count` are ignored),
// as an integer: the shift puts leading zeros in front, then pairs, quads and the two
// halves are combined by three multiplications (the SWAR digit reading of Lemire's
// fast_float, "parse_eight_digits_unrolled").
std::uint64_t EightDigits(std::uint64_t x, unsigned count) {
  if (count == 0) return 0;
  // Digits are at least '0', so none of the first `count` bytes borrows; what the bytes
  // after them borrow is shifted out.
  x -= 0x3030303030303030;
  x <<= 8 * (8 - count);
  x = x * 10 + (x >> 8);
  constexpr std::uint64_t kMask = 0x000000FF000000FF;
  constexpr std::uint64_t kMul1 = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kMul2 = 1 + (std::uint64_t{10000} << 32);
  return (((x & kMask) * kMul1) + (((x >> 16) & kMask) * kMul2)) >> 32;
}

// ReadField for the usual field, up to 8 digits and points after the sign, in one 8-byte
// word; 8 bytes after the sign must be readable.
void ReadFieldWord(const char* p, std::size_t length, PlainField& f) {
  const std::size_t sign = length != 0 && (*p == '-' || *p == '+') ? 1 : 0;
  const std::size_t size = length - sign;
  if (size == 0 || size > 8) return ReadField(p, length, f);
  std::uint64_t x;
  std::memcpy(&x, p + sign, 8);
  const std::uint64_t inField = size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
  // Digits (0x30..0x39) plus 0x50 reach the high bit, points and signs do not; no byte of
  // the field carries into the next.
  const std::uint64_t other = ~(x + 0x5050505050505050) & 0x8080808080808080 & inField;
  if ((other & (other - 1)) != 0) return;  // a second point, or a sign after the first character
  auto count = static_cast<unsigned>(size);
  unsigned fraction = 0;
  if (other != 0) {
    const auto at = static_cast<unsigned>(std::countr_zero(other)) / 8;
    if (p[sign + at] != '.') return;  // a sign after the first character
    const std::uint64_t below = (std::uint64_t{1} << (8 * at)) - 1;
    x = (x & below) | ((x >> 8) & ~below);  // the point taken out
    --count;
    fraction = count - at;
    if (count == 0) return;
  }
  f.number = DecimalDigits::FromParts(EightDigits(x, count), static_cast<int>(count), static_cast<int>(fraction),
                                      *p == '-', f.value);
}

// The line in 16-byte steps: first every tab found and every character checked, so that
// the fields' ends do not wait on each other's reading; then each field read on its own.
// 32 bytes past the line's end must be readable.
bool SplitVector(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out) {
  const char* const s = line.data();
  const std::size_t n = line.size();
  const __m128i zero = _mm_set1_epi8('0'), nine = _mm_set1_epi8(9);
  const __m128i tab = _mm_set1_epi8('\t'), pointChar = _mm_set1_epi8('.');
  const __m128i minus = _mm_set1_epi8('-'), plus = _mm_set1_epi8('+');
  std::size_t start = 0;
  for (std::size_t base = 0; base < n; base += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + base));
    const __m128i t = _mm_sub_epi8(v, zero);
    const __m128i allowed = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, nine), t), _mm_cmpeq_epi8(v, pointChar)),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, minus)), _mm_cmpeq_epi8(v, plus)));
    const unsigned inLine = n - base >= 16 ? 0xFFFFu : (1u << (n - base)) - 1;
    if ((~static_cast<unsigned>(_mm_movemask_epi8(allowed)) & inLine) != 0) return false;
    for (auto tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab))) & inLine; tabs != 0;
         tabs &= tabs - 1) {
      const std::size_t end = base + static_cast<std::size_t>(std::countr_zero(tabs));
      if (out.size() == maxFields) return false;
      out.emplace_back().text = std::string_view(s + start, end - start);
      start = end + 1;
    }
  }
  // The end right after a tab closes no field of its own.
  if (start < n) {
    if (out.size() == maxFields) return false;
    out.emplace_back().text = std::string_view(s + start, n - start);
  }
  for (PlainField& f : out) ReadFieldWord(f.text.data(), f.text.size(), f);
  return true;
}
#endif

}  // namespace

bool SplitPlainTabLine(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out,
                       const char* readableEnd) {
  out.clear();
  if (line.empty()) return true;  // an empty line has no fields
#if defined(__SSE2__)
  if (readableEnd != nullptr && readableEnd - line.data() >= static_cast<std::ptrdiff_t>(line.size()) + 32)
    return SplitVector(line, maxFields, out);
#endif
  return SplitCharacters(line, maxFields, out);
}

std::size_t ReadPlainLine(const char* begin, const char* readableEnd, std::size_t maxFields,
                          std::vector<PlainField>& out) {
#if defined(__SSE2__)
  std::size_t lf = 0;
  for (std::size_t base = 0;; base += 16) {
    if (readableEnd - (begin + base) < 16) return 0;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + base));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
    if (found != 0) {
      lf = base + static_cast<std::size_t>(std::countr_zero(found));
      break;
    }
  }
  const std::size_t length = lf > 0 && begin[lf - 1] == '\r' ? lf - 1 : lf;
  if (length == 0 || readableEnd - (begin + length) < 32) return 0;
  out.clear();
  return SplitVector(std::string_view(begin, length), maxFields, out) ? lf + 1 : 0;
#else
  (void)begin;
  (void)readableEnd;
  (void)maxFields;
  (void)out;
  return 0;
#endif
}

}  // namespace dorove
