#include <gtest/gtest.h>

#include <cmath>

#include "core/stats/ChartConstants.h"

namespace dorove {
namespace {

void ExpectRel(long double actual, long double expected, long double rel) {
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
              static_cast<double>(std::fabs(expected) * rel));
}

TEST(ChartConstantsTest, TabledValuesForSmallSamples) {
  // Published factors for control charts (e.g. ASTM Manual on Presentation of Data and
  // Control Chart Analysis, table of d2 and d3; medians of the range from the same
  // distribution): d2(2) = 2/sqrt(pi) = 1.12838, d3(2) = 0.8525, median range(2) = 0.9539.
  EXPECT_EQ(d2(2), 1.12838L);
  EXPECT_EQ(d3(2), 0.8525L);
  EXPECT_EQ(d2Median(2), 0.9539L);
  ExpectRel(d2(5), 2.326, 1e-3);     // ASTM: 2.326
  ExpectRel(d3(5), 0.864, 1e-3);     // ASTM: 0.864
  ExpectRel(d2(10), 3.078, 1e-3);    // ASTM: 3.078
  ExpectRel(d3(25), 0.708, 1e-3);    // ASTM: 0.708
  ExpectRel(d2Median(5), 2.2569, 1e-4);  // mpmath: median of the range of 5 = 2.256882
}

TEST(ChartConstantsTest, IntegralsAboveThirty) {
  // Independent computation (mpmath quadrature of the range distribution, 25 digits):
  // d2(31) = 4.112928195276, d2(50) = 4.498147258780, d3(31) = 0.6899018667,
  // d3(50) = 0.6521424386, median range(31) = 4.064794649.
  ExpectRel(d2(31), 4.112928195276L, 1e-10);
  ExpectRel(d2(50), 4.498147258780L, 1e-10);
  EXPECT_GT(d2(31), d2(30));
  ExpectRel(d3(31), 0.6899018667L, 2e-4);
  ExpectRel(d3(50), 0.6521424386L, 2e-4);
  EXPECT_LT(d3(31), d3(30));
  ExpectRel(d2Median(31), 4.064794649L, 1e-5);
  // The caches answer the same for a repeated and an alternating n.
  EXPECT_EQ(d2(50), d2(50));
  const long double first = d3(31);
  d3(50);
  EXPECT_EQ(d3(31), first);
}

TEST(ChartConstantsTest, C4AndSigmaConversions) {
  // c4(n) = sqrt(2/(n-1)) Gamma(n/2) / Gamma((n-1)/2): c4(2) = sqrt(2/pi) = 0.7978845608;
  // published c4(5) = 0.9400, c4(10) = 0.9727, c4(25) = 0.9896 (mpmath: 0.93998560299,
  // 0.97265927412, 0.98964037559).
  ExpectRel(c4(2), 0.7978845608L, 1e-9);
  ExpectRel(c4(5), 0.93998560299L, 1e-9);
  ExpectRel(c4(10), 0.97265927412L, 1e-9);
  ExpectRel(c4(25), 0.98964037559L, 1e-9);

  ExpectRel(SigmaFromRange(5, 2.32593L), 1.0L, 1e-12);
  ExpectRel(SigmaFromMedianRange(5, 2.2569L), 1.0L, 1e-12);
  ExpectRel(SigmaFromSD(2, 0.7978845608L), 1.0L, 1e-9);
  // sqrt(df / chi-square median): median of chi-square(4) = 3.356693980 (mpmath), so
  // sqrt(4 / 3.35669398) = 1.0916266279; df 1: sqrt(1 / 0.4549364231) = 1.4826022185.
  ExpectRel(SigmaFromMedianSD(5, 1.0L), 1.0916266279L, 1e-6);
  ExpectRel(SigmaFromMedianSD(2, 2.0L), 2.0L * 1.4826022185L, 1e-6);
  ExpectRel(RangeSpread(5, 2.0L), 2.0L * 0.8641L, 1e-12);
}

TEST(ChartConstantsTest, StandardErrorOfTheMedian) {
  // n = 2: the median is the mean, variance 1/2. n = 5: variance factor 0.2868336616
  // (order statistics of the normal; 0.2868 in the published tables). n >= 21: the
  // asymptotic pi / (2n), so n = 21 gives sqrt(pi / 42).
  ExpectRel(MedianStdError(2, 2.0L), 2.0L * std::sqrt(0.5L), 1e-15);
  ExpectRel(MedianStdError(5, 1.0L), std::sqrt(0.2868336616L), 1e-15);
  EXPECT_EQ(MedianVarianceFactor(5), 0.2868336616L);
  ExpectRel(MedianStdError(20, 1.0L), std::sqrt(0.0734370277L), 1e-15);
  ExpectRel(MedianStdError(21, 3.0L), 3.0L * std::sqrt(3.14159265358979323846L / 42.0L), 1e-15);
}

TEST(ChartConstantsTest, SampleSizeBelowTwoGivesZero) {
  using Routine = long double (*)(int);
  const Routine routines[] = {d2, d3, d2Median, c4};
  for (Routine r : routines) {
    for (int n : {1, 0, -3}) EXPECT_EQ(r(n), 0.0L);
    EXPECT_GT(r(7), 0.0L);
  }
  EXPECT_EQ(SigmaFromMedianSD(1, 2.0L), 0.0L);
  EXPECT_EQ(MedianStdError(1, 2.0L), 0.0L);
}

}  // namespace
}  // namespace dorove
