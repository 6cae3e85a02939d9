#pragma once
#include <QDialog>

class QPushButton;

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

class VariableLists;

// One window in two roles: "Generate Run Numbers" (a column numbering the combinations of
// the selected variables) and "Auto Recode" (a column "_R" per selected variable ranking
// its distinct values).
class RunNumbersDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Role { RunNumbers, AutoRecode };
  RunNumbersDialog(Workspace& ws, Role role, QWidget* parent = nullptr);

  VariableLists* Lists() const { return lists_; }
  QPushButton* OKButton() const { return ok_; }

 private:
  void OK();

  Workspace& ws_;
  Role role_;
  VariableLists* lists_;
  QPushButton* ok_;
};

}  // namespace dorove::gui
