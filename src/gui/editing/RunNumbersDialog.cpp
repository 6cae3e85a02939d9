/*
 * Builds the variable chooser shared by Generate Run Numbers and Auto Recode, and on OK runs the
 * command of its role over the chosen columns. The role picks only the object name, title,
 * captions and help topic; the lists and buttons are the same in both.
 */
#include "gui/editing/RunNumbersDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/editing/TableCommands.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/VariableLists.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

RunNumbersDialog::RunNumbersDialog(Workspace& ws, Role role, QWidget* parent)
    : QDialog(parent), ws_(ws), role_(role) {
  const bool runs = role == Role::RunNumbers;
  setObjectName(runs ? QStringLiteral("RunNumbersDialog") : QStringLiteral("AutoRecodeDialog"));
  setWindowTitle(runs ? QStringLiteral("Generate Run Numbers") : QStringLiteral("Auto Recode"));
  auto* layout = new QVBoxLayout(this);
  auto* title = BoldLabel(runs ? QStringLiteral("Select Independent Variables to Compute Run Numbers")
                               : QStringLiteral("Select Variables to Recode\n(lowest =1 to highest, increment by 1)"),
                          this);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  lists_ = new VariableLists(runs ? QStringLiteral("Selected Variables") : QStringLiteral("Recoded Variables"), this);
  layout->addWidget(lists_, 1);

  const ButtonRow buttons = OkCancelHelpRow(this, this, runs ? 7500 : 7550);
  ok_ = buttons.ok;
  layout->addLayout(buttons.layout);
  connect(ok_, &QPushButton::clicked, this, [this] { OK(); });
  // OK follows the target list: it is enabled only while that list holds at least one variable.
  lists_->changed = [this] { ok_->setEnabled(lists_->Target()->count() > 0); };
  lists_->Fill(ws_.data);
  resize(480, 320);
}

void RunNumbersDialog::OK() {
  const std::vector<int> cols = lists_->Chosen();
  // With nothing chosen, OK does nothing and the dialog stays open.
  if (cols.empty()) return;
  // Run numbers work on the workspace's analysis, while Auto Recode works on the data table and
  // the case filters and can ask the user through Prompts.
  if (role_ == Role::RunNumbers) GenerateRunNumbers(ws_.Analysis(), cols);
  else AutoRecode(ws_.data, ws_.filters, cols, Prompts());
  accept();
}

}  // namespace dorove::gui
