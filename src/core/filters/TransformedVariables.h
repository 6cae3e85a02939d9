#pragma once
// The Transform dialog's "Add Transformed Variable" page: the chosen variables,
// transformed case by case, as new columns "f(name)" or written over the variables.
#include <vector>

namespace dorove {

struct CaseFilterState;
class DataDocument;

// Applies the active transform (A, B, C read from their texts) to each column of
// `columns`, in order. addNew: new columns "f(" + name + ")"; otherwise the variables'
// own cells, where only the transformed cases change. A variable whose transform fails
// is left alone ("Transform Failed for: " + name). Adding past 512 variables adds nothing
// ("Maximum Number of Columns Exceeded."). turnOffWhenDone switches the transform off.
// Returns the number of variables written.
int AddTransformedVariables(DataDocument& doc, CaseFilterState& filters, const std::vector<int>& columns, bool addNew, bool turnOffWhenDone);

}  // namespace dorove
