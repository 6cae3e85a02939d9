/*
 * Builds a non-modal window that evaluates the workspace's fitted distribution. Two radio groups
 * pick what is wanted and how it is displayed, an entry takes the input, and two read-only fields
 * show the answers. Calculate gives the current workspace sample, dist and johnson state, both
 * checked ids, the raw entry text and the decimals count to DistCalcAction and copies its two
 * strings out. ShowLabels retitles the fields from the same two ids. A click in either group
 * retitles and then recalculates, so labels and answers describe the same choice.
 */
#include "gui/capability/DistCalcForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/capability/DistCalc.h"
#include "gui/app/AppContext.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {


// Radio ids equal the indices into texts, and the first radio starts checked, so checkedId() is
// valid before the constructor's first ShowLabels.
template <typename Texts>
QGroupBox* RadioGroup(const char* title, const Texts& texts, QButtonGroup*& group, QWidget* parent) {
  auto* box = new QGroupBox(QString::fromUtf8(title), parent);
  auto* v = new QVBoxLayout(box);
  v->setSpacing(2);
  group = new QButtonGroup(box);
  for (size_t i = 0; i < texts.size(); ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(texts[i]), box);
    group->addButton(r, int(i));
    v->addWidget(r);
  }
  group->button(0)->setChecked(true);
  return box;
}

// Read-only, right-aligned result field that starts at "0" until the first calculation.
QLineEdit* Answer(QWidget* parent) {
  auto* e = new QLineEdit(QStringLiteral("0"), parent);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace

DistCalcForm::DistCalcForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_DistCalc"));
  setWindowTitle(QStringLiteral("Distribution Calculations"));
  auto* v = new QVBoxLayout(this);
  measureTitle_ = new QLabel(QStringLiteral("Analysis: "), this);
  distTitle_ = new QLabel(QStringLiteral("Distribution: None"), this);
  v->addWidget(measureTitle_);
  v->addWidget(distTitle_);

  auto* groups = new QHBoxLayout;
  groups->addWidget(RadioGroup("&Want", CalcWantTexts, want_, this));
  groups->addWidget(RadioGroup("&Display", CalcDisplayTexts, display_, this));
  v->addLayout(groups);

  auto* grid = new QGridLayout;
  valueLabel_ = new QLabel(this);
  value_ = new QLineEdit(QStringLiteral("0"), this);
  value_->setAlignment(Qt::AlignRight);
  valueLabel_->setBuddy(value_);
  dtype_ = new QLabel(this);
  resultLabel_ = new QLabel(this);
  result_ = Answer(this);
  observedLabel_ = new QLabel(this);
  observed_ = Answer(this);
  grid->addWidget(valueLabel_, 0, 0, Qt::AlignRight);
  grid->addWidget(value_, 0, 1);
  grid->addWidget(dtype_, 0, 2);
  grid->addWidget(resultLabel_, 1, 0, Qt::AlignRight);
  grid->addWidget(result_, 1, 1);
  grid->addWidget(observedLabel_, 2, 0, Qt::AlignRight);
  grid->addWidget(observed_, 2, 1);
  grid->setColumnMinimumWidth(2, 30);
  v->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  auto* decLabel = new QLabel(QStringLiteral("Decimal:"), this);
  decimals_ = new DigitsEdit(1, 1, 9, this);
  decimals_->SetEmptyValue(4);
  decimals_->SetValue(4);
  decimals_->setMaximumWidth(40);
  decLabel->setBuddy(decimals_);
  action_ = new QPushButton(QStringLiteral("&Action"), this);
  action_->setDefault(true);
  bottom->addWidget(decLabel);
  bottom->addWidget(decimals_);
  bottom->addStretch(1);
  bottom->addWidget(action_);
  v->addLayout(bottom);

  // A plain proportion asked for a value takes the probability keys, anything else a real.
  InstallKeyFilter(value_, [this]() -> EntryKeyFilter {
    return DistCalcUsesProbabilityFilter(want_->checkedId(), display_->checkedId()) ? ProbabilityKeyFilter
                                                                                    : RealKeyFilter;
  });
  // Enter in the value field and the Action button run the same calculation.
  connect(value_, &QLineEdit::returnPressed, this, [this] { Calculate(); });
  connect(action_, &QPushButton::clicked, this, [this] { Calculate(); });
  for (QButtonGroup* g : {want_, display_})
    connect(g, &QButtonGroup::idClicked, this, [this] {
      ShowLabels();
      Calculate();
    });
  // An empty decimals field is skipped, so clearing it to type a new digit does not compute with
  // no decimals entered.
  connect(decimals_, &QLineEdit::textChanged, this, [this] {
    if (!decimals_->text().isEmpty()) Calculate();
  });
  // Sets the labels for the initial choices, the first radio of each group.
  ShowLabels();
}

void DistCalcForm::SetDistTitle(int distKind) { distTitle_->setText(Q(DistCalcDistTitle(distKind))); }

void DistCalcForm::SetAnalysisTitle(const std::string& title) {
  measureTitle_->setText(Q(DistCalcAnalysisTitle(title)));
}

void DistCalcForm::ShowLabels() {
  const DistCalcLabels l = DistCalcLabelsFor(want_->checkedId(), display_->checkedId());
  valueLabel_->setText(Q(l.Value));
  resultLabel_->setText(Q(l.Result));
  observedLabel_->setText(Q(l.Observed));
  dtype_->setText(Q(l.Dtype));
}

void DistCalcForm::Calculate() {
  Workspace& ws = TheWorkspace();
  // The workspace is read at each call, so results follow the sample and distribution current at
  // that moment. Parsing the value text is left to DistCalcAction.
  const DistCalcAnswer a = DistCalcAction(ws.sample, ws.dist, ws.johnson, want_->checkedId(),
                                          display_->checkedId(), value_->text().toStdString(),
                                          decimals_->Value());
  result_->setText(Q(a.Result));
  observed_->setText(Q(a.Observed));
}

}  // namespace dorove::gui
