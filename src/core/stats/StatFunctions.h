#pragma once
// The statistical function library in one include.
#include "core/stats/ConfidenceCorrelation.h"
#include "core/stats/DiscreteDistributions.h"
#include "core/stats/Distributions.h"
#include "core/stats/RandomNumbers.h"
#include "core/stats/SpecialFunctions.h"
#include "core/stats/StatUtil.h"
#include "core/stats/SampleStats.h"
