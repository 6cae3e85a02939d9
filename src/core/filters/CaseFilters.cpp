/*
 * Evaluates the missing-value and Process If rules against single values and table cells, and maps
 * relations to the symbols and words shown in dialogs and condition texts. ProcessOK reads each
 * condition's column through a bounds check and combines the two results with And or Or. DataValid
 * rejects the missing marker and any value that a set relation matches.
 */
#include "core/filters/CaseFilters.h"

#include <array>

#include "core/common/Constants.h"
#include "core/table/TDataList.h"

namespace dorove {

namespace {

// List values sit at indices 1..count; the loop also stops at the vector's end, so a count larger
// than the list reads nothing beyond it.
bool InList(double v, const std::vector<double>& list, int count) {
  for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i)
    if (list[i] == v) return true;
  return false;
}

bool ConditionHolds(Relation sign, double v, double x, const std::vector<double>& list, int count) {
  if (sign == Relation::In) return InList(v, list, count);
  if (sign == Relation::NotIn) return !InList(v, list, count);
  return Holds(sign, v, x);
}

}  // namespace

const std::string& MissingSignText(Relation sign) {
  const int i = RelationIndex(sign);
  static const std::array<std::string, 6> texts{"=", "=", ">", ">=", "<", "<="};
  // Indices past the six missing-value relations fall back to "=".
  return texts[i < 6 ? i : 0];
}

const std::string& ProcessIfSignText(Relation sign) {
  static const std::array<std::string, 9> texts{"=", "=", ">", ">=", "<", "<=", "<>", "in", "Not in"};
  return texts[RelationIndex(sign)];
}

const std::string& ProcessIfSignWord(Relation sign) {
  static const std::array<std::string, 9> words{"",    " = ",  " > ",  " >= ",    " < ",
                                                " <= ", " <> ", " in ", " Not in "};
  return words[RelationIndex(sign)];
}

bool DataValid(const MissingRec& rule, double x) {
  if (IsMissing(x)) return false;
  if (!rule.Active) return true;
  // A relation that holds marks x as missing: with Equal and X1 = 0, x = 0 gives false.
  if (rule.Sign1 != Relation::None && Holds(rule.Sign1, x, rule.X1)) return false;
  if (rule.Sign2 != Relation::None && Holds(rule.Sign2, x, rule.X2)) return false;
  return true;
}

bool ProcessOK(const ProcessIfRec& rule, const TDataList& data, int row) {
  if (!rule.Active) return true;
  const bool set1 = rule.Sign1 != Relation::None;
  const bool set2 = rule.Sign2 != Relation::None;
  if (!set1 && !set2) return true;
  // A column that no longer exists reads as blank.
  auto cell = [&](int col) {
    return col >= 1 && col < static_cast<int>(data.CellValues.size()) && row < static_cast<int>(data.CellValues[col].size())
               ? data.Value(col, row)
               : MissingValue;
  };
  bool c1 = false, c2 = false;
  if (set1) c1 = ConditionHolds(rule.Sign1, cell(rule.PiIndex1), rule.X1, rule.LA1, rule.LA1count);
  if (set2) c2 = ConditionHolds(rule.Sign2, cell(rule.PiIndex2), rule.X2, rule.LA2, rule.LA2count);
  // AndOr 1 is Or, and any other value is And.
  if (set1 && set2) return rule.AndOr == 1 ? (c1 || c2) : (c1 && c2);
  // With only one condition set, its result alone decides.
  return set1 ? c1 : c2;
}

void ProcessIfOff(CaseFilterState& filters) {
  ProcessIfRec& p = filters.ProcessIf;
  p.Active = false;
  p.Xstr1.clear();
  p.Xstr2.clear();
  p.PiIndex1 = p.PiIndex2 = 0;
  p.Sign1 = p.Sign2 = Relation::None;
  p.Signtext1 = ProcessIfSignText(Relation::None);
  p.Signtext2 = ProcessIfSignText(Relation::None);
  p.X1 = p.X2 = 0.0;
  p.AndOr = 0;
  filters.ProcessIfText1.clear();
  filters.ProcessIfText2.clear();
}

}  // namespace dorove
