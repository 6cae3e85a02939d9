#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/app/Workspace.h"
#include "core/common/Constants.h"
#include "core/stats/SampleStats.h"

namespace dorove {

namespace {
SampleStats Loaded(const std::vector<double>& v) {
  SampleStats s;
  s.LoadValues(v);
  return s;
}
std::vector<double> Values(const SampleStats& s) {
  return std::vector<double>(s.A_Array.begin() + 1, s.A_Array.begin() + 1 + s.N);
}
}  // namespace

TEST(SampleStats, DescriptiveOfOneToFour) {
  // Hand computation: mean 2.5, SS 5, variance 5/3, SSn 1.25, m4 = 2.5625 so
  // kurtosis 2.5625/1.5625 - 3 = -1.36; symmetric, skewness 0.
  SampleStats s = Loaded({4, 1, 3, 2});
  s.SampleSpread();
  s.SampleMoments();
  EXPECT_EQ(s.Median, 2.5L);
  EXPECT_EQ(s.Mean, 2.5L);
  EXPECT_EQ(s.Sum, 10);
  EXPECT_NEAR(s.Variance / (5.0L / 3), 1, 1e-18L);
  EXPECT_NEAR(s.StdDev / std::sqrt(5.0L / 3), 1, 1e-18L);
  EXPECT_EQ(s.SSn, 1.25L);
  EXPECT_EQ(s.Min, 1);
  EXPECT_EQ(s.Max, 4);
  EXPECT_EQ(s.Range, 3);
  EXPECT_EQ(s.Skewness, 0);
  EXPECT_EQ(s.SkewnessAdj, 0);
  EXPECT_NEAR(s.Kurtosis / -1.36L, 1, 1e-17L);
  // G2 = ((n-1)(n+1)/((n-2)(n-3)))(g2 + 3) - 3(n-1)^2/((n-2)(n-3)) = 7.5*1.64 - 13.5
  EXPECT_NEAR(s.KurtosisAdj / (7.5L * 1.64L - 13.5L), 1, 1e-16L);
  EXPECT_EQ(Values(s), (std::vector<double>{1, 2, 3, 4}));
}

TEST(SampleStats, ConstantAndTinySamples) {
  SampleStats s = Loaded({5, 5, 5});
  s.SampleTests('T');
  EXPECT_EQ(s.Mean, 5);  // exactly, not Sum/N
  EXPECT_EQ(s.StdDev, 0);
  EXPECT_EQ(s.Skewness, MissingStat);
  EXPECT_EQ(s.Kurtosis, MissingStat);
  EXPECT_EQ(s.SWStat, 0);
  EXPECT_EQ(s.SWPValue, 0);
  EXPECT_EQ(s.ADStat, MissingStat);
  EXPECT_EQ(s.ADPValue, MissingStat);
  EXPECT_EQ(s.LMStat, MissingStat);
  EXPECT_EQ(s.LMPValue, MissingStat);

  // n = 0, 1, 2: every routine gives its failure value and touches nothing outside 1..N.
  for (int n = 0; n <= 2; ++n) {
    SampleStats t;
    const std::vector<double> v(n, 7.25);
    t.LoadValues(v);
    t.SampleTests('T');
    EXPECT_EQ(t.N, n);
    EXPECT_EQ(t.Mean, n == 0 ? 0 : 7.25L);
    EXPECT_EQ(t.StdDev, 0);
    EXPECT_EQ(t.SWPValue, MissingStat);
    EXPECT_EQ(t.Skewness, MissingStat);
    EXPECT_EQ(t.LMStat, MissingStat);
    EXPECT_EQ(t.ADStat, MissingStat);
    EXPECT_EQ(t.SamplePercentile(0.5L), n == 0 ? MissingValue : 7.25);
    t.SampleMode();
    EXPECT_EQ(t.Mode, n == 0 ? MissingValue : 7.25);
    t.SpreadTies();
    EXPECT_EQ(t.MinGap, 0);
    t.SampleMovingRanges();
    EXPECT_EQ(t.MRMean, 0);
    EXPECT_EQ(t.N, n);
  }
}

TEST(SampleStats, ExtremeMagnitudes) {
  // Squares of 1e300 overflow a double but not the extended sums.
  SampleStats s = Loaded({1e300, -1e300, 1e300, -1e300});
  s.SampleTests('T');
  EXPECT_EQ(s.Mean, 0);
  EXPECT_NEAR(s.Variance / (4e600L / 3), 1, 1e-15L);  // SS = 4e600, n - 1 = 3
  EXPECT_EQ(s.Range, 2.0L * 1e300);
  EXPECT_TRUE(std::isfinite(s.SWStat) && std::isfinite(s.SWPValue));
  EXPECT_TRUE(std::isfinite(s.LMStat) && std::isfinite(s.ADStat));
}

TEST(SampleStats, ModeMovingRangesPercentileTies) {
  SampleStats s = Loaded({3, 1, 2});
  s.SampleMode();
  EXPECT_EQ(s.Mode, 3);  // no repeats: first in data order
  s.LoadValues(std::vector<double>{2, 7, 7, 2, 9});
  s.SampleMode();
  EXPECT_EQ(s.Mode, 2);  // two runs of two: the smaller value
  s.LoadValues(std::vector<double>{1, 8, 8, 8, 2, 2});
  s.SampleMode();
  EXPECT_EQ(s.Mode, 8);

  // Ranges 3, 2, 6: mean 11/3, sigma (11/3)/1.12838, median 3, median sigma 3/0.954.
  s.LoadValues(std::vector<double>{1, 4, 2, 8});
  s.SampleMovingRanges();
  EXPECT_NEAR(s.MRMean / (11.0L / 3), 1, 1e-18L);
  EXPECT_NEAR(s.MRSigma / (11.0L / 3 / 1.12838L), 1, 1e-18L);
  EXPECT_EQ(s.MRMedian, 3);
  EXPECT_NEAR(s.MRMedianSigma / (3 / 0.954L), 1, 1e-18L);
  EXPECT_EQ(s.N, 4);
  EXPECT_EQ(s.A_Array[1], 2);
  EXPECT_EQ(s.A_Array[2], 3);
  EXPECT_EQ(s.A_Array[3], 6);

  // Position a = p(N + 0.4) + 0.3: p = 0.5, N = 10 gives 5.5, halfway between the 5th
  // and 6th values; p = 0.01 gives 0.404 < 1, the first value.
  s.LoadValues(std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  EXPECT_EQ(s.SamplePercentile(0.5L), 55);
  EXPECT_EQ(s.SamplePercentile(0.01L), 10);
  EXPECT_EQ(s.SamplePercentile(0.99L), 100);
  EXPECT_NEAR(s.SamplePercentile(0.25L) / 29, 1, 1e-17L);  // a = 2.9: 20 + 0.9 * 10
  EXPECT_EQ(s.SamplePercentile(-3), 10);
  EXPECT_EQ(s.SamplePercentile(7), 100);
  EXPECT_EQ(s.CountAbove(50), 5);
  EXPECT_EQ(s.CountBelow(50), 4);
  EXPECT_EQ(s.CountAbove(49.9999), 6);

  s.LoadValues(std::vector<double>{2, 4, 2, 1, 2});
  s.SpreadTies();
  EXPECT_EQ(s.MinGap, 1);
  EXPECT_EQ(Values(s), (std::vector<double>{1, 1.75, 2, 2.25, 4}));
  EXPECT_EQ(s.Min, 1);
  EXPECT_EQ(s.Max, 4);
  s.LoadValues(std::vector<double>{3, 3, 3});
  s.SpreadTies();
  EXPECT_EQ(s.MinGap, 0);
  EXPECT_EQ(Values(s), (std::vector<double>{3, 3, 3}));
}

TEST(SampleStats, SpreadTiesStaysInsideTheDoubleRange) {
  // Ten ties each at +-1e308, the gap 2e308 between them: the outer values would spread
  // to +-(1e308 - 1e308 + 10/11 * 2e308) = +-1.82e308, beyond the largest double, so those
  // runs keep their ties. The middle run spreads as usual by a quarter gap (gap 1e308,
  // three values: -2.5e307, 0, 2.5e307 by hand).
  SampleStats s;
  std::vector<double> ends(20, 1e308);
  std::fill(ends.begin(), ends.begin() + 10, -1e308);
  s.LoadValues(ends);
  s.SpreadTies();
  EXPECT_EQ(Values(s), ends);
  EXPECT_EQ(s.Min, -1e308);
  EXPECT_EQ(s.Max, 1e308);
  s.LoadValues(std::vector<double>{0, 1e308, 0, -1e308, 0});
  s.SpreadTies();
  const std::vector<double> v = Values(s);
  EXPECT_EQ(v[0], -1e308);
  EXPECT_NEAR(v[1] / -2.5e307, 1, 1e-15);
  EXPECT_EQ(v[2], 0);
  EXPECT_NEAR(v[3] / 2.5e307, 1, 1e-15);
  EXPECT_EQ(v[4], 1e308);
}

TEST(SampleStats, SortHandlesAdversarialShapes) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> uni(-5, 5);
  const int n = 2001;
  std::vector<std::vector<double>> shapes(6, std::vector<double>(n));
  for (int i = 0; i < n; ++i) {
    shapes[0][i] = uni(gen);                  // random
    shapes[1][i] = i;                         // sorted
    shapes[2][i] = n - i;                     // reversed
    shapes[3][i] = 4.5;                       // all equal
    shapes[4][i] = i < n / 2 ? i : n - i;     // organ pipe
    shapes[5][i] = std::floor(uni(gen));      // many ties
  }
  for (const auto& shape : shapes) {
    SampleStats s = Loaded(shape);
    s.SortSample(1, n);
    auto expected = shape;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Values(s), expected);
  }
  SampleStats part = Loaded({5, 4, 3, 2, 1});
  part.SortSample(2, 4);  // only the middle
  EXPECT_EQ(Values(part), (std::vector<double>{5, 2, 3, 4, 1}));
}

TEST(SampleStats, WorkspaceHoldsTheSharedRecords) {
  Workspace ws;
  EXPECT_EQ(ws.confI.alpha, 0.05L);
  ws.sample.LoadValues(std::vector<double>{9, 10, 11, 12, 13});
  ws.sample.SampleTests('I', &ws.confI);
  EXPECT_EQ(ws.confI.ni, 5);
  EXPECT_EQ(ws.confI.m, 11);
  // Symmetric t interval around the mean.
  EXPECT_NEAR((ws.confI.m2 - 11) / (11 - ws.confI.m1), 1, 1e-15L);
  ws.sample.Mean = 0;
  ws.confI.StatsIntervals(ws.sample);
  EXPECT_EQ(ws.confI.m, 11);
}

}  // namespace dorove
