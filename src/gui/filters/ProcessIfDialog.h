#pragma once
#include <QDialog>

#include "core/filters/Relation.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dorove {
struct Workspace;
}

namespace dorove::gui {

// "Process If...": up to two conditions on variables, joined by And or Or, that select
// the cases taking part in every analysis. OK puts the working copy in force.
class ProcessIfDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProcessIfDialog(Workspace& ws, QWidget* parent = nullptr);

  QListWidget* Variables() const { return list_; }
  QPushButton* TakeButton(int which) const { return rows_[which - 1].take; }
  QLineEdit* VariableBox(int which) const { return rows_[which - 1].box; }
  QComboBox* Relation(int which) const { return rows_[which - 1].relation; }
  QLineEdit* Entry(int which) const { return rows_[which - 1].entry; }
  QRadioButton* AndButton() const { return and_; }
  QRadioButton* OrButton() const { return or_; }
  QPushButton* OKButton() const { return ok_; }
  QPushButton* ResetButton() const { return reset_; }

 private:
  struct Row {
    QPushButton* take = nullptr;
    QLineEdit* box = nullptr;
    QComboBox* relation = nullptr;
    QLineEdit* entry = nullptr;
  };
  void ShowActive();
  void TakeOrRelease(int which);
  void RelationChanged(int which, dorove::Relation sign);
  void Reset();
  void OK();

  Workspace& ws_;
  QListWidget* list_;
  Row rows_[2];
  QRadioButton* and_;
  QRadioButton* or_;
  QPushButton* ok_;
  QPushButton* reset_;
};

}  // namespace dorove::gui
