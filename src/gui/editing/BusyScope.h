#pragma once

namespace dorove::gui {

// Counts a running command of a window for as long as it lives.
struct BusyScope {
  explicit BusyScope(int& n) : n_(n) { ++n_; }
  ~BusyScope() { --n_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  int& n_;
};

}  // namespace dorove::gui
