#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/varcharts/ChartArray.h"

namespace dorove {

class SettingsStore;

// The nine tests for statistical control and their program-wide switches and parameters.
// Arrays are indexed 1..9; entry 0 is unused.
struct ControlTestSettings {
  std::array<bool, 10> StdTestOn{};
  std::array<bool, 10> MRTestOn{};
  std::array<int, 10> TestLength{};  // run length or count k
  std::array<int, 10> TestWindow{};  // window n of the zone rules (tests 7 and 8)

  ControlTestSettings() { SetBuiltInDefaults(); }
  void SetBuiltInDefaults();
  bool operator==(const ControlTestSettings&) const = default;
};

inline constexpr int ControlTestCount = 9;
// Letter t - 1 is the code of test t.
inline constexpr const char* CodeLetters = "ORTELA12M";
// The factor of test 9: a moving range beyond this many standard errors.
inline constexpr double ExcessiveMRFactor = 3.6864;

// The dialog ranges of the parameters (test t: smallest and largest k, smallest and
// largest n; n is used by tests 7 and 8 only).
int TestLengthMin(int t);
int TestLengthMax(int t);
int TestWindowMin(int t);
int TestWindowMax(int t);

// The report wording of test t with the current parameters; empty for t outside 1..9.
std::string TestRuleText(const ControlTestSettings& s, int t);

// The codes of the points of the chart being shown: index 0 for the location (or only)
// chart, 1 for the dispersion chart; entries 1..P. Each holds the letters of the tests
// that marked the point, in the order they were added.
struct PointCodes {
  std::array<std::vector<std::string>, 2> codes;
};

// A point's code string; empty when there is none.
std::string GetPointCodes(const PointCodes& pc, int chart, int point);

// The rows of the caller's table that RunControlTests reads.
struct ControlTestRows {
  int value, lcl, cl, ucl, se, set, brk;
};

// Evaluates the switched-on tests over points 1..P of the table and rewrites entries 1..P
// of codes.codes[chart]. The switch set is MRTestOn when mrSwitches, else StdTestOn.
void RunControlTests(const ChartArrayType& table, int P, const ControlTestRows& rows, int chart,
                     bool mrSwitches, const ControlTestSettings& settings, PointCodes& codes);

// Persistence as "StdControlTestCheck", "MRControlTestCheck" and "ControlTestValues" under
// the application's settings key. Loading falls back to the built-in defaults when nothing
// is stored, and position by position where a stored string is short or a parameter lies
// outside its range.
ControlTestSettings LoadControlTestSettings(SettingsStore& store);
void SaveControlTestSettings(SettingsStore& store, const ControlTestSettings& s);

}  // namespace dorove
