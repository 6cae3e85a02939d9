#include "gui/varcharts/VarChartLinks.h"

#include <memory>

#include "gui/app/AppContext.h"
#include "gui/varcharts/VarChartForm.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/varcharts/VarSetupFormNames.h"

namespace dorove::gui {

VarChartSession& TheVarChartSession() {
  // One session a workspace.
  static std::unique_ptr<VarChartSession> session;
  static int serial = 0;
  if (!session || serial != WorkspaceSerial()) {
    serial = WorkspaceSerial();
    session = std::make_unique<VarChartSession>(TheWorkspace().VarCharts());
  }
  return *session;
}

int& VarChartBuildCount() {
  static int count = 0;
  return count;
}

namespace {
VarChartTableStamp& Stamp() {
  static VarChartTableStamp stamp;
  return stamp;
}
}  // namespace

const VarChartTableStamp& VarChartBuiltFrom() { return Stamp(); }

void StoreVarChartTableStamp() {
  const DataDocument& d = TheWorkspace().data;
  Stamp() = VarChartTableStamp{true, d.VariablesChangeCount, d.NewTableCount};
}

bool VarChartsCurrent() {
  const DataDocument& d = TheWorkspace().data;
  const VarChartTableStamp& s = Stamp();
  return s.built && s.variables == d.VariablesChangeCount && s.newTable == d.NewTableCount;
}

static std::function<void()>& ChartFormDiscard() {
  static std::function<void()> discard;
  return discard;
}

void SetVARchartFormDiscard(std::function<void()> discard) { ChartFormDiscard() = std::move(discard); }

void DiscardVARchartForm() {
  Stamp().built = false;
  DiscardChartInfoForm();
  if (ChartFormDiscard()) ChartFormDiscard()();
}

void ReturnToVARchartForm() {
  // The charts come from the setup window: without it there is nothing to return to.
  VarSetupForm* setup = ExistingVarSetupForm();
  if (!setup) return;
  // The chart window as it was left (its chart, which the analysis described, stays
  // selected); the setup when the charts are gone.
  VarChartForm* charts = ExistingVARchartForm();
  if (VarChartsCurrent() && charts) ShowForm(charts);
  else if (VarChartsCurrent()) ShowVARchartForm(setup, VarSetupFormName);
  else ShowForm(setup);
}

}  // namespace dorove::gui
