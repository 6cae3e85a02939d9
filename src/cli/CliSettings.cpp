/*
 * Picks the settings store the commands read, allows a test to swap in another one, and loads its
 * program settings into a workspace.
 */
#include "cli/CliSettings.h"

#include "core/app/ProgramSettings.h"
#include "core/app/Workspace.h"
#include "core/common/SettingsStore.h"
#ifdef DOROVE_CLI_WITH_QSETTINGS
#include "settings/QtSettingsStore.h"
#endif

namespace dorove::cli {

namespace {
SettingsStore*& Replacement() {
  // A function-local static holds the replacement, so it is null until SetCliSettingsStore sets
  // it.
  static SettingsStore* store = nullptr;
  return store;
}
}  // namespace

SettingsStore& CliSettingsStore() {
  // A replacement, when set, is used instead of the built-in store.
  if (Replacement()) return *Replacement();
#ifdef DOROVE_CLI_WITH_QSETTINGS
  static QtSettingsStore store;
#else
  static InMemorySettingsStore store;
#endif
  return store;
}

SettingsStore* SetCliSettingsStore(SettingsStore* store) {
  SettingsStore* previous = Replacement();
  Replacement() = store;
  return previous;
}

void UseStoredProgramSettings(Workspace& ws) { UseProgramSettings(ws, LoadProgramSettings(CliSettingsStore())); }

}  // namespace dorove::cli
