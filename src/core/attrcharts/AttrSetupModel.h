#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/attrcharts/AttrChartSettings.h"

namespace dorove {

class UserPrompts;

// The two pages of the setup.
namespace AttrPage {
inline constexpr int Columns = 0, Reference = 1;
}

// What one page holds besides its measure choice: its own "Data Variables" list, the
// sample size (a column, or a typed constant) and the set column.
struct AttrSetupPage {
  std::vector<int> DataVariables;  // column numbers, in column order
  int SampleSizeColumn = 0;
  bool ConstantChecked = false;
  std::string ConstantText;
  int SetColumn = 0;
};

// What the setup window shows, recomputed after every change.
struct AttrSetupView {
  bool ReferencePageShown = false;
  bool CenterShown = true;
  bool KnownShown = false;
  std::string KnownCaption = "Pi:";
  bool StdErrShown = true;
  bool UserShown = false;
  std::array<bool, 3> UserEntryShown{};  // UCL, CL, LCL
  bool SetsShown = false;
  bool ConstantBoxShown = true;
  // Per page: the sample size's ">"/"<" button, and whether its field takes typing.
  std::array<bool, 2> SampleSizeButtonShown{true, true};
  std::array<std::string, 2> SampleSizeButtonCaption{">", ">"};
  std::array<bool, 2> SampleSizeEditable{};
  std::array<std::string, 2> SetsButtonCaption{">", ">"};
};

// The attributes chart setup as a model without a window: the controls' contents, the
// rules that run when a choice changes and what is shown. The desktop window and
// dorove-cli drive it and display what it holds.
class AttrSetupModel {
 public:
  // A new table (or new variables): every list rebuilt, every choice of a column
  // cleared, page "Columns", the axis label list rebuilt with its first entry selected.
  void Reset(const std::vector<std::string>& headers);

  void SelectPage(int page);

  // Page "Columns": the measures, each one run.
  void IncludeMeasure(int column);
  void ExcludeMeasure(int column);
  void IncludeAllMeasures();
  void ExcludeAllMeasures();
  // Page "Reference": one measure column and the grouping variables.
  void ChooseRefMeasure(int column);  // 0 gives the chosen one back
  void IncludeGroup(int column);
  void ExcludeGroup(int column);
  void IncludeAllGroups();
  void ExcludeAllGroups();
  // Both pages.
  void ChooseSampleSize(int page, int column);  // 0 gives the chosen one back
  void SetConstantSampleSize(int page, bool checked);
  void ChooseSets(int page, int column);  // 0 gives the chosen one back

  void SelectType(int index);    // AttrType
  void SelectCalc(int index);    // AttrCalc
  void SelectCenter(int index);  // AttrCenter

  // Table facts.
  int ColumnCount = 0;
  std::vector<std::string> Headers;  // index 1..ColumnCount

  // The controls.
  int ActivePage = AttrPage::Columns;
  std::array<AttrSetupPage, 2> Pages;
  std::vector<int> Measures;  // page "Columns", in column order
  int RefMeasure = 0;
  std::vector<int> Groups;  // page "Reference", in column order
  int TypeIndex = AttrType::P;
  int CalcIndex = AttrCalc::Exact;
  int CenterIndex = AttrCenter::Mean;
  std::string KnownText;
  std::string StdErrText = "3";
  std::array<bool, 3> UserChecked{true, true, true};  // UCL, CL, LCL
  std::array<std::string, 3> UserText;
  std::vector<std::string> AxisLabels;  // "        (Use Order Number)", then the headers
  int AxisLabelIndex = 0;

  AttrSetupView View;
  // Grows whenever a change hides the chart window, whose picture no longer matches.
  int DiscardCount = 0;

 private:
  void Changed();
  void ComputeView();
  void ReturnToData(int page, int column);
  bool TakeFromData(int page, int column);
};

// How the validated setup splits the table into runs.
struct AttrRunLayout {
  int ColRefRun = 0;          // 1 columns, 3 several grouping variables, 20 one
  std::vector<int> Measures;  // layout 1: the measure columns
  int Measure = 0;            // layouts 3, 20
  std::vector<int> Groups;    // layouts 3, 20: the grouping columns
};

// The Action step's checks, in order: reads the choices into settings and the run layout.
// On an invalid entry shows its message (error box), or beeps when no measure or grouping
// variable is chosen, and returns false; settings assigned before the failing step keep
// their new values.
bool ValidateAttrChoices(const AttrSetupModel& m, AttrChartSettings& s, AttrRunLayout& layout,
                         UserPrompts& prompts);

// The window caption for a data file name (empty without a file).
std::string AttrSetupCaption(const std::string& fileName);

}  // namespace dorove
