#pragma once
// The data table switches filters off when its column numbers change (Process If) or
// when it is emptied (Process If and the transform); the missing-value rule survives
// both. Every Workspace installs them when it is constructed.
namespace dorove {

struct CaseFilterState;
class DataDocument;

// The hooks keep a pointer to `filters`: it must outlive `doc`'s use of them.
void InstallFilterHooks(DataDocument& doc, CaseFilterState& filters);

}  // namespace dorove
