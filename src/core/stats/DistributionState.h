#pragma once
// The fitted-distribution state of the capability analysis: the family chosen, its
// parameters, the process limits and the fit measure. One instance lives in the
// Workspace beside the one JohnsonO that holds the Johnson curve.

#include <array>
#include <string>

namespace dorove {

// The families, by the index of the distribution list.
enum DistKindCode : int {
  DistNone = 0,
  DistNormal = 1,
  DistExponential0 = 2,
  DistExponentialLow = 3,
  DistWeibull = 4,
  DistUniform = 5,
  DistJohnson = 6,
  DistGamma0 = 7,
  DistGammaLow = 8,
  DistBetaKind = 9,
  DistRayleigh0 = 10,
  DistRayleighLow = 11,
};

// The items of the distribution list, index = DistKind.
inline constexpr std::array<const char*, 12> DistKindTexts = {
    "None",    "Normal",    "Exponential (0)", "Exponential (Low)", "Weibull (2 Param)",
    "Uniform", "Johnson",   "Gamma (0)",       "Gamma (Low)",       "Beta",
    "Rayleigh(0)", "Rayleigh(Low)"};

// The items of the fixed-parameter family list, index = FixedKind.
inline constexpr std::array<const char*, 11> FixedKindTexts = {
    "None",       "Normal",     "Exponential", "Weibull (2 Param)", "Uniform", "Johnson Su",
    "Johnson Sb", "Johnson SL", "Gamma",       "Beta",              "Rayleigh"};

// FitFailCode values set here (the gamma evaluations also copy their status into it).
inline constexpr int FitFailJohnson = 99;
inline constexpr int FitFailReset = 50;

struct DistributionState {
  int DistKind = DistNone;
  // 0 while the fitted distribution is usable.
  int FitFailCode = 0;

  long double DistMu = 0, DistSigma = 0;
  long double DistLow = 0, DistHigh = 0, DistWidth = 0;
  long double DistBeta = 0;    // Weibull shape; Rayleigh scale
  long double DistEta = 0;     // Weibull scale
  long double DistLambda = 0;  // gamma rate
  long double DistGamma = 0;   // first beta shape
  long double DistNu = 0;      // gamma shape; second beta shape
  long double WeibullMode = 0;

  // The parameters shown for the family, entries 1..DistParamCount.
  int DistParamCount = 0;
  std::array<std::string, 6> DistParamName{};
  std::array<long double, 6> DistParamValue{};

  // Process limits (as a rule the 0.135 % and 99.865 % points) and NT = UPL - LPL. They
  // read MissingValue after a failed fit.
  double LPL = 0, UPL = 0, NT = 0;
  // The fit measure "Fit": squared correlation of fitted and empirical probabilities.
  double FitR2 = 0;

  // Fixed family chosen in the fixed-parameter window (0: none) and its four entries as
  // numbers, FixedEntry[1..4]; while FixedKind > 0 they replace estimation.
  int FixedKind = 0;
  std::array<double, 5> FixedEntry{};
};

}  // namespace dorove
