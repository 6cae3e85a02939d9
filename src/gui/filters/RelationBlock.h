#pragma once
#include <QWidget>
#include <functional>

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

  int Relation() const;
  // Checks a relation (0..5) without telling relationChosen.
  void SetRelation(int sign);
  void SetSymbol(const QString& symbol);
  QString Symbol() const;
  QLineEdit* Entry() const { return entry_; }
  QRadioButton* Radio(int sign) const { return radios_[sign]; }

  // A relation was chosen by the user (or by Radio(i)->click()).
  std::function<void(int sign)> relationChosen;

 private:
  QButtonGroup* group_;
  QRadioButton* radios_[6];
  QLabel* symbol_;
  QLineEdit* entry_;
};

}  // namespace dorove::gui
