#pragma once
// What the variables chart setup, chart and analysis windows share. The chart session (run
// description, chart walk, point table and point labels) belongs to none of the windows,
// so hiding or discarding one never leaves another reading freed memory.

#include <QString>

#include "core/varcharts/VarPointTable.h"

class QWidget;

namespace dorove::gui {

// The program's one variables chart session, made on first use over TheWorkspace().
VarChartSession& TheVarChartSession();

// Increased by every draw of the chart window; the analysis window rebuilds its report
// when the count moved since its last build.
int& VarChartBuildCount();

// The setup window's Action, after the session's run description is set: the chart
// window (made on first use) fills its chart list, shows the first chart and remembers
// the caller for its return command ("Return to " + callerName).
void ShowVARchartForm(QWidget* caller, const QString& callerName);

// The chart window's "Chart Information": the analysis window (report and point grid)
// of the chart being shown, returning to the caller.
void ShowChartInfoForm(QWidget* caller, const QString& callerName);

}  // namespace dorove::gui
