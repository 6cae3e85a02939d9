/*
 * Loads the program-wide settings, which are only the control-test settings, and copies them into
 * a workspace.
 */
#include "core/app/ProgramSettings.h"

#include "core/app/Workspace.h"

namespace dorove {

ProgramSettings LoadProgramSettings(SettingsStore& store) {
  ProgramSettings s;
  s.ControlTests = LoadControlTestSettings(store);
  return s;
}

void UseProgramSettings(Workspace& ws, const ProgramSettings& settings) { ws.controlTests = settings.ControlTests; }

}  // namespace dorove
