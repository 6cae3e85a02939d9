#pragma once
// What the variables chart setup, chart and analysis windows share. The chart session (run
// description, chart walk, point table and point labels) belongs to none of the windows,
// so hiding or discarding one never leaves another reading freed memory.

#include <QString>
#include <cstdint>
#include <functional>

#include "core/varcharts/VarPointTable.h"

class QWidget;

namespace dorove::gui {

// The program's one variables chart session, made on first use over TheWorkspace().
VarChartSession& TheVarChartSession();

// Increased by every draw of the chart window; the analysis window rebuilds its report
// when the count moved since its last build.
int& VarChartBuildCount();

// The table the charts of the last Action were built from. Only the setup window's Action
// stores it (StoreVarChartTableStamp): returning from the analysis window to the chart
// window never does, so a column deleted in the data editor meanwhile is always noticed
// (a chart list kept over a changed table would point past its columns).
struct VarChartTableStamp {
  bool built = false;  // an Action built charts, and they were not discarded since
  std::uint32_t variables = 0;  // the table's VariablesChangeCount then
  std::uint32_t newTable = 0;   // and its NewTableCount
};
const VarChartTableStamp& VarChartBuiltFrom();
void StoreVarChartTableStamp();
// Whether the charts of the last Action still describe the table: built, not discarded,
// and neither the table's variables nor the table itself changed since.
bool VarChartsCurrent();

// The setup window's choices changed (or the table did): the chart and analysis windows
// are closed and their charts discarded; VarChartsCurrent() is false until the next Action.
void DiscardVARchartForm();
// How the chart window closes and discards itself; it hands this over once it exists
// (nullptr when it goes). DiscardVARchartForm calls it.
void SetVARchartFormDiscard(std::function<void()> discard);

// The setup window's Action, after the session's run description is set: the chart
// window (made on first use) fills its chart list, shows the first chart and remembers
// the caller for its return command ("Return to " + callerName).
void ShowVARchartForm(QWidget* caller, const QString& callerName);

// Back to the chart window from the analysis window: ShowVARchartForm with the chart
// window's caller (the setup window) while the charts still describe the table; else the
// setup window, whose activation resets its lists for the changed table.
void ReturnToVARchartForm();

// The chart window's "Chart Information": the analysis window (report and point grid)
// of the chart being shown, returning to the caller (ChartInfoForm.cpp).
void ShowChartInfoForm(QWidget* caller, const QString& callerName);
// Closes the analysis window, its contents marked stale (ChartInfoForm.cpp).
void DiscardChartInfoForm();

}  // namespace dorove::gui
