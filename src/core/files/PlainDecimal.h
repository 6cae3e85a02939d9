#pragma once
// The usual data cell, "[sign]digits[.digits]", read without the general number routine,
// and the usual data line, such cells between tabs, split and read in one pass.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dorove {

// Digits of one decimal, fed a character at a time. An integer below 2^53 divided by a
// power of ten up to 10^22 (both exact doubles) is correctly rounded by the one division
// (Clinger 1990, the fast path), so Value gives what ReadNumber gives; false for any
// other shape (no digits, a second point, more than 19 digits, a larger integer).
struct DecimalDigits {
  std::uint64_t mantissa = 0;
  int digits = 0;
  int fraction = 0;
  bool point = false;
  bool negative = false;
  bool bad = false;

  void Digit(unsigned d) {
    if (digits == 19) {
      bad = true;
      return;
    }
    mantissa = mantissa * 10 + d;
    ++digits;
    fraction += point;
  }
  void Point() {
    bad |= point;
    point = true;
  }
  bool Value(double& v) const { return !bad && FromParts(mantissa, digits, fraction, negative, v); }
  // The value of the integer m of `count` digits, `fraction` of them after the point.
  static bool FromParts(std::uint64_t m, int count, int fraction, bool negative, double& v) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (count == 0 || count > 19 || m > (std::uint64_t{1} << 53) || fraction > 22) return false;
    double d = static_cast<double>(m);
    if (fraction) d /= kPow10[fraction];
    v = negative ? -d : d;
    return true;
  }
};

// One field of a plain line: its text, and its value when the fast path reads it
// (number false: the field needs the general reading, CellTextValue).
struct PlainField {
  std::string_view text;
  double value = 0.0;
  bool number = false;
};

// A line made only of digits, points, signs and tabs, split as the data-line splitter
// splits it (on tabs; consecutive tabs give empty fields, a tab at the very end adds
// none; a line without a tab is one field), each field read by DecimalDigits on the way.
// False, with out undefined, for a line with any other character or with more than
// maxFields fields: such a line takes the general path. readableEnd, when past the line's
// end, is how far the memory holding the line may be read: fields with 32 readable bytes
// ahead are read in vector steps (what lies past the line's end is never taken for it).
bool SplitPlainTabLine(std::string_view line, std::size_t maxFields, std::vector<PlainField>& out,
                       const char* readableEnd = nullptr);

// The line that starts at begin, up to its LF (a CR right before the LF ends it too), split
// and read as SplitPlainTabLine does, when it is a plain line that is not empty and holds
// no other CR. Memory up to readableEnd may be read, and the line is only taken when its
// LF comes 32 bytes or more before readableEnd. Returns the bytes taken, LF included, or
// 0 for a line to be found and read the general way.
std::size_t ReadPlainLine(const char* begin, const char* readableEnd, std::size_t maxFields,
                          std::vector<PlainField>& out);

}  // namespace dorove
