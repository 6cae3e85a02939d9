#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dorove {

// The one number syntax of cells, files, clipboard text and entries: leading spaces, an
// optional "+" or "-", digits, optionally "." and more digits (either run may be empty,
// not both), optionally "E" or "e" with an optional sign and at least one digit. The whole
// text must be used; the decimal mark is always "." whatever the locale.

// Reads s. On success sets value and returns 0. On failure returns the 1-based position
// of the first bad character (the length + 1 when the text ends too early, so 1 for an
// empty text); value is then left as it was. A magnitude beyond the double range fails
// with the length + 1; one below the smallest subnormal reads as zero.
int ScanNumber(std::string_view s, double& value);
// ScanNumber for callers that need only whether it read: true on success.
bool ReadNumber(std::string_view s, double& value);
// True when s reads as a number.
bool IsNumberText(std::string_view s);

struct NormalizedNumber {
  std::string text;
  bool empty = false;  // the text was empty and became "0"
};
// Prefixes "0" to a text starting with "."; inserts "0" after a leading "-" followed by
// "."; removes one trailing "."; an empty result becomes "0" and is flagged empty.
NormalizedNumber NormalizeNumberText(std::string_view s);

struct NumberListEntry {
  std::string text;  // empty for an empty entry
  double value;      // MissingValue for an empty entry
};

// List entries from a text, at most 512. A token starts at "-", "." or a digit and runs
// through "+", "-", ".", digits, "E", "e"; a tab outside a token is an empty entry; a
// comma outside a token is a blank field, an empty entry only when the user answered Yes
// to "Want blank Commas to indicate missing values?" (asked through Prompts() the first
// time a blank field is met after start and after each file load).
std::vector<NumberListEntry> ParseNumberList(std::string_view s);

// The question of ParseNumberList is asked again at its next blank field (each file load
// calls this). The last answer holds until then.
void RearmBlankCommasQuestion();
// Answers the question in advance (dorove-cli's --blank-commas): it is not asked until
// re-armed.
void SetBlankCommasAnswer(bool yes);

}  // namespace dorove
