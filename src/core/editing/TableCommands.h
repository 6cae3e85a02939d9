#pragma once
// Table commands that reshape the data by rule: Weight Cases, Generate Run Numbers and
// Auto Recode.
#include <cstdint>
#include <string>
#include <vector>

namespace dorove {

class UserPrompts;

struct CaseFilterState;
class DataDocument;
struct AnalysisRecords;

// The row count Weight Cases leads to: every case stays once and gains w - 1 copies
// when its weight, rounded to the nearest whole number, is w >= 2 (blank, zero and
// negative weights keep the case once and add nothing).
std::int64_t WeightedRowCount(DataDocument& doc, int weightCol);
// "New Row Count = " + total + ", Continue?"
std::string WeightCasesQuestion(std::int64_t total);
// OK with a weight variable: asks the question through `prompts`; with Yes appends the
// copies and returns true (the dialog closes); with No changes nothing and returns false.
bool WeightCases(DataDocument& doc, int weightCol, UserPrompts& prompts);

// Numbers the combinations of the grouping columns (taken in column order) as runs and
// appends them as a column "Run" (or "Run2", "Run3", ... when that name is taken). Does
// nothing with fewer than two cases or at 512 variables. Returns the new column or 0.
int GenerateRunNumbers(const AnalysisRecords& rec, std::vector<int> columns);

// For each column (in column order) appends name + "_R" holding 1 for the smallest valid
// value, 2 for the next larger distinct one, and so on (all cases; invalid values stay
// empty). Past 512 variables: "Maximum Number of Columns Exceeded." and nothing is added.
// Returns the number of columns added.
int AutoRecode(DataDocument& doc, CaseFilterState& filters, std::vector<int> columns, UserPrompts& prompts);

}  // namespace dorove
