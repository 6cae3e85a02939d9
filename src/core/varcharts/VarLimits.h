#pragma once
#include "core/charts/ChartArray.h"
#include "core/varcharts/VarChartSettings.h"

namespace dorove {

// Fills the centre lines, control limits, standard errors, process sigma and grand means
// (rows 3-8, 13-15, 17) of points 1..P of a variables point table, set by set, following
// the limit calculations and centre line choices of s; sets s.SigmaMethodUsed. A quantity
// without data leaves its entries missing.
void ComputeVarLimits(ChartArrayType& t, int P, VarChartSettings& s);

}  // namespace dorove
