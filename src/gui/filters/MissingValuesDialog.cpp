/*
 * Edits the missing-value rule: two relation blocks joined by OR, each a relation with a value
 * entry. BeginMissingEdit prepares the filters' MissingWork record, which ShowWork puts on screen.
 * Each relation choice goes through MissingSetRelation, and OK hands both entry texts to
 * ApplyMissingEdit. Cancel closes without calling ApplyMissingEdit.
 */
#include "gui/filters/MissingValuesDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/filters/FilterEdits.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/filters/RelationBlock.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

MissingValuesDialog::MissingValuesDialog(CaseFilterState& filters, QWidget* parent) : QDialog(parent), f_(filters) {
  setObjectName(QStringLiteral("MissingValuesDialog"));
  setWindowTitle(QStringLiteral("Missing Values"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BoldLabel(QStringLiteral("Set Missing When:"), this));

  auto* blocks = new QHBoxLayout;
  block1_ = new RelationBlock(this);
  block2_ = new RelationBlock(this);
  auto* orLabel = new QLabel(QStringLiteral("OR"), this);
  // As tall as the relation lines ("X = value") at the top of the blocks and centred on
  // them, so that it reads between the two.
  orLabel->setFixedHeight(block1_->Entry()->sizeHint().height());
  orLabel->setAlignment(Qt::AlignCenter);
  blocks->addWidget(block1_, 1);
  blocks->addWidget(orLabel, 0, Qt::AlignTop);
  blocks->addWidget(block2_, 1);
  layout->addLayout(blocks);

  const ButtonRow buttons = OkCancelHelpRow(this, this, 7300);
  ok_ = buttons.ok;
  layout->addLayout(buttons.layout);

  for (int which : {1, 2}) {
    RelationBlock* b = Block(which);
    // The value entries take only the keys RealKeyFilter lets through.
    InstallKeyFilter(b->Entry(), &RealKeyFilter);
    b->relationChosen = [this, which](Relation sign) { RelationChosen(which, sign); };
  }
  connect(ok_, &QPushButton::clicked, this, [this] { OK(); });
  // Tab goes from the first entry straight to the second.
  setTabOrder(block1_->Entry(), block2_->Entry());

  // Must run before ShowWork, which reads MissingWork.
  BeginMissingEdit(f_);
  ShowWork();
}

void MissingValuesDialog::ShowWork() {
  const MissingRec& w = f_.MissingWork;
  const Relation signs[2] = {w.Sign1, w.Sign2};
  const std::string* texts[2] = {&w.Xstr1, &w.Xstr2};
  for (int which : {1, 2}) {
    RelationBlock* b = Block(which);
    const Relation sign = signs[which - 1];
    b->SetRelation(sign);
    b->SetSymbol(Q(MissingSignText(sign)));
    // An empty stored text leaves the entry as it is (empty at construction) rather than clearing
    // it.
    if (!texts[which - 1]->empty()) b->Entry()->setText(Q(*texts[which - 1]));
    // MissingEntryVisible decides from the filter state whether the entry shows, not from the sign
    // alone.
    b->Entry()->setVisible(MissingEntryVisible(f_, which));
  }
}

void MissingValuesDialog::RelationChosen(int which, Relation sign) {
  // The filter state is updated first so that the visibility check below sees the new relation.
  MissingSetRelation(f_, which, sign);
  RelationBlock* b = Block(which);
  b->SetSymbol(Q(MissingSignText(sign)));
  b->Entry()->setVisible(MissingEntryVisible(f_, which));
  // Focus moves to the entry so that a value can be typed at once; None leaves the focus where it
  // was.
  if (sign != Relation::None) b->Entry()->setFocus();
}

void MissingValuesDialog::OK() {
  // Both texts are passed as they stand, including a hidden entry's, and the dialog then always
  // closes as accepted.
  ApplyMissingEdit(f_, block1_->Entry()->text().toStdString(), block2_->Entry()->text().toStdString());
  accept();
}

}  // namespace dorove::gui
