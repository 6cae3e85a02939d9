#include "core/stats/StatUtil.h"

#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {
constexpr long double kHuge = 1.1e4932L;

long double ClampMagnitude(long double v) {
  if (v > kHuge) return kHuge;
  if (v < -kHuge) return -kHuge;
  return v;
}
}  // namespace

long double RealPower(long double Base, long double Exponent) {
  if (Exponent == 0) return 1;
  if (Base == 0 && Exponent > 0) return 0;
  if (Exponent == std::trunc(Exponent) && std::fabs(Exponent) <= 2147483647.0L) {
    // Integer power by squaring: the same product as repeated multiplication up to
    // rounding, without a loop as long as the exponent.
    unsigned long long e = static_cast<unsigned long long>(std::fabs(Exponent));
    long double result = 1, factor = Base;
    while (e != 0) {
      if (e & 1ULL) result *= factor;
      e >>= 1;
      if (e != 0) factor *= factor;
    }
    if (Exponent < 0) result = 1 / result;
    return ClampMagnitude(result);
  }
  if (Base < 0) return 0;
  const long double L = Exponent * std::log(Base);
  if (L < std::log(3.4e-4932L)) return 0;
  if (L > std::log(kHuge)) return kHuge;
  return std::exp(L);
}

// The library's hyperbolic functions, not their textbook formulas: ln(x + sqrt(x^2 + 1))
// cancels for large negative x (and overflows x^2 beyond 1e2466), and (e^x - e^-x) / 2
// and ln(x + sqrt(x^2 - 1)) cancel near 0 and 1; the Johnson SU and SB transforms reach
// all of these.
long double Sinh(long double x) { return std::sinh(x); }

long double ArcSinh(long double x) { return std::asinh(x); }

long double ArcCosh(long double x) {
  if (x < 1) return 0;
  return std::acosh(x);
}

long double Log10Or99(long double x) {
  if (x > 0) return std::log(x) / std::log(10.0L);
  return 99;
}

long double PowerOfTen(int n) {
  long double r = 1;
  // Beyond about 4950 steps the value is already infinite or zero; stop there.
  if (n > 0) {
    for (int i = 0; i < n && std::isfinite(r); ++i) r *= 10;
  } else {
    for (int i = 0; i > n && r != 0; --i) r /= 10;
  }
  return r;
}

long double VarianceFromSums(long double n, long double SumSq, long double Sum) {
  if (n <= 1) return 0;
  return (SumSq - Sum * Sum / n) / (n - 1);
}

long double StdDevFromSums(long double n, long double SumSq, long double Sum) {
  const long double v = VarianceFromSums(n, SumSq, Sum);
  return v < 0 ? 0 : std::sqrt(v);
}

std::string PValueText(long double Alpha, long double P) {
  std::string text = FormatDecimals(static_cast<double>(P), 3);
  if (P <= Alpha) text += "*";
  return text;
}

void StatRoutineError(const std::string& Name) {
  Prompts().Warning("Error in Statistical Routine " + Name);
}

}  // namespace dorove
