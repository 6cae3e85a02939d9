/*
 * Turns date and time parts into one ISO-style text and rewrites a reader's date-time text into
 * that form. NormalizeDateTimeText parses with Digits and ReadTime, then rebuilds the text through
 * DateTimeText. DateTimeText formats each field with TimeText and AppendPadded. Text that does not
 * parse is returned unchanged.
 */
#include "core/common/DateText.h"

#include <charconv>

namespace dorove {

namespace {

// Writes the digits of the absolute value with zeros in front to reach width, and puts the sign
// before the zeros: -5 at width 4 gives "-0005". A value wider than width is never cut.
void AppendPadded(std::string& out, long long v, int width) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
  if (v < 0) out += '-';
  for (int pad = width - static_cast<int>(res.ptr - buf); pad > 0; --pad) out += '0';
  out.append(buf, res.ptr);
}

// 3725 seconds gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
std::string TimeText(int secondsOfDay) {
  std::string t;
  AppendPadded(t, secondsOfDay / 3600, 2);
  t += ':';
  AppendPadded(t, secondsOfDay / 60 % 60, 2);
  t += ':';
  AppendPadded(t, secondsOfDay % 60, 2);
  return t;
}

// Digits at s[at..at+n) as a number; false when any is not a digit.
bool Digits(std::string_view s, size_t at, size_t n, int& v) {
  if (at + n > s.size()) return false;
  for (size_t i = at; i < at + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  std::from_chars(s.data() + at, s.data() + at + n, v);
  return true;
}

// "HH:MM" or "HH:MM:SS" at s[at..], then an optional fraction and "Z" to the end.
bool ReadTime(std::string_view s, size_t at, int& seconds) {
  int h = 0, m = 0, sec = 0;
  if (!Digits(s, at, 2, h) || at + 2 >= s.size() || s[at + 2] != ':' || !Digits(s, at + 3, 2, m)) return false;
  size_t end = at + 5;
  if (end < s.size() && s[end] == ':') {
    if (!Digits(s, end + 1, 2, sec)) return false;
    end += 3;
    if (end < s.size() && s[end] == '.') {
      ++end;
      while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    }
  }
  if (end < s.size() && s[end] == 'Z') ++end;
  // The ranges are checked only after the whole text has been read, so "24:00" and "12:00x" both
  // fail.
  if (end != s.size() || h > 23 || m > 59 || sec > 59) return false;
  seconds = h * 3600 + m * 60 + sec;
  return true;
}

}  // namespace

std::string DateTimeText(long long year, int month, int day, int secondsOfDay, bool hasDate) {
  if (!hasDate) return TimeText(secondsOfDay);
  std::string t;
  AppendPadded(t, year, 4);
  t += '-';
  AppendPadded(t, month, 2);
  t += '-';
  AppendPadded(t, day, 2);
  // A time of 0 seconds is dropped, so midnight gives the date alone.
  if (secondsOfDay != 0) t += 'T' + TimeText(secondsOfDay);
  return t;
}

std::string NormalizeDateTimeText(std::string_view s) {
  int y = 0, mo = 0, d = 0, seconds = 0;
  // A time alone needs its seconds (s[5] == ':'), so "12:30" is neither a time nor a date and
  // comes back unchanged.
  if (ReadTime(s, 0, seconds) && s.size() >= 8 && s[5] == ':') return DateTimeText(0, 0, 0, seconds, false);
  // The date's month and day are checked as digits only, not for range.
  const bool date = Digits(s, 0, 4, y) && s.size() >= 10 && s[4] == '-' && Digits(s, 5, 2, mo) && s[7] == '-' &&
                    Digits(s, 8, 2, d);
  if (!date) return std::string(s);
  if (s.size() == 10) return std::string(s);
  if ((s[10] != 'T' && s[10] != ' ') || !ReadTime(s, 11, seconds)) return std::string(s);
  return DateTimeText(y, mo, d, seconds);
}

}  // namespace dorove
