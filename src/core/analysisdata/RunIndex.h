#pragma once
// Run numbers of the cases and the case lists of each run and of each grouping level.
//
// Every load of one run needs the cases of that run in row order. Scanning the whole
// table for each run costs runs x cases; instead the cases are sorted once by
// (run, row), so each run is a contiguous slice of row numbers and a walk over all runs
// reads every case once.
#include <cstdint>
#include <string>
#include <vector>

namespace dorove {

struct RunIndex {
  // Per case 1..Cases: the run code (0 when a grouping value is blank) and run number.
  std::vector<std::int64_t> CaseCode;
  std::vector<int> CaseRun;
  // Per run 1..MaxRun: its code and a representative row (its first case; 0 for none).
  std::vector<std::int64_t> RunCode;
  std::vector<int> RunRow;
  // Rows of run r are RunRows[RunStart[r] .. RunStart[r + 1] - 1], ascending.
  std::vector<int> RunStart;
  std::vector<int> RunRows;
  int Cases = 0;

  // Cases by the rounded value of one grouping column (layouts 2, 6, 9, 11).
  int LevelColumn = 0;  // 0: not built
  int LevelCases = 0;
  std::vector<int> Levels;      // distinct rounded values, ascending
  std::vector<int> LevelStart;  // slice of LevelRows per entry of Levels (+ end)
  std::vector<int> LevelRows;

  // The name lists SetupVarList fills: run names and their keys ("v" or "col,v").
  std::vector<std::string> RunNameList;
  std::vector<std::string> RunKeyList;

  void InvalidateLevels() { LevelColumn = 0; }
};

// Whole-number rounding of a grouping value (halves to even), kept inside int range.
int RoundLevel(double x);

}  // namespace dorove
