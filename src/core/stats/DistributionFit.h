#pragma once
// Distribution fitting for the capability analysis: estimation of each family from the
// sample, fixed parameters, the family's cumulative probability, quantile and density,
// the process limits and the fit measure.

#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"
#include "core/stats/StatFunctions.h"

namespace dorove {

// Fits d.DistKind to the sample (or applies the fixed parameters when d.FixedKind > 0),
// then sets the process limits and the fit measure. Sorts the sample; a Johnson fit also
// spreads its ties. A sample without spread, a failed fit or parameters outside the
// family's domain end in ResetDistribution.
void EstimateDistribution(SampleStats& s, DistributionState& d, JohnsonO& j);

// Puts d.FixedEntry[1..4] into the state for d.FixedKind, then computes the fit measure
// against the sample.
void ApplyFixedParameters(const SampleStats& s, DistributionState& d, JohnsonO& j);

// F(x), the x with F(x) = P, and f(x) of the fitted family. While d.FitFailCode is
// non-zero they return 0, d.DistMu and 0.
double DistCDF(DistributionState& d, const JohnsonO& j, double x);
double DistQuantile(const DistributionState& d, const JohnsonO& j, double P);
// The value with upper-tail proportion Q above it, DistQuantile(1 - Q) in exact arithmetic.
// The families with a closed-form tail (normal, exponential, Weibull, uniform, Rayleigh)
// take Q directly through log Q, so that proportions far below the double's 1e-16
// resolution near 1 keep their precision; the others go through 1 - Q.
double DistUpperQuantile(const DistributionState& d, const JohnsonO& j, double Q);
double DistDensity(const DistributionState& d, const JohnsonO& j, double x);

// Plotting position (i - 0.3)/(n + 0.4); 1 for i > n, 0 for i <= 0.
double MedianRank(int i, int n);

// LPL, UPL and NT = UPL - LPL.
void ComputeProcessLimits(DistributionState& d, const JohnsonO& j);
// FitR2: squared correlation of F(x(i)) and the median ranks over the sorted sample.
void ComputeFitR2(const SampleStats& s, DistributionState& d, const JohnsonO& j);
// Clears the shown parameters and the fit measure, marks the fit failed (50 unless it
// already failed) and sets the process limits to MissingValue.
void ResetDistribution(DistributionState& d);

}  // namespace dorove
