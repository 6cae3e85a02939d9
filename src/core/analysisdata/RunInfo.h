#pragma once
// The run description a setup window fills to say how the table splits into runs (one
// column, the cases of one group, the subgroups formed by several columns, ...).
#include <array>
#include <cstdint>
#include <string>

#include "core/common/Constants.h"

namespace dorove {

// Layout codes (ColRefRun).
enum : std::uint8_t {
  LayoutColumns = 1,           // each measure column is a run
  LayoutRef = 2,               // one measure column grouped by one column (levels)
  LayoutRuns = 3,              // one measure column grouped by the run numbers
  LayoutSubgroupRows = 5,      // several columns, each case a subgroup; one pass
  LayoutColsByRef = 6,         // several columns grouped by one column (levels)
  LayoutColsByRun = 7,         // several columns grouped by run
  LayoutRepeated = 8,          // per-case means as repeated measures; one pass
  LayoutMeansByRef = 9,        // per-case means grouped by one column (levels)
  LayoutMeansByRun = 10,       // per-case means grouped by run
  LayoutEachColByRef = 11,     // each measure column separately, grouped by one column
  LayoutEachColByRun = 12,     // each measure column separately, grouped by run
  LayoutRunsOneGroup = 20,     // as 3, with exactly one grouping column
};

struct TRunInfo {
  int v = 0;                 // current run: column number, level or run number
  int Afirst = 0, Alast = 0;
  int ColIndex = 0;          // current measure column (layouts 11, 12)
  int ColFirst = 0, ColLast = 0;
  int measure = 0;           // measure column (layouts 2, 3, 20)
  int index = 0;             // grouping column (layouts 2, 6, 9, 11)
  int MinRun = 0, MaxRun = 0;
  std::uint8_t ColRefRun = 0;
  std::string CurrentName, CurrentTitle;
  std::string MeasureName, GroupName;
  // Place value and level count of each grouping column, entries 1..count. Held wider
  // than the 16/32-bit words of old so that run codes stay unique for wide ranges.
  std::array<std::int64_t, MaxVariables + 1> Cpower{};
  std::array<std::int64_t, MaxVariables + 1> MaxLevel{};
  // Entry 0: the number of grouping columns; 1..count their columns, most significant first.
  std::array<std::uint16_t, MaxVariables + 1> RefArray{};
  int NumberOfGroups = 0, TotalCount = 0;

  void InitRunInfo() { *this = TRunInfo{}; }
};

}  // namespace dorove
