#include "core/common/NumberText.h"

#include <charconv>
#include <cmath>

#include "core/common/Constants.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of magnitude of a syntactically valid mantissa with its exponent, used
// only to tell underflow from overflow when from_chars reports the value out of range.
long long DecimalOrder(std::string_view mantissa, long long exponent) {
  const size_t point = mantissa.find('.');
  const long long intDigits =
      static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
  long long k = 0;  // index of the digit among all digits
  for (char c : mantissa) {
    if (c == '.') continue;
    if (c != '0') return exponent + intDigits - 1 - k;
    ++k;
  }
  return -1000000;  // zero
}

}  // namespace

int ScanNumber(std::string_view s, double& value) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n && s[i] == ' ') ++i;
  const size_t signPos = i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  const size_t mantStart = i;
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return static_cast<int>(i) + 1;
  const size_t mantEnd = i;
  long long exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    bool expNeg = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) expNeg = s[j++] == '-';
    const size_t expDigits = j;
    while (j < n && IsDigit(s[j])) {
      if (exponent < 100000000) exponent = exponent * 10 + (s[j] - '0');
      ++j;
    }
    if (j == expDigits) return static_cast<int>(j) + 1;
    if (expNeg) exponent = -exponent;
    i = j;
  }
  if (i != n) return static_cast<int>(i) + 1;

  // The syntax is ours; from_chars only converts (correctly rounded, no locale).
  double v = 0.0;
  auto res = std::from_chars(s.data() + mantStart, s.data() + n, v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    if (DecimalOrder(s.substr(mantStart, mantEnd - mantStart), exponent) < 0) {
      v = 0.0;
    } else {
      return static_cast<int>(n) + 1;
    }
  } else if (res.ec != std::errc() || res.ptr != s.data() + n) {
    return static_cast<int>(signPos) + 1;  // cannot happen after the syntax check
  }
  if (std::isinf(v)) return static_cast<int>(n) + 1;
  value = negative ? -v : v;
  return 0;
}

bool IsNumberText(std::string_view s) {
  double v = 0.0;
  return ScanNumber(s, v) == 0;
}

bool ReadNumber(std::string_view s, double& value) {
  return ScanNumber(s, value) == 0;
}

NormalizedNumber NormalizeNumberText(std::string_view s) {
  NormalizedNumber out;
  std::string& t = out.text;
  if (!s.empty() && s[0] == '.') {
    t.push_back('0');
    t.append(s);
  } else if (s.size() >= 2 && s[0] == '-' && s[1] == '.') {
    t.push_back('-');
    t.push_back('0');
    t.append(s.substr(1));
  } else {
    t.append(s);
  }
  if (!t.empty() && t.back() == '.') t.pop_back();
  if (t.empty()) {
    t.push_back('0');
    out.empty = true;
  }
  return out;
}

namespace {
bool g_blankCommasAsked = false;
bool g_blankCommasYes = false;

bool BlankCommaIsEntry() {
  if (!g_blankCommasAsked) {
    g_blankCommasAsked = true;
    g_blankCommasYes =
        Prompts().AskYesNo("Want blank Commas to indicate missing values?") == PromptAnswer::Yes;
  }
  return g_blankCommasYes;
}

bool IsTokenChar(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}
}  // namespace

void RearmBlankCommasQuestion() { g_blankCommasAsked = false; }

void SetBlankCommasAnswer(bool yes) {
  g_blankCommasAsked = true;
  g_blankCommasYes = yes;
}

std::vector<NumberListEntry> ParseNumberList(std::string_view s) {
  constexpr size_t kMaxEntries = 512;
  std::vector<NumberListEntry> out;
  const size_t n = s.size();
  size_t i = 0;
  // A separator that ends a token is consumed by ending it, except the very last
  // character of the text, which is looked at again as a separator of its own.
  bool lastSeenAgain = false;
  while (i < n && out.size() < kMaxEntries) {
    const char c = s[i];
    if (IsDigit(c) || c == '-' || c == '.') {
      size_t j = i;
      while (j < n && IsTokenChar(s[j])) ++j;
      std::string_view token = s.substr(i, j - i);
      if (token != "." && token != "-") {
        NormalizedNumber norm = NormalizeNumberText(token);
        double v = 0.0;
        if (ReadNumber(norm.text, v))
          out.push_back({std::string(token), v});
        else
          out.push_back({std::string(), MissingValue});
      }
      if (j < n) {
        // The character that ended the token is consumed with it.
        if (j == n - 1 && !lastSeenAgain && (s[j] == '\t' || s[j] == ',')) {
          lastSeenAgain = true;
          i = j;  // examine the trailing separator once more
        } else {
          i = j + 1;
        }
      } else {
        i = j;
      }
      continue;
    }
    if (c == '\t') {
      out.push_back({std::string(), MissingValue});
    } else if (c == ',') {
      if (BlankCommaIsEntry()) out.push_back({std::string(), MissingValue});
    }
    ++i;
  }
  return out;
}

}  // namespace dorove
