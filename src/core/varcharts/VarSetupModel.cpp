/*
 * Holds the variables chart setup as plain data: the column roles, the six choice lists and the
 * derived visibility in View. Column actions move a column between DataVariables and a single role
 * (chart variable, group, sample or sets), increment DiscardCount and end in RefreshVarSetup.
 * RefreshVarSetup rebuilds the lists only when the individual/subgroup mode flips, then recomputes
 * View. The Select methods run presets that keep the location and dispersion calculations aligned
 * by list position and relabel their entries. ValidateVarSetup then copies the controls into
 * VarChartSettings in a fixed order and stops at the first invalid entry.
 */
#include "core/varcharts/VarSetupModel.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

// A number as typed in an entry, in the program's one number syntax.
bool ReadEntryNumber(const std::string& text, double& value) { return ScanNumber(text, value) == 0; }

// Returns the fallback for unreadable text; otherwise clamps to lo..hi and then truncates toward
// zero, so with 2..30 the text "45" gives 30 and "3.7" gives 3.
int ReadEntryInteger(const std::string& text, int fallback, int lo, int hi) {
  double v = 0;
  if (!ReadEntryNumber(text, v)) return fallback;
  return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// Returns the position of the first exact match, or -1; ValidateVarSetup turns -1 into 0 with
// std::max.
int IndexOf(const std::vector<std::string>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

// An unselected list has empty Text(), which matches no name and so reads as ChartType::None.
int ChartTypeOf(const std::string& text) {
  for (size_t i = 0; i < ChartTypeNames.size(); ++i)
    if (text == ChartTypeNames[i]) return static_cast<int>(i);
  return ChartType::None;
}

// Erases every occurrence of the column, not just the first.
void Remove(std::vector<int>& list, int column) {
  list.erase(std::remove(list.begin(), list.end(), column), list.end());
}

}  // namespace

// Headers gets an empty entry at index 0 so that column numbers index it directly. DataVariables
// starts ascending, which ReturnToData's upper_bound relies on. AxisLabels item 0 is the order
// number, so its index equals a column number. Setting builtMode_ to -1 and clearing LocType
// forces RefreshVarSetup to rebuild the lists.
void VarSetupModel::Reset(const std::vector<std::string>& headers) {
  ColumnCount = static_cast<int>(headers.size());
  Headers.assign(1, std::string());
  Headers.insert(Headers.end(), headers.begin(), headers.end());
  SampleVariable = SetsVariable = 0;
  ChartVariables.clear();
  ChartGroups.clear();
  DataVariables.clear();
  for (int c = 1; c <= ColumnCount; ++c) DataVariables.push_back(c);
  AxisLabels.Items.assign(1, "        (Use Order Number)");
  for (int c = 1; c <= ColumnCount; ++c) AxisLabels.Items.push_back(Headers[c]);
  AxisLabels.Index = 0;
  ++DiscardCount;
  builtMode_ = -1;
  LocType.Items.clear();
  RefreshVarSetup();
}

// Individual values only when there is no sample variable, no constant size and no rows layout
// with several chart variables.
bool VarSetupModel::IndividualMode() const {
  return SampleVariable == 0 && !ConstantSizeChecked && !(ChartVariables.size() > 1 && SubgroupsInRows);
}

int VarSetupModel::LocTypeValue() const { return ChartTypeOf(LocType.Text()); }
int VarSetupModel::DispTypeValue() const { return ChartTypeOf(DispType.Text()); }

void VarSetupModel::BuildLists() {
  using L = std::vector<std::string>;
  // Turns LimitCalc ids into display names for the given dispersion type; item order follows the
  // id order written below.
  auto calc = [](std::initializer_list<int> ids, int dispType) {
    L r;
    for (int id : ids) r.push_back(LimitCalcDisplayName(id, dispType));
    return r;
  };
  using namespace LimitCalc;
  if (IndividualMode()) {
    LocType.Items = L{"X", "None"};
    DispType.Items = L{"Moving Range", "None"};
    // Both calculation lists hold the same seven entries in individual mode.
    LocCalc.Items = calc({AverageMR, MedianMR, StdDev, KnownStdDev, CenterlineOnly, UserDefined, None}, 0);
    DispCalc.Items = LocCalc.Items;
  } else {
    LocType.Items = L{"Mean", "Median", "None"};
    DispType.Items = L{"Range", "Std Dev (s)", "Variance (s\u00b2)", "None"};
    LocCalc.Items = calc({AverageRange, MedianRange, AverageStdDev, MedianStdDev, AverageVariance,
                          AverageMRofMeans, MedianMRofMeans, StdDevOfMeans, KnownStdDev, CenterlineOnly,
                          UserDefined, None},
                         0);
    DispCalc.Items = calc({AverageRange, MedianRange, AverageStdDev, MedianStdDev, AverageVariance,
                           AverageMRofDisp, MedianMRofDisp, StdDevOfDisp, KnownStdDev, CenterlineOnly,
                           UserDefined, None},
                          ChartType::Range);
  }
  // The centre captions are built for the first type entries, because the loop at the end resets
  // every index to 0.
  const int loc = ChartTypeOf(LocType.Items[0]), disp = ChartTypeOf(DispType.Items[0]);
  LocCenter.Items.clear();
  // Item position is c - Center::Average; PresetLocCaptions writes back through the same offset.
  for (int c = Center::Average; c <= Center::KnownMean; ++c) LocCenter.Items.push_back(CenterDisplayName(c, loc, disp));
  DispCenter.Items.clear();
  for (int c = Center::DispAverage; c <= Center::KnownStdDev; ++c)
    DispCenter.Items.push_back(CenterDisplayName(c, loc, disp));
  for (ChoiceList* l : {&LocType, &DispType, &LocCalc, &DispCalc, &LocCenter, &DispCenter}) l->Index = 0;
}

void VarSetupModel::RefreshVarSetup() {
  // A hidden layout box means Subgroups in Columns.
  if (ChartVariables.size() <= 1) SubgroupsInRows = false;
  const int mode = IndividualMode() ? 1 : 0;
  // Rebuilding resets every index, so it happens only on a mode change; other actions keep the
  // user's selections.
  if (mode != builtMode_ || LocType.Items.empty()) {
    BuildLists();
    builtMode_ = mode;
  }
  ComputeView();
}

void VarSetupModel::PresetLocCaptions() {
  const int loc = LocTypeValue();
  // Positions 5..7 exist only in the twelve-entry subgroup list (the three "of means" entries).
  // Each keeps its text up to " of " and ends with the location type's name plus "s".
  if ((loc == ChartType::Mean || loc == ChartType::Median) && LocCalc.Items.size() > 7) {
    for (int i = 5; i <= 7; ++i) {
      std::string& item = LocCalc.Items[i];
      const auto of = item.find(" of ");
      if (of != std::string::npos) item = item.substr(0, of + 4) + ChartTypeNames[loc] + "s";
    }
  }
  // Keeps the location calculation at the same position as the dispersion one whenever that
  // position exists in LocCalc.
  if (DispCalc.Index >= 0 && DispCalc.Index < static_cast<int>(LocCalc.Items.size())) LocCalc.Index = DispCalc.Index;
  for (int c = Center::Average; c <= Center::KnownMean; ++c)
    LocCenter.Items[c - Center::Average] = CenterDisplayName(c, loc, DispTypeValue());
}

void VarSetupModel::PresetDispersion() {
  const int disp = DispTypeValue();
  if (disp == ChartType::None) return;
  for (int c = Center::DispAverage; c <= Center::KnownStdDev; ++c)
    DispCenter.Items[c - Center::DispAverage] = CenterDisplayName(c, LocTypeValue(), disp);
  for (auto& item : DispCalc.Items) {
    // Each DispCalc entry that begins with one of these names minus its last character gets its
    // display name for the new type; break stops at the first id that matches.
    for (int id = LimitCalc::AverageMRofDisp; id <= LimitCalc::StdDevOfDisp; ++id) {
      // Rebuild the display names of the "@" entries for the new dispersion type.
      const std::string prefix = std::string(LimitCalcNames[id]).substr(0, std::string(LimitCalcNames[id]).size() - 1);
      if (item.rfind(prefix, 0) == 0) {
        item = LimitCalcDisplayName(id, disp);
        break;
      }
    }
  }
  // Subgroup example: with a Median location, Range (t 0) gives 1 (MedianRange), Std Dev (t 1)
  // gives 3 (MedianStdDev) and Variance (t 2) gives 4 (AverageVariance). With Mean, the same types
  // give 0, 2 and 4.
  const int t = DispType.Index;
  int calc;
  if (LocTypeValue() == ChartType::Median) {
    DispCenter.Index = 1;
    calc = 2 * t + (t < 2 ? 1 : 0);
  } else {
    DispCenter.Index = 0;
    calc = 2 * t;
  }
  // The index is applied only where it fits in the list, so neither list is left pointing past its
  // end.
  if (calc < static_cast<int>(DispCalc.Items.size())) DispCalc.Index = calc;
  if (calc < static_cast<int>(LocCalc.Items.size())) LocCalc.Index = calc;
}

void VarSetupModel::SelectLocType(int index) {
  LocType.Index = index;
  if (LocTypeValue() != ChartType::None) {
    // A median location selects the second centre entry; any other location selects the first.
    LocCenter.Index = LocTypeValue() == ChartType::Median ? 1 : 0;
    PresetLocCaptions();
    PresetDispersion();
  }
  ComputeView();
}

void VarSetupModel::SelectDispType(int index) {
  DispType.Index = index;
  PresetDispersion();
  ComputeView();
}

void VarSetupModel::SelectLocCalc(int index) {
  LocCalc.Index = index;
  ComputeView();
}

void VarSetupModel::SelectDispCalc(int index) {
  DispCalc.Index = index;
  if (DispTypeValue() != ChartType::None) {
    const std::string name = DispCalc.Text();
    // A Median calculation on raw dispersion values selects the second centre entry. Names that
    // contain "of" (the moving range entries) keep the first.
    const bool median = name.find("Median") != std::string::npos && name.find("of") == std::string::npos;
    DispCenter.Index = median ? 1 : 0;
    // The location calculation follows the dispersion one by position, as in PresetLocCaptions.
    if (index < static_cast<int>(LocCalc.Items.size())) LocCalc.Index = index;
  }
  ComputeView();
}

void VarSetupModel::SelectLocCenter(int index) {
  LocCenter.Index = index;
  ComputeView();
}

void VarSetupModel::SelectDispCenter(int index) {
  DispCenter.Index = index;
  ComputeView();
}

void VarSetupModel::ReturnToData(int column) {
  if (column <= 0) return;
  // upper_bound insertion keeps DataVariables ascending. A column of 0 or below means no variable
  // and is ignored, so callers may pass an empty role.
  DataVariables.insert(std::upper_bound(DataVariables.begin(), DataVariables.end(), column), column);
}

void VarSetupModel::TakeFromData(int column) { Remove(DataVariables, column); }

void VarSetupModel::IncludeChartVariable(int column) {
  // Only a free column can be included, so a column never holds two roles at once.
  if (std::find(DataVariables.begin(), DataVariables.end(), column) == DataVariables.end()) return;
  TakeFromData(column);
  ChartVariables.push_back(column);
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::ExcludeChartVariable(int column) {
  if (std::find(ChartVariables.begin(), ChartVariables.end(), column) == ChartVariables.end()) return;
  Remove(ChartVariables, column);
  ReturnToData(column);
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::ExcludeAllChartVariables() {
  // Each column goes back to its sorted place before the list is cleared.
  for (int c : ChartVariables) ReturnToData(c);
  ChartVariables.clear();
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::IncludeChartGroup(int column) {
  if (std::find(DataVariables.begin(), DataVariables.end(), column) == DataVariables.end()) return;
  TakeFromData(column);
  ChartGroups.push_back(column);
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::ExcludeChartGroup(int column) {
  if (std::find(ChartGroups.begin(), ChartGroups.end(), column) == ChartGroups.end()) return;
  Remove(ChartGroups, column);
  ReturnToData(column);
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::ExcludeAllChartGroups() {
  for (int c : ChartGroups) ReturnToData(c);
  ChartGroups.clear();
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::ChooseSampleVariable(int column) {
  // 0 is always accepted (it clears the role); any other column must be free. The old column goes
  // back before the new one is taken, and TakeFromData(0) removes nothing.
  if (column != 0 && std::find(DataVariables.begin(), DataVariables.end(), column) == DataVariables.end()) return;
  ReturnToData(SampleVariable);
  SampleVariable = column;
  TakeFromData(column);
  ++DiscardCount;
  RefreshVarSetup();
  // Runs after the refresh so that any rebuilt lists get their dispersion captions and preset
  // indices.
  PresetDispersion();
  ComputeView();
}

void VarSetupModel::ChooseSets(int column) {
  if (column != 0 && std::find(DataVariables.begin(), DataVariables.end(), column) == DataVariables.end()) return;
  ReturnToData(SetsVariable);
  SetsVariable = column;
  TakeFromData(column);
  ++DiscardCount;
  RefreshVarSetup();
}

void VarSetupModel::SetConstantSize(bool checked) {
  ConstantSizeChecked = checked;
  // A constant size replaces the sample variable, so that column returns to the data list.
  if (checked && SampleVariable != 0) {
    ReturnToData(SampleVariable);
    SampleVariable = 0;
    ++DiscardCount;
  }
  RefreshVarSetup();
}

void VarSetupModel::SetSubgroupsInRows(bool rows) {
  // The rows layout needs more than one chart variable; otherwise the request is stored as false.
  SubgroupsInRows = rows && ChartVariables.size() > 1;
  if (SubgroupsInRows && SampleVariable != 0) {
    ReturnToData(SampleVariable);
    SampleVariable = 0;
    ++DiscardCount;
  }
  RefreshVarSetup();
  PresetLocCaptions();
  PresetDispersion();
  ComputeView();
}

void VarSetupModel::ComputeView() {
  VarSetupView& v = View;
  const bool many = ColumnCount > 1;
  const bool rows = ChartVariables.size() > 1 && SubgroupsInRows;
  v.ChartGroupsShown = v.SetsShown = many;
  // Example: a one-column table shows the constant size box but hides the sample box, the groups
  // and the sets.
  v.ConstantSizeShown = ColumnCount == 1 || (many && !rows);
  v.ConstantSizeNumberShown = v.ConstantSizeShown && ConstantSizeChecked;
  v.SampleShown = many && !rows && !ConstantSizeChecked;
  v.SampleLabelShown = v.SampleShown || v.ConstantSizeNumberShown;
  v.SampleLabelCaption = ConstantSizeChecked ? "  Sample Size" : "Sample Variable";
  v.ChartVariablesCaption = rows ? "Subgroup Measures" : "     Chart Variables";
  v.SampleButtonCaption = std::string(SampleVariable ? "<" : ">");
  v.SetsButtonCaption = std::string(SetsVariable ? "<" : ">");

  const int loc = LocTypeValue(), disp = DispTypeValue();
  const std::string locCalc = LocCalc.Text(), dispCalc = DispCalc.Text();
  v.LocCalcShown = loc != ChartType::None;
  v.LocCenterShown = v.LocCalcShown && locCalc != "None" && locCalc != "User Defined";
  v.PositiveLimitsShown = v.LocCenterShown;
  v.DispCalcShown = disp != ChartType::None;
  v.DispCenterShown = v.DispCalcShown && dispCalc != "None" && dispCalc != "User Defined";
  // A known centre counts only while its centre list is shown: a None or User Defined
  // calculation hides the list, and with it the entry the choice asked for.
  v.MuShown = v.LocCenterShown && LocCenter.Index == 2;
  // Sigma is needed by the known-sigma centre (item 2) or by either Known Std Dev calculation.
  // Without a dispersion chart, only the location calculation counts.
  if (v.DispCalcShown)
    v.SigmaShown = (v.DispCenterShown && DispCenter.Index == 2) || dispCalc == "Known Std Dev" ||
                   locCalc == "Known Std Dev";
  else
    v.SigmaShown = locCalc == "Known Std Dev";
  v.LocUserShown = locCalc == "User Defined" && loc != ChartType::None;
  v.DispUserShown = dispCalc == "User Defined" && disp != ChartType::None;
  for (int i = 0; i < 3; ++i) {
    v.LocUserEntryShown[i] = v.LocUserShown && LocUserChecked[i];
    v.DispUserEntryShown[i] = v.DispUserShown && DispUserChecked[i];
  }
  v.StdErrShown = (v.LocCalcShown && locCalc != "None") || (v.DispCalcShown && dispCalc != "None");
  // Shown when either visible calculation uses a moving range, or when the dispersion chart itself
  // is a moving range chart.
  v.MRCountShown = (v.LocCalcShown && locCalc.find("MR") != std::string::npos) ||
                   (v.DispCalcShown && dispCalc.find("MR") != std::string::npos) || disp == ChartType::MovingRange;
  v.LayoutShown = ChartVariables.size() > 1;
  v.IncludeEnabled = !DataVariables.empty();
  v.ExcludeChartEnabled = !ChartVariables.empty();
  v.ExcludeGroupsEnabled = !ChartGroups.empty();
  // Action needs at least one chart variable and at least one of the two charts.
  v.ActionEnabled = !ChartVariables.empty() && (loc != ChartType::None || disp != ChartType::None);
}

namespace {

// Returns false so that validation steps can return its result directly.
bool Fail(UserPrompts& prompts, const std::string& message) {
  prompts.ErrorBox(message);
  return false;
}

// Reads the three user-defined lines (UCL, CL, LCL); false when a checked one is not a
// number or they are out of order.
bool ReadUserLimits(const std::array<bool, 3>& checked, const std::array<std::string, 3>& text,
                    double& ucl, double& cl, double& lcl) {
  // Unchecked lines stay MissingValue, and only pairs that are both checked are compared. Example:
  // UCL 10 with CL 12 fails, while equal values pass.
  double v[3];
  for (int i = 0; i < 3; ++i) {
    v[i] = MissingValue;
    if (checked[i] && !ReadEntryNumber(text[i], v[i])) return false;
  }
  ucl = v[0];
  cl = v[1];
  lcl = v[2];
  if (checked[1] && checked[2] && cl < lcl) return false;
  if (checked[1] && checked[0] && cl > ucl) return false;
  if (checked[2] && checked[0] && lcl > ucl) return false;
  return true;
}

}  // namespace

bool ValidateVarSetup(const VarSetupModel& m, VarChartSettings& s, UserPrompts& prompts) {
  // 1. Chart types and limit calculations from the lists' texts.
  s.LocChartType = m.LocTypeValue();
  s.DispChartType = m.DispTypeValue();
  // The location calculation is looked up by its plain name, and an unknown name gives 0.
  // Dispersion names depend on the chart type, so the loop below compares display names.
  s.LocLimitCalc = std::max(0, IndexOf(std::vector<std::string>(LimitCalcNames.begin(), LimitCalcNames.end()),
                                       m.LocCalc.Text()));
  s.DispLimitCalc = 0;
  for (int c = 0; c < static_cast<int>(LimitCalcNames.size()); ++c)
    if (LimitCalcDisplayName(c, s.DispChartType) == m.DispCalc.Text()) {
      s.DispLimitCalc = c;
      break;
    }
  // 2. Centre lines.
  s.LocCenter = s.LocLimitCalc != 0 ? m.LocCenter.Index + 1 : 0;
  // The location centre is its list position + 1 and the dispersion centre its position + 4. A
  // calculation at position 0 gives a centre of 0.
  s.DispCenter = s.DispLimitCalc != 0 ? m.DispCenter.Index + 4 : 0;
  // 3. Plain entries.
  s.AxisLabelColumn = std::max(0, m.AxisLabels.Index);
  s.PositiveLimitsOnly = m.PositiveLimitsOnly;
  double sm = 0;
  // The multiplier scales every limit and divides the user-defined ones: an empty,
  // unreadable or non-positive entry is refused while it is shown, never replaced by 3
  // behind the user's back. A hidden entry (no limits computed) keeps the default.
  if (ReadEntryNumber(m.StdErrText, sm) && sm > 0) {
    s.SigmaMultiplier = sm;
    s.SigmaMultiplierText = m.StdErrText;
  } else {
    if (m.View.StdErrShown) return Fail(prompts, StdErrNotValidMessage);
    s.SigmaMultiplier = 3;
    s.SigmaMultiplierText = std::string("3");
  }
  // A hidden Constant Sample Size box (Subgroups in Rows) counts as unticked: its tick
  // would otherwise turn the layout into one that yields no chart.
  const bool constantSize = m.ConstantSizeChecked && m.View.ConstantSizeShown;
  // The constant size is clamped to 2..999; 0 means no constant size.
  s.ConstantN = constantSize ? std::clamp(m.ConstantSize, 2, 999) : 0;
  // An unreadable entry gives a span of 2, and any number is clamped to 2..30.
  s.MRSpan = ReadEntryInteger(m.MRCountText, 2, 2, 30);
  s.SampleColumn = m.SampleVariable;
  s.SetColumn = m.SetsVariable;
  // 4. Known sigma.
  if (m.View.SigmaShown) {
    double v = 0;
    // !(v > 0) also rejects a NaN reading, not only zero and negative values.
    if (!ReadEntryNumber(m.SigmaText, v) || !(v > 0)) return Fail(prompts, "Known Sigma Not Valid!");
    s.KnownSigmaUsed = true;
    s.KnownSigma = v;
  } else {
    s.KnownSigmaUsed = false;
  }
  // 5. Known mean.
  if (m.View.MuShown) {
    double v = 0;
    // Any readable number is accepted, including zero and negative values.
    if (!ReadEntryNumber(m.MuText, v)) return Fail(prompts, "Known Location Parameter Not Valid!");
    s.KnownMeanUsed = true;
    s.KnownMean = v;
  } else {
    s.KnownMeanUsed = false;
  }
  // 6, 7. User-defined lines.
  if (s.LocLimitCalc == LimitCalc::UserDefined &&
      !ReadUserLimits(m.LocUserChecked, m.LocUserText, s.LocUserUCL, s.LocUserCL, s.LocUserLCL))
    return Fail(prompts, "User Defined Location Limits Not Valid!");
  if (s.DispLimitCalc == LimitCalc::UserDefined &&
      !ReadUserLimits(m.DispUserChecked, m.DispUserText, s.DispUserUCL, s.DispUserCL, s.DispUserLCL))
    return Fail(prompts, "User Defined Dispersion Limits Not Valid!");
  // 8. Layout.
  const bool rows = m.View.LayoutShown && m.SubgroupsInRows;
  // Rows layout counts only while the layout box is shown, that is, with more than one chart
  // variable.
  s.LayoutKind = ComputeLayoutKind(!m.ChartGroups.empty(), m.ChartVariables.size() > 1, m.SampleVariable != 0,
                                   s.ConstantN > 0, rows);
  return true;
}

// With no file name the caption is the bare title.
std::string VarSetupCaption(const std::string& fileName) {
  return fileName.empty() ? "Variables Chart Setup" : "Variables Chart Setup - " + fileName;
}

}  // namespace dorove
