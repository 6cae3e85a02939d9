#pragma once
// The two distributions of the attributes charts' counts, as the exact limit searches see
// them: the probability of one count, the ratio of neighbouring probabilities, and the
// two tails at a count, each evaluated afresh to full working accuracy. UpperAt and
// LowerAt also give the probability of the count itself, which the searches step with.

namespace dorove {

// X ~ Binomial(N, P), 0 < P < 1, N >= 1.
struct BinomialCounts {
  long long N;
  long double P;
  // StatRoutineFailed once a tail's continued fraction has failed (and warned), else 0.
  mutable int status = 0;
  long long MaxCount() const { return N; }
  // ln P(X = j), 0 <= j <= N.
  long double LogTerm(long long j) const;
  // P(X = j + 1) / P(X = j), 0 <= j < N.
  long double Ratio(long long j) const;
  // P(X >= a), 1 <= a <= N; term receives P(X = a).
  long double UpperAt(long long a, long double& term) const;
  // P(X <= h - 1), 1 <= h <= N; term receives P(X = h).
  long double LowerAt(long long h, long double& term) const;
  long double Upper(long long a) const;
  long double Lower(long long h) const;
  // The incomplete beta continued fraction, noting a failure in status.
  long double Fraction(long double a, long double b, long double x) const;
};

// X ~ Poisson(Lambda), Lambda > 0. The counts are searched only up to MaxCount, far
// enough into the upper tail that P(X >= MaxCount) is below any positive double.
struct PoissonCounts {
  long double Lambda;
  long long MaxCount() const;
  long double LogTerm(long long j) const;
  long double Ratio(long long j) const;
  // P(X >= g), g >= 1; term receives P(X = g).
  long double UpperAt(long long g, long double& term) const;
  // P(X <= h - 1), h >= 1; term receives P(X = h).
  long double LowerAt(long long h, long double& term) const;
  long double Upper(long long g) const;
  long double Lower(long long h) const;
};

}  // namespace dorove
