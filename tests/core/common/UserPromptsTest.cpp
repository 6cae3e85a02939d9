/*
 * Checks that scripted prompts answer in queue order, then with their default, and log each prompt
 * by kind.
 */
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"

namespace dorove {

TEST(UserPrompts, ScriptedAnswersInOrderThenDefault) {
  ScriptedPrompts p(PromptAnswer::No);
  ScopedPrompts scope(p);
  p.QueueAnswer(PromptAnswer::Yes);
  p.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_EQ(Prompts().AskYesNo("q1"), PromptAnswer::Yes);
  EXPECT_EQ(Prompts().AskYesNoCancel("q2"), PromptAnswer::Cancel);
  EXPECT_EQ(Prompts().AskYesNoCancel("q3"), PromptAnswer::No);
  Prompts().ErrorBox("File Error");
  EXPECT_EQ(p.Texts("error"), std::vector<std::string>{"File Error"});
  // Both yes/no/cancel questions are counted, including the one the default answered.
  EXPECT_EQ(p.Count("yesnocancel"), 2);
}

}  // namespace dorove
