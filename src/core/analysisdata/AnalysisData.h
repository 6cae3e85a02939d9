#pragma once
// Analysis data assembly: numbering the runs of a run description, walking them and
// loading each run's values (cases passing ProcessOK, values passing DataValid,
// transformed when a transform is on) into A_Array[1..N].
//
// Callers fill the run description in this order: IncludeCol for the chosen measure
// columns; ColRefRun; measure, index, ColFirst, ColLast as the layout needs; RefArray;
// SetRunData when there are grouping columns, otherwise Afirst/Alast (or
// SetLevelRange for the level layouts 2, 6, 9, 11); then SetupIndex and GetAR until it
// returns false.
#include <string>
#include <vector>

#include "core/analysisdata/RunInfo.h"

namespace dorove {

struct CaseFilterState;
class DataDocument;
struct RunIndex;
class SampleStats;

// The records a load works on: the table it reads (refreshed when stale), the sample
// workspace whose A_Array / N it fills, the case filters it applies (a transform that
// fails is switched off) and the run and level indexes it walks.
struct AnalysisRecords {
  DataDocument& data;
  SampleStats& sample;
  CaseFilterState& filters;
  RunIndex& runs;
};

// Name of the run of cases with a blank grouping value.
inline constexpr const char* BlankRunName = "(blank)";

// Run numbers of every case from the grouping columns RI.RefArray[1..RefArray[0]]; sets
// MaxLevel, Cpower, MinRun = 1, MaxRun and Afirst..Alast (for the level layouts, the
// rounded low..high of column RI.index instead).
void SetRunData(const AnalysisRecords& rec, TRunInfo& RI);
// Afirst..Alast = the rounded smallest..largest value of column RI.index (an empty range
// when the column has no values).
void SetLevelRange(DataDocument& doc, TRunInfo& RI);
// The grouping columns' cell texts in run RN's representative case, joined by ", ";
// "(blank)" for the run of blank grouping values.
std::string GetRunName(const DataDocument& doc, const RunIndex& runs, int RN, const TRunInfo& RI);

// Starts a walk before the first run.
void SetupIndex(const AnalysisRecords& rec, TRunInfo& RI);
// Loads run R of the layout into A_Array; N = 0 when nothing passes.
void DataToA_Array(const AnalysisRecords& rec, int R, TRunInfo& RI);
// Moves to the next run that has values, loads and names it; false after the last run.
bool GetAR(const AnalysisRecords& rec, TRunInfo& RI);
// Loads per-case statistic m (1 mean, 2 standard deviation, 3 count) of the cases of run v.
void SubgroupStatsToA_Array(const AnalysisRecords& rec, int m, TRunInfo& RI);
// As GetAR for per-case statistic m.
bool GetARsubgroupStats(const AnalysisRecords& rec, int m, TRunInfo& RI);
// Loads all runs at once; the result is named "(All)".
void LoadAllToA_Array(const AnalysisRecords& rec, TRunInfo& RI);
// NumberOfGroups and TotalCount: the runs with values and the values in them.
void GetGroupCount(const AnalysisRecords& rec, TRunInfo& RI);
// Fills the run name and key lists by a full walk.
void SetupVarList(const AnalysisRecords& rec, TRunInfo& RI);
// CurrentName and CurrentTitle of run v.
void SetCurrentTitles(const AnalysisRecords& rec, TRunInfo& RI);

// The rows of run R that pass ProcessOK, ascending: the cases a load of run R reads.
std::vector<int> RunCaseRows(const AnalysisRecords& rec, const TRunInfo& RI, int R);

// The warning, at Action, for the chosen count, size or measurement columns that hold
// text: such a column's values are the level codes 1, 2, 3… of its distinct texts, not
// numbers. One line per text column, naming it, its first text cell's row and the text:
// Column "Diameter" Holds Text ("n/a" in Row 7): Its Values Are Taken as Level Codes
// 1, 2, 3… of Its Texts, Not as Numbers.
// Empty when every column holds numbers.
std::string TextColumnsWarning(const DataDocument& doc, const std::vector<int>& columns);

// Capacity of A_Array: at least n (Acount of the table's list follows).
void MaxSizeA_Array(DataDocument& doc, SampleStats& sample, int n);

// The per-case statistic columns MaxCol + 1..3 (mean, standard deviation, count of the
// valid values of the included columns, each transformed first when a transform is on)
// for the cases that pass ProcessOK; the other cases get the missing-value marker.
void ComputeCaseStatistics(DataDocument& doc, CaseFilterState& filters);

}  // namespace dorove
