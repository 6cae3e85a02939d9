#pragma once
#include <array>
#include <optional>

#include "core/varcharts/ControlLimitCalculator.h"
#include "gui/widgets/KeptWindow.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace dorove::gui {

class DigitsEdit;
class ReportView;

// "Control Limit Calculations": control limits by hand, without data, one page per chart
// kind. The window collects the entries; core computes and writes the output.
class ControlLimitForm : public KeptWindow {
  Q_OBJECT
 public:
  explicit ControlLimitForm(QWidget* parent = nullptr);

  struct Page {
    QLineEdit* center = nullptr;  // pages X-Bar, Median, X
    QLineEdit* statistic = nullptr;
    QLabel* nLabel = nullptr;
    QLineEdit* n = nullptr;  // not on the c page
    QLineEdit* stdErr = nullptr;
    QButtonGroup* choices = nullptr;
    ReportView* output = nullptr;
  };
  const Page& PageOf(ControlLimitKind kind) const { return pages_[KindNumber(kind)]; }
  QTabWidget* Pages() const { return tabs_; }
  DigitsEdit* Decimals() const { return decimals_; }
  QPushButton* ActionButton() const { return action_; }
  // The current page's entries as the Action button reads them.
  CalculatorEntries Entries() const;
  // The Action button.
  void Calculate();

 private:
  QWidget* BuildPage(const CalculatorPage& p);
  void BuildMenus();
  void ChoiceChanged(ControlLimitKind kind);
  void DecimalsChanged();
  void EnableEditMenu();
  ControlLimitKind CurrentKind() const;
  ReportView* CurrentOutput() const;

  std::array<Page, 11> pages_{};
  QTabWidget* tabs_ = nullptr;
  DigitsEdit* decimals_ = nullptr;
  QPushButton* action_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* resizeAction_ = nullptr;
  int lastDecimals_ = 4;
  // The page whose entries the last calculation used (none yet: empty).
  std::optional<ControlLimitKind> lastKind_;
  CalculatorEntries last_;
};

// The program's one calculator window, made on first use.
ControlLimitForm& TheControlLimitForm();

}  // namespace dorove::gui
