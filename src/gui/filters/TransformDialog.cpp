/*
 * Builds the two-tab Transform dialog. On the first tab, any change of transform, constant or the
 * Normal-first box calls Changed, which writes the whole choice to ws_.filters with SetTransform,
 * so the transform is in force at once. The second tab adds new columns, or modifies the checked
 * ones, through AddTransformedVariables. The constructor calls BeginTransformEdit, and reject
 * calls RestoreTransform, which brings back the transform kept at that point. OK reads the
 * parameters and accepts. ShowRecord sets showing_ while it fills the widgets, so their change
 * signals do not write back.
 */
#include "gui/filters/TransformDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/app/Workspace.h"
#include "core/filters/FilterEdits.h"
#include "core/filters/TransformedVariables.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

// The index of each item is its radio's button-group id and the transform number kept in
// TransformRec::no: 0 is no transform, 1 to 8 are formulas, and 9 to 12 are random values.
const char* const TransformItems[13] = {
    "No Transform",
    "LINEAR  Y = AX + B",
    "POWER1  Y = (AX + B)^C",
    "POWER2  Y = (AX + B)^1/C",
    "INV     Y = B/(AX)^C",
    "LOG     Y = Ln(AX + B)",
    "EXP     Y = Exp(AX + B)",
    "ARCSIN  Y = Arcsin(AX + B)",
    "SIN     Y = Sin(AX + B) Rad",
    "Random: Uniform (A, B)",
    "Random: Normal (A=mean, B=std)",
    "Random: Exponential (A=min, B=mean)",
    "Random: Chi-Square(A=df, B=scale, C=min)",
};
}  // namespace

TransformDialog::TransformDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("TransformDialog"));
  setWindowTitle(QStringLiteral("Transform"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  layout->addWidget(pages_, 1);

  // Page "&Transform".
  auto* page1 = new QWidget(pages_);
  auto* p1 = new QHBoxLayout(page1);
  auto* transforms = new QGroupBox(QStringLiteral("&Transforms"), page1);
  auto* tl = new QVBoxLayout(transforms);
  tl->setSpacing(2);
  group_ = new QButtonGroup(this);
  // The formula items line up in columns, as they are written.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int i = 0; i < 13; ++i) {
    radios_[i] = new QRadioButton(QString::fromUtf8(TransformItems[i]), transforms);
    // Only the formula items, 1 to 8, get the fixed font.
    if (i >= 1 && i <= 8) radios_[i]->setFont(fixed);
    group_->addButton(radios_[i], i);
    tl->addWidget(radios_[i]);
  }
  p1->addWidget(transforms, 1);
  auto* side = new QVBoxLayout;
  constants_ = new QGroupBox(QStringLiteral("&Constants"), page1);
  auto* form = new QFormLayout(constants_);
  a_ = new QLineEdit(constants_);
  b_ = new QLineEdit(constants_);
  c_ = new QLineEdit(constants_);
  // Each constant accepts only the keys of a real number, and any change of its text goes through
  // Changed.
  for (QLineEdit* e : {a_, b_, c_}) {
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    InstallKeyFilter(e, &RealKeyFilter);
    connect(e, &QLineEdit::textChanged, this, [this] { Changed(); });
  }
  form->addRow(QStringLiteral("A:"), a_);
  form->addRow(QStringLiteral("B:"), b_);
  cLabel_ = new QLabel(QStringLiteral("C:"), constants_);
  form->addRow(cLabel_, c_);
  side->addWidget(constants_);
  normFirst_ = new QCheckBox(QStringLiteral("Apply Random Normal (10=mean,1=std) First"), page1);
  side->addWidget(normFirst_);
  side->addStretch(1);
  const ButtonRow b1 = OkCancelHelpRow(this, page1, 7400, QStringLiteral("&OK"));
  ok_ = b1.ok;
  side->addLayout(b1.layout);
  p1->addLayout(side);
  pages_->addTab(page1, QStringLiteral("&Transform"));

  // Page "&Add Transformed Variable".
  auto* page2 = new QWidget(pages_);
  auto* p2 = new QHBoxLayout(page2);
  auto* listSide = new QVBoxLayout;
  auto* listLabel = new QLabel(QStringLiteral("Select Variables to Transform"), page2);
  variables_ = new QListWidget(page2);
  listLabel->setBuddy(variables_);
  listSide->addWidget(listLabel);
  listSide->addWidget(variables_, 1);
  p2->addLayout(listSide, 1);
  auto* actions = new QVBoxLayout;
  turnOff_ = new QCheckBox(QStringLiteral("Turn off Transform when done"), page2);
  turnOff_->setChecked(true);
  actions->addWidget(turnOff_);
  auto* how = new QGroupBox(page2);
  auto* hl = new QVBoxLayout(how);
  addNew_ = new QRadioButton(QStringLiteral("Add New Variable"), how);
  modify_ = new QRadioButton(QStringLiteral("Modify Existing Variable"), how);
  addNew_->setChecked(true);
  hl->addWidget(addNew_);
  hl->addWidget(modify_);
  actions->addWidget(how);
  actions->addStretch(1);
  // The second page's OK-type button becomes the Add button.
  const ButtonRow b2 = OkCancelHelpRow(this, page2, 7400, QStringLiteral("&Add"));
  add_ = b2.ok;
  // OK of the first page stays the dialog's default button.
  add_->setDefault(false);
  actions->addLayout(b2.layout);
  p2->addLayout(actions);
  pages_->addTab(page2, QStringLiteral("&Add Transformed Variable"));

  formula_ = new QLabel(this);
  layout->addWidget(formula_);

  // idToggled fires for the radio turning off as well as for the one turning on; acting only on
  // `on` runs Changed once for each switch.
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) Changed();
  });
  connect(normFirst_, &QCheckBox::toggled, this, [this] { Changed(); });
  // OK stores the Normal-first choice, lets ReadTransformParameters read the record's constants
  // and closes the dialog as accepted.
  connect(ok_, &QPushButton::clicked, this, [this] {
    ws_.filters.Transform.NORMFirst = normFirst_->isChecked();
    ReadTransformParameters(ws_.filters);
    accept();
  });
  connect(addNew_, &QRadioButton::toggled, this, [this](bool on) {
    // The button's text follows the choice between adding new columns and modifying existing ones.
    add_->setText(on ? QStringLiteral("&Add") : QStringLiteral("&Modify"));
  });
  connect(add_, &QPushButton::clicked, this, [this] { AddOrModify(); });
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // Enter presses the OK button on the first tab and the Add button on the second.
    ok_->setDefault(page == 0);
    add_->setDefault(page == 1);
  });

  // BeginTransformEdit runs before ShowRecord, so the transform it keeps is the one in force at
  // opening.
  BeginTransformEdit(ws_.filters);
  FillVariables();
  ShowRecord();
}

void TransformDialog::FillVariables() {
  variables_->clear();
  const DataDocument& doc = ws_.data;
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    auto* item = new QListWidgetItem(Q(doc.ColumnName(c)), variables_);
    // Every column is listed as a checkable, unchecked item that carries its 1-based column number
    // in Qt::UserRole.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, c);
  }
}

void TransformDialog::ShowRecord() {
  const TransformRec& t = ws_.filters.Transform;
  showing_ = true;
  // A transform number above 12 has no radio and is shown as "No Transform".
  radios_[t.no <= 12 ? t.no : 0]->setChecked(true);
  a_->setText(Q(t.astr));
  b_->setText(Q(t.Bstr));
  c_->setText(Q(t.Cstr));
  normFirst_->setChecked(t.NORMFirst);
  showing_ = false;
  ShowEnabling();
}

// Returns while ShowRecord is filling the widgets; otherwise checkedId's -1 (no radio checked) is
// sent as 0, together with all three constant texts.
void TransformDialog::Changed() {
  if (showing_) return;
  SetTransform(ws_.filters, std::max(0, group_->checkedId()), S(a_), S(b_), S(c_), normFirst_->isChecked());
  ShowEnabling();
}

void TransformDialog::ShowEnabling() {
  const int no = std::max(0, group_->checkedId());
  // With no transform chosen, the constants are hidden and only Add is disabled; C is shown just
  // for transforms that use it.
  constants_->setVisible(no != 0);
  cLabel_->setVisible(TransformUsesC(no));
  c_->setVisible(TransformUsesC(no));
  normFirst_->setEnabled(no != 0);
  // OK is enabled only when TransformEntriesComplete accepts the constants entered for the chosen
  // transform.
  ok_->setEnabled(TransformEntriesComplete(no, S(a_), S(b_), S(c_)));
  add_->setEnabled(no != 0);
  // The label shows the formula from the working record, which Changed has just updated.
  formula_->setText(Q(TransformLabel(ws_.filters.Transform)));
}

void TransformDialog::AddOrModify() {
  // Does nothing while no transform is chosen; the Add button is disabled in that case too.
  if (std::max(0, group_->checkedId()) == 0) return;
  ws_.filters.Transform.NORMFirst = normFirst_->isChecked();
  std::vector<int> columns;
  for (int i = 0; i < variables_->count(); ++i)
    if (variables_->item(i)->checkState() == Qt::Checked) columns.push_back(variables_->item(i)->data(Qt::UserRole).toInt());
  AddTransformedVariables(ws_.data, ws_.filters, columns, addNew_->isChecked(), turnOff_->isChecked());
  // The table changed for good: Cancel now returns to the transform as it is after this.
  BeginTransformEdit(ws_.filters);
  // The callback is optional and is told after the table was written.
  if (tableChanged) tableChanged();
  // The list is rebuilt from the table, which may have new columns, and every check is cleared.
  FillVariables();
  ShowRecord();
}

void TransformDialog::reject() {
  // Cancel, Escape and closing the window all reach reject, which brings back the transform kept
  // by the last BeginTransformEdit.
  RestoreTransform(ws_.filters);
  QDialog::reject();
}

}  // namespace dorove::gui
