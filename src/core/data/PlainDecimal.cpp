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

}  // namespace

bool SplitPlainTabLine(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out) {
  out.clear();
  const std::size_t n = line.size();
  if (n == 0) return true;  // an empty line has no fields
  std::size_t start = 0;
  DecimalDigits digits;
  for (std::size_t i = 0;; ++i) {
    const unsigned char kind = i < n ? kClass[static_cast<unsigned char>(line[i])] : static_cast<unsigned char>(kTab);
    switch (kind) {
      case kDigit:
        digits.Digit(static_cast<unsigned>(line[i] - '0'));
        continue;
      case kPoint:
        digits.Point();
        continue;
      case kSign:
        // Only in front of the digits, once.
        if (i != start) digits.bad = true;
        digits.negative = line[i] == '-';
        continue;
      case kTab:
        break;
      default:
        return false;
    }
    // A tab, or the end of the line: the field [start, i) is complete. The end right
    // after a tab closes no field of its own.
    if (i == n && start == n) return true;
    if (out.size() == maxFields) return false;
    PlainField& f = out.emplace_back();
    f.text = line.substr(start, i - start);
    f.number = digits.Value(f.value);
    if (i == n) return true;
    start = i + 1;
    digits = DecimalDigits();
  }
}

}  // namespace dorove
