#pragma once
// TEMPORARY stand-ins for the statistical library routines this branch builds on, until
// they land on main. Deleted at the merge; never lands.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/common/StatusCode.h"

namespace dorove {

inline long double VarianceFromSums(long double n, long double sumSq, long double sum) {
  if (n <= 0) return 0;
  return (sumSq - sum * sum / n) / (n - 1);
}
inline long double Sinh(long double x) { return (std::exp(x) - std::exp(-x)) / 2; }
inline long double ArcSinh(long double x) { return std::log(x + std::sqrt(x * x + 1)); }
inline long double ArcCosh(long double x) {
  return x >= 1 ? std::log(x + std::sqrt(x * x - 1)) : 0.0L;
}
inline long double NormalTail(int mode, long double z) {
  long double q = 0;
  long double az = std::fabs(z);
  if (az <= 8) {
    long double t = 1 / (1 + 0.2316419L * az);
    q = 0.3989422804L * std::exp(-z * z / 2) * t *
        (0.319381530L + t * (-0.356563782L + t * (1.781477937L + t * (-1.821255978L + t * 1.330274429L))));
  }
  if (mode == 2) return 2 * q;
  return z > 0 ? q : 1 - q;
}
inline long double NormalQuantile(int, long double p) {
  if (p == 0.5L) return 0;
  if (p <= 0) p = 1e-9L;
  if (p >= 1) p = 0.999999999L;
  long double q = std::min(p, 1 - p);
  long double t = std::sqrt(std::log(1 / (q * q)));
  long double z = t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                          (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t);
  if (p >= 0.5L) z = -z;
  for (int i = 0; i < 50; ++i) {
    long double h = p - NormalTail(1, z);
    long double d = 0.3989422804014327L * std::exp(-z * z / 2);
    if (std::fabs(h) < 1e-14L || d == 0) break;
    z = z - h / d;
  }
  return z;
}
inline long double LnGamma(long double x) {
  if (x <= 0 || x == 1) return 0;
  return std::lgamma(x);
}
inline long double GAMMP(long double a, long double x) {
  StatusCode = 0;
  if (x < 0 || a <= 0) { StatusCode = 10; return 0; }
  if (x == 0) return 0;
  long double gln = LnGamma(a);
  if (x < a + 1) {
    long double ap = a, sum = 1 / a, del = sum;
    for (int n = 0; n < 100000; ++n) {
      ap += 1; del *= x / ap; sum += del;
      if (std::fabs(del) < std::fabs(sum) * 3e-10L) break;
    }
    return sum * std::exp(-x + a * std::log(x) - gln);
  }
  long double b = x + 1 - a, c = 1e300L, d = 1 / b, h = d;
  for (int i = 1; i < 100000; ++i) {
    long double an = -i * (i - a);
    b += 2; d = an * d + b; if (std::fabs(d) < 1e-300L) d = 1e-300L;
    c = b + an / c; if (std::fabs(c) < 1e-300L) c = 1e-300L;
    d = 1 / d; long double del = d * c; h *= del;
    if (std::fabs(del - 1) < 3e-10L) break;
  }
  return 1 - std::exp(-x + a * std::log(x) - gln) * h;
}
inline long double BetaCF(long double a, long double b, long double x) {
  long double qab = a + b, qap = a + 1, qam = a - 1, c = 1, d = 1 - qab * x / qap;
  if (std::fabs(d) < 1e-300L) d = 1e-300L;
  d = 1 / d; long double h = d;
  for (int m = 1; m <= 10000; ++m) {
    int m2 = 2 * m;
    long double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 + aa * d; if (std::fabs(d) < 1e-300L) d = 1e-300L;
    c = 1 + aa / c; if (std::fabs(c) < 1e-300L) c = 1e-300L;
    d = 1 / d; h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 + aa * d; if (std::fabs(d) < 1e-300L) d = 1e-300L;
    c = 1 + aa / c; if (std::fabs(c) < 1e-300L) c = 1e-300L;
    d = 1 / d; long double del = d * c; h *= del;
    if (std::fabs(del - 1) < 3e-7L) break;
  }
  return h;
}
inline long double IncompleteBeta(long double a, long double b, long double x) {
  if (x < 0 || x > 1) { StatusCode = 99; return 0; }
  long double bt = 0;
  if (x != 0 && x != 1) {
    long double e = LnGamma(a + b) - LnGamma(a) - LnGamma(b) + a * std::log(x) + b * std::log(1 - x);
    bt = e < -10000 ? 0 : std::exp(e);
  }
  if (a > 0 && (x < (a + 1) / (a + b + 2) || b == 0)) return bt * BetaCF(a, b, x) / a;
  return 1 - bt * BetaCF(b, a, 1 - x) / b;
}

struct SampleStats {
  std::vector<double> A_Array = std::vector<double>(1);
  int N = 0;
  long double Sum = 0, Mean = 0, Variance = 0, StdDev = 0, SSn = 0;
  long double Min = 0, Max = 0, Range = 0, Median = 0, MinGap = 0;
  long double Skewness = 0, Kurtosis = 0, SkewnessAdj = 0, KurtosisAdj = 0;
};
inline void SampleMeanSD(SampleStats& s) {
  long double sum = 0;
  bool equal = true;
  for (int i = 1; i <= s.N; ++i) { sum += s.A_Array[i]; if (s.A_Array[i] != s.A_Array[1]) equal = false; }
  s.Sum = sum;
  s.Mean = equal && s.N > 0 ? s.A_Array[1] : sum / s.N;
  s.Variance = s.StdDev = s.SSn = 0;
  if (equal || s.N < 2) return;
  long double ss = 0;
  for (int i = 1; i <= s.N; ++i) { long double d = s.A_Array[i] - s.Mean; ss += d * d; }
  s.Variance = ss / (s.N - 1); s.SSn = ss / s.N; s.StdDev = std::sqrt(s.Variance);
}
inline void SampleOrderStats(SampleStats& s) {
  std::sort(s.A_Array.begin() + 1, s.A_Array.begin() + 1 + s.N);
  s.Min = s.A_Array[1]; s.Max = s.A_Array[s.N]; s.Range = s.Max - s.Min;
}
inline void SampleMoments(SampleStats& s) {
  long double m3 = 0, m4 = 0;
  for (int i = 1; i <= s.N; ++i) { long double d = s.A_Array[i] - s.Mean; m3 += d * d * d; m4 += d * d * d * d; }
  m3 /= s.N; m4 /= s.N;
  long double n = s.N;
  s.Skewness = (s.N < 3 || s.StdDev < 1e-20L) ? 999 : m3 / std::pow(s.SSn, 1.5L);
  s.SkewnessAdj = s.Skewness == 999 ? 999 : std::sqrt(n * (n - 1)) / (n - 2) * s.Skewness;
  s.Kurtosis = (s.N < 4 || s.StdDev < 1e-20L) ? 999 : m4 / (s.SSn * s.SSn) - 3;
  s.KurtosisAdj = s.Kurtosis == 999 ? 999
      : ((n - 1) * (n + 1) / ((n - 2) * (n - 3))) * (s.Kurtosis + 3) - 3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
}
inline long double SamplePercentile(SampleStats& s, long double p) {
  StatusCode = 0;
  long double a = p * (s.N + 0.4L) + 0.3L;
  long k = static_cast<long>(a);
  if (a < 1) return s.A_Array[1];
  if (k < s.N) return s.A_Array[k] + (a - k) * (s.A_Array[k + 1] - s.A_Array[k]);
  return s.A_Array[s.N];
}
inline void SpreadTies(SampleStats& s) {
  if (s.N < 2) return;
  std::sort(s.A_Array.begin() + 1, s.A_Array.begin() + 1 + s.N);
  long double gap = 0;
  for (int i = 2; i <= s.N; ++i) { long double d = s.A_Array[i] - s.A_Array[i - 1]; if (d > 0 && (gap == 0 || d < gap)) gap = d; }
  s.MinGap = gap;
  if (gap > 0) {
    int i = 1;
    while (i <= s.N) {
      int j = i; while (j < s.N && s.A_Array[j + 1] == s.A_Array[i]) ++j;
      int k = j - i + 1;
      if (k >= 2) { double v = s.A_Array[i]; for (int q = 1; q <= k; ++q) s.A_Array[i + q - 1] = v - gap / 2 + q * gap / (k + 1); }
      i = j + 1;
    }
  }
  s.Min = s.A_Array[1]; s.Max = s.A_Array[s.N]; s.Range = s.Max - s.Min;
}

}  // namespace dorove
