/*
 * Connects the document's filter hooks to this filter state: a column-number change switches
 * Process If off, and an emptied table also sets the transform number to 0.
 */
#include "core/filters/FilterHooks.h"

#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"

namespace dorove {

void InstallFilterHooks(DataDocument& doc, CaseFilterState& filters) {
  CaseFilterState* f = &filters;
  doc.hooks.processIfOff = [f] { ProcessIfOff(*f); };
  doc.hooks.filtersOffForNewTable = [f] {
    if (f->ProcessIf.Active) ProcessIfOff(*f);
    f->Transform.no = 0;
  };
}

}  // namespace dorove
