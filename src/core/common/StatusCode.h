#pragma once

namespace dorove {

// The one program-wide status integer: 0 when the last operation went through.
// Number reading sets it to the 1-based position of the first bad character, New to 1
// when the user cancels, file loading to its input/output result, the statistical
// routines and the limit routine to their failure codes.
extern int StatusCode;

// Keeps StatusCode as it was for the rest of a scope: for work whose status the caller does
// not report (a chart constant looked up for a cache, limits computed set by set), so it
// cannot leak into the status of the operation around it, also when the scope is left
// early or by an exception.
class StatusCodeGuard {
 public:
  StatusCodeGuard() : saved_(StatusCode) {}
  ~StatusCodeGuard() { StatusCode = saved_; }
  StatusCodeGuard(const StatusCodeGuard&) = delete;
  StatusCodeGuard& operator=(const StatusCodeGuard&) = delete;

 private:
  int saved_;
};

}  // namespace dorove
