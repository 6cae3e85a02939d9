/*
 * Builds one relation block: a row with "X", a symbol label and a value entry, above a group box
 * of six radio buttons whose button-group ids 0 to 5 are the relation indices. A click on a radio
 * turns its id into a relation with RelationFromIndex and passes it to relationChosen, if one is
 * set.
 */
#include "gui/filters/RelationBlock.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dorove::gui {

RelationBlock::RelationBlock(QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* x = new QLabel(QStringLiteral("X"), this);
  symbol_ = new QLabel(QStringLiteral("="), this);
  // The label is wide enough for ">=" plus 6 pixels, so changing the symbol does not move the
  // entry.
  symbol_->setMinimumWidth(symbol_->fontMetrics().horizontalAdvance(QStringLiteral(">=")) + 6);
  entry_ = new QLineEdit(QStringLiteral("0"), this);
  entry_->setMinimumWidth(110);
  QSizePolicy keep = entry_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);  // the block keeps its shape while the entry is hidden
  entry_->setSizePolicy(keep);
  layout->addWidget(x, 0, 0);
  layout->addWidget(symbol_, 0, 1);
  layout->addWidget(entry_, 0, 2);

  auto* box = new QGroupBox(this);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setSpacing(2);
  group_ = new QButtonGroup(this);
  static const char* const items[6] = {"none", "= ", ">   ", ">=  ", "<   ", "<= "};
  for (int i = 0; i < 6; ++i) {
    radios_[i] = new QRadioButton(QString::fromUtf8(items[i]), box);
    group_->addButton(radios_[i], i);
    boxLayout->addWidget(radios_[i]);
  }
  radios_[0]->setChecked(true);
  layout->addWidget(box, 1, 0, 1, 3);
  layout->setColumnStretch(2, 1);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (relationChosen) relationChosen(RelationFromIndex(id));
  });
}

// checkedId is -1 when no radio is checked; that case is read as index 0.
dorove::Relation RelationBlock::Relation() const { return RelationFromIndex(std::max(0, group_->checkedId())); }

void RelationBlock::SetRelation(dorove::Relation sign) {
  const int i = RelationIndex(sign);
  // Indices of 6 and above have no radio, so such relations leave the checked radio as it is;
  // setChecked does not raise idClicked.
  if (i < 6) radios_[i]->setChecked(true);
}

void RelationBlock::SetSymbol(const QString& symbol) { symbol_->setText(symbol); }
QString RelationBlock::Symbol() const { return symbol_->text(); }

}  // namespace dorove::gui
