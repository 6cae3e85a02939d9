// The rich-text reader and writer: any text the reader takes gives a report whose rich
// text reads back to a report with the same rich text and the same plain text; the font
// rescaling of a report never fails on what the reader took.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/output/Report.h"
#include "core/output/ReportRtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorove;
  const std::string rtf(reinterpret_cast<const char*>(data), size);
  Report first;
  (void)ScaleRtfFontSizes(rtf, 1, 1.5);
  if (!ReportFromRtf(rtf, first)) return 0;
  const std::string written = ReportToRtf(first);
  Report second;
  FUZZ_CHECK(ReportFromRtf(written, second));
  FUZZ_CHECK(ReportToRtf(second) == written);
  FUZZ_CHECK(second.PlainText() == first.PlainText());
  return 0;
}
