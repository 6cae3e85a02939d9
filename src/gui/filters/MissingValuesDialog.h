#pragma once
#include <QDialog>

#include "core/filters/CaseFilters.h"

class QPushButton;

namespace dorove::gui {

class RelationBlock;

// "Missing Values": the two relations of the missing-value rule. OK puts the working copy
// in force; Cancel leaves the rule as it was.
class MissingValuesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MissingValuesDialog(CaseFilterState& filters, QWidget* parent = nullptr);

  RelationBlock* Block(int which) const { return which == 1 ? block1_ : block2_; }
  QPushButton* OKButton() const { return ok_; }

 private:
  void ShowWork();
  void RelationChosen(int which, Relation sign);
  void OK();

  CaseFilterState& f_;
  RelationBlock* block1_;
  RelationBlock* block2_;
  QPushButton* ok_;
};

}  // namespace dorove::gui
