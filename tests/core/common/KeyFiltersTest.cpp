/*
 * Checks the keystroke filters of numeric entry fields. Each filter takes the field's text, the
 * selection's start and length, and the key pressed, and returns whether the key is accepted along
 * with the text it would leave. One helper runs each table of cases and also requires that a
 * rejected key leave the text unchanged. Separate checks cover where the selection starts after an
 * accepted key and the clipboard flag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/common/KeyFilters.h"

namespace dorove {
namespace {

using Filter = std::function<KeyFilterResult(std::string_view, int, int, char32_t)>;

// One keystroke: the selection given by start and length is what the key replaces or deletes.
struct Case {
  const char* text;
  int selStart, selLength;
  char32_t key;
  bool accepted;
  const char* result;  // text after the key (when accepted)
};

// The label joins filter name, text and key code so a failing case can be found; the result column
// of rejected cases is never read.
void Check(const Filter& f, const char* name, std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    KeyFilterResult r = f(c.text, c.selStart, c.selLength, c.key);
    std::string what = std::string(name) + " text='" + c.text + "' key=" + std::to_string(static_cast<int>(c.key));
    EXPECT_EQ(r.accepted, c.accepted) << what;
    EXPECT_EQ(r.text, r.accepted ? c.result : c.text) << what;
  }
}

TEST(KeyFilters, RealKeyFilter) {
  Check(RealKeyFilter, "Real", {
      {"", 0, 0, '.', true, "0."},
      {"-", 1, 0, '.', true, "-0."},
      {"1.5", 3, 0, '.', false, ""},        // a second point
      {"1.5", 0, 3, '.', true, "0."},       // the selection is replaced: entry empty
      {"12", 1, 0, '-', false, ""},         // minus only first
      {"12", 0, 0, '-', true, "-12"},
      {"1", 1, 0, 'e', true, "1e"},
      {"1", 1, 0, ',', true, "1,"},
      {"1", 1, 0, 'x', false, ""},
      {"12", 2, 0, KeyBackspace, true, "1"},
      {"123", 1, 2, KeyBackspace, true, "1"},
      {"12", 1, 0, KeyCtrlV, true, "12"},
  });
  // A point in an empty field becomes "0.", and the selection starts at 2, just past both
  // characters.
  KeyFilterResult r = RealKeyFilter("", 0, 0, '.');
  EXPECT_EQ(r.selStart, 2);
  // Ctrl+C asks for a clipboard action instead of an edit.
  EXPECT_TRUE(RealKeyFilter("1", 0, 0, KeyCtrlC).clipboard);
}

TEST(KeyFilters, PositiveComboAndInteger) {
  Check(PositiveRealKeyFilter, "Positive", {
      {"", 0, 0, '-', false, ""}, {"", 0, 0, '.', true, "0."}, {"1", 1, 0, 'E', true, "1E"},
      {"1.", 2, 0, '.', false, ""},
  });
  // The combo filter refuses the exponent letter and the comma that the real filter accepts.
  Check(ComboRealKeyFilter, "Combo", {
      {"", 0, 0, '.', true, "0."}, {"1", 1, 0, 'E', false, ""}, {"1", 1, 0, ',', false, ""},
      {"1", 1, 0, '5', true, "15"},
  });
  Check(IntegerKeyFilter, "Integer", {
      {"1", 1, 0, '2', true, "12"}, {"1", 1, 0, '.', false, ""}, {"1", 1, 0, '-', false, ""},
      {"12", 2, 0, KeyBackspace, true, "1"},
  });
}

TEST(KeyFilters, ProbabilityKeepsZeroPointForm) {
  // The text must keep the form "0." plus digits, so only "0" and then "." can begin it, and
  // Backspace cannot remove the "0.".
  Check(ProbabilityKeyFilter, "Probability", {
      {"", 0, 0, '.', true, "0."},
      {"", 0, 0, '0', true, "0"},
      {"0", 1, 0, '.', true, "0."},
      {"", 0, 0, '5', false, ""},       // no point yet
      {"0", 1, 0, '0', false, ""},      // no point: "0" only first
      {"0", 1, 0, KeyBackspace, false, ""},  // no point: only "." and "0"
      {"0.5", 1, 0, '0', false, ""},    // "0" before the point
      {"0.5", 3, 0, '0', true, "0.50"},
      {"0.5", 1, 0, '3', false, ""},    // digits at positions 1-2
      {"0.5", 3, 0, '7', true, "0.57"},
      {"0.5", 2, 0, '.', false, ""},    // a second point
      {"0.57", 2, 0, KeyBackspace, false, ""},  // the "0." stays
      {"0.57", 4, 0, KeyBackspace, true, "0.5"},
  });
}

}  // namespace
}  // namespace dorove
