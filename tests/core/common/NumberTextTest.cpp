#include <gtest/gtest.h>

#include "core/common/Constants.h"
#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"

namespace dorove {
namespace {

TEST(ReadNumber, AcceptsTheNumberSyntax) {
  // Expected values are the decimal texts themselves (exact or nearest double).
  struct Case { const char* text; double value; } cases[] = {
      {"1", 1}, {"-2.5", -2.5}, {"+3", 3}, {"  4", 4}, {".5", 0.5}, {"-.5", -0.5},
      {"5.", 5}, {"1e3", 1000}, {"1E-2", 0.01}, {"2.5e+1", 25}, {"0", 0},
      {"74.030", 74.03}, {"1e-400", 0.0},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(ScanNumber(c.text, v), 0) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
}

TEST(ReadNumber, FailureGivesFirstBadPosition) {
  // Positions are 1-based; a text that ends too early fails just past its end.
  struct Case { const char* text; int pos; } cases[] = {
      {"", 1}, {"   ", 4}, {"-", 2}, {"+", 2}, {".", 2}, {"5 ", 2}, {"1,5", 2},
      {"abc", 1}, {"1e", 3}, {"1e+", 4}, {"1.2.3", 4}, {"1 000", 2}, {"$5", 1},
      {"1e999", 6}, {"\t5", 1},
  };
  for (const auto& c : cases) {
    double v = 42;
    EXPECT_EQ(ScanNumber(c.text, v), c.pos) << c.text;
    EXPECT_EQ(v, 42) << c.text;
  }
}

// ReadNumber and IsNumberText give the same answer as ScanNumber.
TEST(ReadNumber, SameAnswerAsScanNumber) {
  for (const char* text : {"74.030", " -2.5e1", "", "1,5", "1e999", "-", "1e-400"}) {
    double read = 42, scanned = 42;
    const bool ok = ScanNumber(text, scanned) == 0;
    EXPECT_EQ(ReadNumber(text, read), ok) << text;
    EXPECT_EQ(IsNumberText(text), ok) << text;
    EXPECT_EQ(scanned, read) << text;
  }
}

TEST(NormalizeNumberText, CompletesPointsAndFlagsEmpty) {
  struct Case { const char* in; const char* out; bool empty; } cases[] = {
      {".5", "0.5", false}, {"-.5", "-0.5", false}, {"5.", "5", false}, {".", "0", false},
      {"..", "0.", false},  {"", "0", true},        {"12", "12", false},
  };
  for (const auto& c : cases) {
    NormalizedNumber n = NormalizeNumberText(c.in);
    EXPECT_EQ(n.text, c.out) << c.in;
    EXPECT_EQ(n.empty, c.empty) << c.in;
  }
}

std::vector<std::string> Texts(const std::vector<NumberListEntry>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.value == MissingValue ? "(missing)" : e.text);
  return out;
}

TEST(ParseNumberList, BlankCommasFollowTheAnswerAskedOncePerLoad) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  RearmBlankCommasQuestion();
  prompts.QueueAnswer(PromptAnswer::Yes);
  using V = std::vector<std::string>;
  EXPECT_EQ(Texts(ParseNumberList("1,,3")), (V{"1", "(missing)", "3"}));
  EXPECT_EQ(Texts(ParseNumberList("1, 2,")), (V{"1", "2", "(missing)"}));
  EXPECT_EQ(prompts.Count("yesno"), 1);
  EXPECT_EQ(prompts.Texts("yesno")[0], "Want blank Commas to indicate missing values?");

  RearmBlankCommasQuestion();  // as after a file load
  prompts.QueueAnswer(PromptAnswer::No);
  EXPECT_EQ(Texts(ParseNumberList("1,,3")), (V{"1", "3"}));
  EXPECT_EQ(Texts(ParseNumberList("1, 2,")), (V{"1", "2"}));
  EXPECT_EQ(prompts.Count("yesno"), 2);
}

TEST(ParseNumberList, TokensTabsAndLimits) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  SetBlankCommasAnswer(false);
  using V = std::vector<std::string>;
  // A tab outside a token is an empty entry; a trailing tab yields one more.
  EXPECT_EQ(Texts(ParseNumberList("1\t\t2\t")), (V{"1", "(missing)", "2", "(missing)"}));
  // Lone "." and "-" are dropped; a token that does not read is an empty entry; letters
  // and spaces separate.
  EXPECT_EQ(Texts(ParseNumberList(". - 1-2 abc .5 3e")), (V{"(missing)", ".5", "(missing)"}));
  auto list = ParseNumberList("-.5 2e2");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_DOUBLE_EQ(list[0].value, -0.5);
  EXPECT_DOUBLE_EQ(list[1].value, 200);
  std::string many;
  for (int i = 0; i < 600; ++i) many += std::to_string(i) + " ";
  EXPECT_EQ(ParseNumberList(many).size(), 512u);
  EXPECT_EQ(prompts.Count("yesno"), 0);
}

}  // namespace
}  // namespace dorove
