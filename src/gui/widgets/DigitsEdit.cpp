/*
 * A right-aligned entry for whole numbers: the validator and keyPressEvent keep the text to at
 * most maxDigits digits, and Value clamps what is typed into the range, empty text giving the
 * empty value. Leaving the entry writes that value back as text through Normalise.
 */
#include "gui/widgets/DigitsEdit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "core/common/UserPrompts.h"

namespace dorove::gui {

DigitsEdit::DigitsEdit(int maxDigits, int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), min_(minimum), max_(maximum), empty_(minimum) {
  setMaxLength(maxDigits);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxDigits)), this));
  setAlignment(Qt::AlignRight);
  // Wide enough for one digit more than the limit, plus 12 pixels; with maxDigits 3 that is four
  // zeros' width.
  const int w = fontMetrics().horizontalAdvance(QString(maxDigits + 1, QLatin1Char('0')));
  setFixedWidth(w + 12);
}

int DigitsEdit::Value() const {
  if (text().isEmpty()) return empty_;
  bool ok = false;
  const int v = text().toInt(&ok);
  return ok ? std::clamp(v, min_, max_) : empty_;
}

void DigitsEdit::SetValue(int v) { setText(QString::number(std::clamp(v, min_, max_))); }

void DigitsEdit::Normalise() {
  const QString before = text();
  SetValue(Value());
  // setText does not emit textEdited, so it is raised here for windows that follow typing.
  if (text() != before) emit textEdited(text());
}

void DigitsEdit::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool printable = !t.isEmpty() && t.at(0).isPrint() &&
                         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (printable) {
    // Room left once the typed key replaces the selection: with maxLength 3, text 12 and nothing
    // selected, room is 1.
    const int room = maxLength() - (text().size() - selectedText().size());
    if (!t.at(0).isDigit() || room < 1) {
      Prompts().Beep();
      return;
    }
  }
  if (e->matches(QKeySequence::Paste)) {
    const QString before = text();
    QLineEdit::keyPressEvent(e);
    // A paste the validator refuses leaves the text unchanged, which is the cue to beep.
    if (text() == before) Prompts().Beep();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void DigitsEdit::focusOutEvent(QFocusEvent* e) {
  Normalise();
  QLineEdit::focusOutEvent(e);
}

}  // namespace dorove::gui
