#pragma once
#include <string>
#include <vector>

#include "core/attrcharts/AttrChartSettings.h"
#include "core/charts/ChartArray.h"

namespace dorove {

// The summary below the attributes chart: the limits of the run's last point that has a
// statistic (point N when none has)
// with the method, the centre line's origin and the sigma multiplier, one line each. A u
// chart's centre line from the mean says that fractional sample sizes are summed unrounded.
std::vector<std::string> AttrSummaryLines(const AttrChartSettings& s, const ChartArrayType& table, int N);

// The chart's foot: with addLimitInfo the summary lines, last first; with addFileMods and
// a non-empty modification record, a blank line when the foot has lines, then the record
// as one line with its control characters (line breaks) made blanks.
std::vector<std::string> AttrFootLines(const std::vector<std::string>& summary, bool addLimitInfo,
                                       bool addFileMods, const std::string& modRecord);

}  // namespace dorove
