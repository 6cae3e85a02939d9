// ParseNumberList (the "in" lists of Process If): every entry is empty with the missing
// marker, or a number that reads back from its own text.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/common/Constants.h"
#include "core/common/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorove;
  if (size == 0) return 0;
  // The first byte answers the blank-commas question.
  SetBlankCommasAnswer((data[0] & 1) != 0);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const NumberListEntry& e : ParseNumberList(text)) {
    if (e.text.empty()) {
      FUZZ_CHECK(e.value == MissingValue);
      continue;
    }
    FUZZ_CHECK(!std::isnan(e.value));
    double v = 0;
    if (ScanNumber(e.text, v) == 0) FUZZ_CHECK(v == e.value);
  }
  return 0;
}
