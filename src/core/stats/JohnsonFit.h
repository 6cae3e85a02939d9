#pragma once
// Johnson curve fitting. Two methods run on every sample: the four-percentile method of
// Slifker and Shapiro (Technometrics 1980) over a sweep of tail proportions, and the
// moment method of algorithm AS 99 (Hill, Hill and Holder, Applied Statistics 1976). The
// fit with the better fit measure becomes the curve; TX maps x to the standard normal z
// under it and RTX maps back.

#include <array>
#include <string>

#include "core/stats/DistributionState.h"
#include "core/stats/SampleStats.h"
#include "core/stats/StatFunctions.h"

namespace dorove {

// Curve types.
enum JohnsonTypeCode : int {
  JohnsonSU = 1,  // unbounded
  JohnsonSB = 2,  // bounded
  JohnsonSL = 3,  // lognormal
  JohnsonND = 4,  // normal (moment method only)
  JohnsonST = 5,  // two-point boundary curve (moment method only)
};

// Six extended values; entry i-1 holds the i-th moment.
using Array6 = std::array<long double, 6>;

class JohnsonO {
 public:
  // The complete fit of the sample: spreads ties, runs both methods and keeps the better.
  // On failure FitFailCode is 99 and "Johnson Distribution Fit Failed" is shown. The
  // sample values are changed (ties spread).
  void Setup(SampleStats& s, DistributionState& d);

  // Fills z, the four percentiles, the spacings m, nj, p and Criteria for one tail
  // proportion of the sorted sample.
  void GETZ(SampleStats& s, long double tailprop);

  // Percentile fits from the current percentile set; each clears FitFailCode first and
  // calls Error when the set does not allow its curve.
  void SU(DistributionState& d);
  void SB(const SampleStats& s, DistributionState& d);
  void SL(DistributionState& d);
  void Error(DistributionState& d) const;

  // z for x under the current curve (0 for types ND and T). Outside an SB or SL support
  // the fixed results -10 / +10 (SB) and 0 (SL) are returned; InSupport tells.
  long double TX(double x) const;
  long double TSu(double x) const;
  long double TSb(double x) const;
  long double TSL(double x) const;
  bool InSupport(double x) const;
  // x for z = t (0 for types ND and T).
  long double RTX(double t) const;
  long double RTSu(double t) const;
  long double RTSb(double t) const;
  long double RTSL(double t) const;

  // AS 99: type and parameters of the Johnson curve with the given mean, standard
  // deviation, skewness RB1 and excess kurtosis BB2. IFAULT: 0 fitted, 2 impossible
  // moments, 3 SB iteration failed (an approximate curve is returned), 10 SU iteration
  // failed.
  static void FitJohnsonFromMoments(long double XBAR, long double SD, long double RB1,
                                    long double BB2, int& ITYPE, long double& GAMMA,
                                    long double& DELTA, long double& XLAM, long double& XI,
                                    int& IFAULT);
  // AS 99.1: SU curve from moments (B2 is beta2, not the excess). False (the parameters
  // left alone) when the iteration breaks down.
  static bool SUFIT(long double XBAR, long double SD, long double RB1, long double B2,
                    long double& GAMMA, long double& DELTA, long double& XLAM,
                    long double& XI);
  // AS 99.2: SB curve from moments; FAULT when the iteration fails.
  static void SBFIT(long double XBAR, long double SIGMA, long double RTB1, long double B2,
                    long double& GAMMA, long double& DELTA, long double& XLAM,
                    long double& XI, bool& FAULT);
  // AS 99.3: first six moments of the SB curve with shapes G and D (Goodwin's method).
  static void MOM(long double G, long double D, Array6& A, bool& FAULT);

  long double Xm3z = 0;  // percentile at Phi(-3z)
  long double Xmz = 0;   // percentile at Phi(-z)
  long double X3z = 0;   // percentile at Phi(3z)
  long double Xz = 0;    // percentile at Phi(z)
  long double z = 0;
  long double m = 0;   // X3z - Xz
  long double nj = 0;  // Xmz - Xm3z
  long double p = 0;   // Xz - Xmz
  long double nu = 0;      // delta, the multiplier of the transform
  long double gamma = 0;   // the additive constant of the transform
  long double lambda = 0;  // scale; 0 for a percentile SL curve, +-1 for a moment SL
  long double epsilon = 0; // location
  long double Criteria = 0;  // m*nj/p^2 of the set in use; -1 for a moment fit
  std::string Jtype;         // "Su", "Sb", "SL", "ND" or "T"
  int JohnsonType = 0;

 private:
  bool PercentileSweep(SampleStats& s, DistributionState& d);
  double FitMeasure(SampleStats& s, DistributionState& d);
};

// Cumulative probability, quantile and density of the current Johnson curve; mu and sigma
// serve the ND type. Below the support the probability is 0, above it 1.
long double JohnsonCDF(const JohnsonO& j, long double mu, long double sigma, double x);
long double JohnsonQuantile(const JohnsonO& j, long double mu, long double sigma, double P);
long double JohnsonDensity(const JohnsonO& j, long double mu, long double sigma, double x);

}  // namespace dorove
