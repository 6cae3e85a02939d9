#pragma once
#include <QPointer>

#include "core/common/UserPrompts.h"

class QWidget;

namespace dorove::gui {

// While it lives, the boxes open over `window` (when shown), unless a modal dialog is
// open: a window's command whose file or print dialog has just closed finds no window
// active yet, and its boxes would otherwise open over the main window.
class PromptOwnerScope {
 public:
  explicit PromptOwnerScope(QWidget* window);
  ~PromptOwnerScope();
  PromptOwnerScope(const PromptOwnerScope&) = delete;
  PromptOwnerScope& operator=(const PromptOwnerScope&) = delete;

 private:
  QPointer<QWidget> previous_;
};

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
