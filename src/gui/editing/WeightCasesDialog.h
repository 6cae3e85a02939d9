#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

// "Weight Cases": duplicates each case as many times as the chosen weight variable says.
class WeightCasesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit WeightCasesDialog(Workspace& ws, QWidget* parent = nullptr);

  QListWidget* Variables() const { return list_; }
  QPushButton* TakeButton() const { return take_; }
  QLineEdit* WeightBox() const { return box_; }
  QPushButton* OKButton() const { return ok_; }

 private:
  void TakeOrRelease();
  void OK();

  Workspace& ws_;
  QListWidget* list_;
  QPushButton* take_;
  QLineEdit* box_;
  QPushButton* ok_;
  int weightCol_ = 0;
};

}  // namespace dorove::gui
