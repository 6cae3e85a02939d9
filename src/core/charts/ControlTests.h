#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/charts/ChartArray.h"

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

// The zone rules keep k below n while the user types: raising k to n or above sets
// n = k + 1, lowering n to k or below sets k = n - 1. Values outside their ranges are
// left alone (a field being typed may pass through them); near the top of the range the
// pair is kept inside it (k = 99 gives k = 98, n = 99).
// FitZoneWindowToLength follows a new k, FitZoneLengthToWindow a new n.
void FitZoneWindowToLength(int t, int& k, int& n);
void FitZoneLengthToWindow(int t, int& k, int& n);

// The report wording of test t with the current parameters; empty for t outside 1..9.
std::string TestRuleText(const ControlTestSettings& s, int t);

// The codes of the points of the chart being shown: chart 0 is the location (or only)
// chart, 1 the dispersion chart; points 1..P. Each point holds the letters of the tests
// that marked it, each at most once, in the order they were added. A point's letters are
// packed into one word (test numbers in 4-bit fields, the count in the top field), so a
// chart of a million points costs 8 MB, not a million strings.
class PointCodes {
 public:
  // The letters of a point; empty outside the entries.
  std::string Get(int chart, int point) const;
  // Entries of a chart (P + 1 after the tests ran over P points; never shrinks).
  int Size(int chart) const { return chart == 0 || chart == 1 ? static_cast<int>(packed_[chart].size()) : 0; }

  // For RunControlTests: grows a chart to n entries and empties entries 1..n - 1.
  void Reset(int chart, int n);
  // Appends test t's letter to a point (the caller keeps letters unique).
  void Add(int chart, int point, int t) {
    std::uint64_t& w = packed_[chart][point];
    const int count = static_cast<int>(w >> 60);
    w = (w | (static_cast<std::uint64_t>(t) << (4 * count))) + (std::uint64_t{1} << 60);
  }

 private:
  std::array<std::vector<std::uint64_t>, 2> packed_;
};

// A point's code string; empty when there is none.
std::string GetPointCodes(const PointCodes& pc, int chart, int point);

// The rows of the caller's table that RunControlTests reads.
struct ControlTestRows {
  int value, lcl, cl, ucl, se, set, brk;
};

// Evaluates the switched-on tests over points 1..P of the table and rewrites entries 1..P
// of chart `chart` of codes. The switch set is MRTestOn when mrSwitches, else StdTestOn.
void RunControlTests(const ChartArrayType& table, int P, const ControlTestRows& rows, int chart,
                     bool mrSwitches, const ControlTestSettings& settings, PointCodes& codes);

// Persistence as "StdControlTestCheck", "MRControlTestCheck" and "ControlTestValues" under
// the application's settings key. Loading falls back to the built-in defaults when nothing
// is stored, and position by position where a stored string is short or a parameter lies
// outside its range.
ControlTestSettings LoadControlTestSettings(SettingsStore& store);
void SaveControlTestSettings(SettingsStore& store, const ControlTestSettings& s);

}  // namespace dorove
