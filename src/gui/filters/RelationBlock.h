#pragma once
#include <QWidget>
#include <functional>

#include "core/filters/Relation.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dorove::gui {

// "X", the relation's symbol, a value entry and the radio group of relations ("none",
// "=", ">", ">=", "<", "<="): one relation block of the Missing Values and Find dialogs.
class RelationBlock : public QWidget {
  Q_OBJECT
 public:
  explicit RelationBlock(QWidget* parent = nullptr);

  dorove::Relation Relation() const;
  // Checks a relation (None or Equal..LessOrEqual) without telling relationChosen.
  void SetRelation(dorove::Relation sign);
  void SetSymbol(const QString& symbol);
  QString Symbol() const;
  QLineEdit* Entry() const { return entry_; }
  QRadioButton* Radio(int sign) const { return radios_[sign]; }

  // A relation was chosen by the user (or by Radio(i)->click()).
  std::function<void(dorove::Relation sign)> relationChosen;

 private:
  QButtonGroup* group_;
  QRadioButton* radios_[6];
  QLabel* symbol_;
  QLineEdit* entry_;
};

}  // namespace dorove::gui
