#pragma once
#include "core/data/DataDocument.h"

namespace dorove {

// The program-wide records live here, owned by one Workspace that the application
// creates at start; functions receive the parts they need. Tests create a fresh one each.
// Each subsystem adds its records as a member.
struct Workspace {
  // The data table with its editor state, column summary and change counters.
  DataDocument data;
};

}  // namespace dorove
