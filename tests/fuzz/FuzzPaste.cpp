// Clipboard text pasted into the data grid and the description grid at any cell with any
// selection: no crash, at most 512 variables, and every column as long as the table.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/common/UserPrompts.h"
#include "core/editing/GridClipboard.h"

namespace {

void CheckShape(dorove::DataDocument& doc) {
  const dorove::DataTable& t = doc.table;
  FUZZ_CHECK(t.VariableCount() >= 1 && t.VariableCount() <= 512);
  // Every column holds a cell for every case (a short column is what would make a grid
  // read past its end); the header row and one case are read as the grid reads them.
  for (int c = 1; c <= t.VariableCount(); ++c) {
    FUZZ_CHECK(t.ColumnTexts(c).size() >= static_cast<size_t>(t.CaseCount()));
    (void)t.DataGridCell(c, 0);
    (void)t.DataGridCell(c, t.CaseCount());
  }
  doc.RefreshIfStale();
}

dorove::GridRect Rect(FuzzedDataProvider& in) {
  dorove::GridRect g;
  g.left = in.ConsumeIntegralInRange(0, 520);
  g.right = g.left + in.ConsumeIntegralInRange(0, 8);
  g.top = in.ConsumeIntegralInRange(0, 40);
  g.bottom = g.top + in.ConsumeIntegralInRange(0, 8);
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorove;
  FuzzedDataProvider in(data, size);
  ScriptedPrompts prompts(in.ConsumeBool() ? PromptAnswer::Yes : PromptAnswer::No);
  ScopedPrompts scope(prompts);
  static DataDocument doc;
  doc.SetFileModified(false);  // no save question
  FUZZ_CHECK(doc.New());
  doc.table.Resize(3, 4);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 4; ++r) doc.table.SetText(c, r, std::to_string(c * 10 + r));
  doc.UpdateData();
  const bool desc = in.ConsumeBool();
  const int x = in.ConsumeIntegralInRange(0, 520), y = in.ConsumeIntegralInRange(0, 40);
  const GridRect sel = Rect(in);
  const std::string text = in.ConsumeRemainingBytesAsString();
  if (desc) PasteIntoDescGrid(doc, text, x, y, sel, prompts);
  else PasteIntoDataGrid(doc, text, x, y, sel, prompts);
  CheckShape(doc);
  return 0;
}
