#include "core/data/PlainDecimal.h"

#include <array>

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

}  // namespace

bool SplitPlainTabLine(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out) {
  out.clear();
  const std::size_t n = line.size();
  if (n == 0) return true;  // an empty line has no fields
  const char* const s = line.data();
  for (std::size_t start = 0;;) {
    // One field: a sign in front, then digits with one point at most.
    std::size_t i = start;
    const bool negative = i < n && s[i] == '-';
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    const std::size_t digitsBegin = i;
    std::size_t point = n;
    bool bad = false;
    for (; i < n; ++i) {
      const unsigned char kind = kClass[static_cast<unsigned char>(s[i])];
      if (kind == kDigit) continue;
      if (kind == kTab) break;
      if (kind == kOther) return false;
      if (kind == kSign) {  // a sign after the first character
        bad = true;
        continue;
      }
      bad |= point != n;  // a second point
      point = i;
    }
    if (out.size() == maxFields) return false;
    PlainField& f = out.emplace_back();
    f.text = line.substr(start, i - start);
    const int count = static_cast<int>(i - digitsBegin) - (point != n);
    if (!bad && count >= 1 && count <= 19) {
      const std::uint64_t m = Mantissa(s + digitsBegin, s + i, point != n ? s + point : nullptr, count);
      const int fraction = point != n ? static_cast<int>(i - point - 1) : 0;
      f.number = DecimalDigits::FromParts(m, count, fraction, negative, f.value);
    }
    // The end right after a tab closes no field of its own.
    if (i >= n - 1) return true;
    start = i + 1;
  }
}

}  // namespace dorove
