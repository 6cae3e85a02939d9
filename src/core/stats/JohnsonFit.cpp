// Johnson curve fitting by the four-percentile method of Slifker and Shapiro, "The Johnson
// system: selection and parameter estimation", Technometrics 22 (1980) 239-246, swept over
// the tail proportions 0.05..0.19, against the moment fit of AS 99 (JohnsonMoments.cpp);
// the better fit measure decides. The transforms and the distribution functions built on
// them follow Johnson (Biometrika 1949).

#include <cmath>

#include "core/common/Constants.h"
#include "core/common/UserPrompts.h"
#include "core/stats/CurveFit.h"
#include "core/stats/DistributionFit.h"
#include "core/stats/JohnsonFit.h"

namespace dorove {

namespace {

constexpr long double kSqrt2Pi = 2.5066282746310005024L;

long double Phi(long double w) { return 1 - NormalTail(1, w); }

const char* TypeText(int type) {
  switch (type) {
    case JohnsonSU: return "Su";
    case JohnsonSB: return "Sb";
    case JohnsonSL: return "SL";
    case JohnsonND: return "ND";
    case JohnsonST: return "T";
    default: return "";
  }
}

}  // namespace

void JohnsonO::Error(DistributionState& d) const { d.FitFailCode = FitFailJohnson; }

// Worked: with Mean 10, StdDev 2 and tail percentiles 7 and 14, z = min(4, 3)/6 = 0.5, so the four
// percentiles are read at Phi(-1.5), Phi(-0.5), Phi(0.5) and Phi(1.5). A zero StdDev gives z = 0,
// so all four percentiles coincide, m = nj = p = 0 and Criteria is 0, which PercentileSweep skips.
void JohnsonO::GETZ(SampleStats& s, long double tailprop) {
  const long double a = s.SamplePercentile(tailprop);
  const long double b = s.SamplePercentile(1 - tailprop);
  // 3z reaches the nearer of the two tail percentiles.
  z = s.StdDev > 0 ? std::fmin(std::fabs(b - s.Mean), std::fabs(a - s.Mean)) / (3 * s.StdDev)
                   : 0;
  Xm3z = s.SamplePercentile(Phi(-3 * z));
  Xmz = s.SamplePercentile(Phi(-z));
  Xz = s.SamplePercentile(Phi(z));
  X3z = s.SamplePercentile(Phi(3 * z));
  m = X3z - Xz;
  nj = Xmz - Xm3z;
  p = Xz - Xmz;
  // A zero middle spacing p gives Criteria 0 instead of a division by zero; otherwise values above
  // 1 lean to SU and below 1 to SB.
  Criteria = p != 0 ? m * nj / (p * p) : 0;
}

void JohnsonO::SU(DistributionState& d) {
  d.FitFailCode = 0;
  Jtype = "Su";
  JohnsonType = JohnsonSU;
  // Zero spacings would divide by zero below; Error sets FitFailCode 99 while Jtype and
  // JohnsonType already read SU and gamma, nu, lambda, epsilon keep their previous values.
  if (m == 0 || nj == 0 || p == 0) return Error(d);
  const long double M = m / p;
  const long double K = nj / p;
  // M*K equals m*nj/p^2, which is Criteria, so Criteria > 1 keeps sqrt(M*K - 1) real; M + K > 2
  // keeps the ArcCosh argument above 1 and the lambda denominator positive.
  if (!(M + K > 2) || !(Criteria > 1)) return Error(d);
  const long double mk1 = std::sqrt(M * K - 1);
  nu = 2 * z / ArcCosh((M + K) / 2);
  gamma = nu * ArcSinh((K - M) / (2 * mk1));
  lambda = 2 * p * mk1 / ((M + K - 2) * std::sqrt(M + K + 2));
  epsilon = (Xz + Xmz) / 2 + p * (K - M) / (2 * (M + K - 2));
  if (lambda == 0 || nu == 0) Error(d);
}

void JohnsonO::SB(const SampleStats& s, DistributionState& d) {
  d.FitFailCode = 0;
  Jtype = "Sb";
  JohnsonType = JohnsonSB;
  if (m == 0 || nj == 0 || p == 0) return Error(d);
  // r is 1/Criteria; r == 1 would make Q zero in the divisions below, and C > 4 keeps sqrt(C)/2
  // above 1 for ArcCosh and C - 4 non-negative under the root.
  const long double r = p * p / (m * nj);
  const long double C = (1 + p / m) * (1 + p / nj);
  if (r == 1 || !(C > 4)) return Error(d);
  const long double Q = r - 1;
  const long double skew = p / nj - p / m;
  nu = z / ArcCosh(std::sqrt(C) / 2);
  gamma = nu * ArcSinh(std::sqrt(C - 4) * skew / (2 * Q));
  lambda = p * std::sqrt((C - 2) * (C - 2) - 4) / Q;
  epsilon = (Xz + Xmz) / 2 - lambda / 2 + p * skew / (2 * Q);
  // The bounded support must cover the data.
  if (nu == 0 || !(epsilon <= s.Min) || !(epsilon + lambda >= s.Max)) Error(d);
}

void JohnsonO::SL(DistributionState& d) {
  d.FitFailCode = 0;
  Jtype = "SL";
  JohnsonType = JohnsonSL;
  // SL uses only the upper ratio M = m/p; M > 1 makes log(M) positive, so nu is positive for z >
  // 0.
  if (m == 0 || p == 0) return Error(d);
  const long double M = m / p;
  if (!(M > 1)) return Error(d);
  nu = 2 * z / std::log(M);
  gamma = nu * std::log((M - 1) / (p * std::sqrt(M)));
  epsilon = (Xz + Xmz) / 2 - (p / 2) * (M + 1) / (M - 1);
  // Lambda 0 marks a percentile lognormal; TSL and RTSL never read lambda, so the curve is z =
  // gamma + nu*log(x - epsilon).
  lambda = 0;
  if (nu == 0) Error(d);
}

long double JohnsonO::TSu(double x) const {
  return gamma + nu * ArcSinh((x - epsilon) / lambda);
}

long double JohnsonO::TSb(double x) const {
  // At or beyond the bounds the log ratio is undefined, so fixed z values of -10 and +10 stand in;
  // JohnsonCDF tests InSupport first and never reaches them.
  if (x <= epsilon) return -10;
  if (x >= epsilon + lambda) return 10;
  const double ratio = static_cast<double>((x - epsilon) / (epsilon + lambda - x));
  return gamma + nu * std::log(static_cast<long double>(ratio));
}

long double JohnsonO::TSL(double x) const {
  // Zero here is a placeholder for x at or below epsilon; InSupport applies the same test so
  // callers can tell it from a real z of 0.
  if (static_cast<double>(x - epsilon) <= 0) return 0;
  return gamma + nu * std::log(x - epsilon);
}

// SU accepts every x, as do ND, T and unset types through the default.
bool JohnsonO::InSupport(double x) const {
  switch (JohnsonType) {
    case JohnsonSB: return x > epsilon && x < epsilon + lambda;
    case JohnsonSL: return static_cast<double>(x - epsilon) > 0;
    default: return true;
  }
}

long double JohnsonO::TX(double x) const {
  switch (JohnsonType) {
    case JohnsonSU: return TSu(x);
    case JohnsonSB: return TSb(x);
    case JohnsonSL: return TSL(x);
    default: return 0;
  }
}

// Solves z = gamma + nu*asinh((x - epsilon)/lambda), the TSu transform, for x.
long double JohnsonO::RTSu(double t) const { return lambda * Sinh((t - gamma) / nu) + epsilon; }

// At t = gamma the result is the midpoint epsilon + lambda/2; as t rises it approaches epsilon +
// lambda, as t falls it approaches epsilon.
long double JohnsonO::RTSb(double t) const {
  // (e*(lambda + epsilon) + epsilon)/(e + 1) with e = exp((t - gamma)/nu), written so that
  // a huge or vanishing e gives the bounds instead of inf/inf.
  return epsilon + lambda / (1 + std::exp(-(t - gamma) / nu));
}

// Inverse of TSL: x = epsilon + exp((t - gamma)/nu), with lambda again unused.
long double JohnsonO::RTSL(double t) const { return std::exp((t - gamma) / nu) + epsilon; }

long double JohnsonO::RTX(double t) const {
  switch (JohnsonType) {
    case JohnsonSU: return RTSu(t);
    case JohnsonSB: return RTSb(t);
    case JohnsonSL: return RTSL(t);
    default: return 0;
  }
}

// ND has no transform in TX, so its probability comes from mu and sigma, and a zero sigma gives a
// step at mu. Outside the SB or SL support the result is 0 at or below epsilon, otherwise 1.
long double JohnsonCDF(const JohnsonO& j, long double mu, long double sigma, double x) {
  if (j.JohnsonType == JohnsonND) {
    if (!(sigma > 0)) return x < mu ? 0 : 1;
    return Phi((x - mu) / sigma);
  }
  if (!j.InSupport(x)) return x <= j.epsilon ? 0 : 1;
  return Phi(j.TX(x));
}

long double JohnsonQuantile(const JohnsonO& j, long double mu, long double sigma, double P) {
  // NormalQuantile takes an upper-tail probability, so 1 - P yields the z with lower tail P; for
  // example P = 0.99865 gives z near 3, which RTX maps back to x.
  const long double zp = NormalQuantile(1, 1 - static_cast<long double>(P));
  if (j.JohnsonType == JohnsonND) return mu + sigma * zp;
  return j.RTX(static_cast<double>(zp));
}

// Each case multiplies the standard normal density at the transformed value by the derivative of
// the transform, with u = x - epsilon: nu/sqrt(lambda^2 + u^2) for SU, nu*lambda/(u*(lambda - u))
// for SB and nu/u for SL.
long double JohnsonDensity(const JohnsonO& j, long double mu, long double sigma, double x) {
  const long double u = x - j.epsilon;
  switch (j.JohnsonType) {
    case JohnsonSU: {
      const long double r = u / j.lambda;
      const long double t = j.gamma + j.nu * std::asinh(r);
      return j.nu / (kSqrt2Pi * std::sqrt(j.lambda * j.lambda + u * u)) * std::exp(-0.5L * t * t);
    }
    case JohnsonSB: {
      if (!(x > j.epsilon && x < j.epsilon + j.lambda)) return 0;
      const long double t = j.TX(x);
      return j.nu * j.lambda / (kSqrt2Pi * u * (j.lambda - u)) * std::exp(-0.5L * t * t);
    }
    case JohnsonSL: {
      if (!(u > 0)) return 0;
      // Expands to gamma + nu*log(u), the same z that TSL returns.
      const long double t = j.nu * (std::log(u) + j.gamma / j.nu);
      return j.nu / (kSqrt2Pi * u) * std::exp(-0.5L * t * t);
    }
    case JohnsonND: {
      if (!(sigma > 0)) return 0;
      const long double t = (x - mu) / sigma;
      return std::exp(-0.5L * t * t) / (sigma * kSqrt2Pi);
    }
    default: return 0;
  }
}

bool JohnsonO::PercentileSweep(SampleStats& s, DistributionState& d) {
  // Tail proportions 0.05, 0.06, ... accumulated in double precision.
  double tail = 0.05;
  // Tails 0.05 to 0.19; the first set whose Criteria-selected curve fits without error wins.
  // Criteria within 0.95..1.05 counts as lognormal, and Criteria 0 skips the set.
  for (int k = 0; k < 15; ++k) {
    GETZ(s, tail);
    if (Criteria != 0) {
      if (Criteria > 1.05L) {
        SU(d);
      } else if (Criteria < 0.95L) {
        SB(s, d);
      } else {
        SL(d);
      }
      if (d.FitFailCode == 0) return true;
    }
    tail += 0.01;
  }
  // Tail now stands near 0.20, one step past the loop; only when this set lies outside the
  // lognormal band are SL curves tried over 16 tails, 0.05 to about 0.20.
  GETZ(s, tail);
  if (Criteria > 1.05L || Criteria < 0.95L) {
    tail = 0.05;
    for (int k = 0; k < 16; ++k) {
      GETZ(s, tail);
      SL(d);
      if (d.FitFailCode == 0) return true;
      tail += 0.01;
    }
  }
  // No percentile set gave a curve (including the case of no usable set at all).
  Error(d);
  return false;
}

// Pairs each sample value's curve probability with its median rank, in index order 1..N, and
// returns the R2 of TCurveFit for those pairs; a value outside the support fails the fit with
// measure 0.
double JohnsonO::FitMeasure(SampleStats& s, DistributionState& d) {
  // A sample value outside the support of the curve marks the fit failed.
  for (int i = 1; i <= s.N; ++i) {
    if (!InSupport(s.A_Array[i])) {
      Error(d);
      return 0;
    }
  }
  TCurveFit fit;
  fit.Init(1);
  const int n = s.N;
  for (int i = 1; i <= n; ++i) {
    // DistMu and DistSigma matter only for an ND curve; every other type reads the fitted members.
    const double F = static_cast<double>(JohnsonCDF(*this, d.DistMu, d.DistSigma, s.A_Array[i]));
    fit.AddPair(F, MedianRank(i, n));
  }
  return static_cast<double>(fit.R2().value);
}

// Ties are spread and mean, SD and moments recomputed before either method runs, since GETZ reads
// percentiles and the moment fit reads Mean, StdDev, SkewnessAdj and KurtosisAdj.
void JohnsonO::Setup(SampleStats& s, DistributionState& d) {
  d.FitFailCode = 0;
  s.SpreadTies();
  s.SampleMeanSD();
  s.SampleMoments();

  // Percentile method.
  const bool percentileFitted = PercentileSweep(s, d);
  double rq = 0;
  if (percentileFitted) rq = FitMeasure(s, d);
  const bool percentileOk = percentileFitted && d.FitFailCode == 0;
  // The moment fit writes into these same members, so the percentile curve is saved here for
  // restoring if it wins.
  const long double savedGamma = gamma, savedNu = nu, savedLambda = lambda,
                    savedEpsilon = epsilon, savedCriteria = Criteria;
  const int savedType = JohnsonType;
  const std::string savedJtype = Jtype;

  // Moment method. Undefined sample moments (too few values) give no moment fit; nor does
  // a lognormal curve for negative skewness (lambda = -1), whose support lies below
  // epsilon while the SL transform needs x > epsilon.
  bool momentOk = false;
  double rm = 0;
  if (s.SkewnessAdj != MissingStat && s.KurtosisAdj != MissingStat) {
    int fault = 0;
    FitJohnsonFromMoments(s.Mean, s.StdDev, s.SkewnessAdj, s.KurtosisAdj, JohnsonType, gamma,
                          nu, lambda, epsilon, fault);
    momentOk = fault == 0 && !(JohnsonType == JohnsonSL && lambda < 0);
    if (momentOk) {
      d.FitFailCode = 0;
      rm = FitMeasure(s, d);
      momentOk = d.FitFailCode == 0;
    }
  }

  // The moment curve wins when it fitted and either the percentile method failed or its measure is
  // strictly higher, so a tie keeps the percentile curve; Criteria -1 marks the moment curve.
  if (momentOk && (!percentileOk || rm > rq)) {
    Criteria = -1;
    d.FitFailCode = 0;
    Jtype = TypeText(JohnsonType);
    d.FitR2 = rm;
  } else if (percentileOk) {
    gamma = savedGamma;
    nu = savedNu;
    lambda = savedLambda;
    epsilon = savedEpsilon;
    JohnsonType = savedType;
    Criteria = savedCriteria;
    Jtype = savedJtype;
    d.FitR2 = rq;
    d.FitFailCode = 0;
  } else {
    // Both methods failed: the curve members are not restored and FitFailCode reads 99.
    Error(d);
    Prompts().ErrorBox("Johnson Distribution Fit Failed");
  }
}

}  // namespace dorove
