#pragma once
// The capability statistics table: label/value rows with their formats, built from the
// sorted sample, the fitted family, the specification limits and the two extra standard
// deviations.

#include <string>
#include <vector>

#include "core/capability/SpecLimits.h"
#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"
#include "core/stats/SampleStats.h"

namespace dorove {

struct StatsRow {
  std::string Label, Value;
  bool operator==(const StatsRow&) const = default;
};
using StatsTable = std::vector<StatsRow>;

// The check boxes that switch table sections on (all on by default).
struct StatsTableSections {
  bool Stats = true, Parameters = true, Fit = true, Capability = true;
};

struct StatsTableInput {
  SampleStats& s;  // values sorted, SampleMeanSD done
  DistributionState& d;
  const JohnsonO& j;
  const SpecLimits& spec;
  bool CapabilityMode = true;
  int Decimals = 4;
  StatsTableSections Sections;
  double SigmaPot = MissingValue;     // MissingValue while unset
  double SigmaStream = MissingValue;
  long double Alpha = 0.05L;          // significance level of the "*" marks
};

// The rows in table order; separators are ("", "") pairs. Runs the normality tests (or
// the moments) on s.
StatsTable BuildStatsRows(const StatsTableInput& in);

// "value(pct%)" of a variance component: value with `decimals` decimals and its share of
// total with one decimal (0.0 % when the total is 0).
std::string VarianceComponentText(long double value, long double total, int decimals);

enum class StatsCellColour { Plain, Red, Yellow };
// A cell beside a "Set" cell is drawn on red; the value under a "p-value" header that
// ends with "*" on yellow. col 0 = label, 1 = value.
StatsCellColour StatsCellColourAt(const StatsTable& t, int row, int col);
// The grid is shown only with more than one row.
inline bool StatsTableVisible(const StatsTable& t) { return t.size() > 1; }

}  // namespace dorove
