/*
 * Accumulates the sums of X, Y, X - Y, their squares and XY in long double. Solve turns them into
 * the least-squares slope and intercept, and R2 turns them into the squared correlation through
 * the variance of the differences. Init must come before the first AddPair, because AddPair only
 * adds to what is already there.
 */
#include "core/stats/CurveFit.h"

#include "core/stats/StatUtil.h"

namespace dorove {

void TCurveFit::Init(std::uint16_t afit) {
  Fit = afit;
  n = 0;
  sy = sy2 = sd = sd2 = sxy = sx = sx2 = 0;
  A = B = 0;
}

void TCurveFit::AddPair(double x, double y) {
  const long double X = x;
  const long double Y = y;
  const long double D = X - Y;
  ++n;
  sx += X;
  sx2 += X * X;
  sy += Y;
  sy2 += Y * Y;
  sd += D;
  sd2 += D * D;
  sxy += X * Y;
}

int TCurveFit::Solve() {
  if (n <= 1) return 2;
  int status = 0;
  const long double nn = n;
  const long double dx = nn * sx2 - sx * sx;
  if (dx != 0) {
    B = (nn * sxy - sx * sy) / dx;
  } else {
    B = 0;
    status = 1;
  }
  A = (sy - B * sx) / nn;
  return status;
}

StatValue TCurveFit::R2() const {
  if (n < 2) return {0, 1};
  // Vd = Vx + Vy - 2 Cov, so (Vx + Vy - Vd)^2 / (4 Vx Vy) is Cov^2 / (Vx Vy).
  const long double vx = VarianceFromSums(n, sx2, sx);
  const long double vy = VarianceFromSums(n, sy2, sy);
  const long double vd = VarianceFromSums(n, sd2, sd);
  // vd is not tested: identical X and Y give vd = 0, c = 2vx and R2 = 1.
  if (vx != 0 && vy != 0) {
    const long double c = vx + vy - vd;
    return {static_cast<double>(c * c / (4 * vx * vy))};
  }
  return {0, 1};
}

}  // namespace dorove
