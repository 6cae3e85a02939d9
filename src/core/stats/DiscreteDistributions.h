#pragma once
// Binomial and Poisson probabilities.
#include "core/stats/StatValue.h"

namespace dorove {

// P(X = k), X ~ Binomial(n, p). Status 1 (and the value 0) when the binomial coefficient
// leaves (1e-4900, 1e4900), else 0. k outside 0..n gives 0.
StatValue BinomialTerm(int k, int n, long double p);
// P(X >= k).
long double BinomialUpperTail(int k, int n, long double p);

// P(X = k), X ~ Poisson(lambda); 0 for lambda <= 0.
long double PoissonTerm(long double k, long double lambda);
// P(X >= k), k rounded to the nearest whole number; 1 for k < 1.
long double PoissonUpperTail(long double k, long double lambda);

}  // namespace dorove
