/*
 * Builds the modeless find-and-replace window over the editor's data grid and runs each search
 * from it. Two relation blocks joined by OR make the condition, and the Replace box shows or hides
 * the replacement line and Replace All, and switches the title and the action button's text.
 * ShowEnabling runs after each relation choice and leaves the action button enabled only when
 * FindActionEnabled accepts the two relations. Action gathers every choice into a FindRequest,
 * searches the workspace table from the grid's current cell, and then moves the grid's current
 * cell or selection to the match.
 */
#include "gui/editing/FindDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/common/UserPrompts.h"
#include "core/editing/FindReplace.h"
#include "gui/app/AppContext.h"
#include "gui/editing/DataForm.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/filters/RelationBlock.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

FindDialog::FindDialog(DataForm& editor)
    : QDialog(&editor, Qt::Dialog | Qt::WindowStaysOnTopHint), editor_(editor) {
  setObjectName(QStringLiteral("FindDialog"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BoldLabel(QStringLiteral("Find:"), this));

  auto* blocks = new QHBoxLayout;
  block1_ = new RelationBlock(this);
  block2_ = new RelationBlock(this);
  blocks->addWidget(block1_, 1);
  blocks->addWidget(new QLabel(QStringLiteral("OR"), this), 0, Qt::AlignTop);
  blocks->addWidget(block2_, 1);
  layout->addLayout(blocks);
  // The first block starts at Equal and the second at None, with the second's entry hidden until a
  // relation other than None is chosen for it.
  block1_->SetRelation(Relation::Equal);
  block2_->SetRelation(Relation::None);
  block2_->Entry()->setVisible(false);
  for (int which : {1, 2}) {
    RelationBlock* b = Block(which);
    b->SetSymbol(QStringLiteral("="));
    b->relationChosen = [this, which, b](Relation sign) {
      // The symbol shown for each relation, looked up by RelationIndex, so RelationIndex must give
      // 0 to 5 for every relation a block can offer.
      static const char* const symbols[6] = {"=", "=", ">", ">=", "<", "<="};
      b->SetSymbol(QString::fromUtf8(symbols[RelationIndex(sign)]));
      if (which == 2) b->Entry()->setVisible(sign != Relation::None);
      ShowEnabling();
    };
  }

  auto* replaceRow = new QGridLayout;
  replace_ = new QCheckBox(QStringLiteral("&Replace"), this);
  replacement_ = new QLineEdit(QStringLiteral("0"), this);
  replaceAll_ = new QCheckBox(QStringLiteral("Replace &All"), this);
  selectionOnly_ = new QCheckBox(QStringLiteral("Selection Only"), this);
  // The replacement line and Replace All keep their space while hidden, so ticking Replace does
  // not shift the rest of the layout.
  for (QWidget* w : {static_cast<QWidget*>(replacement_), static_cast<QWidget*>(replaceAll_)}) {
    QSizePolicy keep = w->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keep);
  }
  replaceRow->addWidget(replace_, 0, 0);
  replaceRow->addWidget(replacement_, 0, 1);
  replaceRow->addWidget(replaceAll_, 1, 1);
  replaceRow->addWidget(selectionOnly_, 2, 0, 1, 2);
  replaceRow->setColumnStretch(1, 1);
  layout->addLayout(replaceRow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  action_ = new QPushButton(this);
  action_->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  // Close is not auto-default, so Enter presses the default action button.
  close->setAutoDefault(false);
  buttons->addWidget(action_);
  buttons->addWidget(close);
  buttons->addWidget(HelpButton(this, 7800));
  layout->addLayout(buttons);

  connect(action_, &QPushButton::clicked, this, [this] { Action(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(replace_, &QCheckBox::toggled, this, [this](bool on) {
    ShowReplace();
    if (on) replacement_->setFocus();
  });
  // Run once at construction so the title, button text and hidden widgets match the unticked
  // Replace box before any toggle.
  ShowReplace();
  ShowEnabling();
}

void FindDialog::ShowReplace() {
  const bool on = replace_->isChecked();
  setWindowTitle(Q(FindCaption(on)));
  action_->setText(on ? QStringLiteral("&Replace") : QStringLiteral("&Find"));
  replacement_->setVisible(on);
  replaceAll_->setVisible(on);
}

void FindDialog::ShowEnabling() {
  FindRequest q;
  q.sign1 = block1_->Relation();
  q.sign2 = block2_->Relation();
  action_->setEnabled(FindActionEnabled(q));
}

// "Selection Only" follows the grid each time the dialog is shown or activated.
void FindDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  selectionOnly_->setChecked(editor_.DataGrid()->SelectedCellCount() > 1);
}

void FindDialog::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Only gaining activation re-reads the grid; losing it leaves the box as the user set it.
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    selectionOnly_->setChecked(editor_.DataGrid()->SelectedCellCount() > 1);
}

void FindDialog::Action() {
  FindRequest q;
  q.sign1 = block1_->Relation();
  q.sign2 = block2_->Relation();
  // Action is public, so it repeats the enabling check before reading the entries.
  if (!FindActionEnabled(q)) return;
  q.entry1 = block1_->Entry()->text().toStdString();
  q.entry2 = block2_->Entry()->text().toStdString();
  q.replace = replace_->isChecked();
  // Replace All counts only while Replace is ticked, even if its box stayed checked while hidden.
  q.replaceAll = q.replace && replaceAll_->isChecked();
  q.replacement = replacement_->text().toStdString();
  q.selectionOnly = selectionOnly_->isChecked();

  DataGridView* grid = editor_.DataGrid();
  editor_.ShowDataPage();
  const GridRect selection = grid->Selection();
  // A block is a selection of more than one cell. For example, left = right = 3 and top = bottom =
  // 5 is a single cell, so no selection is passed and the whole table is searched.
  const bool block = selection.right > selection.left || selection.bottom > selection.top;
  const FindOutcome out = FindInTable(TheWorkspace().data, q, grid->CurrentCol(), grid->CurrentRow(),
                                       block ? &selection : nullptr, Prompts());
  if (!out.found) return;
  // The editor is told of a change only when something was replaced, so a plain find leaves its
  // table state alone.
  if (out.replaced > 0) editor_.TableChanged();
  // Searching within a selection keeps it, so that the next search stays inside.
  if (block && q.selectionOnly) grid->SelectBlock(selection, out.col, out.row);
  else grid->SetCurrentCell(out.col, out.row);
  // The status bar is refreshed after the current cell has moved to the match.
  editor_.UpdateStatusBarInfo();
}

}  // namespace dorove::gui
