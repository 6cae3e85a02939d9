#pragma once
// Small helpers of the computed-variable commands: a set of values into the sample
// workspace and the statistics they need from it.
#include <vector>

namespace dorove {

class DataDocument;
class SampleStats;

// A_Array[1..N] = values.
void SampleOf(DataDocument& doc, SampleStats& sample, const std::vector<double>& values);
long double SampleMeanOf(SampleStats& sample);
// Sorts A_Array[1..N].
long double SampleMedianOf(SampleStats& sample);
// Sample variance, divisor N - 1, two-pass (exactly 0 for equal values).
long double SampleVarianceOf(SampleStats& sample);
// Statistic of the "By Independent Variables" options 8..15, 17, 18 (mean, median,
// standard deviation, variance, low, high, range, sum, count, mode).
long double RunStatistic(SampleStats& sample, int option);
// After a computed column was added: rows changed, variables changed, file modified,
// numeric copy refreshed.
void FinishComputedColumn(DataDocument& doc);

}  // namespace dorove
