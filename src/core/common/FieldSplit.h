#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dorove {

// Field splitting of data-file and clipboard lines. Both keep at most maxFields fields
// and set *truncated (when given) when the line holds more.

// Data lines: with a tab in the line, split on tabs; else, without a comma, trim the
// line, reduce runs of spaces to one and split on spaces; else split on commas.
// Consecutive separators give empty fields; a separator at the very end does not add a
// field; every field is trimmed of surrounding spaces and control characters. An empty
// (or blank) line has no fields.
std::vector<std::string> SplitDataLine(std::string_view line, bool* truncated = nullptr,
                                       size_t maxFields = 512);

// Names and description lines: a field is a maximal run of characters outside the
// separator set (the tab only, or tab, space and comma), trimmed. A tab that does not
// directly end a field is an empty field, named "Col" + its position when nameEmpty is
// set. A separator at the very end of the line that ends a field is looked at once more
// as a separator of its own, so a trailing tab yields one more field. Spaces and commas
// never make empty fields.
std::vector<std::string> SplitFieldLine(std::string_view line, bool nameEmpty, bool tabsOnly,
                                        bool* truncated = nullptr, size_t maxFields = 512);

// SplitDataLine into views of line (no copies); the fast path of the file reader.
// Returns the number of fields in the line, which may exceed out.size() == maxFields.
size_t SplitDataLineViews(std::string_view line, std::vector<std::string_view>& out,
                          size_t maxFields = 512);

}  // namespace dorove
