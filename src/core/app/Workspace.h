#pragma once

#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"

namespace dorove {

// The program-wide records live here, owned by one Workspace that the application
// creates at start; functions receive the parts they need. Tests create a fresh one each.
// Each subsystem adds its records as a member.
struct Workspace {
  // The fitted distribution of the capability analysis and its Johnson curve.
  DistributionState Dist;
  JohnsonO Johnson;
};

}  // namespace dorove
