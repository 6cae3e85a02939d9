#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dorove::gui {

class DataForm;
class RelationBlock;

// "Find" / "Find and Replace" over the editor's data grid. Modeless and on top of the
// editor, so that the user can keep searching; it keeps its choices while it lives.
class FindDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FindDialog(DataForm& editor);

  RelationBlock* Block(int which) const { return which == 1 ? block1_ : block2_; }
  QPushButton* ActionButton() const { return action_; }
  QCheckBox* Replace() const { return replace_; }
  QLineEdit* Replacement() const { return replacement_; }
  QCheckBox* ReplaceAll() const { return replaceAll_; }
  QCheckBox* SelectionOnly() const { return selectionOnly_; }

  // Runs the action button's command.
  void Action();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ShowReplace();
  void ShowEnabling();

  DataForm& editor_;
  RelationBlock* block1_;
  RelationBlock* block2_;
  QPushButton* action_;
  QCheckBox* replace_;
  QLineEdit* replacement_;
  QCheckBox* replaceAll_;
  QCheckBox* selectionOnly_;
};

}  // namespace dorove::gui
