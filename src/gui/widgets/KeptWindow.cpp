#include "gui/widgets/KeptWindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "core/table/DataDocument.h"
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

void TableSeen::Note(const DataDocument& data) {
  variables_ = data.VariablesChangeCount;
  newTable_ = data.NewTableCount;
}

bool TableSeen::Current(const DataDocument& data) const {
  return data.VariablesChangeCount == variables_ && data.NewTableCount == newTable_;
}

}  // namespace dorove::gui
