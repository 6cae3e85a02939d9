// Estimation of the capability analysis's distribution families from the sample:
// exponential, gamma and beta by moments (sample variance with divisor N - 1), Weibull by
// the least-squares line of its probability plot with median ranks (Benard's
// approximation), Rayleigh by maximum likelihood about its start, uniform by the sample
// extremes, Johnson by JohnsonO. The fit measure is the squared correlation between the
// fitted and the empirical cumulative probabilities.

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/common/Constants.h"
#include "core/stats/CurveFit.h"
#include "core/stats/DistributionFit.h"

namespace dorove {

namespace {

// Writes names and values into slots 1, 2, ... in list order and sets DistParamCount to how many
// there were; slot 0 is never used, and an empty list gives a count of 0 but leaves older slot
// contents in place.
void ShowParams(DistributionState& d,
                std::initializer_list<std::pair<const char*, long double>> params) {
  int i = 0;
  for (const auto& [name, value] : params) {
    ++i;
    d.DistParamName[i] = name;
    d.DistParamValue[i] = value;
  }
  d.DistParamCount = i;
}

// The Weibull density peaks inside the range only for a shape above 1: beta = 2, eta = 1 gives a
// mode of sqrt(0.5) = 0.707. Otherwise the peak is at 0, so both the mode and the lower bound
// become 0.
void SetWeibullMode(DistributionState& d) {
  if (d.DistBeta > 1 && d.DistEta > 0) {
    d.WeibullMode = d.DistEta * std::pow(1 - 1 / d.DistBeta, 1 / d.DistBeta);
  } else {
    d.WeibullMode = 0;
    d.DistLow = 0;
  }
}

void ShowJohnsonParams(DistributionState& d, const JohnsonO& j) {
  // An SL curve has no lambda, so it shows four parameters instead of five.
  if (j.JohnsonType == JohnsonSL) {
    ShowParams(d, {{"Nu", j.nu}, {"Gamma", j.gamma}, {"Epsilon", j.epsilon},
                   {"Criteria", j.Criteria}});
  } else {
    ShowParams(d, {{"Nu", j.nu}, {"Gamma", j.gamma}, {"Lambda", j.lambda},
                   {"Epsilon", j.epsilon}, {"Criteria", j.Criteria}});
  }
}

// Least-squares line of ln(-ln(1 - F)) on ln x; false when it gives no Weibull curve
// (slope not positive, e.g. every value <= 0).
bool EstimateWeibull(const SampleStats& s, DistributionState& d) {
  TCurveFit fit;
  fit.Init(1);
  // Relies on A_Array being sorted ascending, so that value i gets median rank i; values at or
  // below 0 are placed at ln x = 0.
  for (int i = 1; i <= s.N; ++i) {
    const double x = s.A_Array[i];
    const double X = x > 0 ? std::log(x) : 0.0;
    const double Y = std::log(-std::log(1 - MedianRank(i, s.N)));
    fit.AddPair(X, Y);
  }
  fit.Solve();
  // ln(-ln(1 - F)) = beta ln x - beta ln eta, so the slope is the shape and A = -beta ln eta gives
  // eta = exp(-A/B); B = 2, A = -2 gives eta = e.
  if (!(fit.B > 0)) return false;
  d.DistBeta = fit.B;
  d.DistEta = std::exp(-fit.A / fit.B);
  if (!std::isfinite(d.DistEta) || !(d.DistEta > 0)) return false;
  SetWeibullMode(d);
  ShowParams(d, {{"Beta", d.DistBeta}, {"Eta", d.DistEta}});
  return true;
}

// Fits the family; false when the sample gives parameters outside its domain.
bool EstimateFamily(SampleStats& s, DistributionState& d, JohnsonO& j) {
  switch (d.DistKind) {
    case DistNormal:
      ShowParams(d, {});
      return true;
    case DistExponential0:
    case DistExponentialLow: {
      // Exponential0 is anchored at 0 and ExponentialLow at the sample minimum; the scale used by
      // the curve functions is DistMu - DistLow.
      const long double start = d.DistKind == DistExponential0 ? 0 : s.Min;
      d.DistLow = start;
      d.DistMu = s.Mean;
      // A mean at or below the start has no exponential curve.
      if (!(s.Mean > start)) return false;
      ShowParams(d, {{"Min", start}, {"Mean", s.Mean}});
      return true;
    }
    case DistWeibull:
      return EstimateWeibull(s, d);
    case DistUniform:
      ShowParams(d, {{"Min", s.Min}, {"Max", s.Max}});
      return true;
    case DistJohnson:
      j.Setup(s, d);
      if (d.FitFailCode != 0) return false;
      ShowJohnsonParams(d, j);
      return true;
    case DistGamma0:
    case DistGammaLow: {
      const long double start = d.DistKind == DistGamma0 ? 0 : s.Min;
      d.DistLow = start;
      // Gamma moments with rate lambda and shape nu are mean nu/lambda and variance nu/lambda^2:
      // mean - start = 4 and variance 8 give lambda = 0.5 and nu = 2.
      d.DistLambda = (s.Mean - start) / s.Variance;
      d.DistNu = (s.Mean - start) * d.DistLambda;
      // A mean at or below the start gives a rate <= 0: no gamma curve.
      if (!(d.DistLambda > 0) || !(d.DistNu > 0)) return false;
      ShowParams(d, {{"Min", start}, {"Lambda", d.DistLambda}, {"Nu", d.DistNu}});
      return true;
    }
    case DistBetaKind: {
      // m and q are the mean and the variance rescaled to [0, 1] by Min and Range: m = 0.5, q =
      // 0.05 give nu = 0.5 * 0.2 / 0.05 = 2 and gamma = 2; the bounds are the DistLow, DistHigh
      // and DistWidth set by the caller.
      const long double m = (s.Mean - s.Min) / s.Range;
      const long double q = (s.StdDev / s.Range) * (s.StdDev / s.Range);
      d.DistNu = (1 - m) * (m * (1 - m) - q) / q;
      d.DistGamma = m * d.DistNu / (1 - m);
      // The moment equations have no solution with positive shapes when the variance
      // reaches m(1 - m)Range^2 (two values, for instance).
      if (!(d.DistNu > 0) || !(d.DistGamma > 0)) return false;
      ShowParams(d, {{"Min", s.Min}, {"Max", s.Max}, {"Gamma", d.DistGamma}, {"Nu", d.DistNu}});
      return true;
    }
    case DistRayleigh0:
    case DistRayleighLow: {
      const long double start = d.DistKind == DistRayleigh0 ? 0 : s.Min;
      d.DistLow = start;
      long double ss = 0;
      // Maximum likelihood gives beta^2 = sum (x - start)^2 / (2N): values 1 and 2 from start 0
      // give ss = 5 and beta = sqrt(5/4) = 1.118.
      for (int i = 1; i <= s.N; ++i) {
        const long double u = s.A_Array[i] - start;
        ss += u * u;
      }
      d.DistBeta = std::sqrt(ss / (2 * static_cast<long double>(s.N)));
      ShowParams(d, {{"Min", start}, {"Beta", d.DistBeta}});
      return true;
    }
    default:
      ShowParams(d, {});
      return true;
  }
}

}  // namespace

double MedianRank(int i, int n) {
  if (i > n) return 1;
  if (i <= 0) return 0;
  // Benard's approximation: i = 1, n = 10 gives 0.7 / 10.4 = 0.0673.
  return (i - 0.3) / (n + 0.4);
}

void ResetDistribution(DistributionState& d) {
  for (int i = 1; i <= 4; ++i) d.DistParamValue[i] = 0;
  // A code already set by the failure that led here is kept as the reason.
  if (d.FitFailCode == 0) d.FitFailCode = FitFailReset;
  d.DistParamCount = 0;
  d.FitR2 = 0;
  // Limits of an earlier fit would describe other data.
  d.LPL = d.UPL = d.NT = MissingValue;
}

void ComputeProcessLimits(DistributionState& d, const JohnsonO& j) {
  const long double L = d.DistLow;
  switch (d.DistKind) {
    case DistNone:
    case DistNormal:
      d.LPL = static_cast<double>(d.DistMu - 3 * d.DistSigma);
      d.UPL = static_cast<double>(d.DistMu + 3 * d.DistSigma);
      break;
    case DistExponential0:
    case DistExponentialLow:
      d.LPL = static_cast<double>(L);
      // Solves 1 - exp(-(x - L)/(mean - L)) = 0.99865: L = 0 and mean 1 give UPL = -ln 0.00135 =
      // 6.61.
      d.UPL = static_cast<double>(L - std::log(0.00135L) * (d.DistMu - L));
      break;
    case DistWeibull:
      // ln(1/0.99865) and ln(1/0.00135): the 0.135 % and 99.865 % points in closed form.
      d.LPL = static_cast<double>(
          d.DistEta * std::pow(std::log(1.0013518249637009963L), 1 / d.DistBeta));
      d.UPL = static_cast<double>(
          d.DistEta * std::pow(std::log(740.74074074074074076L), 1 / d.DistBeta));
      break;
    case DistUniform:
      d.LPL = static_cast<double>(L);
      d.UPL = static_cast<double>(d.DistHigh);
      break;
    // Johnson, gamma, beta and Rayleigh go through DistQuantile, which returns DistMu for both
    // limits while FitFailCode is set.
    default:
      d.LPL = DistQuantile(d, j, 0.00135);
      d.UPL = DistQuantile(d, j, 0.99865);
      break;
  }
  d.NT = d.UPL - d.LPL;
}

void ComputeFitR2(const SampleStats& s, DistributionState& d, const JohnsonO& j) {
  TCurveFit fit;
  fit.Init(1);
  // X is the fitted F at each sorted value and Y is its median rank; a failing gamma CDF sets
  // FitFailCode, so every later pair gets F = 0.
  for (int i = 1; i <= s.N; ++i) fit.AddPair(DistCDF(d, j, s.A_Array[i]), MedianRank(i, s.N));
  d.FitR2 = static_cast<double>(fit.R2().value);
}

void ApplyFixedParameters(const SampleStats& s, DistributionState& d, JohnsonO& j) {
  // The meaning of FixedEntry[1..4] depends on FixedKind, as each case below reads it; slot 5,
  // shown as Criteria for Johnson, is set to 0.
  const double e1 = d.FixedEntry[1], e2 = d.FixedEntry[2], e3 = d.FixedEntry[3],
               e4 = d.FixedEntry[4];
  for (int i = 1; i <= 4; ++i) d.DistParamValue[i] = d.FixedEntry[i];
  d.DistParamValue[5] = 0;
  auto names = [&d](std::initializer_list<const char*> list) {
    int i = 0;
    for (const char* name : list) d.DistParamName[++i] = name;
    d.DistParamCount = i;
  };
  // Shared by the three Johnson kinds: e1 and e2 are nu and gamma in each of them, and the
  // remaining entries differ between SU/SB and SL.
  auto johnson = [&](const char* text, int type) {
    d.DistKind = DistJohnson;
    j.Jtype = text;
    j.JohnsonType = type;
    j.Criteria = 0;
    j.nu = e1;
    j.gamma = e2;
  };
  switch (d.FixedKind) {
    case 1:
      d.DistKind = DistNormal;
      d.DistMu = e1;
      d.DistSigma = e2;
      names({});
      break;
    case 2:
      d.DistKind = DistExponentialLow;
      d.DistLow = e1;
      d.DistMu = e2;
      names({"Min", "Mean"});
      break;
    case 3:
      d.DistKind = DistWeibull;
      d.DistBeta = e1;
      d.DistEta = e2;
      SetWeibullMode(d);
      names({"Beta", "Eta"});
      break;
    case 4:
      d.DistKind = DistUniform;
      d.DistLow = e1;
      d.DistHigh = e2;
      names({"Min", "Max"});
      break;
    case 5:
    case 6:
      johnson(d.FixedKind == 5 ? "Su" : "Sb", d.FixedKind == 5 ? JohnsonSU : JohnsonSB);
      j.lambda = e3;
      j.epsilon = e4;
      names({"Nu", "Gamma", "Lambda", "Epsilon", "Criteria"});
      break;
    case 7:
      johnson("SL", JohnsonSL);
      j.epsilon = e3;
      d.DistParamValue[4] = 0;
      names({"Nu", "Gamma", "Epsilon", "Criteria"});
      break;
    case 8:
      d.DistKind = DistGammaLow;
      d.DistLow = e1;
      d.DistLambda = e2;
      d.DistNu = e3;
      names({"Min", "Lambda", "Nu"});
      break;
    case 9:
      d.DistKind = DistBetaKind;
      d.DistLow = e1;
      d.DistHigh = e2;
      d.DistWidth = static_cast<long double>(e2) - e1;
      d.DistGamma = e3;
      d.DistNu = e4;
      names({"Min", "Max", "Gamma", "Nu"});
      break;
    case 10:
      d.DistKind = DistRayleighLow;
      d.DistLow = e1;
      d.DistBeta = e2;
      names({"Min", "Beta"});
      break;
    // An unknown FixedKind changes neither the kind nor the names, although the shown values have
    // already been overwritten.
    default:
      break;
  }
  // ComputeFitR2 pairs values with median ranks by position, so it needs the sample sorted, as
  // EstimateDistribution leaves it.
  if (d.DistKind > 0) ComputeFitR2(s, d, j);
}

void EstimateDistribution(SampleStats& s, DistributionState& d, JohnsonO& j) {
  // Cleared first so that DistCDF and DistQuantile, which fall back while the code is non-zero,
  // serve this fit.
  d.FitFailCode = 0;
  if (s.N >= 1) {
    s.SampleOrderStats();
  } else {
    s.Min = s.Max = s.Range = 0;
  }
  d.DistLow = s.Min;
  d.DistHigh = s.Max;
  d.DistWidth = s.Range;
  if (d.FixedKind > 0) {
    // Fixed parameters need no spread.
    ApplyFixedParameters(s, d, j);
    ComputeProcessLimits(d, j);
    return;
  }
  if (s.N < 1) {
    ResetDistribution(d);
    return;
  }
  s.SampleMeanSD();
  d.DistMu = s.Mean;
  d.DistSigma = s.StdDev;
  // A zero range means all values are equal; the short-circuit keeps EstimateFamily from dividing
  // by that zero range or variance.
  if (s.Range == 0 || !EstimateFamily(s, d, j)) {
    ResetDistribution(d);
    return;
  }
  ComputeProcessLimits(d, j);
  if (d.DistKind != DistNone && d.DistKind != DistJohnson) ComputeFitR2(s, d, j);
}

}  // namespace dorove
