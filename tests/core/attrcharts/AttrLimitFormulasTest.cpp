#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/attrcharts/CountTails.h"
#include "core/attrcharts/ExactCountSearch.h"
#include "core/stats/Distributions.h"
#include "core/charts/ControlLimits.h"

namespace dorove {
namespace {

constexpr int kApprox = 1, kExact = 2;

// The calculation with the status it returned.
struct Limits : ControlLimitCalc {
  int status = -1;
};

Limits Calc(ControlLimitKind kind, int method, double n, double centre, double k = 3.0) {
  Limits c;
  c.kind = kind;
  c.method = method;
  c.n = n;
  c.statistic = centre;
  c.k = k;
  c.status = CalcControlLimits(c);
  return c;
}

void ExpectRel(double actual, double expected, double rel = 1e-12) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
}

// The definitions summed term by term, independently of the routine's tail functions:
// the smallest a >= 1 with P(X >= a) < alpha (0 for none) and the largest h with
// P(X <= h - 1) < alpha. The probabilities cover the counts first.. (beyond them the
// mass is below 1e-40), each from ln Gamma.
struct Pmf {
  long long first = 0, last = 0;  // last: the largest possible count, or -1 for unbounded
  std::vector<long double> f;
};

struct Counts {
  long long upper, lower;
};

Counts BruteForce(const Pmf& p, long double alpha) {
  Counts c{0, 0};
  long double below = 0;  // P(X <= j - 1)
  for (size_t i = 0; i < p.f.size(); ++i) {
    const long long j = p.first + static_cast<long long>(i);
    if (below < alpha) c.lower = j;
    if (j >= 1 && c.upper == 0 && 1 - below < alpha) c.upper = j;
    below += p.f[i];
  }
  // Past the covered counts the upper tail is below any alpha of the tests.
  if (c.upper == 0 && p.last < 0) c.upper = p.first + static_cast<long long>(p.f.size());
  if (c.upper == 0 && p.last >= 0 && p.first + static_cast<long long>(p.f.size()) - 1 < p.last)
    c.upper = p.first + static_cast<long long>(p.f.size());
  return c;
}

std::vector<long double> Terms(long long first, long long last, auto logTerm) {
  std::vector<long double> f;
  for (long long j = first; j <= last; ++j) f.push_back(std::exp(logTerm(static_cast<long double>(j))));
  return f;
}

Pmf BinomialPmf(long long N, long double P) {
  const long double sd = std::sqrt(N * P * (1 - P));
  Pmf p;
  p.first = std::max(0LL, static_cast<long long>(N * P - 15 * sd - 30));
  p.last = N;
  const long long last = std::min(N, static_cast<long long>(N * P + 15 * sd + 30));
  p.f = Terms(p.first, last, [&](long double j) {
    return std::lgamma(N + 1.0L) - std::lgamma(j + 1) - std::lgamma(N - j + 1) + j * std::log(P) +
           (N - j) * std::log1p(-P);
  });
  return p;
}

Pmf PoissonPmf(long double lambda) {
  const long double sd = std::sqrt(lambda);
  Pmf p;
  p.first = std::max(0LL, static_cast<long long>(lambda - 15 * sd - 30));
  p.last = -1;
  p.f = Terms(p.first, static_cast<long long>(lambda + 15 * sd + 30),
              [&](long double j) { return j * std::log(lambda) - lambda - std::lgamma(j + 1); });
  return p;
}

TEST(AttributeLimitsTest, WorkedExamples) {
  // Exact counts from binomial and Poisson tails summed with 40-digit arithmetic against
  // alpha = 0.00134997 (the normal tail of 3): p, n = 200, p = 0.1: a = 35, h = 8;
  // n = 50: a = 13, no h; c = 20: 36 and 8; c = 4: 12 and none (P(X = 0) = 0.018).
  // Normal approximation: 0.1 +- 3 sqrt(0.09 / n), 20 +- 3 sqrt(20).
  struct Case {
    ControlLimitKind kind;
    int method;
    double n, centre, ucl, lcl;  // lcl < 0: no lower limit
  };
  const Case cases[] = {
      {KindP, kExact, 200, 0.1, 34.5 / 200, 7.5 / 200},
      {KindP, kApprox, 200, 0.1, 0.1 + 3 * std::sqrt(0.09 / 200), 0.1 - 3 * std::sqrt(0.09 / 200)},
      {KindP, kExact, 50, 0.1, 12.5 / 50, -1},
      {KindP, kApprox, 50, 0.1, 0.1 + 3 * std::sqrt(0.09 / 50), -1},
      {KindC, kExact, 1, 20, 35.5, 7.5},
      {KindC, kApprox, 1, 20, 20 + 3 * std::sqrt(20.0), 20 - 3 * std::sqrt(20.0)},
      {KindC, kExact, 1, 4, 11.5, -1},
      // np is p scaled by n: centre 20 = 0.1 * 200.
      {KindNp, kExact, 200, 20, 34.5, 7.5},
      {KindNp, kApprox, 200, 20, 20 + 3 * std::sqrt(18.0), 20 - 3 * std::sqrt(18.0)},
      // u is c for lambda = u n, divided by n: u = 2 over n = 10 is c = 20.
      {KindU, kExact, 10, 2, 3.55, 0.75},
      {KindU, kApprox, 10, 2, 2 + 0.3 * std::sqrt(20.0), 2 - 0.3 * std::sqrt(20.0)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << KindNumber(t.kind) << " method " << t.method << " n " << t.n);
    const auto c = Calc(t.kind, t.method, t.n, t.centre);
    EXPECT_EQ(c.status, LimitsOk);
    EXPECT_FALSE(c.noUpper);
    ExpectRel(c.ucl, t.ucl);
    ExpectRel(c.center, t.centre);
    EXPECT_EQ(c.noLower, t.lcl < 0);
    if (t.lcl >= 0) ExpectRel(c.lcl, t.lcl);
  }
  // Standard errors: sqrt(0.1 * 0.9 / 200); np times n; u = sqrt(20) / 10.
  ExpectRel(Calc(KindP, kExact, 200, 0.1).sigma, std::sqrt(0.09 / 200));
  ExpectRel(Calc(KindNp, kExact, 200, 20).sigma, std::sqrt(18.0));
  ExpectRel(Calc(KindU, kApprox, 10, 2).sigma, std::sqrt(20.0) / 10);
  // Normal approximation with UCL >= 1 and LCL <= 0: neither limit.
  const auto c = Calc(KindP, kApprox, 2, 0.5);
  EXPECT_TRUE(c.noUpper);
  EXPECT_TRUE(c.noLower);
}

TEST(AttributeLimitsTest, ExactSearchesEndAtTheDefinedCounts) {
  // Where int(N UCL) is 0 the search must not run below count 1 (p = 0.0186, n = 5 and
  // p = 0.0018, n = 50 at k = 3), and at high p the lower count is the largest one whose
  // lower tail is below alpha. References with 40-digit arithmetic: a = 3 for the small
  // p cases; n = 10, p = 0.97: no upper, h = 7; n = 20, p = 0.999: no upper, h = 19.
  auto c = Calc(KindP, kExact, 5, 0.0186);
  EXPECT_EQ(c.status, LimitsOk);
  ExpectRel(c.ucl, 2.5 / 5);
  EXPECT_TRUE(c.noLower);
  c = Calc(KindP, kExact, 50, 0.0018);
  ExpectRel(c.ucl, 2.5 / 50);
  c = Calc(KindP, kExact, 10, 0.97);
  EXPECT_TRUE(c.noUpper);
  ExpectRel(c.lcl, 6.5 / 10);
  c = Calc(KindP, kExact, 20, 0.999);
  EXPECT_TRUE(c.noUpper);
  ExpectRel(c.lcl, 18.5 / 20);

  // A grid against the definitions summed term by term.
  for (double k : {1.0, 2.0, 3.0, 4.5}) {
    const long double alpha = static_cast<double>(NormalTail(1, k));
    for (long long N : {2LL, 3LL, 5LL, 10LL, 37LL, 100LL, 400LL, 3000LL}) {
      for (double P : {0.0004, 0.003, 0.02, 0.1, 0.37, 0.5, 0.8, 0.97, 0.9995}) {
        SCOPED_TRACE(testing::Message() << "binomial N " << N << " P " << P << " k " << k);
        const Counts ref = BruteForce(BinomialPmf(N, P), alpha);
        c = Calc(KindNp, kExact, static_cast<double>(N), P * N, k);
        ASSERT_EQ(c.status, LimitsOk);
        EXPECT_EQ(c.noUpper, ref.upper == 0);
        if (ref.upper) ExpectRel(c.ucl, ref.upper - 0.5);
        EXPECT_EQ(c.noLower, ref.lower == 0);
        if (ref.lower) ExpectRel(c.lcl, ref.lower - 0.5);
      }
    }
    for (double lambda : {0.001, 0.3, 4.0, 20.0, 99.5, 150.0, 1000.0, 5000.0}) {
      SCOPED_TRACE(testing::Message() << "Poisson lambda " << lambda << " k " << k);
      const Counts ref = BruteForce(PoissonPmf(lambda), alpha);
      c = Calc(KindC, kExact, 1, lambda, k);
      ASSERT_EQ(c.status, LimitsOk);
      ASSERT_NE(ref.upper, 0);
      ExpectRel(c.ucl, ref.upper - 0.5);
      EXPECT_EQ(c.noLower, ref.lower == 0);
      if (ref.lower) ExpectRel(c.lcl, ref.lower - 0.5);
    }
  }
}

TEST(AttributeLimitsTest, LargeCountsAndNoTailProbability) {
  // n = 10^6 and lambda = 10^6 against the term-by-term definitions.
  const long double alpha = static_cast<double>(NormalTail(1, 3));
  Counts ref = BruteForce(BinomialPmf(1000000, 0.1), alpha);
  auto c = Calc(KindP, kExact, 1e6, 0.1);
  ExpectRel(c.ucl, (ref.upper - 0.5) / 1e6);
  ExpectRel(c.lcl, (ref.lower - 0.5) / 1e6);
  ref = BruteForce(PoissonPmf(1e6), alpha);
  c = Calc(KindU, kExact, 1e5, 10);
  ExpectRel(c.ucl, (ref.upper - 0.5) / 1e5);
  ExpectRel(c.lcl, (ref.lower - 0.5) / 1e5);

  // Beyond k = 8 the normal tail is 0: no count has a tail below it, and both searches
  // end without limits.
  for (ControlLimitKind kind : {KindP, KindNp, KindC, KindU}) {
    c = Calc(kind, kExact, 100, kind == KindP ? 0.2 : 20, 9);
    EXPECT_EQ(c.status, LimitsOk);
    EXPECT_TRUE(c.noUpper);
    EXPECT_TRUE(c.noLower);
  }
}

TEST(AttributeLimitsTest, SearchesFromAnyStart) {
  // Starts far below or above the answer take the galloping and bisection path; every
  // start gives the same counts as the term-by-term definitions.
  const long double alpha = static_cast<double>(NormalTail(1, 3));
  const BinomialCounts bin{2000, 0.3L};
  const Counts binRef = BruteForce(BinomialPmf(2000, 0.3L), alpha);
  const PoissonCounts poi{1000};
  const Counts poiRef = BruteForce(PoissonPmf(1000), alpha);
  for (long long start : {0LL, 1LL, 5LL, 300LL, 650LL, 1999LL, 2000LL, 100000LL}) {
    SCOPED_TRACE(start);
    ExactCounts e = SearchExactCounts(bin, alpha, start, start);
    EXPECT_TRUE(e.hasUpper);
    EXPECT_EQ(e.upper, binRef.upper);
    EXPECT_EQ(e.lower, binRef.lower);
    e = SearchExactCounts(poi, alpha, start, start);
    EXPECT_EQ(e.upper, poiRef.upper);
    EXPECT_EQ(e.lower, poiRef.lower);
  }
}

TEST(AttributeLimitsTest, Statuses) {
  struct Case {
    ControlLimitKind kind;
    double n, centre, k;
    int status;
  };
  const Case cases[] = {
      {KindP, 100, 0, 3, LimitsZeroStatistic},   {KindC, 1, 5, 0, LimitsZeroStatistic},
      {KindP, 0.4, 0.1, 3, LimitsZeroSampleSize}, {KindNp, 1.4, 0.5, 3, LimitsSampleSizeOne},
      {KindP, 20, 1.0, 3, LimitsSampleSizeOutOfRange},  // p at or above 1
      {KindNp, 20, 25, 3, LimitsSampleSizeOutOfRange},  // more defectives than items
      {KindU, 0, 2, 3, LimitsZeroSampleSize},     {KindP, -5, 0.1, 3, LimitsSampleSizeOutOfRange},
      {KindC, 1, -4, 3, LimitsBadChoice},          {KindC, 0, 4, 3, LimitsOk},  // c needs no n
      {KindU, 0.4, 2, 3, LimitsOk},  // units of inspection are not rounded
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << KindNumber(t.kind) << " n " << t.n << " centre " << t.centre);
    EXPECT_EQ(Calc(t.kind, kExact, t.n, t.centre, t.k).status, t.status);
  }
  EXPECT_EQ(Calc(KindP, 3, 100, 0.1).status, LimitsBadChoice);
}

}  // namespace
}  // namespace dorove
