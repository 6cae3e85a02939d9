// Confidence intervals: t interval for the mean, chi-square interval for the standard
// deviation. Correlation: Pearson's r from the variances of X, Y and X - Y, tested with
// t = r sqrt((n-2)/(1-r^2)) on n - 2 degrees of freedom.
#include "core/stats/ConfidenceCorrelation.h"

#include <cmath>

#include "core/common/Constants.h"
#include "core/common/NumberText.h"
#include "core/stats/Distributions.h"
#include "core/stats/SampleStats.h"
#include "core/stats/StatUtil.h"

namespace dorove {

void TConfI::SetConf(long double c) {
  conf = c;
  alpha = 1 - c;
}

int TConfI::SetConfText(const std::string& text) {
  double v = 0;
  const int bad = ScanNumber(text, v);
  SetConf(v / 100);
  return bad;
}

void TConfI::SetAlpha(long double a) {
  conf = 1 - a;
  alpha = a;
}

void TConfI::Intervals(const SampleStats& s) {
  m = s.Mean;
  S = s.StdDev;
  ni = s.N;
  CalcIntervals();
}

void TConfI::StatsIntervals(SampleStats& s) {
  s.SampleMeanSD();
  Intervals(s);
}

void TConfI::CalcIntervals() {
  const int n = ni;
  const int df = n - 1;
  long double h = 0;
  if (n > 0) {
    const long double q = df == 0 ? NormalQuantile(1, alpha / 2) : TQuantile(1, df, alpha / 2);
    h = q * S / std::sqrt(static_cast<long double>(n));
  }
  m1 = m - h;
  m2 = m + h;
  // One value (or none) has no spread to bound: both limits stay 0.
  s1 = s2 = 0;
  if (df >= 1) {
    s1 = df * S * S / ChiSquareQuantile(1, df, alpha / 2);
    s2 = df * S * S / ChiSquareQuantile(1, df, 1 - alpha / 2);
    if (s1 > 0) s1 = std::sqrt(s1);
    if (s2 > 0) s2 = std::sqrt(s2);
  }
}

void TCorr::Init() { *this = TCorr{}; }

void TCorr::AddPair(long double X, long double Y) {
  if (X == MissingValue || Y == MissingValue) return;
  if (++n == 1) {
    x1 = X;
    y1 = Y;
  }
  xVaries = xVaries || X != x1;
  yVaries = yVaries || Y != y1;
  const long double d = X - Y;
  sx += X;
  sx2 += X * X;
  sy += Y;
  sy2 += Y * Y;
  sd += d;
  sd2 += d * d;
  sxy += X * Y;
}

long double TCorr::PearsonR() {
  Error = false;
  if (n > 2) {
    const long double Vx = VarianceFromSums(n, sx2, sx);
    const long double Vy = VarianceFromSums(n, sy2, sy);
    const long double Vd = VarianceFromSums(n, sd2, sd);
    // Variances from sums may be rounding noise of either sign for a constant variable,
    // and not finite for values near the limit of the double range.
    const bool defined = xVaries && yVaries && Vx > 0 && Vy > 0 && std::isfinite(Vx) && std::isfinite(Vy) &&
                         std::isfinite(Vd);
    if (defined) {
      long double r = (Vx + Vy - Vd) / (2 * std::sqrt(Vx) * std::sqrt(Vy));
      if (r > 1) r = 1;
      if (r < -1) r = -1;
      // A perfect correlation has an unbounded t: its p-value is 0 either way.
      if (std::fabs(r) >= 1) {
        pvalue = 0;
      } else {
        const long double t = r * std::sqrt((n - 2) / (1 - r * r));
        pvalue = TTail(2, n - 2, t);
      }
      return r;
    }
  }
  // Two pairs always lie on a line: r = +-1 with no degrees of freedom left to test it.
  pvalue = MissingStat;
  Error = true;
  return 0;
}

int TCorr::LinearRegression() {
  int status = 0;
  const long double Dn = n * sx2 - sx * sx;
  if (Dn == 0) {
    B = 0;
    status = 1;
  } else {
    B = (n * sxy - sx * sy) / Dn;
  }
  if (n == 0) {
    A = 0;
    status = 2;
  } else {
    A = (sy - B * sx) / n;
  }
  return status;
}

}  // namespace dorove
