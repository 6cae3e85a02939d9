#include "gui/widgets/KeptWindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "gui/app/DataFiles.h"

namespace dorove::gui {

void KeptWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Qt activates this window before the window left (the data editor, say) is told so:
  // the editor's leave first, so that Activated() sees the table's change counters moved
  // by what was done there.
  LeaveDataEditor();
  Activated();
}

void KeptWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  hide();
}

}  // namespace dorove::gui
