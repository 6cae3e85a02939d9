#include "core/filters/FilterHooks.h"

#include "core/app/Workspace.h"

namespace dorove {

void InstallFilterHooks(Workspace& ws) {
  CaseFilterState* f = &ws.filters;
  ws.data.hooks.processIfOff = [f] { ProcessIfOff(*f); };
  ws.data.hooks.filtersOffForNewTable = [f] {
    if (f->ProcessIf.Active) ProcessIfOff(*f);
    f->Transform.no = 0;
  };
}

}  // namespace dorove
