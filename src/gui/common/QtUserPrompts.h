#pragma once
#include "core/common/UserPrompts.h"

namespace dorove::gui {

// Messages and questions of core shown as message boxes over the active window.
class QtUserPrompts : public UserPrompts {
 public:
  void Beep() override;
  void ErrorBox(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Information(const std::string& text) override;
  PromptAnswer AskYesNo(const std::string& question) override;
  PromptAnswer AskYesNoCancel(const std::string& question) override;
  // The two "Generate BKB" prompts.
  std::optional<int> AskSubgroupCount(const std::vector<std::string>& labels, int maxValue,
                                      int startValue) override;
  std::optional<double> AskMinimumRange(const std::string& label) override;
};

}  // namespace dorove::gui
