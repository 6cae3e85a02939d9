#pragma once
// Small arithmetic helpers shared by the statistical routines, the p-value text and the
// one warning every statistical routine raises when it does not converge.
#include <string>
#include <type_traits>

namespace dorove {

// Base^Exponent in extended precision. A whole exponent is an exact integer power; a
// negative base with a fractional exponent gives 0; results are clamped to
// [0, 1.1e4932] in magnitude instead of overflowing.
long double RealPower(long double Base, long double Exponent);

// b when a > b, else a (so a tie returns a).
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr T MinOf(T a, T b) {
  return a > b ? b : a;
}
// a when a >= b, else b.
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr T MaxOf(T a, T b) {
  return a >= b ? a : b;
}

// 1 for x >= 0, else -1.
constexpr int SignOf(long double x) { return x >= 0 ? 1 : -1; }

long double Sinh(long double x);
long double ArcSinh(long double x);
// ln(x + sqrt(x^2 - 1)) for x >= 1, else 0.
long double ArcCosh(long double x);
// Decimal logarithm for x > 0, else 99.
long double Log10Or99(long double x);
// 10^n built by repeated multiplication or division, so small powers are exact.
long double PowerOfTen(int n);

// Sample variance (divisor n - 1) from the running sums; 0 for n <= 1.
long double VarianceFromSums(long double n, long double SumSq, long double Sum);
// Square root of the same; 0 when the quantity is negative (rounding) or n <= 1.
long double StdDevFromSums(long double n, long double SumSq, long double Sum);

// P with three decimals, followed by "*" when P <= Alpha.
std::string PValueText(long double Alpha, long double P);

// A statistical routine did not converge (or got an argument it cannot use): shows the
// warning "Error in Statistical Routine " + Name. The caller goes on with the value it
// has and gives status StatRoutineFailed (StatValue.h) with it.
void StatRoutineError(const std::string& Name);

}  // namespace dorove
