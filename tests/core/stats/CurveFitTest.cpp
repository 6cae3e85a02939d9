#include <gtest/gtest.h>

#include <vector>

#include "core/stats/CurveFit.h"

namespace dorove {

TEST(TCurveFit, LineAndSquaredCorrelation) {
  struct Case {
    std::vector<std::pair<double, double>> pairs;
    double a, b;
    int solveStatus;
    double r2;
    int r2Status;
  };
  // Expected values by hand from the closed-form least-squares line and Pearson r.
  const Case cases[] = {
      {{{1, 2}, {2, 4}, {3, 6}}, 0, 2, 0, 1, 0},  // exact line
      {{{1, 5}, {2, 5}, {3, 5}}, 5, 0, 0, 0, 1},  // no spread in Y
      {{{2, 1}, {2, 3}}, 2, 0, 1, 0, 1},          // no spread in X: horizontal through mean Y
      {{{1, 1}, {2, 3}, {3, 2}}, 1, 0.5, 0, 0.25, 0},  // Sxy = 1, Sxx = Syy = 2: r = 1/2
  };
  for (const Case& c : cases) {
    TCurveFit fit;
    fit.Init(1);
    for (auto [x, y] : c.pairs) fit.AddPair(x, y);
    EXPECT_EQ(fit.Solve(), c.solveStatus);
    EXPECT_NEAR(static_cast<double>(fit.A), c.a, 1e-12);
    EXPECT_NEAR(static_cast<double>(fit.B), c.b, 1e-12);
    const StatValue r2 = fit.R2();
    EXPECT_NEAR(static_cast<double>(r2.value), c.r2, 1e-12);
    EXPECT_EQ(r2.status, c.r2Status);
  }
}

TEST(TCurveFit, SinglePairLeavesCoefficientsZero) {
  TCurveFit fit;
  fit.Init(1);
  fit.AddPair(3, 4);
  EXPECT_EQ(fit.Solve(), 2);
  EXPECT_EQ(fit.A, 0);
  EXPECT_EQ(fit.B, 0);
  EXPECT_EQ(fit.R2().value, 0);
  EXPECT_EQ(fit.R2().status, 1);
  fit.Init(1);  // Init clears the sums
  EXPECT_EQ(fit.n, 0u);
}

}  // namespace dorove
