#pragma once

namespace dorove {

// The program-wide records live here, owned by one Workspace that the application
// creates at start; functions receive the parts they need. Tests create a fresh one each.
// Each subsystem adds its records as a member.
struct Workspace {
};

}  // namespace dorove
