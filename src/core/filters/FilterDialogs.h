#pragma once
// What the three filter dialogs (Missing Values, Process If..., Transform) do with their
// controls, as plain functions: the dialogs show the records and call these.
#include <string>

#include "core/filters/CaseFilters.h"

namespace dorove {

// Reads an entry that should hold a number: commas and dollar signs are dropped as in
// cells; a text that still does not read whole gives the number its longest readable
// start holds, else 0.
double ReadEntryNumber(const std::string& text);

// --- Missing Values ---
// Opening: the working copy becomes the active rule.
void MissingDialogOpen(CaseFilterState& f);
// Choosing relation `sign` (0..5) for relation 1 or 2 in the working copy.
void MissingSetRelation(CaseFilterState& f, int which, int sign);
// Whether relation 1 or 2's value entry is visible.
bool MissingEntryVisible(const CaseFilterState& f, int which);
// OK with the two entry texts: relations whose value does not read as a number switch
// off; the rule is active when a relation remains.
void MissingDialogOK(CaseFilterState& f, const std::string& entry1, const std::string& entry2);

// --- Process If ---
void ProcessIfDialogOpen(CaseFilterState& f);
// The entry text shown for a value text: a list "[1,3,5]" is shown as "1,3,5".
std::string ProcessIfEntryText(const std::string& valueText);
// ">" with column col (name as listed) for condition 1 or 2; "<" releases it.
void ProcessIfTakeVariable(CaseFilterState& f, int which, int col, const std::string& name);
void ProcessIfReleaseVariable(CaseFilterState& f, int which);
void ProcessIfSetRelation(CaseFilterState& f, int which, int sign);
// "&Reset": both conditions empty, All, And; the active record changes only with OK.
void ProcessIfReset(CaseFilterState& f);
// A key typed into an "in"/"Not in" entry that sounds the beep (it is still taken).
bool ProcessIfListKeyBeeps(char key);
// OK with the And/Or choice (0/1) and the two entry texts. Bumps casesChangeCount when
// Process If is left on.
void ProcessIfDialogOK(CaseFilterState& f, int andOr, const std::string& entry1, const std::string& entry2,
                       int& casesChangeCount);

// --- Transform ---
void TransformDialogOpen(CaseFilterState& f);
// A change of the transform choice, an entry or the check box: the active record
// follows at once (B from its text when not empty, for the sign in the formula text).
void TransformDialogChange(CaseFilterState& f, int no, const std::string& astr, const std::string& bstr,
                           const std::string& cstr, bool normFirst);
// "&OK" is enabled for "No Transform", a transform without C, or one with C whose three
// texts are all filled.
bool TransformOKEnabled(int no, const std::string& astr, const std::string& bstr, const std::string& cstr);
bool TransformUsesC(int no);
// The label under the pages: "Transform: " + the formula text.
std::string TransformLabel(const TransformRec& t);
// "&OK": A, B and C from their texts.
void TransformDialogOK(CaseFilterState& f);
// Cancel: the record as it was when the dialog opened.
void TransformDialogCancel(CaseFilterState& f);

}  // namespace dorove
