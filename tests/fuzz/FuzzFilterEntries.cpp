// The Missing Values and Process If dialogs with any relations and any entry texts
// (pasted text passes no key filter): no crash, and the decisions and status texts they
// give over a small table are consistent.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/common/Constants.h"
#include "core/common/UserPrompts.h"
#include "core/filters/CaseFilters.h"
#include "core/table/DataDocument.h"
#include "core/filters/FilterEdits.h"
#include "core/filters/FilterTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorove;
  FuzzedDataProvider in(data, size);
  ScriptedPrompts prompts(in.ConsumeBool() ? PromptAnswer::Yes : PromptAnswer::No);
  ScopedPrompts scope(prompts);
  CaseFilterState f;
  BeginMissingEdit(f);
  MissingSetRelation(f, 1, RelationFromIndex(in.ConsumeIntegralInRange(0, 5)));
  MissingSetRelation(f, 2, RelationFromIndex(in.ConsumeIntegralInRange(0, 5)));
  const std::string m1 = in.ConsumeRandomLengthString(64), m2 = in.ConsumeRandomLengthString(64);
  ApplyMissingEdit(f, m1, m2);

  BeginProcessIfEdit(f);
  for (int which = 1; which <= 2; ++which) {
    if (in.ConsumeBool()) ProcessIfTakeVariable(f, which, in.ConsumeIntegralInRange(1, 2), which == 1 ? "A" : "B");
    ProcessIfSetRelation(f, which, RelationFromIndex(in.ConsumeIntegralInRange(0, 8)));
  }
  const int andOr = in.ConsumeIntegralInRange(0, 1);
  const std::string p1 = in.ConsumeRandomLengthString(64), p2 = in.ConsumeRemainingBytesAsString();
  int changes = 0;
  ApplyProcessIfEdit(f, andOr, p1, p2, changes);

  // A small table with numbers, text levels and blanks; the filters never change it.
  static DataDocument doc = [] {
    DataDocument d;
    d.table.Resize(2, 5);
    const char* cells[2][5] = {{"1", "", "-3.5", "1e300", "0"}, {"x", "y", "x", "", "z"}};
    for (int c = 1; c <= 2; ++c)
      for (int r = 1; r <= 5; ++r) d.table.SetText(c, r, cells[c - 1][r - 1]);
    d.UpdateData();
    return d;
  }();
  for (int r = 1; r <= 5; ++r) (void)ProcessOK(f.ProcessIf, doc.list, r);
  for (double x : {0.0, -1.0, 1e300, MissingValue}) {
    const bool valid = DataValid(f.Missing, x);
    if (x == MissingValue) FUZZ_CHECK(!valid);
  }
  FileModStrings mods;
  const bool any = GetFileModString(f, mods);
  FUZZ_CHECK(any == !mods.FileModString.empty());
  return 0;
}
