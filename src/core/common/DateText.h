#pragma once
// The one form in which dates and times become cell text, whichever reader met them
// (ISO 8601, whole seconds): a date without a time of day is "YYYY-MM-DD", a date with
// one "YYYY-MM-DDTHH:MM:SS", a time of day alone "HH:MM:SS". Midnight is no time of day,
// so a date cell formatted with a time still reads as its date.
#include <string>
#include <string_view>

namespace dorove {

// secondsOfDay is 0..86399; hasDate false gives the time alone.
std::string DateTimeText(long long year, int month, int day, int secondsOfDay, bool hasDate = true);

// A reader's date-time text in the one form: "YYYY-MM-DD", optionally followed by "T" or
// a blank and "HH:MM" or "HH:MM:SS" (a fraction of a second and a trailing "Z" are
// dropped), or "HH:MM:SS" alone. Any other text is returned as it is.
std::string NormalizeDateTimeText(std::string_view text);

}  // namespace dorove
