#pragma once
// What a numerical routine that can fail gives back: its value and its status, in the
// manner of a function that warns and returns a fallback instead of throwing.

namespace dorove {

// Status of a routine that did not converge or got an argument it cannot use; the
// warning "Error in Statistical Routine ..." has been shown.
inline constexpr int StatRoutineFailed = 10;
// Status of an argument outside the domain, without a warning.
inline constexpr int StatArgumentOutOfRange = 99;

struct StatValue {
  long double value = 0;
  int status = 0;  // 0 when the value is good, else one of the codes above
  bool ok() const { return status == 0; }
};

}  // namespace dorove
