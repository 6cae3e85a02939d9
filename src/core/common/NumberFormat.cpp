#include "core/common/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dorove {

namespace {

std::string g_thousands = ",";
std::string g_decimal = ".";

// x (finite, non-zero) as 18 significant decimal digits and the decimal exponent of the
// first: x = 0.d1d2...d18 * 10^(exp + 1), i.e. d1 is worth 10^exp.
struct Digits18 {
  bool negative = false;
  std::string digits;  // exactly 18 characters
  int exp = 0;
};

Digits18 ToDigits18(double x) {
  Digits18 r;
  char buf[64];
  // Correctly rounded to 18 digits, "d.ddd...e+XX" whatever the C locale says.
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
  const char* p = buf;
  if (*p == '-') {
    r.negative = true;
    ++p;
  }
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') r.digits.push_back(*p);
  if (p < res.ptr && *p == 'e') {
    ++p;
    if (p < res.ptr && *p == '+') ++p;
    std::from_chars(p, res.ptr, r.exp);
  }
  return r;
}

// The digits of |x| rounded half away from zero to d decimals: integer part and
// fraction (exactly d characters). Zero when everything rounds away.
void FixedParts(double x, int d, bool& negative, std::string& intPart, std::string& frac) {
  if (d < 0) d = 0;
  negative = false;
  intPart = "0";
  frac.assign(static_cast<size_t>(d), '0');
  if (x == 0.0) return;
  Digits18 g = ToDigits18(x);
  // Number of leading significant digits kept at d decimals.
  long keep = static_cast<long>(g.exp) + 1 + d;
  std::string digits = g.digits;
  int exp = g.exp;
  if (keep < 0) return;
  if (keep < static_cast<long>(digits.size())) {
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      long i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++exp;
      }
    }
  }
  // Place the digits: the first is worth 10^exp.
  std::string all;  // integer digits followed by d fraction digits
  const long intCount = exp + 1;
  if (intCount <= 0) {
    all.assign(static_cast<size_t>(-intCount), '0');
    all += digits;
  } else {
    all = digits;
  }
  const long wanted = std::max(intCount, 0L) + d;
  if (static_cast<long>(all.size()) < wanted) all.append(static_cast<size_t>(wanted - static_cast<long>(all.size())), '0');
  all.resize(static_cast<size_t>(wanted));
  intPart = intCount > 0 ? all.substr(0, static_cast<size_t>(intCount)) : std::string("0");
  frac = all.substr(static_cast<size_t>(std::max(intCount, 0L)));
  bool nonZero = intPart.find_first_not_of('0') != std::string::npos ||
                 frac.find_first_not_of('0') != std::string::npos;
  negative = g.negative && nonZero;
}

std::string Group(const std::string& intPart, const std::string& sep) {
  std::string out;
  const size_t n = intPart.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out.push_back(intPart[i]);
  }
  return out;
}

std::string NonFinite(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

std::string FormatFixed(double x, int d, bool grouped) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (std::fabs(x) >= 1e18) return FormatGeneral(x);  // more integer digits than shown
  bool negative;
  std::string intPart, frac;
  FixedParts(x, d, negative, intPart, frac);
  std::string out = negative ? "-" : "";
  out += grouped ? Group(intPart, g_thousands) : intPart;
  if (!frac.empty()) out += g_decimal + frac;
  return out;
}

}  // namespace

void SetNumberSeparators(std::string thousands, std::string decimal) {
  g_thousands = std::move(thousands);
  g_decimal = std::move(decimal);
}
const std::string& DecimalSeparator() { return g_decimal; }

std::string FormatDecimals(double x, int d) { return FormatFixed(x, d, true); }

std::string FormatGeneralOrFixed(double x, int d) {
  if (d == -1) return FormatGeneral(x);
  return FormatFixed(x, d, false);
}

std::string FormatSignificant(double x, int s) {
  int d;
  if (x == 0.0 || !std::isfinite(x)) {
    d = s;
  } else {
    long double L = std::log10(std::fabs(static_cast<long double>(x)));
    long double whole = std::nearbyint(L);
    // log10 of an exact power of ten may miss the whole number by an ulp.
    bool isWhole = std::fabs(L - whole) <= 1e-15L * std::max(1.0L, std::fabs(L));
    if (L > 0 && !isWhole) {
      d = std::max(0, s - static_cast<int>(std::trunc(L)) - 1);
    } else if (L > 0) {
      d = std::max(0, s - static_cast<int>(whole) - 1);
    } else if (!isWhole) {
      d = s - static_cast<int>(std::trunc(L));
    } else {
      d = s - static_cast<int>(whole) - 1;
    }
  }
  return FormatDecimals(x, d);
}

std::string FormatGeneral(double x) {
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0.0) return "0";
  // The shortest digits that read back to the same double (std::to_chars without a
  // precision rounds correctly and never needs more than 17), so 73.95 shows as typed
  // and not as its binary neighbour 73.9500000000000028.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c >= '0' && c <= '9') digits.push_back(c);
  int exp = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = x < 0 ? "-" : "";
  if (exp < -5 || exp >= 18) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(exp);
    return out;
  }
  if (exp < 0) {
    out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    return out;
  }
  const size_t intCount = static_cast<size_t>(exp) + 1;
  if (digits.size() <= intCount) {
    out += digits + std::string(intCount - digits.size(), '0');
  } else {
    out += digits.substr(0, intCount) + "." + digits.substr(intCount);
  }
  return out;
}

std::string FormatGeneralDigits(double x, int digits) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, std::clamp(digits, 1, 17));
  return std::string(buf, res.ptr);
}

std::string GroupThousands(std::string_view s) {
  std::string t;
  t.reserve(s.size());
  for (char c : s)
    if (c != ',') t.push_back(c);
  size_t end = t.find('.');
  if (end == std::string::npos) end = t.size();
  size_t begin = end;
  while (begin > 0 && t[begin - 1] >= '0' && t[begin - 1] <= '9') --begin;
  std::string out = t.substr(0, begin);
  out += Group(t.substr(begin, end - begin), ",");
  out += t.substr(end);
  return out;
}

}  // namespace dorove
