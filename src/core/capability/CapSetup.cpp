/*
 * Models the setup window as plain lists, where each column sits in one of DataVariables,
 * Measures, Groups or the sample variable slot. Take and Give move columns between those places.
 * Every change ends in Refresh, which recomputes visibility and enabling and resets choices that a
 * hidden control can no longer show. ReadCapSettings then turns the state into CapSettings, with
 * CapLayoutCode giving the code E and ColRefRunOfCode mapping E to a run layout.
 */
#include "core/capability/CapSetup.h"

#include <algorithm>

namespace dorove {

namespace {

// Removes the first match; false when the column is not in the list.
bool Remove(std::vector<int>& list, int column) {
  const auto it = std::find(list.begin(), list.end(), column);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void InsertSorted(std::vector<int>& list, int column) {
  // upper_bound keeps the list ascending, so Measures and Groups stay in column order.
  list.insert(std::upper_bound(list.begin(), list.end(), column), column);
}

}  // namespace

void CapSetupModel::Reset(const std::vector<std::string>& headers) {
  ColumnCount = static_cast<int>(headers.size());
  // Element 0 is an empty placeholder so that Headers[c] is the name of column c.
  Headers.assign(1, std::string());
  Headers.insert(Headers.end(), headers.begin(), headers.end());
  DataVariables.clear();
  Measures.clear();
  Groups.clear();
  SampleVariable = 0;
  LayoutIndex = 0;
  GroupsIndex = 0;
  for (int c = 1; c <= ColumnCount; ++c) DataVariables.push_back(c);
  if (ColumnCount == 1) IncludeMeasure(1);
  Refresh();
}

// Succeeds only for a column still in DataVariables, so including a column already in Measures or
// Groups does nothing.
bool CapSetupModel::Take(int column) { return Remove(DataVariables, column); }

void CapSetupModel::Give(int column) {
  // Columns outside 1..ColumnCount are dropped.
  if (column >= 1 && column <= ColumnCount) InsertSorted(DataVariables, column);
}

void CapSetupModel::IncludeMeasure(int column) {
  if (Take(column)) InsertSorted(Measures, column);
  Refresh();
}

void CapSetupModel::ExcludeMeasure(int column) {
  if (Remove(Measures, column)) Give(column);
  Refresh();
}

void CapSetupModel::ExcludeAllMeasures() {
  for (int c : Measures) Give(c);
  Measures.clear();
  Refresh();
}

void CapSetupModel::IncludeGroup(int column) {
  if (Take(column)) InsertSorted(Groups, column);
  Refresh();
}

void CapSetupModel::ExcludeGroup(int column) {
  if (Remove(Groups, column)) Give(column);
  Refresh();
}

void CapSetupModel::ExcludeAllGroups() {
  for (int c : Groups) Give(c);
  Groups.clear();
  Refresh();
}

void CapSetupModel::ChooseSampleVariable(int column) {
  if (column == 0) {
    if (SampleVariable != 0) Give(SampleVariable);
    SampleVariable = 0;
  } else if (SampleVariable == 0 && Take(column)) {
    SampleVariable = column;
  }
  Refresh();
}

void CapSetupModel::SetLayoutIndex(int index) {
  // Four layout texts, so the index is pinned to 0..3.
  LayoutIndex = std::clamp(index, 0, 3);
  Refresh();
}

void CapSetupModel::SetGroupsIndex(int index) {
  GroupsIndex = std::clamp(index, 0, 1);
  Refresh();
}

void CapSetupModel::Refresh() {
  CapSetupView& v = View;
  v.GroupsShown = ColumnCount > 1;
  v.LayoutShown = Measures.size() > 1;
  // A single measure hides the layout choice and falls back to "Different Variables in Columns".
  if (!v.LayoutShown) LayoutIndex = 0;
  v.GroupsRepresentShown = !Groups.empty();
  if (!v.GroupsRepresentShown) GroupsIndex = 0;
  // Subgroups in rows are the subgroups; a sample variable would name them twice.
  if (LayoutIndex == 1 && SampleVariable != 0) {
    Give(SampleVariable);
    SampleVariable = 0;
  }
  v.SampleShown = ColumnCount > 1 && LayoutIndex != 1;
  // "<" when a sample variable is chosen, offering to give it back.
  v.SampleButtonCaption = std::string(1, SampleVariable != 0 ? '<' : '>');
  v.ActionEnabled = !Measures.empty();
  v.IncludeEnabled = !DataVariables.empty();
  v.ExcludeMeasuresEnabled = !Measures.empty();
  v.ExcludeGroupsEnabled = !Groups.empty();
}

int CapLayoutCode(int measureCount, int groupCount, int layoutIndex) {
  // For example, three measures, two groups and "Repeated Measures" (3) give 200 + 10 + 10 + 2 =
  // 222, which ColRefRunOfCode maps to 10. One measure with any layoutIndex stays at 100.
  int e = measureCount > 1 ? 200 : 100;
  if (groupCount > 0) e += 10;
  if (groupCount > 1) e += 10;
  if (measureCount > 1) {
    if (layoutIndex == 1) e += 1;
    if (layoutIndex == 3) e += 2;
  }
  return e;
}

int ColRefRunOfCode(int code) {
  // "Process Streams" adds nothing to E, so it shares the codes of "Different Variables in
  // Columns"; any code not listed gives 0.
  switch (code) {
    case 100:
    case 200: return 1;
    case 110: return 20;
    case 120: return 3;
    case 201: return 5;
    case 202: return 8;
    case 210: return 11;
    case 211: return 6;
    case 212: return 9;
    case 220: return 12;
    case 221: return 7;
    case 222: return 10;
    default: return 0;
  }
}

CapSettings ReadCapSettings(const CapSetupModel& m) {
  CapSettings s;
  s.Measures = m.Measures;
  s.Groups = m.Groups;
  s.MeasureCount = static_cast<int>(m.Measures.size());
  s.GroupCount = static_cast<int>(m.Groups.size());
  // Hidden choices read as 0, whatever index they still hold.
  s.LayoutIndex = m.View.LayoutShown ? m.LayoutIndex : 0;
  s.GroupsIndex = m.View.GroupsRepresentShown ? m.GroupsIndex : 0;
  s.SampleColumn = m.SampleVariable;
  s.GroupsAreStreams = s.GroupCount > 0 && s.GroupsIndex == 1;
  s.MeasuresAreStreams = s.MeasureCount > 1 && s.LayoutIndex == 2;
  s.Code = CapLayoutCode(s.MeasureCount, s.GroupCount, s.LayoutIndex);
  s.ColRefRun = ColRefRunOfCode(s.Code);
  return s;
}

std::string CapSetupCaption(const std::string& fileName) {
  const std::string caption = "Capability/Performance Setup";
  // An empty file name gives the caption alone.
  return fileName.empty() ? caption : caption + " - " + fileName;
}

std::string CapAnalysisCaption(const std::string& fileName) {
  const std::string caption = "Capability/Performance & Distribution Analysis";
  return fileName.empty() ? caption : caption + " - " + fileName;
}

}  // namespace dorove
