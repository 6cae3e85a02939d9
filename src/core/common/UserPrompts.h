#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dorove {

enum class PromptAnswer { Yes, No, Cancel, Ok };

// Questions, messages and beeps leave core through this interface. The desktop program
// answers with message boxes; tests and dorove-cli answer from a script. Core passes the
// exact texts; the implementation only shows them.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  virtual void Beep() = 0;
  // System beep, then a modal error box with an OK button.
  virtual void ErrorBox(const std::string& text) = 0;
  // Warning box with an OK button.
  virtual void Warning(const std::string& text) = 0;
  // Information box with an OK button.
  virtual void Information(const std::string& text) = 0;
  // Yes/No question; returns Yes or No.
  virtual PromptAnswer AskYesNo(const std::string& question) = 0;
  // Yes/No/Cancel question.
  virtual PromptAnswer AskYesNoCancel(const std::string& question) = 0;
  // The "Generate BKB" subgroups prompt: its three size labels, the spin box's largest
  // and start value. The number of subgroups per run, or nullopt for Cancel.
  virtual std::optional<int> AskSubgroupCount(const std::vector<std::string>& labels, int maxValue,
                                              int startValue) {
    (void)labels, (void)maxValue, (void)startValue;
    return std::nullopt;
  }
  // The "Generate BKB" minimum range prompt with its label: the range, or nullopt for
  // Cancel.
  virtual std::optional<double> AskMinimumRange(const std::string& label) {
    (void)label;
    return std::nullopt;
  }
};

// The prompts core talks to. The application installs its own at start; until then (and
// in code that never installs one) a silent one answers No to every question.
UserPrompts& Prompts();
// Installs p (not owned; nullptr restores the silent default). Returns the previous one.
UserPrompts* SetPrompts(UserPrompts* p);

// Records every message and answers questions from a queue (default answer when the
// queue is empty). Used by tests and by dorove-cli.
class ScriptedPrompts : public UserPrompts {
 public:
  struct Entry {
    std::string kind;  // "beep", "error", "warning", "information", "yesno", "yesnocancel"
    std::string text;
  };

  explicit ScriptedPrompts(PromptAnswer defaultAnswer = PromptAnswer::No)
      : defaultAnswer_(defaultAnswer) {}

  void QueueAnswer(PromptAnswer a) { answers_.push_back(a); }
  void SetDefaultAnswer(PromptAnswer a) { defaultAnswer_ = a; }

  void Beep() override { log.push_back({"beep", ""}); }
  void ErrorBox(const std::string& text) override { log.push_back({"error", text}); }
  void Warning(const std::string& text) override { log.push_back({"warning", text}); }
  void Information(const std::string& text) override { log.push_back({"information", text}); }
  PromptAnswer AskYesNo(const std::string& question) override;
  PromptAnswer AskYesNoCancel(const std::string& question) override;
  // Logged as "subgroups" (labels joined by "\n") and "minrange". Answers come from their
  // queues; without one the subgroups prompt takes its start value and the minimum range
  // prompt is cancelled.
  std::optional<int> AskSubgroupCount(const std::vector<std::string>& labels, int maxValue,
                                      int startValue) override;
  std::optional<double> AskMinimumRange(const std::string& label) override;
  void QueueSubgroupCount(std::optional<int> k) { subgroupAnswers_.push_back(k); }
  void QueueMinimumRange(std::optional<double> r) { rangeAnswers_.push_back(r); }

  // Texts of the logged entries of one kind, in order.
  std::vector<std::string> Texts(const std::string& kind) const;
  // The number of logged entries of one kind.
  int Count(const std::string& kind) const;

  std::vector<Entry> log;

 private:
  PromptAnswer Next();
  std::deque<PromptAnswer> answers_;
  std::deque<std::optional<int>> subgroupAnswers_;
  std::deque<std::optional<double>> rangeAnswers_;
  PromptAnswer defaultAnswer_;
};

// Installs a prompts object for the lifetime of a scope (tests, dorove-cli).
class ScopedPrompts {
 public:
  explicit ScopedPrompts(UserPrompts& p) : previous_(SetPrompts(&p)) {}
  ~ScopedPrompts() { SetPrompts(previous_); }
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;

 private:
  UserPrompts* previous_;
};

}  // namespace dorove
