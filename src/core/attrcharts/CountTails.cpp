// Tails of the binomial and Poisson counts for the exact attribute limits.
//  - Binomial tails: the regularised incomplete beta function, P(X >= a) = I_P(a, N-a+1)
//    and P(X <= h-1) = I_(1-P)(N-h+1, h) (Abramowitz and Stegun 26.5.24), by the shared
//    continued fraction (relative tolerance 3e-7, a fraction of a microsecond at any N).
//    Its prefactor x^a (1-x)^b / B(a, b) is the probability of the count times
//    count (1 - P), so one ln Gamma evaluation serves both; the end counts in closed form.
//  - Poisson tails: for counts of 100 and more, the incomplete gamma integral of the
//    smaller tail by 18-point Gauss-Legendre quadrature over the region where the
//    integrand is not negligible (Press, Teukolsky, Vetterling and Flannery 2007,
//    Numerical Recipes 3rd ed., 6.2), relative error about 1e-10 and cost independent of
//    lambda; below 100, the smaller tail summed term by term in extended precision.
//  - Single probabilities from ln Gamma of the C library (extended precision).
#include "core/attrcharts/CountTails.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/stats/SpecialFunctions.h"

namespace dorove {

namespace {

constexpr int kNodes = 18;

struct GaussLegendre {
  std::array<long double, kNodes> y{}, w{};  // nodes and weights on [0, 1]
  GaussLegendre() {
    const long double pi = std::numbers::pi_v<long double>;
    for (int i = 0; i < (kNodes + 1) / 2; ++i) {
      // Newton's method on the Legendre polynomial from the usual cosine start.
      long double z = std::cos(pi * (i + 0.75L) / (kNodes + 0.5L)), pp = 1;
      for (int it = 0; it < 100; ++it) {
        long double p1 = 1, p2 = 0;
        for (int j = 0; j < kNodes; ++j) {
          const long double p3 = p2;
          p2 = p1;
          p1 = ((2 * j + 1) * z * p2 - j * p3) / (j + 1);
        }
        pp = kNodes * (z * p1 - p2) / (z * z - 1);
        const long double z1 = z;
        z = z1 - p1 / pp;
        if (std::fabs(z - z1) < 1e-19L) break;
      }
      y[i] = (1 - z) / 2;
      y[kNodes - 1 - i] = (1 + z) / 2;
      w[i] = w[kNodes - 1 - i] = 1 / ((1 - z * z) * pp * pp);
    }
  }
};

const GaussLegendre& Nodes() {
  static const GaussLegendre g;
  return g;
}

// The tail of the gamma(a) density on the side of x away from the mode a - 1: Q(a, x)
// when x > a - 1, else P(a, x). a >= 100.
long double GammaSmallTail(long double a, long double x) {
  const GaussLegendre& g = Nodes();
  const long double a1 = a - 1, lna1 = std::log(a1), s = std::sqrt(a1);
  const long double xu = x > a1 ? std::max(a1 + 11.5L * s, x + 6 * s)
                                : std::max(0.0L, std::min(a1 - 7.5L * s, x - 5 * s));
  // The integrand relative to its mode, exp(a1 (ln(1 + u) - u)) with u = t / a1 - 1, in
  // double precision: the form keeps its exponent accurate to about 1e-16 |t - a1|.
  const double A1 = static_cast<double>(a1), X = static_cast<double>(x), width = static_cast<double>(xu - x);
  double sum = 0;
  for (int j = 0; j < kNodes; ++j) {
    const double u = (X + width * static_cast<double>(g.y[j]) - A1) / A1;
    sum += static_cast<double>(g.w[j]) * std::exp(A1 * (std::log1p(u) - u));
  }
  return std::fabs(sum * (xu - x) * std::exp(a1 * (lna1 - 1) - std::lgamma(a)));
}

struct TailPair {
  long double upper, lower;  // P(X >= g), P(X <= g - 1)
};

TailPair PoissonTails(const PoissonCounts& d, long long g) {
  const long double lambda = d.Lambda;
  if (g >= 100) {
    const long double small = GammaSmallTail(static_cast<long double>(g), lambda);
    if (lambda > g - 1) return {1 - small, small};
    return {small, 1 - small};
  }
  if (g > lambda) {
    // Upward from g the terms fall at least by lambda / (g + 1) < 1 each step.
    long double f = std::exp(d.LogTerm(g)), sum = 0;
    for (long long j = g; f > sum * 1e-21L && j < g + 100000; ++j) {
      sum += f;
      f *= lambda / (j + 1);
    }
    sum = std::min(sum, 1.0L);
    return {sum, 1 - sum};
  }
  long double f = std::exp(d.LogTerm(g - 1)), sum = 0;
  for (long long j = g - 1; j >= 0; --j) {
    sum += f;
    f *= j / lambda;
  }
  sum = std::min(sum, 1.0L);
  return {1 - sum, sum};
}

}  // namespace

long double BinomialCounts::LogTerm(long long j) const {
  const long double n = static_cast<long double>(N), k = static_cast<long double>(j);
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) + k * std::log(P) +
         (n - k) * std::log1p(-P);
}

long double BinomialCounts::Ratio(long long j) const {
  return static_cast<long double>(N - j) / static_cast<long double>(j + 1) * (P / (1 - P));
}

long double BinomialCounts::Fraction(long double a, long double b, long double x) const {
  const StatValue f = BETACF(a, b, x);
  if (!f.ok()) status = f.status;
  return f.value;
}

long double BinomialCounts::UpperAt(long long a, long double& term) const {
  term = std::exp(LogTerm(a));
  if (a == N) return term;
  // I_P(a, b) with b = N - a + 1: prefactor term a (1 - P).
  const long double A = static_cast<long double>(a), B = static_cast<long double>(N - a + 1);
  const long double bt = term * A * (1 - P);
  if (P < (A + 1) / (A + B + 2)) return bt * Fraction(A, B, P) / A;
  return 1 - bt * Fraction(B, A, 1 - P) / B;
}

long double BinomialCounts::LowerAt(long long h, long double& term) const {
  term = std::exp(LogTerm(h));
  if (h == 1) return std::exp(static_cast<long double>(N) * std::log1p(-P));
  // I_(1-P)(N - h + 1, h): the same prefactor, term h (1 - P).
  const long double A = static_cast<long double>(N - h + 1), B = static_cast<long double>(h);
  const long double bt = term * B * (1 - P);
  if (1 - P < (A + 1) / (A + B + 2)) return bt * Fraction(A, B, 1 - P) / A;
  return 1 - bt * Fraction(B, A, P) / B;
}

long double BinomialCounts::Upper(long long a) const {
  if (a <= 0) return 1;
  if (a > N) return 0;
  long double term;
  return UpperAt(a, term);
}

long double BinomialCounts::Lower(long long h) const {
  if (h <= 0) return 0;
  if (h > N) return 1;
  long double term;
  return LowerAt(h, term);
}

long long PoissonCounts::MaxCount() const {
  // Sixty standard deviations above the mean the upper tail is below 1e-700.
  return static_cast<long long>(std::ceil(Lambda + 60 * std::sqrt(Lambda) + 200));
}

long double PoissonCounts::LogTerm(long long j) const {
  const long double k = static_cast<long double>(j);
  return k * std::log(Lambda) - Lambda - std::lgamma(k + 1);
}

long double PoissonCounts::Ratio(long long j) const { return Lambda / static_cast<long double>(j + 1); }

long double PoissonCounts::UpperAt(long long g, long double& term) const {
  term = std::exp(LogTerm(g));
  return PoissonTails(*this, g).upper;
}

long double PoissonCounts::LowerAt(long long h, long double& term) const {
  term = std::exp(LogTerm(h));
  return PoissonTails(*this, h).lower;
}

long double PoissonCounts::Upper(long long g) const { return g <= 0 ? 1 : PoissonTails(*this, g).upper; }

long double PoissonCounts::Lower(long long h) const { return h <= 0 ? 0 : PoissonTails(*this, h).lower; }

}  // namespace dorove
