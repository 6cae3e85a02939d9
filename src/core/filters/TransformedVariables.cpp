/*
 * Transforms the chosen columns case by case, into new columns or over their own cells. Each
 * column is first transformed into a per-case text buffer. The texts are written only when every
 * reached case succeeds, so a failing column changes nothing in the data.
 */
#include "core/filters/TransformedVariables.h"

#include <optional>
#include <string>

#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/table/DataDocument.h"

namespace dorove {

int AddTransformedVariables(DataDocument& doc, CaseFilterState& filters, const std::vector<int>& columns, bool addNew, bool turnOffWhenDone) {
  CaseFilterState& f = filters;
  TransformRec& t = f.Transform;
  if (!TransformOn(t)) return 0;
  ReadTransformParameters(f);
  doc.UpdateData();
  // The limit is checked against the full list size, counting entries later skipped as out of
  // range, so either the whole set may be added or nothing is.
  if (addNew && doc.MaxCol() + static_cast<int>(columns.size()) > MaxVariables) {
    Prompts().ErrorBox("Maximum Number of Columns Exceeded.");
    return 0;
  }
  const int cases = doc.list.Ncount;
  int written = 0;
  // New texts per case; nullopt for the cases the transform does not reach.
  std::vector<std::optional<std::string>> texts;
  for (int col : columns) {
    if (col < 1 || col > doc.MaxCol()) continue;
    const std::string name = doc.ColumnName(col);
    // The error flag is cleared per column, so one column's failure does not mark the next.
    t.Error = false;
    texts.assign(cases + 1, std::nullopt);
    bool failed = false;
    for (int r = 1; r <= cases && !failed; ++r) {
      double x = doc.list.Value(col, r);
      // Cases excluded by Process If or holding a missing value stay nullopt and are never
      // transformed.
      if (!ProcessOK(f.ProcessIf, doc.list, r) || !DataValid(f.Missing, x)) continue;
      if (!TransformValue(t, x)) failed = true;
      else texts[r] = FormatGeneral(x);
    }
    if (failed) {
      Prompts().ErrorBox("Transform Failed for: " + name);
      continue;
    }
    int target = col;
    if (addNew) {
      // If a column cannot be appended, the remaining columns are dropped, but the document is
      // still marked modified and refreshed.
      if (!doc.AppendColumn()) break;
      target = doc.MaxCol();
      doc.SetColumnName(target, "f(" + name + ")");
    }
    // Modifying writes only the transformed cases: excluded and missing cases keep what
    // they held. A new column leaves them empty.
    for (int r = 1; r <= cases; ++r)
      if (texts[r]) doc.SetCellText(target, r, *texts[r]);
    ++written;
  }
  if (turnOffWhenDone) t.no = 0;
  doc.SetFileModified(true);
  doc.UpdateData();
  doc.MarkVariablesChanged();
  return written;
}

}  // namespace dorove
