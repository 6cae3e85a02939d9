#pragma once
// The settings store of dorove-cli.
namespace dorove {
class SettingsStore;
struct Workspace;
}  // namespace dorove

namespace dorove::cli {

// The store the commands read: the desktop program's own per-user store (QSettings,
// organisation "Kiv Deridizo", application "Dorove"), so a command analyses with the
// settings the user saved in the program. A build without Qt has no way to that store
// and runs with the built-in defaults.
SettingsStore& CliSettingsStore();
// Replaces the store (not owned; nullptr restores the default one). Returns the previous
// replacement. For tests.
SettingsStore* SetCliSettingsStore(SettingsStore* store);
// Loads the program-wide settings (the tests for statistical control) into a command's
// workspace; every command that analyses calls it before it computes.
void UseStoredProgramSettings(Workspace& ws);

}  // namespace dorove::cli
