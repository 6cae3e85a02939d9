#include "gui/widgets/KeptWindow.h"

#include <QCloseEvent>
#include <QEvent>

namespace dorove::gui {

void TKeptWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

void TKeptWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}

}  // namespace dorove::gui
