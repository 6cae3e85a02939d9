// ReadNumber, the one number syntax: agrees with ScanNumber, never yields an infinity or
// NaN, and the shortest text of what it read (FormatGeneral) reads back to the same double.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorove;
  const std::string text(reinterpret_cast<const char*>(data), size);
  double scanned = 0.5, read = 0.5;
  const int bad = ScanNumber(text, scanned);
  const bool ok = ReadNumber(text, read);
  FUZZ_CHECK(ok == (bad == 0));
  if (!ok) {
    FUZZ_CHECK(bad >= 1 && static_cast<std::size_t>(bad) <= text.size() + 1);
    FUZZ_CHECK(read == 0.5);  // left as it was
    return 0;
  }
  FUZZ_CHECK(std::isfinite(read) && read == scanned);
  const std::string shown = FormatGeneral(read);
  double back = 0;
  FUZZ_CHECK(ReadNumber(shown, back));
  FUZZ_CHECK(back == read);
  return 0;
}
