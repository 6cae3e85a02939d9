/*
 * Holds the program-wide prompt hook. Prompts returns the installed UserPrompts, or else a shared
 * ScriptedPrompts that answers No. SetPrompts returns the previous hook so the caller can restore
 * it. ScriptedPrompts replays queued answers and logs each question by kind, for tests to read
 * back with Texts and Count.
 */
#include "core/common/UserPrompts.h"

namespace dorove {

namespace {
ScriptedPrompts& SilentPrompts() {
  // Created on first use and shared by every caller that has no hook installed.
  static ScriptedPrompts silent(PromptAnswer::No);
  // Keep the silent log from growing without bound in a long run.
  if (silent.log.size() > 1000) silent.log.clear();
  return silent;
}
UserPrompts* g_prompts = nullptr;
}  // namespace

UserPrompts& Prompts() { return g_prompts ? *g_prompts : SilentPrompts(); }

UserPrompts* SetPrompts(UserPrompts* p) {
  UserPrompts* previous = g_prompts;
  // Stores the pointer without taking ownership; passing nullptr returns to the silent prompts.
  g_prompts = p;
  return previous;
}

PromptAnswer ScriptedPrompts::Next() {
  // Once the queue is empty, every question gets the default answer.
  if (answers_.empty()) return defaultAnswer_;
  PromptAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

PromptAnswer ScriptedPrompts::AskYesNo(const std::string& question) {
  log.push_back({"yesno", question});
  PromptAnswer a = Next();
  // Any answer other than Yes, including Cancel and Ok, becomes No.
  return a == PromptAnswer::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

PromptAnswer ScriptedPrompts::AskYesNoCancel(const std::string& question) {
  log.push_back({"yesnocancel", question});
  PromptAnswer a = Next();
  // Ok becomes Yes; every other answer, Cancel included, passes through unchanged.
  return a == PromptAnswer::Ok ? PromptAnswer::Yes : a;
}

std::optional<int> ScriptedPrompts::AskSubgroupCount(const std::vector<std::string>& labels, int maxValue,
                                                     int startValue) {
  (void)maxValue;
  std::string text;
  // The labels are joined with newlines into one log entry.
  for (const auto& l : labels) text += (text.empty() ? "" : "\n") + l;
  log.push_back({"subgroups", text});
  // An empty queue gives startValue; a queued nullopt is returned as is.
  if (subgroupAnswers_.empty()) return startValue;
  std::optional<int> a = subgroupAnswers_.front();
  subgroupAnswers_.pop_front();
  return a;
}

std::optional<double> ScriptedPrompts::AskMinimumRange(const std::string& label) {
  log.push_back({"minrange", label});
  // An empty queue gives nullopt.
  if (rangeAnswers_.empty()) return std::nullopt;
  std::optional<double> a = rangeAnswers_.front();
  rangeAnswers_.pop_front();
  return a;
}

std::vector<std::string> ScriptedPrompts::Texts(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& e : log)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

int ScriptedPrompts::Count(const std::string& kind) const {
  int n = 0;
  for (const auto& e : log)
    if (e.kind == kind) ++n;
  return n;
}

}  // namespace dorove
