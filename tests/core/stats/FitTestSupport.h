#pragma once
// Samples for the fitting tests.

#include <vector>

#include "core/stats/DistributionFit.h"

namespace dorove {

inline SampleStats MakeSample(const std::vector<double>& values) {
  SampleStats s;
  s.LoadValues(values);
  return s;
}

// The n quantiles of the curve of j at the median-rank positions: a sample that follows
// the curve exactly.
inline std::vector<double> JohnsonQuantileSample(const JohnsonO& j, int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) {
    v.push_back(static_cast<double>(j.RTX(static_cast<double>(NormalQuantile(1, 1 - MedianRank(i, n))))));
  }
  return v;
}

inline JohnsonO MakeJohnson(int type, long double gamma, long double nu, long double lambda,
                            long double epsilon) {
  JohnsonO j;
  j.JohnsonType = type;
  j.gamma = gamma;
  j.nu = nu;
  j.lambda = lambda;
  j.epsilon = epsilon;
  return j;
}

}  // namespace dorove
