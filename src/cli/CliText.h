#pragma once
// Text helpers every dorove-cli command shares: choices are named by their captions
// without regard to case, variable lists are comma-separated.
#include <string>
#include <string_view>
#include <vector>

#include "core/common/TextUtils.h"

namespace dorove::cli {

// ASCII letters in lower case; every other byte (UTF-8 included) as it is.
std::string LowerAscii(std::string_view s);

// The items of a comma-separated list, each without its surrounding spaces; an empty
// text is one empty item.
std::vector<std::string> SplitList(std::string_view text);

// True when caption and text are the same, case and surrounding spaces aside.
bool SameCaption(std::string_view caption, std::string_view text);

// Index of text among the captions (SameCaption); -1 when absent.
template <typename List>
int FindCaption(const List& captions, std::string_view text) {
  int i = 0;
  for (const auto& caption : captions) {
    if (SameCaption(caption, text)) return i;
    ++i;
  }
  return -1;
}

}  // namespace dorove::cli
