#pragma once
// The fixed-distribution-parameter window as a model: the family list, the labels and
// visible entries per family, the pre-fill from the current fit, the Set/Cancel/Reset
// buttons and the check of the entries.

#include <array>
#include <string>

#include "core/stats/DistributionState.h"
#include "core/stats/JohnsonFit.h"

namespace dorove {

// Entry labels of each family (index = the family list index); empty = hidden entry.
const std::array<std::string, 4>& FixedParamLabels(int kind);
// The label without its trailing colon, as the statistics table shows it.
std::string FixedParamRowLabel(int kind, int entry);
// DistKind that a fixed family stands for: 1, 3, 4, 5, 6, 6, 6, 8, 9, 11 for 1..10.
int DistKindOfFixed(int fixedKind);

class FixedParamModel {
 public:
  // Begins an edit: saves the entries and the list index, pre-fills from the current fit
  // (not for DistKind 0), selects the matching family and runs the list change.
  void Begin(DistributionState& d, const JohnsonO& j);
  // List change: FixedKind := index; the labels and visible entries follow.
  void SelectFamily(DistributionState& d, int index);
  // "Set": when the check passes, FixedKind := the index, the entries go to the state and
  // the new DistKind (for the analysis window's family list) is returned; -1 when the
  // check failed (FixedKind is then 0 and the message was shown).
  int Set(DistributionState& d);
  // Restores the saved texts and index; true when the check of those passes (the window
  // then closes and the analysis redraws).
  bool RestoreSaved(DistributionState& d);
  // As RestoreSaved, for a window that closes whatever the check said.
  void RestoreSavedAndClose(DistributionState& d);
  // "&Reset": "None", every entry "0"; nothing is redrawn.
  void Reset(DistributionState& d);
  // An entry was edited: the state reads the entries as they stand.
  void SyncEntries(DistributionState& d) const;

  // The check of the entries for the chosen family. On failure FixedKind := 0, the
  // message goes to an error box and false is returned.
  bool CheckEntries(DistributionState& d);
  // The message the check would give ("" when it passes), without side effects.
  std::string CheckMessage() const;

  // The numbers of the four entries as the check and the fit read them (0 for a text
  // that is not a number).
  double EntryValue(int i) const;

  int Index = 0;  // ComboBox1
  std::array<std::string, 4> Entries{"0", "0", "0", "0"};
  std::array<std::string, 4> Labels{};     // shown labels ("" hidden)
  std::array<bool, 4> EntryShown{};

 private:
  int savedIndex_ = 0;
  std::array<std::string, 4> savedEntries_{"0", "0", "0", "0"};
};

}  // namespace dorove
