#pragma once
#include "core/charts/ControlTests.h"

namespace dorove {

class SettingsStore;
struct Workspace;

// The settings that hold for the whole program whatever window or command runs an
// analysis: the desktop program loads them at start and every dorove-cli command loads
// them before it computes, so both give the same answers from the same store.
struct ProgramSettings {
  // Which tests for statistical control run and their parameters (all chart kinds).
  ControlTestSettings ControlTests;
};

// Reads the program settings from the store; what the store lacks keeps its default.
ProgramSettings LoadProgramSettings(SettingsStore& store);
// Puts the program settings into the workspace's records.
void UseProgramSettings(Workspace& ws, const ProgramSettings& settings);

}  // namespace dorove
