#pragma once
// The counts behind the exact attribute limits, for a count X of either distribution of
// CountTails.h:
//  - upper: the smallest a >= 1 with P(X >= a) < alpha; none when even the largest count
//    the distribution allows (or the search bound) is not;
//  - lower: the largest h >= 0 with P(X <= h - 1) < alpha; h = 0 means no lower limit.
// Both tails are monotone in the count, so each count is unique. A search starts from a
// count near the answer (the normal-approximation limit), takes the tail there afresh,
// then walks count by count keeping a running tail updated by the probability of the count
// stepped over. A walk longer than a few counts changes to galloping and bisection on
// fresh tails, so every search ends after O(log N) tail evaluations at worst.
#include <algorithm>
#include <cmath>

namespace dorove {

struct ExactCounts {
  bool hasUpper = false;
  long long upper = 0;
  bool hasLower = false;
  long long lower = 0;
};

namespace detail {

inline constexpr int kMaxWalk = 16;

// Smallest count in (lo, hi] whose upper tail is below alpha, given that hi's is.
template <class D>
long long BisectUpper(const D& d, long double alpha, long long lo, long long hi) {
  while (hi - lo > 1) {
    const long long mid = lo + (hi - lo) / 2;
    (d.Upper(mid) < alpha ? hi : lo) = mid;
  }
  return hi;
}

// Largest count in [lo, hi) whose lower tail is below alpha, given that lo's is.
template <class D>
long long BisectLower(const D& d, long double alpha, long long lo, long long hi) {
  while (hi - lo > 1) {
    const long long mid = lo + (hi - lo) / 2;
    (d.Lower(mid) < alpha ? lo : hi) = mid;
  }
  return lo;
}

template <class D>
bool SearchUpper(const D& d, long double alpha, long long start, long long& result) {
  const long long max = d.MaxCount();
  if (!(alpha > 0) || max < 1) return false;
  long long a = std::clamp(start, 1LL, max);
  long double f;  // f(a)
  long double U = d.UpperAt(a, f);
  if (U < alpha) {
    // Down while the count below also has its upper tail below alpha:
    // U(a - 1) = U(a) + f(a - 1).
    if (a == 1) {
      result = 1;
      return true;
    }
    f /= d.Ratio(a - 1);
    for (int step = 0; a > 1; ++step) {
      if (step == kMaxWalk) {
        result = BisectUpper(d, alpha, 0, a);
        return true;
      }
      const long double below = U + f;
      if (!(below < alpha)) break;
      --a;
      U = below;
      if (a > 1) f /= d.Ratio(a - 1);
    }
    result = a;
    return true;
  }
  // Up until the upper tail falls below alpha: U(a + 1) = U(a) - f(a).
  for (int step = 0;; ++step) {
    if (a >= max) return false;
    if (step == kMaxWalk) {
      long long lo = a, width = 1;
      for (;;) {
        const long long hi = std::min(max, lo + width);
        if (d.Upper(hi) < alpha) {
          result = BisectUpper(d, alpha, lo, hi);
          return true;
        }
        if (hi == max) return false;
        lo = hi;
        width *= 2;
      }
    }
    U -= f;
    f *= d.Ratio(a);
    ++a;
    if (U < alpha) {
      result = a;
      return true;
    }
  }
}

template <class D>
long long SearchLower(const D& d, long double alpha, long long start) {
  const long long max = d.MaxCount();
  if (!(alpha > 0) || max < 1) return 0;
  long long h = std::clamp(start, 1LL, max);
  long double f;  // f(h)
  long double L = d.LowerAt(h, f);
  if (L < alpha) {
    // Up while the count above also has its lower tail below alpha:
    // L(h + 1) = L(h) + f(h).
    for (int step = 0; h < max; ++step) {
      if (step == kMaxWalk) {
        long long lo = h, width = 1;
        for (;;) {
          const long long hi = std::min(max, lo + width);
          if (!(d.Lower(hi) < alpha)) return BisectLower(d, alpha, lo, hi);
          if (hi == max) return max;
          lo = hi;
          width *= 2;
        }
      }
      const long double above = L + f;
      if (!(above < alpha)) break;
      f *= d.Ratio(h);
      ++h;
      L = above;
    }
    return h;
  }
  // Down until the lower tail falls below alpha: L(h - 1) = L(h) - f(h - 1).
  f /= d.Ratio(h - 1);
  for (int step = 0; h > 0; ++step) {
    if (step == kMaxWalk) return BisectLower(d, alpha, 0, h);
    L -= f;
    --h;
    if (L < alpha) return h;
    if (h > 0) f /= d.Ratio(h - 1);
  }
  return 0;
}

}  // namespace detail

// The exact counts for alpha (the upper-tail probability of k standard errors), starting
// from the normal-approximation counts.
template <class D>
ExactCounts SearchExactCounts(const D& d, long double alpha, long long upperStart, long long lowerStart) {
  ExactCounts c;
  c.hasUpper = detail::SearchUpper(d, alpha, upperStart, c.upper);
  c.lower = detail::SearchLower(d, alpha, lowerStart);
  c.hasLower = c.lower > 0;
  return c;
}

}  // namespace dorove
