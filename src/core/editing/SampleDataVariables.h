#pragma once
// "Compute Variables from Sample Data": a new column computed from a dependent variable
// split into runs by independent variables (dispersion-test variables, standardized
// values, run statistics, ranks), or from several columns across each row.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dorove {

class UserPrompts;

struct AnalysisRecords;
class DataDocument;

// Options of the page "By Independent Variables", 0..18.
inline constexpr int ByGroupsOptionCount = 19;
const char* ByGroupsCaption(int option);
const char* ByGroupsSuffix(int option);

// The dependent variable's name + the option's suffix; empty without a dependent variable.
std::string DefaultByGroupsName(const DataDocument& doc, int dependent, int option);

// The new name as typed: a blank becomes "_".
std::string NewVariableNameFromField(const std::string& typed);

struct ByGroupsRequest {
  int option = 0;
  int dependent = 0;              // column
  std::vector<int> independents;  // columns, in list order
  std::string newName;            // empty: the default name
  bool seedFromClock = true;      // Bartlett-Kendall-Box reseeds the generator first
};

struct ComputeOutcome {
  bool added = false;
  int column = 0;                // the new column
  std::string name;              // its name
  std::vector<std::string> log;  // lines for the window's report
};

// The subgroups prompt of Bartlett-Kendall-Box as the window fills it.
struct SubgroupsPromptText {
  std::string avgLabel, minLabel, maxLabel;
  int maxValue = 1, startValue = 1;
};
// Whether the subgroups entry holds a count: not empty and not 0 (the prompt's OK follows it).
bool SubgroupsEntryValid(const std::string& spinText);
// Whether the minimum range entry reads as a number above 0 (the prompt's OK follows it).
bool MinimumRangeEntryValid(const std::string& entry);

// "&Action" of the page "By Independent Variables". The Bartlett-Kendall-Box questions
// go through prompts.AskSubgroupCount and prompts.AskMinimumRange; a cancelled
// question adds nothing.
ComputeOutcome ComputeByIndependentVariables(const AnalysisRecords& rec, const ByGroupsRequest& req, UserPrompts& prompts);

// Statistics of the page "Across Rows", 0..9.
inline constexpr int AcrossRowsStatCount = 10;
const char* AcrossRowsCaption(int stat);
// How many columns of each statistic were added in this run of the program.
struct AcrossRowsCounters {
  std::array<int, AcrossRowsStatCount> added{};
};
// The statistic's caption (or "Std_Dev") + its counter + 1; empty with fewer than two
// selected variables.
std::string DefaultAcrossRowsName(const AcrossRowsCounters& counters, int stat, int selectedCount);

// "&Action" of the page "Across Rows".
ComputeOutcome ComputeAcrossRows(const AnalysisRecords& rec, AcrossRowsCounters& counters, int stat, const std::vector<int>& columns, const std::string& newName,
                                 UserPrompts& prompts);

}  // namespace dorove
