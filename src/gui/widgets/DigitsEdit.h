#pragma once
#include <QLineEdit>

namespace dorove::gui {

// A short entry for a whole number: digits only, at most `maxDigits` of them. A refused
// key beeps; pasted text that is not all digits is refused the same way. When the entry
// is left empty it takes `minimum` (or the value set by SetEmptyValue); a value outside
// [minimum, maximum] takes the nearer end.
class DigitsEdit : public QLineEdit {
  Q_OBJECT
 public:
  DigitsEdit(int maxDigits, int minimum, int maximum, QWidget* parent = nullptr);
  int Value() const;
  void SetValue(int v);
  // The value an emptied entry takes when left (the minimum unless set).
  void SetEmptyValue(int v) { empty_ = v; }
  // Puts the entry's text into its range (what leaving the entry does).
  void Normalise();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int min_, max_, empty_;
};

}  // namespace dorove::gui
