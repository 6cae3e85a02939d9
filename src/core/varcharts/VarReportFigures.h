#pragma once
// The figures of the chart analysis report that are computed per set: the counts of the
// control test findings, the overall spread of the set's subgroups and the one-way
// analysis of variance between them with its random-effects decomposition.
#include <map>
#include <vector>

#include "core/common/Constants.h"
#include "core/charts/ChartArray.h"
#include "core/charts/ControlTests.h"

namespace dorove {

// The points of every set number that occurs among points 1..P (row 12 present), each
// set's points in chart order. One pass, however far apart the set numbers lie.
std::map<int, std::vector<int>> PointsBySet(const ChartArrayType& t, int P);

// The number of findings of test t (1..9) among the given points on chart `chart`
// (0 location, 1 dispersion). Tests 1 and 9 count the marked points; tests 2-8 count
// stretches of consecutive marked points. The tests never link points across a set
// change or a break, so a stretch ends there as well as at the chart's last point and
// before a point without the letter.
int CountTestFindings(const ChartArrayType& t, int P, const PointCodes& codes, int chart,
                      const std::vector<int>& points, int test);

// Overall figures of a set from its subgroups (rows 0, 10, 16 and the set's first
// point's grand mean, row 17, and sigma estimate, row 15).
struct SetSpread {
  double GM = MissingValue;        // grand mean
  double SigmaHat = MissingValue;  // sigma estimate of the limits
  double TotalN = 0;               // sum of the subgroup sizes
  // sqrt((sum s^2 (n - 1) + sum n (mean - GM)^2) / (sum n - 1)); 0 when the divisor is
  // below 1 or the value is not positive; missing when GM is missing.
  double SD = MissingValue;
};
SetSpread ComputeSetSpread(const ChartArrayType& t, const std::vector<int>& points);

// One-way analysis of variance of the subgroups of a set (each point one sample), with
// the variance components of the random-effects model (expected mean squares with the
// effective group size n0 = (N - sum n^2 / N) / (k - 1); Searle, Casella and McCulloch,
// Variance Components, 1992, 3.6).
struct OnewayAnova {
  // 0 computed; 1 one group or none; 2 no within-sample degrees of freedom.
  int Status = 0;
  double dfB = 0, dfW = 0, SSB = 0, SSW = 0, MSB = 0, MSW = 0, F = 0, p = 1;
  double VarBetween = 0, VarTotal = 0, ICC = 0;
};
OnewayAnova ComputeOnewayAnova(const ChartArrayType& t, const std::vector<int>& points);

}  // namespace dorove
