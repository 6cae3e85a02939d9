/*
 * Applies the filter dialogs' edits to a CaseFilterState. The missing-value and Process If dialogs
 * work on a copy (MissingWork, ProcessIfWork) taken when they open, while the transform is edited
 * in place after being saved in TransformSaved. The apply functions copy the working record over
 * the active one, read the entry texts into numbers, switch off relations that cannot take effect
 * and rebuild the condition texts. RestoreTransform undoes the transform edits.
 */
#include "core/filters/FilterEdits.h"

#include "core/common/NumberText.h"

namespace dorove {

namespace {

void MissingSetRelationOf(MissingRec& m, int which, Relation sign) {
  (which == 1 ? m.Sign1 : m.Sign2) = sign;
  (which == 1 ? m.Signtext1 : m.Signtext2) = MissingSignText(sign);
}

// Reads a relation's value text; false when it is not a number.
bool ReadRelationValue(const std::string& text, double& value) { return ScanNumber(text, value) == 0; }

}  // namespace

// Separators are dropped first, so "$1,234" is read as 1234. Failing that, prefixes are tried from
// longest to shortest, so "12abc" gives 12, and a text with no readable start gives 0.
double ReadEntryNumber(const std::string& text) {
  std::string s;
  for (char ch : text)
    if (ch != ',' && ch != '$') s += ch;
  double v = 0.0;
  if (ScanNumber(NormalizeNumberText(s).text, v) == 0) return v;
  for (size_t len = s.size(); len > 0; --len)
    if (ScanNumber(NormalizeNumberText(s.substr(0, len)).text, v) == 0) return v;
  return 0.0;
}

// --- Missing Values ---

void BeginMissingEdit(CaseFilterState& f) { f.MissingWork = f.Missing; }

void MissingSetRelation(CaseFilterState& f, int which, Relation sign) {
  MissingSetRelationOf(f.MissingWork, which, sign);
}

bool MissingEntryVisible(const CaseFilterState& f, int which) {
  return (which == 1 ? f.MissingWork.Sign1 : f.MissingWork.Sign2) != Relation::None;
}

void ApplyMissingEdit(CaseFilterState& f, const std::string& entry1, const std::string& entry2) {
  MissingRec& m = f.Missing;
  m = f.MissingWork;
  // The entry texts are kept even when they do not read as a number and the relation below is
  // switched off.
  m.Xstr1 = entry1;
  m.Xstr2 = entry2;
  if (m.Sign1 != Relation::None && !ReadRelationValue(entry1, m.X1)) {
    MissingSetRelationOf(m, 1, Relation::None);
  }
  if (m.Sign2 != Relation::None && !ReadRelationValue(entry2, m.X2)) {
    MissingSetRelationOf(m, 2, Relation::None);
  }
  // The rule stays active only when a relation survived the reading, and each surviving relation
  // gets a text such as "X = 0".
  m.Active = m.Sign1 != Relation::None || m.Sign2 != Relation::None;
  f.MissingText1 = m.Sign1 != Relation::None ? "X " + m.Signtext1 + " " + m.Xstr1 : std::string();
  f.MissingText2 = m.Sign2 != Relation::None ? "X " + m.Signtext2 + " " + m.Xstr2 : std::string();
}

// --- Process If ---

void BeginProcessIfEdit(CaseFilterState& f) { f.ProcessIfWork = f.ProcessIf; }

std::string ProcessIfEntryText(const std::string& valueText) {
  // Only a bracketed text of at least two characters loses its brackets, so "[]" becomes empty.
  if (valueText.size() >= 2 && valueText.front() == '[' && valueText.back() == ']')
    return valueText.substr(1, valueText.size() - 2);
  return valueText;
}

void ProcessIfTakeVariable(CaseFilterState& f, int which, int col, const std::string& name) {
  ProcessIfRec& w = f.ProcessIfWork;
  (which == 1 ? w.PiIndex1 : w.PiIndex2) = static_cast<std::uint16_t>(col);
  (which == 1 ? w.Xstr1 : w.Xstr2) = name;
}

void ProcessIfReleaseVariable(CaseFilterState& f, int which) { ProcessIfTakeVariable(f, which, 0, std::string()); }

void ProcessIfSetRelation(CaseFilterState& f, int which, Relation sign) {
  ProcessIfRec& w = f.ProcessIfWork;
  (which == 1 ? w.Sign1 : w.Sign2) = sign;
  (which == 1 ? w.Signtext1 : w.Signtext2) = ProcessIfSignText(sign);
}

void ProcessIfReset(CaseFilterState& f) {
  ProcessIfRec& w = f.ProcessIfWork;
  for (int which : {1, 2}) {
    ProcessIfReleaseVariable(f, which);
    ProcessIfSetRelation(f, which, Relation::None);
  }
  w.AndOr = 0;
  w.XV1.clear();
  w.XV2.clear();
}

bool ProcessIfListKeyBeeps(char key) {
  // Backspace, space, comma, period and digits are silent; any other key, such as '-', beeps.
  return !(key == '\b' || key == ' ' || key == ',' || key == '.' || (key >= '0' && key <= '9'));
}

void ApplyProcessIfEdit(CaseFilterState& f, int andOr, const std::string& entry1, const std::string& entry2,
                        int& casesChangeCount) {
  ProcessIfRec& p = f.ProcessIf;
  p = f.ProcessIfWork;
  // A condition counts only when it has both a relation and a column. Without any such condition
  // Process If goes off, and AndOr and the value texts stay as they were copied from the working
  // record.
  const bool full1 = p.Sign1 != Relation::None && p.PiIndex1 != 0;
  const bool full2 = p.Sign2 != Relation::None && p.PiIndex2 != 0;
  if (!full1 && !full2) {
    p.Active = false;
    f.ProcessIfText1.clear();
    f.ProcessIfText2.clear();
    return;
  }
  p.AndOr = static_cast<std::uint8_t>(andOr == 1 ? 1 : 0);
  p.XV1 = entry1;
  p.XV2 = entry2;
  auto fill = [](Relation sign, const std::string& entry, double& x, std::string& xv, std::vector<double>& la,
                 std::vector<std::string>& sla, int& count) {
    if (sign == Relation::In || sign == Relation::NotIn) {
      const std::vector<NumberListEntry> list = ParseNumberList(entry);
      count = static_cast<int>(list.size());
      // Entry 0 of the number list stays unused, so the values sit at 1..count, where InList reads
      // them. The value text is rebuilt from the parsed texts, joined by commas inside brackets,
      // as in "[1,3,5]".
      la.assign(count + 1, 0.0);
      sla.assign(count, std::string());
      xv.assign(1, '[');
      for (int i = 0; i < count; ++i) {
        la[i + 1] = list[i].value;
        sla[i] = list[i].text;
        if (i > 0) xv += ",";
        xv += list[i].text;
      }
      xv += "]";
    } else {
      x = ReadEntryNumber(entry);
    }
  };
  // Both conditions are filled even when one is not full; the text step below clears the relation
  // of such a condition, so ProcessOK ignores it.
  fill(p.Sign1, entry1, p.X1, p.XV1, p.LA1, p.SLA1, p.LA1count);
  fill(p.Sign2, entry2, p.X2, p.XV2, p.LA2, p.SLA2, p.LA2count);
  p.Active = true;
  auto text = [](bool full, const std::string& var, Relation& sign, std::string& signText, const std::string& xv) {
    // For example, "Lot" + " in " + "[1,3,5]" gives "Lot in [1,3,5]".
    if (full) return var + ProcessIfSignWord(sign) + xv;
    sign = Relation::None;
    signText = ProcessIfSignText(Relation::None);
    return std::string();
  };
  f.ProcessIfText1 = text(full1, p.Xstr1, p.Sign1, p.Signtext1, p.XV1);
  f.ProcessIfText2 = text(full2, p.Xstr2, p.Sign2, p.Signtext2, p.XV2);
  ++casesChangeCount;
}

// --- Transform ---

void BeginTransformEdit(CaseFilterState& f) { f.TransformSaved = f.Transform; }

void SetTransform(CaseFilterState& f, int no, const std::string& astr, const std::string& bstr,
                  const std::string& cstr, bool normFirst) {
  TransformRec& t = f.Transform;
  t.no = static_cast<std::uint8_t>(no);
  t.astr = astr;
  t.Bstr = bstr;
  t.Cstr = cstr;
  t.NORMFirst = normFirst;
  // Only B is read here, and only from a non-empty text; A and C keep their numbers until
  // ReadTransformParameters runs.
  if (!bstr.empty()) t.B = ReadEntryNumber(bstr);
}

bool TransformUsesC(int no) { return no == 2 || no == 3 || no == 4 || no == 12; }

bool TransformEntriesComplete(int no, const std::string& astr, const std::string& bstr, const std::string& cstr) {
  // Transform 0 and transforms without C pass whatever the entries hold; 2, 3, 4 and 12 need all
  // three texts filled.
  if (no == 0 || !TransformUsesC(no)) return true;
  return !astr.empty() && !bstr.empty() && !cstr.empty();
}

std::string TransformLabel(const TransformRec& t) { return "Transform: " + TransformText(t); }

void ReadTransformParameters(CaseFilterState& f) {
  TransformRec& t = f.Transform;
  t.A = ReadEntryNumber(t.astr);
  t.B = ReadEntryNumber(t.Bstr);
  t.C = ReadEntryNumber(t.Cstr);
}

// The whole record returns, Error and ErrorString included.
void RestoreTransform(CaseFilterState& f) { f.Transform = f.TransformSaved; }

}  // namespace dorove
