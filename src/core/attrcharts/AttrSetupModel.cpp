/*
 * Keeps the attributes chart setup's controls as plain state, applies the rules that run when a
 * choice changes, and turns the choices into chart settings and a run layout. Each page owns its
 * own list of free columns. Choosing a column as a measure, group, reference measure, sample size
 * or set column takes it from that page's list, and giving it back reinserts it in column order,
 * so a column has one place per page. Most edits end in Changed, which counts a discarded chart
 * picture and recomputes View; the type, calc and centre selectors only recompute View.
 * ValidateAttrChoices reads the model after the edits and stops at the first invalid entry.
 */
#include "core/attrcharts/AttrSetupModel.h"

#include <algorithm>

#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

bool Contains(const std::vector<int>& list, int column) {
  return std::find(list.begin(), list.end(), column) != list.end();
}

void InsertOrdered(std::vector<int>& list, int column) {
  // upper_bound keeps the list in ascending column order, which Measures, Groups and DataVariables
  // all rely on.
  list.insert(std::upper_bound(list.begin(), list.end(), column), column);
}

void Remove(std::vector<int>& list, int column) { list.erase(std::remove(list.begin(), list.end(), column), list.end()); }

// A number as typed in an entry.
bool ReadEntry(const std::string& text, double& value) { return ScanNumber(TrimSpaces(text), value) == 0; }

}  // namespace

void AttrSetupModel::Reset(const std::vector<std::string>& headers) {
  ColumnCount = static_cast<int>(headers.size());
  // Slot 0 is a blank header so that Headers[c] is column c, matching the 1-based column numbers
  // used everywhere here.
  Headers.assign(1, std::string());
  Headers.insert(Headers.end(), headers.begin(), headers.end());
  // On tables of several columns the constant checkbox and its text survive a reset; only the
  // column choices are cleared.
  for (AttrSetupPage& p : Pages) {
    p.DataVariables.clear();
    for (int c = 1; c <= ColumnCount; ++c) p.DataVariables.push_back(c);
    p.SampleSizeColumn = p.SetColumn = 0;
    // A table of one column has no column for the sample size: it is typed.
    if (ColumnCount == 1) p.ConstantChecked = true;
  }
  Measures.clear();
  Groups.clear();
  RefMeasure = 0;
  ActivePage = AttrPage::Columns;
  // Entry 0 means order numbers and entry c is header c, so AxisLabelIndex 0 selects the order
  // number.
  AxisLabels.assign(1, "        (Use Order Number)");
  for (int c = 1; c <= ColumnCount; ++c) AxisLabels.push_back(Headers[c]);
  AxisLabelIndex = 0;
  Changed();
}

void AttrSetupModel::Changed() {
  ++DiscardCount;
  ComputeView();
}

void AttrSetupModel::SelectPage(int page) {
  // Any page number other than Reference falls back to Columns; Reference is refused on a
  // one-column table, as View.ReferencePageShown also hides it.
  if (page == AttrPage::Reference && ColumnCount <= 1) return;
  ActivePage = page == AttrPage::Reference ? page : AttrPage::Columns;
  Changed();
}

void AttrSetupModel::ReturnToData(int page, int column) {
  // Column 0 stands for no choice and is ignored, and a listed column is not added twice, so
  // callers can hand back a choice without checking it.
  if (column > 0 && !Contains(Pages[page].DataVariables, column)) InsertOrdered(Pages[page].DataVariables, column);
}

bool AttrSetupModel::TakeFromData(int page, int column) {
  // False means the column is not free on that page; callers use this to refuse the choice and
  // skip Changed.
  if (!Contains(Pages[page].DataVariables, column)) return false;
  Remove(Pages[page].DataVariables, column);
  return true;
}

void AttrSetupModel::IncludeMeasure(int column) {
  if (!TakeFromData(AttrPage::Columns, column)) return;
  InsertOrdered(Measures, column);
  Changed();
}

void AttrSetupModel::ExcludeMeasure(int column) {
  if (!Contains(Measures, column)) return;
  Remove(Measures, column);
  ReturnToData(AttrPage::Columns, column);
  Changed();
}

void AttrSetupModel::IncludeAllMeasures() {
  // Walks a copy because IncludeMeasure erases from the list being walked; each include calls
  // Changed, and the final call counts a discard even when nothing moved.
  for (int c : std::vector<int>(Pages[AttrPage::Columns].DataVariables)) IncludeMeasure(c);
  Changed();
}

void AttrSetupModel::ExcludeAllMeasures() {
  for (int c : std::vector<int>(Measures)) ExcludeMeasure(c);
  Changed();
}

void AttrSetupModel::ChooseRefMeasure(int column) {
  // Choosing the column already held fails this test, because it is no longer in the list, and
  // changes nothing.
  if (column != 0 && !Contains(Pages[AttrPage::Reference].DataVariables, column)) return;
  // The old measure goes back before the new one is taken, so switching between two columns leaves
  // both lists consistent.
  ReturnToData(AttrPage::Reference, RefMeasure);
  RefMeasure = column;
  TakeFromData(AttrPage::Reference, column);
  Changed();
}

void AttrSetupModel::IncludeGroup(int column) {
  if (!TakeFromData(AttrPage::Reference, column)) return;
  InsertOrdered(Groups, column);
  Changed();
}

void AttrSetupModel::ExcludeGroup(int column) {
  if (!Contains(Groups, column)) return;
  Remove(Groups, column);
  ReturnToData(AttrPage::Reference, column);
  Changed();
}

void AttrSetupModel::IncludeAllGroups() {
  for (int c : std::vector<int>(Pages[AttrPage::Reference].DataVariables)) IncludeGroup(c);
  Changed();
}

void AttrSetupModel::ExcludeAllGroups() {
  for (int c : std::vector<int>(Groups)) ExcludeGroup(c);
  Changed();
}

void AttrSetupModel::ChooseSampleSize(int page, int column) {
  AttrSetupPage& p = Pages[page];
  // While the constant box is checked the typed constant is the sample size, so a column is
  // refused; 0 still releases one.
  if (column != 0 && (p.ConstantChecked || !Contains(p.DataVariables, column))) return;
  ReturnToData(page, p.SampleSizeColumn);
  p.SampleSizeColumn = column;
  TakeFromData(page, column);
  Changed();
}

void AttrSetupModel::SetConstantSampleSize(int page, bool checked) {
  AttrSetupPage& p = Pages[page];
  // A one-column table has no column to spare for sample sizes, so the box stays checked whatever
  // is asked.
  if (ColumnCount == 1) checked = true;
  p.ConstantChecked = checked;
  if (checked && p.SampleSizeColumn != 0) {
    ReturnToData(page, p.SampleSizeColumn);
    p.SampleSizeColumn = 0;
  }
  Changed();
}

void AttrSetupModel::ChooseSets(int page, int column) {
  AttrSetupPage& p = Pages[page];
  // Depends on View as last computed: sets can only be chosen while they are shown.
  if (column != 0 && (!View.SetsShown || !Contains(p.DataVariables, column))) return;
  ReturnToData(page, p.SetColumn);
  p.SetColumn = column;
  TakeFromData(page, column);
  Changed();
}

void AttrSetupModel::SelectType(int index) {
  TypeIndex = std::clamp(index, 0, 3);
  // A c chart fixes the sample size at the constant 1 on both pages, releasing any chosen column;
  // DiscardCount grows only when a column was released, since this path skips Changed.
  if (TypeIndex == AttrType::C) {
    // A c chart counts per one inspection unit.
    for (int page = 0; page < 2; ++page) {
      if (Pages[page].SampleSizeColumn != 0) ++DiscardCount;
      ReturnToData(page, Pages[page].SampleSizeColumn);
      Pages[page].SampleSizeColumn = 0;
      Pages[page].ConstantChecked = true;
      Pages[page].ConstantText = "1";
    }
  }
  ComputeView();
}

void AttrSetupModel::SelectCalc(int index) {
  CalcIndex = std::clamp(index, 0, 7);
  ComputeView();
}

void AttrSetupModel::SelectCenter(int index) {
  CenterIndex = std::clamp(index, 0, 2);
  ComputeView();
}

void AttrSetupModel::ComputeView() {
  AttrSetupView& v = View;
  v.ReferencePageShown = ColumnCount > 1;
  v.CenterShown = CalcIndex != AttrCalc::None && CalcIndex != AttrCalc::UserDefined;
  v.KnownShown = v.CenterShown && CenterIndex == AttrCenter::Known;
  v.KnownCaption = TypeIndex == AttrType::P || TypeIndex == AttrType::Np ? "Pi:" : "Lambda:";
  v.StdErrShown = CalcIndex != AttrCalc::None && CalcIndex != AttrCalc::CenterlineOnly;
  v.UserShown = CalcIndex == AttrCalc::UserDefined;
  for (int i = 0; i < 3; ++i) v.UserEntryShown[i] = v.UserShown && UserChecked[i];
  // Sets need a computed centre line that is not a known parameter, and a second column.
  v.SetsShown = v.CenterShown && CenterIndex != AttrCenter::Known && ColumnCount > 1;
  v.ConstantBoxShown = ColumnCount > 1;
  for (int page = 0; page < 2; ++page) {
    AttrSetupPage& p = Pages[page];
    // Hiding the sets control gives back its column, so a chart is never run with a set column the
    // user cannot see.
    if (!v.SetsShown && p.SetColumn != 0) {
      ReturnToData(page, p.SetColumn);
      p.SetColumn = 0;
    }
    v.SampleSizeButtonShown[page] = !p.ConstantChecked;
    // "<" shows a chosen column that the button gives back; ">" offers to take one.
    v.SampleSizeButtonCaption[page] = p.SampleSizeColumn ? "<" : ">";
    v.SampleSizeEditable[page] = p.ConstantChecked;
    v.SetsButtonCaption[page] = p.SetColumn ? "<" : ">";
  }
}

namespace {

bool Fail(UserPrompts& prompts, const char* message) {
  prompts.ErrorBox(message);
  return false;
}

bool Beep(UserPrompts& prompts) {
  prompts.Beep();
  return false;
}

// The sample size of a page: a typed constant above 0, or a chosen column.
bool ReadSampleSize(const AttrSetupPage& p, bool oneColumn, AttrChartSettings& s) {
  s.ConstantSampleSize = p.ConstantChecked || oneColumn;
  s.SampleSizeColumn = s.ConstantSampleSize ? 0 : p.SampleSizeColumn;
  if (s.ConstantSampleSize) {
    double n = 0;
    // The negated test also refuses NaN; "0" or "-2" fails here just as unreadable text does.
    if (!ReadEntry(p.ConstantText, n) || !(n > 0)) return false;
    s.ConstantN = n;
    return true;
  }
  return s.SampleSizeColumn != 0;
}

}  // namespace

bool ValidateAttrChoices(const AttrSetupModel& m, AttrChartSettings& s, AttrRunLayout& layout,
                         UserPrompts& prompts) {
  // 1. The choices.
  s.ChartType = m.TypeIndex;
  s.TypeText = AttrTypeNames[m.TypeIndex];
  s.LimitCalc = m.CalcIndex;
  // A negative index, such as no selection, is read as 0, the order number.
  s.AxisLabelColumn = std::max(0, m.AxisLabelIndex);
  s.CenterMedian = m.CenterIndex == AttrCenter::Median;
  s.CenterText = AttrCenterNames[m.CenterIndex];
  double k = 0;
  // The entry is read even when hidden; a valid value then still sets the multiplier.
  const bool kRead = ReadEntry(m.StdErrText, k) && k > 0;
  // The multiplier divides the user-defined limits and scales every other limit: an
  // empty, unreadable or non-positive entry is refused where it is used.
  if (m.View.StdErrShown && !kRead) return Fail(prompts, "Std Err Not Valid!");
  if (kRead) s.SigmaMultiplier = k;
  // 2. Known parameter.
  s.CenterKnown = m.View.KnownShown;
  if (s.CenterKnown) {
    double v = 0;
    if (!ReadEntry(m.KnownText, v)) return Fail(prompts, "Known Parameter Not Valid!");
    s.KnownParameter = v;
  }
  // 3. User-defined limits.
  if (s.LimitCalc == AttrCalc::UserDefined) {
    double v[3];
    for (int i = 0; i < 3; ++i) {
      // Unchecked limits stay MissingValue and take no part in the order test below.
      v[i] = MissingValue;
      if (m.UserChecked[i] && !ReadEntry(m.UserText[i], v[i])) return Fail(prompts, "User Defined Limits Not Valid!");
    }
    const auto& on = m.UserChecked;
    // Only pairs of checked limits are compared, requiring UCL >= CL >= LCL: UCL 5, CL 3, LCL 4
    // fails because 4 > 3, while with CL unchecked UCL 5 and LCL 4 pass.
    if ((on[1] && on[2] && v[2] > v[1]) || (on[1] && on[0] && v[0] < v[1]) || (on[2] && on[0] && v[0] < v[2]))
      return Fail(prompts, "User Defined Limits Not Valid!");
    s.UserUCL = v[0];
    s.UserCL = v[1];
    s.UserLCL = v[2];
  }
  // 4.
  s.SigmaMultiplierText = kRead ? TrimSpaces(m.StdErrText) : std::string("3");
  // Cleared here so that a failure from this point on returns an empty layout rather than the
  // caller's old one.
  layout = AttrRunLayout{};
  // 5. One column: its values are the counts.
  if (m.ColumnCount == 1) {
    if (!ReadSampleSize(m.Pages[AttrPage::Columns], true, s)) return Fail(prompts, "Sample size not given!");
    s.SetColumn = 0;
    layout.ColRefRun = 1;
    layout.Measures = {1};
    return true;
  }
  const int page = m.ActivePage;
  const AttrSetupPage& p = m.Pages[page];
  if (!ReadSampleSize(p, false, s)) return Fail(prompts, "Sample size not given!");
  // A set column chosen earlier counts only while sets are shown.
  s.SetColumn = m.View.SetsShown ? p.SetColumn : 0;
  if (page == AttrPage::Columns) {
    // 6.
    if (m.Measures.empty()) return Beep(prompts);
    layout.ColRefRun = 1;
    layout.Measures = m.Measures;
    return true;
  }
  // 7. Without a measure column there is nothing to count.
  if (m.Groups.empty() || m.RefMeasure == 0) return Beep(prompts);
  // One grouping variable gives layout 20, several give layout 3.
  layout.ColRefRun = m.Groups.size() == 1 ? 20 : 3;
  layout.Measure = m.RefMeasure;
  layout.Groups = m.Groups;
  return true;
}

std::string AttrSetupCaption(const std::string& fileName) {
  return fileName.empty() ? "Attributes Chart Setup" : "Attributes Chart Setup - " + fileName;
}

}  // namespace dorove
