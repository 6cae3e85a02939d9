/*
 * Shared text helpers for case-insensitive matching and for splitting comma-separated lists.
 */
#include "cli/CliText.h"

namespace dorove::cli {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // Each item is trimmed. "a, ,b" gives "a", "" and "b", and a trailing comma adds an empty last
    // item.
    items.push_back(TrimSpaces(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                   : comma - start)));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

bool SameCaption(std::string_view caption, std::string_view text) {
  return LowerAscii(TrimSpaces(caption)) == LowerAscii(TrimSpaces(text));
}

}  // namespace dorove::cli
