#pragma once
#include <QString>

class QWidget;

namespace dorove::gui {

// A small always-on-top window captioned "Notice" with an icon and the text, centred on
// the screen, that closes itself after the given number of seconds. A second call while
// one is shown reuses it with the new text and timer.
void ShowNotice(const QString& text, int seconds);
// The notice window while it is shown (nullptr otherwise).
QWidget* NoticeWindow();

}  // namespace dorove::gui
