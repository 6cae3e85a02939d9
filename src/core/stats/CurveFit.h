#pragma once
// Least-squares straight line Y = A + B*X through accumulated pairs, and the squared
// correlation of the pairs. The sums are kept in extended precision so that the
// probability-plot regressions over large samples lose nothing to cancellation.

#include <cstdint>

#include "core/stats/StatValue.h"

namespace dorove {

class TCurveFit {
 public:
  // Model code 1, the straight line, is the only model in use.
  void Init(std::uint16_t afit);
  void AddPair(double x, double y);
  // Sets A and B. Returns 2: fewer than two pairs (A, B stay 0); 1: no spread in X
  // (B = 0, A the mean of Y); 0 otherwise.
  int Solve();
  // Squared correlation of the pairs; 0 with status 1 for fewer than two pairs or no
  // spread in X or Y.
  StatValue R2() const;

  std::uint32_t n = 0;
  long double sy = 0, sy2 = 0;
  long double sd = 0, sd2 = 0;
  long double sxy = 0;
  long double sx = 0, sx2 = 0;
  long double A = 0, B = 0;
  std::uint16_t Fit = 1;
};

}  // namespace dorove
