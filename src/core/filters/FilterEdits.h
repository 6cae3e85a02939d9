#pragma once
// Editing the three filter records (missing-value rule, Process If, transform) from the
// texts and choices of their entries: a working copy is begun, edited and applied (or the
// saved record restored). The filter windows and dorove-cli both edit through these.
#include <string>

#include "core/filters/CaseFilters.h"

namespace dorove {

// Reads an entry that should hold a number: commas and dollar signs are dropped as in
// cells; a text that still does not read whole gives the number its longest readable
// start holds, else 0.
double ReadEntryNumber(const std::string& text);

// --- Missing Values ---
// Begins an edit: the working copy becomes the active rule.
void BeginMissingEdit(CaseFilterState& f);
// Chooses relation `sign` (None or Equal..LessOrEqual) for relation 1 or 2 in the working copy.
void MissingSetRelation(CaseFilterState& f, int which, Relation sign);
// Whether relation 1 or 2's value entry is visible.
bool MissingEntryVisible(const CaseFilterState& f, int which);
// Applies the working copy with the two entry texts: relations whose value does not read
// as a number switch off; the rule is active when a relation remains.
void ApplyMissingEdit(CaseFilterState& f, const std::string& entry1, const std::string& entry2);

// --- Process If ---
// Begins an edit: the working copy becomes the active rule.
void BeginProcessIfEdit(CaseFilterState& f);
// The entry text shown for a value text: a list "[1,3,5]" is shown as "1,3,5".
std::string ProcessIfEntryText(const std::string& valueText);
// ">" with column col (name as listed) for condition 1 or 2; "<" releases it.
void ProcessIfTakeVariable(CaseFilterState& f, int which, int col, const std::string& name);
void ProcessIfReleaseVariable(CaseFilterState& f, int which);
void ProcessIfSetRelation(CaseFilterState& f, int which, Relation sign);
// "&Reset": both conditions empty, All, And; the active record changes only with OK.
void ProcessIfReset(CaseFilterState& f);
// A key typed into an "in"/"Not in" entry that sounds the beep (it is still taken).
bool ProcessIfListKeyBeeps(char key);
// Applies the working copy with the And/Or choice (0/1) and the two entry texts. Bumps
// casesChangeCount when Process If is left on.
void ApplyProcessIfEdit(CaseFilterState& f, int andOr, const std::string& entry1, const std::string& entry2,
                        int& casesChangeCount);

// --- Transform ---
// Begins an edit: saves the record for RestoreTransform.
void BeginTransformEdit(CaseFilterState& f);
// Sets the transform number, the entry texts and the normal-deviate choice on the active
// record at once (B from its text when not empty, for the sign in the formula text).
void SetTransform(CaseFilterState& f, int no, const std::string& astr, const std::string& bstr,
                  const std::string& cstr, bool normFirst);
// Whether the entries are complete: always for "No Transform" and a transform without C,
// else when the three texts are all filled (the window enables "&OK" by it).
bool TransformEntriesComplete(int no, const std::string& astr, const std::string& bstr, const std::string& cstr);
bool TransformUsesC(int no);
// The label under the pages: "Transform: " + the formula text.
std::string TransformLabel(const TransformRec& t);
// Reads A, B and C from their texts.
void ReadTransformParameters(CaseFilterState& f);
// The record as it was when the edit began.
void RestoreTransform(CaseFilterState& f);

}  // namespace dorove
