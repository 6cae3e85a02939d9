#pragma once
// Tail probabilities and quantiles of the normal, Student t, chi-square and F
// distributions.
//
// TailMode 1 returns the upper-tail probability U of the statistic; TailMode 2 the
// two-sided value 2U when U <= 0.5, else 2(1 - U). Quantile routines take mode 1 and an
// upper-tail probability; p <= 0 is read as 1e-9 and p >= 1 as 0.999999999.
namespace dorove {

// Standard normal, Abramowitz and Stegun 26.2.17 (|error| < 7.5e-8). Mode 1 gives
// P(Z > z); mode 2 gives P(|Z| > |z|).
long double NormalTail(int TailMode, long double z);
// Standard normal by the Taylor series of the error function, to about 1e-20.
long double NormalTailSeries(int TailMode, long double z);
// z with NormalTail(1, z) = p.
long double NormalQuantile(int TailMode, long double p);

// Student t. Mode 1 gives the tail beyond |t| whatever the sign of t. Degrees of freedom
// <= 0 give MissingStat.
long double TTail(int TailMode, long double nu, long double t);
// t >= 0 with upper tail p for p <= 0.5, negative for p > 0.5; 0 for nu < 1.
long double TQuantile(int TailMode, long double nu, long double p);

// Chi-square; 1 for x <= 0 or nu < 1.
long double ChiSquareTail(int TailMode, long double nu, long double x);
// x with upper tail p; 0 for nu < 1.
long double ChiSquareQuantile(int TailMode, long double nu, long double p);

// F with nu1 numerator and nu2 denominator degrees of freedom. Degrees of freedom <= 0
// give MissingStat.
long double FTail(int TailMode, long double nu1, long double nu2, long double F);

enum class QuantileKind { Normal, T, ChiSquare };

// The common inverse of the quantile routines: Newton's method on
// H(x) = Target - U(x), U the upper tail of the kind, safeguarded by a bracket.
long double SolveQuantile(QuantileKind Kind, long double nu, long double Target, long double Start);

// Applies a tail mode to an upper-tail probability U.
long double ApplyTailMode(int TailMode, long double U);

}  // namespace dorove
