/*
 * Hooks key handling onto line entries through event-filter objects parented to the entry, so they
 * are destroyed with it. FilterKey turns a key press into the code the shared filters take.
 * KeyFilterObject hands that code, with the entry's text and selection, to the filter and applies
 * the result; KeyBeeperObject only beeps and lets every key through. The rest are small button and
 * label makers for dialogs.
 */
#include "gui/widgets/DialogSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/common/UserPrompts.h"
#include "gui/common/Help.h"

namespace dorove::gui {

namespace {

// The key as the filters take it: a printable character or one of the control codes;
// 0 for keys the entry handles itself (cursor movement, Delete, ...).
char32_t FilterKey(const QKeyEvent* e) {
  // Ctrl with C, V or X maps to the clipboard codes; any other Ctrl key gives 0, so shortcuts such
  // as Ctrl+A reach the entry untouched.
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  if (ctrl) {
    switch (e->key()) {
      case Qt::Key_C: return KeyCtrlC;
      case Qt::Key_V: return KeyCtrlV;
      case Qt::Key_X: return KeyCtrlX;
      default: return 0;
    }
  }
  if (e->key() == Qt::Key_Backspace) return KeyBackspace;
  const QString t = e->text();
  // Keys with no single printable character, such as arrows, Delete or Enter, give 0.
  if (t.size() != 1 || !t[0].isPrint()) return 0;
  return t[0].unicode();
}

class KeyFilterObject : public QObject {
 public:
  KeyFilterObject(QLineEdit* entry, std::function<EntryKeyFilter()> filter)
      : QObject(entry), entry_(entry), filter_(std::move(filter)) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != entry_ || e->type() != QEvent::KeyPress) return false;
    // The getter is asked on each press, so the entry can switch filters; a missing getter or a
    // null result lets every key through.
    const EntryKeyFilter filter = filter_ ? filter_() : nullptr;
    if (!filter) return false;
    const char32_t key = FilterKey(static_cast<QKeyEvent*>(e));
    if (key == 0) return false;
    const std::string text = entry_->text().toStdString();
    // With no selection the filter sees an empty range at the cursor.
    int start = entry_->cursorPosition(), length = 0;
    if (entry_->hasSelectedText()) {
      start = entry_->selectionStart();
      length = int(entry_->selectedText().size());
    }
    const KeyFilterResult r = filter(text, start, length, key);
    if (!r.accepted) {
      Prompts().Beep();
      return true;
    }
    // Clipboard keys the filter accepts go on to the entry's own copy, cut and paste.
    if (r.clipboard) return false;
    // Through the entry's own editing, as a typed key goes: the change joins the undo
    // history and textEdited fires for the windows that follow what the user types
    // (setText would fire textChanged only).
    const QString after = QString::fromStdString(r.text);
    if (after != entry_->text()) {
      // The whole text is replaced by selecting it all; an empty result deletes that selection
      // instead of inserting.
      entry_->selectAll();
      if (after.isEmpty()) entry_->del();
      else entry_->insert(after);
    }
    // The filter's selection is set last, after the insert has moved the cursor.
    if (r.selLength > 0) entry_->setSelection(r.selStart, r.selLength);
    else entry_->setCursorPosition(r.selStart);
    return true;
  }

 private:
  QLineEdit* entry_;
  std::function<EntryKeyFilter()> filter_;
};

class KeyBeeperObject : public QObject {
 public:
  KeyBeeperObject(QLineEdit* entry, std::function<bool(char32_t)> beeps)
      : QObject(entry), entry_(entry), beeps_(std::move(beeps)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != entry_ || e->type() != QEvent::KeyPress || !beeps_) return false;
    const char32_t key = FilterKey(static_cast<QKeyEvent*>(e));
    // Clipboard keys never beep, and returning false leaves every key to the entry.
    if (key != 0 && key != KeyCtrlC && key != KeyCtrlV && key != KeyCtrlX && beeps_(key)) Prompts().Beep();
    return false;
  }

 private:
  QLineEdit* entry_;
  std::function<bool(char32_t)> beeps_;
};

}  // namespace

void InstallKeyFilter(QLineEdit* entry, std::function<EntryKeyFilter()> filter) {
  entry->installEventFilter(new KeyFilterObject(entry, std::move(filter)));
}

void InstallKeyBeeper(QLineEdit* entry, std::function<bool(char32_t key)> beeps) {
  entry->installEventFilter(new KeyBeeperObject(entry, std::move(beeps)));
}

QPushButton* HelpButton(QWidget* parent, int topic) {
  auto* b = new QPushButton(QStringLiteral("&Help"), parent);
  b->setAutoDefault(false);
  // The window is the connection's context, so the connection ends with it.
  QObject::connect(b, &QPushButton::clicked, parent, [topic] { ShowHelpTopic(topic); });
  return b;
}

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace dorove::gui
