#pragma once
// Log-gamma, ln-factorial, the regularised incomplete gamma function and the regularised
// incomplete beta function.
#include "core/stats/StatValue.h"

namespace dorove {

// ln Gamma(x); 0 for x <= 0 and for x = 1.
long double LnGamma(long double x);

// ln(x!) for a whole x >= 0: cached values for x <= 300, LnGamma(x + 1) above. A negative
// argument gives 0.
long double LnFactorial(long double x);

// The routines below that can fail warn "Error in Statistical Routine - <name> routine"
// and give status StatRoutineFailed with the value 0 (BETACF: its last approximant).

// Series for the lower regularised incomplete gamma function P(a, x); gln receives
// ln Gamma(a). 0 for x <= 0.
StatValue GSER(long double a, long double x, long double& gln);
// Continued fraction for the upper function Q(a, x); gln receives ln Gamma(a).
StatValue GCF(long double a, long double x, long double& gln);
// P(a, x). A negative x or a <= 0 fails ("- GAMMP routine").
StatValue GAMMP(long double a, long double x);

// Continued fraction of the incomplete beta function.
StatValue BETACF(long double a, long double b, long double x);
// I_x(a, b). x outside [0, 1] gives 0 with status StatArgumentOutOfRange (no warning).
StatValue IncompleteBeta(long double a, long double b, long double x);

}  // namespace dorove
