#pragma once
// The three case filters that stand between the data table and every analysis: the
// missing-value rule (which values count as missing), Process If (which cases take part)
// and the transform (what each used value becomes). They act in this order: ProcessOK on
// the case, DataValid on each value of a taking-part case, TransformValue on the values
// collected for an analysis.
#include <cstdint>
#include <string>
#include <vector>

#include "core/filters/Relation.h"

namespace dorove {

struct TDataList;
class SampleStats;

// Relations of the missing-value rule: None and Equal..LessOrEqual.
struct MissingRec {
  double X1 = 0.0, X2 = 0.0;
  std::string Xstr1, Xstr2;
  Relation Sign1 = Relation::None, Sign2 = Relation::None;
  std::string Signtext1 = "=", Signtext2 = "=";
  bool Active = false;
};

// Relations of a Process If condition: every Relation, None standing for "All" (no
// condition).

struct ProcessIfRec {
  double X1 = 0.0, X2 = 0.0;
  std::string Xstr1, Xstr2;  // the condition's variable name as shown
  std::string XV1, XV2;      // value text, or "[a,b,c]" for a list
  Relation Sign1 = Relation::None, Sign2 = Relation::None;
  std::uint8_t AndOr = 0;  // 0 And, 1 Or
  std::string Signtext1 = "=", Signtext2 = "=";
  std::uint16_t PiIndex1 = 0, PiIndex2 = 0;  // column of the condition, 0 for none
  std::vector<double> LA1, LA2;              // list values, entries 1..count (entry 0 unused)
  std::vector<std::string> SLA1, SLA2;       // list texts, entries 0..count - 1
  int LA1count = 0, LA2count = 0;
  bool Active = false;
};

// Transform numbers 0..12 (0 none); see TransformValue.
struct TransformRec {
  std::uint8_t no = 0;
  long double A = 1.0L, B = 0.0L, C = 1.0L;
  std::string astr = "1", Bstr = "0", Cstr = "1";
  bool Error = false;
  std::string ErrorString;  // "Error: " + the reason of the last failure
  bool NORMFirst = false;   // replace each value by a normal deviate (10, 1) first
};

// The filter records of the program: each active record with the copy its dialog edits,
// and the condition texts the status bar and reports repeat.
struct CaseFilterState {
  MissingRec Missing;
  MissingRec MissingWork;
  std::string MissingText1, MissingText2;  // e.g. "X = 0"

  ProcessIfRec ProcessIf;
  ProcessIfRec ProcessIfWork;
  std::string ProcessIfText1, ProcessIfText2;  // e.g. "Lot in [1,3,5]"

  TransformRec Transform;
  TransformRec TransformSaved;  // restored by the dialog's Cancel
};

// Symbols of the missing-value relations ("=" for None).
const std::string& MissingSignText(Relation sign);
// Symbols of the Process If relations ("=" for None, that is All).
const std::string& ProcessIfSignText(Relation sign);
// Relation words of the Process If relations, a space on each side (" = ", " in "); empty
// for None.
const std::string& ProcessIfSignWord(Relation sign);

// False for the missing-value marker; true when the rule is off; otherwise false when x
// stands in relation 1 to X1 or in relation 2 to X2 (exact comparison of doubles).
bool DataValid(const MissingRec& rule, double x);

// Whether case `row` takes part: true when Process If is off, else the combination of the
// two conditions over the raw cell values (level numbers for text columns, the
// missing-value marker for blank cells). The table must be refreshed.
bool ProcessOK(const ProcessIfRec& rule, const TDataList& data, int row);

// Switches Process If off: both conditions lose variable, relation and value (the value
// texts stay), And is chosen and the condition texts are cleared.
void ProcessIfOff(CaseFilterState& filters);

// The formula text of the transform ("None", "2X + 3", "LN(X)", ...).
std::string TransformText(const TransformRec& t);

// Whether a transform is in force.
inline bool TransformOn(const TransformRec& t) { return t.no != 0; }

// Replaces x by its transform when a transform is on. On a domain failure, and whenever
// the result is not a finite number, sets Error and ErrorString, leaves x as it was and
// returns false.
bool TransformValue(TransformRec& t, double& x);

// Clears Error and transforms A_Array[1..N] in place, all or nothing: on the first
// failure every value stays as loaded (untransformed) and the result is false.
bool TransformArray(TransformRec& t, SampleStats& sample);

// Reports the failure through Prompts().ErrorBox and switches the transform off.
void TransformErrorOff(TransformRec& t);

}  // namespace dorove
