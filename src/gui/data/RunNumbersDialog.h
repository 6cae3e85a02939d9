#pragma once
#include <QDialog>

class QPushButton;

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

class TVariableLists;

// One window in two roles: "Generate Run Numbers" (a column numbering the combinations of
// the selected variables) and "Auto Recode" (a column "_R" per selected variable ranking
// its distinct values).
class TRunNumbersDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Role { RunNumbers, AutoRecode };
  TRunNumbersDialog(Workspace& ws, Role role, QWidget* parent = nullptr);

  TVariableLists* Lists() const { return lists_; }
  QPushButton* OKButton() const { return ok_; }

 private:
  void OK();

  Workspace& ws_;
  Role role_;
  TVariableLists* lists_;
  QPushButton* ok_;
};

}  // namespace dorove::gui
