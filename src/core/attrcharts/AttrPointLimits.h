#pragma once
#include "core/attrcharts/AttrChartSettings.h"
#include "core/charts/ChartArray.h"

namespace dorove {

class SampleStats;

// Fills the lower limit, centre line, upper limit and sigma rows of points 1..N of the
// attribute point table from the counts, sample sizes, statistics and set numbers.
// Limits are computed per set, and within a set once for each sample size. Points whose
// statistic is missing take no part and keep missing limits. The dispersion estimates use
// the sample workspace, whose values they overwrite.
void ComputeAttrPointLimits(const AttrChartSettings& s, ChartArrayType& table, int N, SampleStats& sample);

// The centre value d of the points of one set (Mean, Median or Known Parameter), in the
// statistic's scale per unit: a proportion for p and np, a rate for c and u.
double AttrSetCenter(const AttrChartSettings& s, const ChartArrayType& table, const std::vector<int>& points,
                     SampleStats& sample);

}  // namespace dorove
