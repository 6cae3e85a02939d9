#pragma once
#include <QLineEdit>

namespace dorove::gui {

// A short entry for a whole number: digits only, at most `maxDigits` of them. A refused
// key beeps; pasted text that is not all digits is refused the same way. When the entry
// is left empty (or below `minimum`) it takes `minimum`; above `maximum` it takes
// `maximum`.
class DigitsEdit : public QLineEdit {
  Q_OBJECT
 public:
  DigitsEdit(int maxDigits, int minimum, int maximum, QWidget* parent = nullptr);
  int Value() const;
  void SetValue(int v);
  // Puts the entry's text into its range (what leaving the entry does).
  void Normalise();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int min_, max_;
};

}  // namespace dorove::gui
