// Binomial and Poisson probabilities.
//  - BinomialTerm: C(n, k) built by interleaving the factors (M+1)..n with the divisors
//    2..m so that it stays in range for large n; then exp of the log-probability
//    (relative error about 1e-17 per factor).
//  - BinomialUpperTail: I_p(k, n-k+1) (Abramowitz and Stegun 26.5.24), 3e-7 relative.
//  - PoissonUpperTail: 1 minus the summed lower terms.
#include "core/stats/DiscreteDistributions.h"

#include <cmath>

#include "core/stats/SpecialFunctions.h"

namespace dorove {

StatValue BinomialTerm(int k, int n, long double p) {
  if (k < 0 || k > n) return {};
  // The log-probability below is undefined at p = 0 or 1; the distribution is a point.
  if (p <= 0) return {k == 0 ? 1.0L : 0.0L};
  if (p >= 1) return {k == n ? 1.0L : 0.0L};
  const int m = k < n - k ? k : n - k;
  const int M = k < n - k ? n - k : k;
  long double C = 1;
  int divisor = 2, factor = M + 1;
  while (divisor <= m || factor <= n) {
    if (divisor <= m) C /= divisor++;
    if (factor <= n) C *= factor++;
    if (!(C > 1e-4900L && C < 1e4900L)) break;
  }
  if (!(C > 1e-4900L && C < 1e4900L)) return {0, 1};
  const long double E = std::log(C) + k * std::log(p) + (n - k) * std::log(1 - p);
  if (E < -11350) return {};
  const long double r = std::exp(E);
  return {r < 1 ? r : 1};
}

long double BinomialUpperTail(int k, int n, long double p) {
  if (k <= 0) return 1;
  if (k > n) return 0;
  if (k == n) return BinomialTerm(n, n, p).value;
  return IncompleteBeta(k, n - k + 1, p).value;
}

long double PoissonTerm(long double k, long double lambda) {
  if (!(lambda > 0)) return 0;
  return std::exp(k * std::log(lambda) - lambda - LnFactorial(k));
}

long double PoissonUpperTail(long double k, long double lambda) {
  if (!(k >= 1)) return 1;
  const long double K = std::nearbyint(k);
  long double S = std::exp(-lambda);
  for (long double j = 1; j <= K - 1; ++j) {
    const long double term = PoissonTerm(j, lambda);
    S += term;
    if (S >= 1) break;
    // Past twice the mean the terms fall at least geometrically by half; once they are
    // below the last bit of S the sum cannot change any more.
    if (j > 2 * lambda + 10 && term < S * 1e-21L) break;
  }
  if (S > 1) S = 1;
  return 1 - S;
}

}  // namespace dorove
