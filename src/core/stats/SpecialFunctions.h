#pragma once
// Log-gamma, ln-factorial, the regularised incomplete gamma function and the regularised
// incomplete beta function.
namespace dorove {

// ln Gamma(x); 0 for x <= 0 and for x = 1.
long double LnGamma(long double x);

// ln(x!) for a whole x >= 0: cached values for x <= 300, LnGamma(x + 1) above. A negative
// argument gives 0.
long double LnFactorial(long double x);

// Series for the lower regularised incomplete gamma function P(a, x); gln receives
// ln Gamma(a). 0 for x <= 0.
long double GSER(long double a, long double x, long double& gln);
// Continued fraction for the upper function Q(a, x); gln receives ln Gamma(a).
long double GCF(long double a, long double x, long double& gln);
// P(a, x). A negative x or a <= 0 raises "- GAMMP routine" and gives 0.
long double GAMMP(long double a, long double x);

// Continued fraction of the incomplete beta function.
long double BETACF(long double a, long double b, long double x);
// I_x(a, b). x outside [0, 1] sets StatusCode to 99 and gives 0.
long double IncompleteBeta(long double a, long double b, long double x);

}  // namespace dorove
