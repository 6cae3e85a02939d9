#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/varcharts/VarChartSettings.h"

namespace dorove {

class UserPrompts;

// A drop-down list of the setup: its entries and the selected index (-1 = none).
struct ChoiceList {
  std::vector<std::string> Items;
  int Index = -1;
  std::string Text() const { return Index >= 0 && Index < static_cast<int>(Items.size()) ? Items[Index] : ""; }
};

// What the setup window shows and enables, recomputed by RefreshVarSetup.
struct VarSetupView {
  bool ChartGroupsShown = false;  // the list, its buttons and label
  bool SetsShown = false;
  bool ConstantSizeShown = false;
  bool ConstantSizeNumberShown = false;
  bool SampleShown = false;       // Sample Variable box and button
  bool SampleLabelShown = false;
  std::string SampleLabelCaption = "Sample Variable";
  std::string ChartVariablesCaption = "     Chart Variables";
  std::string SampleButtonCaption = ">";
  std::string SetsButtonCaption = ">";
  bool LocCalcShown = false, LocCenterShown = false, PositiveLimitsShown = false;
  bool DispCalcShown = false, DispCenterShown = false;
  bool MuShown = false, SigmaShown = false;
  bool LocUserShown = false, DispUserShown = false;
  std::array<bool, 3> LocUserEntryShown{};   // UCL, CL, LCL
  std::array<bool, 3> DispUserEntryShown{};
  bool StdErrShown = false, MRCountShown = false, LayoutShown = false;
  bool IncludeEnabled = false;
  bool ExcludeChartEnabled = false, ExcludeGroupsEnabled = false;
  bool ActionEnabled = false;
};

// The variables chart setup as a model without a window: the controls' contents, the
// presets that run when a list changes, and the visibility rules. The desktop window and
// dorove-cli both drive it and only display what it holds.
class VarSetupModel {
 public:
  // Resets the window for a table of columnCount columns with these headers (index 1..),
  // as on activation with new data.
  void Reset(const std::vector<std::string>& headers);

  // Rebuilds the choice lists when the mode changed (or they are empty) and recomputes
  // the view. Every action below ends with it.
  void RefreshVarSetup();
  bool IndividualMode() const;

  // Variable lists. Each change discards the chart window (DiscardCount grows).
  void IncludeChartVariable(int column);
  void ExcludeChartVariable(int column);
  void ExcludeAllChartVariables();
  void IncludeChartGroup(int column);
  void ExcludeChartGroup(int column);
  void ExcludeAllChartGroups();
  void ChooseSampleVariable(int column);  // 0 gives the chosen one back
  void ChooseSets(int column);            // 0 gives the chosen one back
  void SetConstantSize(bool checked);
  void SetSubgroupsInRows(bool rows);

  // The six lists, by index in their current items; each runs its presets.
  void SelectLocType(int index);
  void SelectDispType(int index);
  void SelectLocCalc(int index);
  void SelectDispCalc(int index);
  void SelectLocCenter(int index);
  void SelectDispCenter(int index);

  // The chart type of a list's current text (ChartType index).
  int LocTypeValue() const;
  int DispTypeValue() const;

  // Table facts.
  int ColumnCount = 0;
  std::vector<std::string> Headers;  // index 1..ColumnCount

  // The controls.
  std::vector<int> DataVariables, ChartVariables, ChartGroups;
  int SampleVariable = 0, SetsVariable = 0;
  bool ConstantSizeChecked = false;
  int ConstantSize = 5;
  bool SubgroupsInRows = false;
  ChoiceList LocType, DispType, LocCalc, DispCalc, LocCenter, DispCenter;
  std::string MuText, SigmaText, MRCountText = "2", StdErrText = "3";
  bool PositiveLimitsOnly = false;
  ChoiceList AxisLabels;
  std::array<bool, 3> LocUserChecked{true, true, true};  // UCL, CL, LCL
  std::array<std::string, 3> LocUserText;
  std::array<bool, 3> DispUserChecked{true, true, true};
  std::array<std::string, 3> DispUserText;

  VarSetupView View;
  // Grows whenever a change closes and discards the chart window.
  int DiscardCount = 0;

 private:
  void BuildLists();
  void PresetLocCaptions();  // preset step 2
  void PresetDispersion();   // preset step 3
  void ComputeView();
  void ReturnToData(int column);
  void TakeFromData(int column);
  int builtMode_ = -1;  // 1 individual values, 0 subgroups, -1 not built
};

// The messages of the Action step that are not tied to one entry's check below.
inline constexpr const char* StdErrNotValidMessage = "Std Err Not Valid!";
inline constexpr const char* NoChartsFoundMessage = "No Charts Found!";

// The Action step: reads the controls into settings. On an invalid entry shows its message
// (error box) and returns false; fields assigned before the failing step keep their new
// values.
bool ValidateVarSetup(const VarSetupModel& m, VarChartSettings& s, UserPrompts& prompts);

// The window caption for a data file name (empty without a file).
std::string VarSetupCaption(const std::string& fileName);

}  // namespace dorove
