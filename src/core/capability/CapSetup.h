#pragma once
// The capability/performance setup as a model without a window: the three variable lists,
// the sample variable, the two layout choices, the visibility rules, and the Action's
// settings with the layout code E and the run layout it selects.

#include <array>
#include <string>
#include <vector>

namespace dorove {

inline constexpr std::array<const char*, 4> CapLayoutTexts = {
    "Different Variables in Columns", "Subgroups in Rows", "Process Streams",
    "Repeated Measures"};
inline constexpr std::array<const char*, 2> CapGroupsTexts = {"Analysis Groups",
                                                              "Process Streams"};

struct CapSettings {
  int MeasureCount = 0;
  int LayoutIndex = 0;  // "Multiple Measures Represent:" (0 when hidden)
  int GroupCount = 0;
  int GroupsIndex = 0;  // "Groups Represent:" (0 when hidden)
  int SampleColumn = 0;
  std::vector<int> Measures, Groups;  // column numbers in column order
  bool GroupsAreStreams = false;      // groups with "Process Streams"
  bool MeasuresAreStreams = false;    // several measures with "Process Streams"
  int Code = 0;                       // E
  int ColRefRun = 0;                  // run layout selected by E (0: none)
};

struct CapSetupView {
  bool GroupsShown = false;           // Groups/Streams list, its label and buttons
  bool LayoutShown = false;           // "Multiple Measures Represent:"
  bool GroupsRepresentShown = false;  // "Groups Represent:"
  bool SampleShown = false;           // Sample Variable box, button and label
  std::string SampleButtonCaption = ">";
  bool ActionEnabled = false;
  bool IncludeEnabled = false;
  bool ExcludeMeasuresEnabled = false, ExcludeGroupsEnabled = false;
};

class CapSetupModel {
 public:
  // A fresh window for a table with these column names (element 0 is column 1, as
  // DataDocument::ColumnNames gives them); a table with a single column goes straight
  // into Measures.
  void Reset(const std::vector<std::string>& headers);

  void IncludeMeasure(int column);
  void ExcludeMeasure(int column);
  void ExcludeAllMeasures();
  void IncludeGroup(int column);
  void ExcludeGroup(int column);
  void ExcludeAllGroups();
  // ">" takes the column from Data Variables; 0 ("<") gives the chosen one back.
  void ChooseSampleVariable(int column);
  void SetLayoutIndex(int index);
  void SetGroupsIndex(int index);

  // Re-evaluates visibility and enabling; every change above ends with it.
  void Refresh();

  int ColumnCount = 0;
  std::vector<std::string> Headers;  // index 1..ColumnCount
  std::vector<int> DataVariables, Measures, Groups;
  int SampleVariable = 0;
  int LayoutIndex = 0;
  int GroupsIndex = 0;
  CapSetupView View;

 private:
  bool Take(int column);
  void Give(int column);
};

// E: 100 (one measure) or 200, +10 with a group variable, +10 more with several, +1
// "Subgroups in Rows", +2 "Repeated Measures" (layoutIndex only counts with several
// measures).
int CapLayoutCode(int measureCount, int groupCount, int layoutIndex);
// The run layout of E; 0 for a code without one.
int ColRefRunOfCode(int code);

// The Action's reading of the controls into settings.
CapSettings ReadCapSettings(const CapSetupModel& m);

// "Capability/Performance Setup - " + the file name, or the caption alone.
std::string CapSetupCaption(const std::string& fileName);
// "Capability/Performance & Distribution Analysis - " + the file name, or the caption.
std::string CapAnalysisCaption(const std::string& fileName);

}  // namespace dorove
