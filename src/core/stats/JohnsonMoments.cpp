// Johnson curve from the first four moments: algorithm AS 99 of Hill, Hill and Holder,
// "Fitting Johnson curves by moments", Applied Statistics 25 (1976) 180-189, with its
// sub-algorithms AS 99.1 (SU curve), AS 99.2 (SB curve, Newton iteration on the shapes
// from the published starting-value coefficients) and AS 99.3 (SB moments by Goodwin's
// quadrature). The published constants are kept: tolerance 0.01 for the curve type and
// the SU iteration; 1e-4 for the SB shapes; relative tolerances 1e-5 (outer) and 1e-8
// (inner) for the moments. Curve codes are this program's: 1 SU, 2 SB, 3 SL, 4 normal,
// 5 ST. SU curves lie above the lognormal line in the (beta1, beta2) plane, SB curves
// below it.

#include <cmath>

#include "core/stats/JohnsonFit.h"

namespace dorove {

namespace {

// One tolerance serves the type boundaries (the two-point line, the normal point, the lognormal
// line) and the SU convergence test on beta1.
constexpr long double kTol = 0.01L;

// The two-point boundary curve on beta2 = beta1 + 1.
void FitST(long double XBAR, long double SD, long double RB1, long double B1, int& ITYPE,
           long double& DELTA, long double& XLAM, long double& XI) {
  // A two-point distribution with weight y at the upper point XLAM and 1 - y at XI has mean XI +
  // y*x and SD x*sqrt(y(1 - y)), so these lines reproduce XBAR and SD; DELTA carries y. Worked: B1
  // = 0 gives y = 0.5, x = 2*SD, points XBAR - SD and XBAR + SD. Positive skew moves y below 0.5.
  ITYPE = JohnsonST;
  long double y = 0.5L + 0.5L * std::sqrt(1 - 4 / (B1 + 4));
  if (RB1 > 0) y = 1 - y;
  const long double x = SD / std::sqrt(y * (1 - y));
  XI = XBAR - y * x;
  XLAM = XI + x;
  DELTA = y;
}

// As z = GAMMA + DELTA*x this is (x - XBAR)/SD; XLAM and XI stay 0.
void FitNormal(long double XBAR, long double SD, int& ITYPE, long double& GAMMA,
               long double& DELTA) {
  ITYPE = JohnsonND;
  DELTA = 1 / SD;
  GAMMA = -XBAR / SD;
}

}  // namespace

void JohnsonO::FitJohnsonFromMoments(long double XBAR, long double SD, long double RB1,
                                     long double BB2, int& ITYPE, long double& GAMMA,
                                     long double& DELTA, long double& XLAM, long double& XI,
                                     int& IFAULT) {
  // Every output is zeroed first so each early return leaves defined values; a non-positive SD
  // gives type ST with zero parameters and IFAULT 0.
  IFAULT = 0;
  XI = XLAM = GAMMA = DELTA = 0;
  if (!(SD > 0)) {
    ITYPE = JohnsonST;
    return;
  }
  const long double B1 = RB1 * RB1;
  // BB2 is the excess, so 3 is added to get beta2; below beta2 = beta1 + 1 no distribution exists
  // (IFAULT 2), and within kTol above it the two-point curve is taken.
  long double B2 = BB2 + 3;
  if (B2 < B1 + 1) {
    IFAULT = 2;
    return;
  }
  if (B2 <= B1 + 1 + kTol) {
    FitST(XBAR, SD, RB1, B1, ITYPE, DELTA, XLAM, XI);
    return;
  }
  // For example RB1 = 0.005 with excess kurtosis 0.008 lies within kTol of (0, 3) and is taken as
  // normal.
  if (std::fabs(RB1) <= kTol && std::fabs(B2 - 3) <= kTol) {
    FitNormal(XBAR, SD, ITYPE, GAMMA, DELTA);
    return;
  }
  // A failed SB fit is retried once with beta2 moved onto the lognormal line.
  bool onLognormalLine = false;
  for (int pass = 1; pass <= 2; ++pass) {
    // w is exp(delta^-2) of the lognormal with this beta1, and b2L the lognormal beta2 = w^4 +
    // 2w^3 + 3w^2 - 3. Worked: RB1 = 0 gives u = 1, w = 1, b2L = 3.
    const long double u =
        std::cbrt(0.5L * B1 + 1 + std::fabs(RB1) * std::sqrt(0.25L * B1 + 1));
    const long double w = u + 1 / u - 1;
    const long double b2L = w * w * (3 + w * (2 + w)) - 3;
    if (onLognormalLine) B2 = b2L;
    // x > 0 places beta2 below the lognormal line (SB region), x < 0 above it (SU region).
    const long double x = b2L - B2;
    if (std::fabs(x) <= kTol) {
      ITYPE = JohnsonSL;
      XLAM = RB1 >= 0 ? 1 : -1;
      DELTA = 1 / std::sqrt(std::log(w));
      GAMMA = 0.5L * DELTA * std::log(w * (w - 1) / (SD * SD));
      // Since XLAM is +1 or -1, XI = XBAR - XLAM*exp((0.5/DELTA - GAMMA)/DELTA), the mean less the
      // lognormal offset of the mean from XI.
      XI = XLAM * (XLAM * XBAR - std::exp((0.5L / DELTA - GAMMA) / DELTA));
      return;
    }
    if (x < 0) {
      ITYPE = JohnsonSU;
      // An SU failure returns type SU with IFAULT 10 and whatever SUFIT left in the parameters.
      if (!SUFIT(XBAR, SD, RB1, B2, GAMMA, DELTA, XLAM, XI)) IFAULT = 10;
      return;
    }
    ITYPE = JohnsonSB;
    bool fault = false;
    SBFIT(XBAR, SD, RB1, B2, GAMMA, DELTA, XLAM, XI, fault);
    if (!fault) return;
    // IFAULT stays 3 even when a fallback curve is set: the two-point curve near its boundary, the
    // normal near zero skew, otherwise a second pass with B2 on the lognormal line, where x is 0
    // and the SL branch returns.
    IFAULT = 3;
    if (B2 <= B1 + 2) {
      FitST(XBAR, SD, RB1, B1, ITYPE, DELTA, XLAM, XI);
      return;
    }
    if (std::fabs(RB1) <= kTol) {
      FitNormal(XBAR, SD, ITYPE, GAMMA, DELTA);
      return;
    }
    onLognormalLine = true;
  }
}

bool JohnsonO::SUFIT(long double XBAR, long double SD, long double RB1, long double B2,
                     long double& GAMMA, long double& DELTA, long double& XLAM,
                     long double& XI) {
  const long double B1 = RB1 * RB1;
  const long double B3 = B2 - 3;
  auto fail = [] { return false; };
  // w is the first estimate of exp(delta^-2).
  const long double start = 2 * B2 - 2.8L * B1 - 2;
  if (!(start > 1)) return fail();
  long double w = std::sqrt(std::sqrt(start) - 1);
  long double y = 0;
  // For |RB1| within kTol the curve is taken as symmetric: y stays 0, so GAMMA is 0 and the
  // starting w is final.
  if (std::fabs(RB1) > kTol) {
    bool converged = false;
    // Each pass solves a quadratic for y at the current w, computes the beta1 that w and y imply
    // (z), and updates w from beta2; it stops when that beta1 is within kTol of B1, after at most
    // 999 passes.
    for (int iter = 1; iter <= 999 && !converged; ++iter) {
      const long double w1 = w + 1;
      const long double wm1 = w - 1;
      long double z = w1 * B3;
      long double v = w * (6 + w * (3 + w));
      const long double a = 8 * (wm1 * (3 + w * (7 + v)) - z);
      const long double b = 16 * (wm1 * (6 + v) - B3);
      const long double disc =
          a * a - 2 * b * (wm1 * (3 + w * (9 + w * (10 + v))) - 2 * w1 * z);
      // A negative discriminant or zero b leaves no real root for y, so the fit ends with false.
      if (!(disc > 0) || b == 0) return fail();
      y = (std::sqrt(disc) - a) / b;
      const long double q = 4 * (w + 2) * y + 3 * w1 * w1;
      const long double r = 2 * y + w1;
      z = y * wm1 * q * q / (2 * r * r * r);
      if (z == 0) return fail();
      v = w * w;
      const long double arg = 1 - 2 * (1.5L - B2 + (B1 * (B2 - 1.5L - v * (1 + 0.5L * v))) / z);
      // The new w needs sqrt(arg) - 1 > 0, so arg must exceed 1.
      if (!(arg > 1)) return fail();
      w = std::sqrt(std::sqrt(arg) - 1);
      converged = std::fabs(B1 - z) <= kTol;
    }
    if (!converged) return fail();
    y = y / w;
    if (!(y > 0)) return fail();
    // Here y becomes asinh(sqrt(y)); its sign is then set opposite to RB1, so positive skew gives
    // a negative GAMMA.
    y = std::log(std::sqrt(y) + std::sqrt(y + 1));
    if (RB1 > 0) y = -y;
  }
  // w > 1 keeps log(w) positive in DELTA = 1/sqrt(log w).
  if (!(w > 1)) return fail();
  long double x = std::sqrt(1 / std::log(w));
  DELTA = x;
  GAMMA = y * x;
  y = std::exp(y);
  const long double z = y * y;
  // With z = exp(2y), (z + 1/z)/2 is cosh(2y), so SD^2 = XLAM^2 (w - 1)(w cosh(2y) + 1)/2 yields
  // XLAM; XI then adds XLAM*sqrt(w)*sinh(y) to XBAR to match the mean.
  x = SD / std::sqrt(0.5L * (w - 1) * (0.5L * w * (z + 1 / z) + 1));
  XLAM = x;
  XI = (0.5L * std::sqrt(w) * (y - 1 / y)) * x + XBAR;
  return true;
}

void JohnsonO::SBFIT(long double XBAR, long double SIGMA, long double RTB1, long double B2,
                     long double& GAMMA, long double& DELTA, long double& XLAM,
                     long double& XI, bool& FAULT) {
  constexpr long double TT = 1.0e-4L;
  constexpr int kLimit = 50;
  // Published coefficients of the starting values of gamma and delta.
  constexpr long double A1 = 0.0124L, A2 = 0.0623L, A3 = 0.4043L, A4 = 0.408L, A5 = 0.479L,
                        A6 = 0.485L, A7 = 0.5291L, A8 = 0.5955L, A9 = 0.626L, A10 = 0.64L,
                        A11 = 0.7077L, A12 = 0.7466L, A13 = 0.8L, A14 = 0.9281L,
                        A15 = 1.0614L, A16 = 1.25L, A17 = 1.7973L, A18 = 1.8L, A19 = 2.163L,
                        A20 = 2.5L, A21 = 8.5245L, A22 = 11.346L;
  // The iteration runs on |RTB1|; a negative skew is restored at the end by negating GAMMA and
  // reflecting the first moment.
  const long double rb1 = std::fabs(RTB1);
  const long double b1 = rb1 * rb1;
  const bool neg = RTB1 < 0;

  // d: first estimate of delta, from the position between the boundary and lognormal lines.
  long double e = b1 + 1;
  long double x = 0.5L * b1 + 1;
  long double y = rb1 * std::sqrt(0.25L * b1 + 1);
  long double u = std::cbrt(x + y);
  long double w = u + 1 / u - 1;
  long double f = w * w * (3 + w * (2 + w)) - 3;
  // e places B2 between the boundary beta1 + 1 (e = 0) and the lognormal line f (e = 1). Worked:
  // B1 = 1 puts the line near 4.83, so B2 = 3.4 gives e about 0.49.
  e = (B2 - e) / (f - e);
  long double d = 0;
  if (rb1 > kTol) {
    d = 1 / std::sqrt(std::log(w));
    f = d < A10 ? A16 * d : 2 - A21 / (d * (d * (d - A19) + A22));
  } else {
    f = 2;
  }
  f = e * f + 1;
  d = f < A18 ? A13 * (f - 1) : (A9 * f - A4) * std::pow(3 - f, -A5);
  // g: first estimate of gamma.
  long double g = 0;
  // For beta1 below TT the starting gamma stays 0, a symmetric start.
  if (b1 >= TT) {
    if (d > 1) {
      if (d <= A20) {
        u = A2;
        y = A3;
      } else {
        u = A1;
        y = A7;
      }
      g = std::pow(b1, u * d + y) * (A14 + d * (A15 * d - A11));
    } else {
      g = (A12 * std::pow(d, A17) + A8) * std::pow(b1, A6);
    }
  }

  Array6 hmu{};
  long double h2 = 0;
  // Newton's method: MOM gives raw moments of the unit SB curve with shapes g, d; sqrt(beta1) and
  // beta2 follow and (g, d) steps toward (rb1, B2). FAULT after 50 passes, non-positive or
  // non-finite shapes, MOM failure, zero variance or a zero determinant.
  for (int iter = 1;; ++iter) {
    FAULT = iter > kLimit || !(d > 0) || !std::isfinite(g) || !std::isfinite(d);
    if (FAULT) return;
    MOM(g, d, hmu, FAULT);
    if (FAULT) return;
    long double s = hmu[0] * hmu[0];
    // Central moments from the raw ones: h2 variance, h3 third and h4 fourth.
    h2 = hmu[1] - s;
    FAULT = h2 <= 0;
    if (FAULT) return;
    long double t = std::sqrt(h2);
    const long double h2a = t * h2;
    const long double h2b = h2 * h2;
    const long double h3 = hmu[2] - hmu[0] * (3 * hmu[1] - 2 * s);
    const long double rbet = h3 / h2a;
    const long double h4 = hmu[3] - hmu[0] * (4 * hmu[2] - hmu[0] * (6 * hmu[1] - 3 * s));
    const long double bet2 = h4 / h2b;
    w = g * d;
    u = d * d;
    // Derivatives of sqrt(beta1) and beta2 with respect to gamma (j = 0) and delta (j = 1).
    long double deriv[4];
    for (int j = 0; j < 2; ++j) {
      long double dd[4];
      for (int k = 0; k < 4; ++k) {
        t = k + 1;
        if (j == 0) {
          s = hmu[k + 1] - hmu[k];
        } else {
          s = ((w - t) * (hmu[k] - hmu[k + 1]) + (t + 1) * (hmu[k + 1] - hmu[k + 2])) / u;
        }
        dd[k] = t * s / d;
      }
      t = 2 * hmu[0] * dd[0];
      s = hmu[0] * dd[1];
      y = dd[1] - t;
      deriv[j] = (dd[2] - 3 * (s + hmu[1] * dd[0] - t * hmu[0]) - 1.5L * h3 * y / h2) / h2a;
      deriv[j + 2] = (dd[3] - 4 * (dd[2] * hmu[0] + dd[0] * hmu[2]) +
                      6 * (hmu[1] * t + hmu[0] * (s - t * hmu[0])) - 2 * h4 * y / h2) /
                     h2b;
    }
    // deriv[0] and deriv[2] are the gamma derivatives of sqrt(beta1) and beta2, deriv[1] and
    // deriv[3] the delta derivatives; u and y are the Newton steps from this 2x2 inverse.
    const long double det = deriv[0] * deriv[3] - deriv[1] * deriv[2];
    FAULT = det == 0;
    if (FAULT) return;
    t = 1 / det;
    u = (deriv[3] * (rbet - rb1) - deriv[1] * (bet2 - B2)) * t;
    y = (deriv[0] * (bet2 - B2) - deriv[2] * (rbet - rb1)) * t;
    g = g - u;
    // Gamma stays non-negative because skew sign is handled by reflection, and zero skew pins it
    // to 0.
    if (b1 == 0 || g < 0) g = 0;
    d = d - y;
    if (std::fabs(u) <= TT && std::fabs(y) <= TT) break;
  }
  DELTA = d;
  // XLAM scales the unit curve's variance h2 up to SIGMA^2; XI places the scaled mean at XBAR,
  // using 1 - hmu[0] for the reflected curve.
  XLAM = SIGMA / std::sqrt(h2);
  if (neg) {
    GAMMA = -g;
    hmu[0] = 1 - hmu[0];
  } else {
    GAMMA = g;
  }
  XI = XBAR - XLAM * hmu[0];
}

void JohnsonO::MOM(long double G, long double D, Array6& A, bool& FAULT) {
  constexpr long double ZZ = 1.0e-5L, VV = 1.0e-8L;
  constexpr int kLimit = 500;
  constexpr long double RTTWO = 1.414213562L;
  constexpr long double RRTPI = 0.5641895835L;  // 1/sqrt(pi)
  constexpr long double EXPA = 80.0L, EXPB = 23.7L;
  FAULT = false;
  Array6 b{};
  Array6 c{};
  const long double w = G / D;
  // A w above EXPA is refused before exp(w) is taken, as is a non-positive D.
  if (w > EXPA || !(D > 0)) {
    FAULT = true;
    return;
  }
  const long double e = std::exp(w) + 1;
  const long double r = RTTWO / D;
  // Goodwin's sum at step h; each outer pass halves h and repeats until all six moments change by
  // at most ZZ relative to the previous pass, kept in c.
  long double h = D < 3 ? 0.25L * D : 0.75L;
  for (int k = 1;; ++k) {
    if (k > kLimit) {
      FAULT = true;
      return;
    }
    if (k > 1) {
      c = A;
      h = 0.5L * h;
    }
    // Trapezoidal sums of the moment integrals at step h (Goodwin).
    long double t = w;
    long double u = t;
    long double y = h * h;
    const long double x = 2 * y;
    // The centre term of the sum: A[i] starts as e^-(i+1), e = exp(w) + 1.
    A[0] = 1 / e;
    for (int i = 1; i < 6; ++i) A[i] = A[i - 1] / e;
    long double v = y;
    const long double f = r * h;
    // Adds terms on both sides of w at spacing f = r*h, weighted by exp(-v); since y rises by 2h^2
    // each pass, v runs h^2, 4h^2, 9h^2, that is m^2*h^2.
    for (int m = 1;; ++m) {
      if (m > kLimit) {
        FAULT = true;
        return;
      }
      b = A;
      u = u - f;
      long double zterm = 1;
      // Past EXPB the exponential is left out; on the upper side l then skips the second-side
      // terms altogether.
      if (u > -EXPB) zterm = std::exp(u) + zterm;
      t = t + f;
      bool l = t > EXPB;
      long double s = 0;
      if (!l) s = std::exp(t) + 1;
      long double pterm = std::exp(-v);
      long double qterm = pterm;
      for (int i = 0; i < 6; ++i) {
        long double aa = A[i];
        pterm = pterm / zterm;
        long double ab = aa;
        aa = aa + pterm;
        // Once a term no longer changes the sum, the higher moments, whose terms are smaller, are
        // left as they are.
        if (aa == ab) break;
        if (!l) {
          qterm = qterm / s;
          ab = aa;
          aa = aa + qterm;
          l = aa == ab;
        }
        A[i] = aa;
      }
      y = y + x;
      v = v + y;
      bool settled = true;
      for (int i = 0; i < 6; ++i) {
        if (A[i] == 0) {
          FAULT = true;
          return;
        }
        // The inner sum ends when every moment changes by at most VV relatively; a zero moment is
        // a fault, avoiding the division.
        if (std::fabs((A[i] - b[i]) / A[i]) > VV) {
          settled = false;
          break;
        }
      }
      if (settled) break;
    }
    v = RRTPI * h;
    // Scaling by h/sqrt(pi) turns the trapezoidal sums into the moment integrals.
    for (int i = 0; i < 6; ++i) A[i] = v * A[i];
    bool converged = true;
    for (int i = 0; i < 6; ++i) {
      if (A[i] == 0) {
        FAULT = true;
        return;
      }
      if (std::fabs((A[i] - c[i]) / A[i]) > ZZ) {
        converged = false;
        break;
      }
    }
    if (converged) return;
  }
}

}  // namespace dorove
