#pragma once

#include "core/varcharts/ControlTests.h"
#include "core/varcharts/VarChartSettings.h"

namespace dorove {

// The program-wide records live here, owned by one Workspace that the application
// creates at start; functions receive the parts they need. Tests create a fresh one each.
// Each subsystem adds its records as a member.
struct Workspace {
  // Which tests for statistical control run and their parameters (loaded from the
  // settings store at start).
  ControlTestSettings ControlTests;
  VarChartSettings VarChart;
};

}  // namespace dorove
