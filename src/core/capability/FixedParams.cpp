/*
 * Models the fixed-parameter window as four text entries, a family index and the labels that go
 * with that index. Begin snapshots the entries and index, pre-fills them from the current fit and
 * runs SelectFamily. SelectFamily writes FixedKind and pushes the entry numbers into the state's
 * FixedEntry. Set pushes the entries again, checks them and maps the index to a DistKind.
 * RestoreSaved returns to Begin's snapshot, so without an earlier Begin it restores the "0"
 * entries and index 0. A failed check always leaves FixedKind at 0.
 */
#include "core/capability/FixedParams.h"

#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {

// The gamma entry is the rate that multiplies (x - Min), so it is labelled as a rate.
const std::array<std::array<std::string, 4>, 11> kLabels = {{
    {"", "", "", ""},
    {"Mean:", "Std Deviation:", "", ""},
    {"Low:", "Mean:", "", ""},
    {"Beta (shape):", "Eta (scale):", "", ""},
    {"Low:", "High:", "", ""},
    {"Nu:", "Gamma:", "Lambda:", "Epsilon:"},
    {"Nu:", "Gamma:", "Lambda:", "Epsilon:"},
    {"Nu:", "Gamma:", "Epsilon:", ""},
    {"Min:", "Lambda (rate):", "Nu (shape):", ""},
    {"Min:", "Max:", "Gamma (shape):", "Nu (shape):"},
    {"Min:", "Beta:", "", ""},
}};

// Position is the fixed family index, the value the DistKind it stands for; positions 5, 6 and 7
// share one DistKind.
constexpr std::array<int, 11> kDistKindOfFixed = {0, 1, 3, 4, 5, 6, 6, 6, 8, 9, 11};

// The long double is narrowed to double before formatting.
std::string Text(long double v) { return FormatGeneral(static_cast<double>(v)); }

}  // namespace

const std::array<std::string, 4>& FixedParamLabels(int kind) {
  // An index outside 0..10 gives row 0, whose labels are all empty, so every entry is hidden.
  return kLabels[kind >= 0 && kind <= 10 ? kind : 0];
}

std::string FixedParamRowLabel(int kind, int entry) {
  // entry is not range-checked; callers must pass 0..3.
  std::string label = FixedParamLabels(kind)[entry];
  // Example: "Mean:" becomes "Mean"; an empty label stays empty.
  if (!label.empty() && label.back() == ':') label.pop_back();
  return label;
}

int DistKindOfFixed(int fixedKind) {
  return fixedKind >= 0 && fixedKind <= 10 ? kDistKindOfFixed[fixedKind] : 0;
}

double FixedParamModel::EntryValue(int i) const {
  double v = 0;
  // A text that is no number reads as 0, so the check then fails it for any parameter that must be
  // positive.
  return ReadNumber(Entries[i], v) ? v : 0.0;
}

void FixedParamModel::SyncEntries(DistributionState& d) const {
  // FixedEntry is offset by one: entry 0 lands in FixedEntry[1], entry 3 in FixedEntry[4].
  for (int i = 0; i < 4; ++i) d.FixedEntry[i + 1] = EntryValue(i);
}

void FixedParamModel::SelectFamily(DistributionState& d, int index) {
  // An out-of-range index is treated as 0, the family with no entries.
  Index = index >= 0 && index <= 10 ? index : 0;
  d.FixedKind = Index;
  Labels = FixedParamLabels(Index);
  // Hidden entries are still written to the state by SyncEntries.
  for (int i = 0; i < 4; ++i) EntryShown[i] = !Labels[i].empty();
  SyncEntries(d);
}

void FixedParamModel::Begin(DistributionState& d, const JohnsonO& j) {
  // The snapshot is taken before fill overwrites Entries and Index.
  savedEntries_ = Entries;
  savedIndex_ = Index;
  // fill writes only as many entries as it gets values; the rest keep their earlier text. For
  // example, the normal case fills entries 0 and 1 and leaves 2 and 3.
  auto fill = [&](int family, std::initializer_list<long double> values) {
    int i = 0;
    for (long double v : values) Entries[i++] = Text(v);
    Index = family;
  };
  // Kinds not listed leave the entries and Index as they were, and SelectFamily reapplies that
  // Index.
  switch (d.DistKind) {
    case DistNormal: fill(1, {d.DistMu, d.DistSigma}); break;
    case DistExponential0:
    case DistExponentialLow: fill(2, {d.DistLow, d.DistMu}); break;
    case DistWeibull: fill(3, {d.DistBeta, d.DistEta}); break;
    case DistUniform: fill(4, {d.DistLow, d.DistHigh}); break;
    case DistJohnson:
      // SU maps to index 5 and SB to 6, both with four values; any other Johnson type maps to 7
      // with three values, without lambda.
      if (j.JohnsonType == JohnsonSU || j.JohnsonType == JohnsonSB) {
        fill(j.JohnsonType == JohnsonSU ? 5 : 6, {j.nu, j.gamma, j.lambda, j.epsilon});
      } else {
        fill(7, {j.nu, j.gamma, j.epsilon});
      }
      break;
    case DistGamma0:
    case DistGammaLow: fill(8, {d.DistLow, d.DistLambda, d.DistNu}); break;
    case DistBetaKind: fill(9, {d.DistLow, d.DistHigh, d.DistGamma, d.DistNu}); break;
    case DistRayleigh0:
    case DistRayleighLow: fill(10, {d.DistLow, d.DistBeta}); break;
    default: break;
  }
  SelectFamily(d, Index);
}

std::string FixedParamModel::CheckMessage() const {
  const double e1 = EntryValue(0), e2 = EntryValue(1), e3 = EntryValue(2),
               e4 = EntryValue(3);
  std::string message;
  auto test = [&](bool fails, const char* text) {
    if (fails) message = text;  // the last failing condition speaks
  };
  // Index 0 has no case, so its message stays empty and the check passes.
  switch (Index) {
    case 1: test(e2 <= 0, "Standard Deviation cannot be <= to Zero!"); break;
    case 2: test(e2 <= e1, "Mean must be greater than Low!"); break;
    case 3:
      test(e1 <= 0, "Beta must be greater than Zero!");
      test(e2 <= 0, "Eta must be greater than Zero!");
      break;
    case 4: test(e2 <= e1, "High must be greater than Low!"); break;
    case 5:
    case 6:
      test(e1 <= 0, "Nu must be greater than Zero!");
      test(e3 <= 0, "Lambda must be greater than Zero!");
      break;
    case 7: test(e1 <= 0, "Nu must be greater than Zero!"); break;
    case 8:
      test(e2 <= 0, "Lambda must be greater than Zero!");
      test(e3 <= 0, "Nu must be greater than Zero!");
      break;
    case 9:
      test(e2 <= e1, "Max must be greater than Min!");
      test(e3 <= 0, "Gamma must be greater than Zero!");
      test(e4 <= 0, "Nu must be greater than Zero!");
      break;
    case 10: test(e2 <= 0, "Beta cannot be <= to Zero!"); break;
    default: break;
  }
  return message;
}

bool FixedParamModel::CheckEntries(DistributionState& d) {
  const std::string message = CheckMessage();
  if (message.empty()) return true;
  // FixedKind is cleared before the error box, so the state carries no fixed family after a failed
  // check.
  d.FixedKind = 0;
  Prompts().ErrorBox(message);
  return false;
}

int FixedParamModel::Set(DistributionState& d) {
  SyncEntries(d);
  // Syncing first makes the check read the same numbers that the state now holds.
  if (!CheckEntries(d)) return -1;
  d.FixedKind = Index;
  // Example: Index 2 returns DistKind 3.
  return DistKindOfFixed(Index);
}

bool FixedParamModel::RestoreSaved(DistributionState& d) {
  Entries = savedEntries_;
  Index = savedIndex_;
  SelectFamily(d, Index);
  // The restored entries are checked too; if they fail, FixedKind is 0 and false tells the caller
  // to keep the window open.
  return CheckEntries(d);
}

// The check's result is discarded, but a failure still zeroes FixedKind and shows the box.
void FixedParamModel::RestoreSavedAndClose(DistributionState& d) { RestoreSaved(d); }

void FixedParamModel::Reset(DistributionState& d) {
  Entries = {"0", "0", "0", "0"};
  // Index 0 hides every entry and writes 0 into FixedEntry[1..4].
  SelectFamily(d, 0);
}

}  // namespace dorove
