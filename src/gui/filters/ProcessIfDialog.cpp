/*
 * Builds the Process If dialog: the table's columns in a list on the left, and two condition rows,
 * each with a take/release button, a read-only variable box, a relation combo and a value entry,
 * joined by an And/Or choice. Each button press and relation change goes straight to a FilterEdits
 * call on ws_.filters, and the row's widgets are then updated to match. The constructor shows the
 * record in force with ShowActive and then starts the edit with BeginProcessIfEdit. The value
 * texts are read only by OK, which hands them with the And/Or choice to ApplyProcessIfEdit.
 */
#include "gui/filters/ProcessIfDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// The button's text is the row's state: TakeOrRelease compares it with Release to decide whether
// to take the list's variable or release the row's.
const QString Take = QStringLiteral(">");
const QString Release = QStringLiteral("<");
}  // namespace

ProcessIfDialog::ProcessIfDialog(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("ProcessIfDialog"));
  setWindowTitle(QStringLiteral("Process If..."));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* listLabel = new QLabel(QStringLiteral("Data &Variables"), this);
  list_ = new QListWidget(this);
  list_->setMinimumWidth(150);
  listLabel->setBuddy(list_);
  left->addWidget(listLabel);
  left->addWidget(list_, 1);
  layout->addLayout(left);

  auto* conditions = new QGridLayout;
  // RelationFromIndex receives the combo's index, so these entries must stay in the index order it
  // reads; Reset selects index 0 and hides the entry.
  static const char* const relations[9] = {"All", "=", ">", ">=", "<", "<=", "<>", "in", "Not in"};
  // `which` is 1 or 2 and picks rows_[which - 1]; `gridRow` is the grid row the row's widgets go
  // in.
  auto makeRow = [&](int which, int gridRow) {
    Row& r = rows_[which - 1];
    r.take = new QPushButton(Take, this);
    r.take->setAutoDefault(false);
    r.take->setFixedWidth(32);
    r.box = new QLineEdit(this);
    r.box->setReadOnly(true);
    r.box->setMinimumWidth(130);
    r.relation = new QComboBox(this);
    for (const char* rel : relations) r.relation->addItem(QString::fromUtf8(rel));
    // The entry starts at "0" and hidden; it keeps its room while hidden, so the grid does not
    // shift when a relation is chosen.
    r.entry = new QLineEdit(QStringLiteral("0"), this);
    r.entry->setMinimumWidth(120);
    QSizePolicy keep = r.entry->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    r.entry->setSizePolicy(keep);
    r.entry->setVisible(false);
    conditions->addWidget(r.take, gridRow, 0);
    conditions->addWidget(r.box, gridRow, 1);
    conditions->addWidget(r.relation, gridRow, 2);
    conditions->addWidget(r.entry, gridRow, 3);
    // `which` is captured by value, so each row's slots act on their own row.
    connect(r.take, &QPushButton::clicked, this, [this, which] { TakeOrRelease(which); });
    connect(r.relation, &QComboBox::currentIndexChanged, this,
            [this, which](int i) { RelationChanged(which, RelationFromIndex(i)); });
    // Numbers for single values; a list takes any key but beeps at the unexpected ones.
    QComboBox* relation = r.relation;
    // The lambda reads the combo's current relation instead of one fixed at construction, so the
    // filter follows the relation chosen later.
    InstallKeyFilter(r.entry, [relation]() -> EntryKeyFilter {
      const dorove::Relation sign = RelationFromIndex(relation->currentIndex());
      return sign >= dorove::Relation::Equal && sign <= dorove::Relation::NotEqual ? &RealKeyFilter : nullptr;
    });
    InstallKeyBeeper(r.entry, [relation](char32_t key) {
      const dorove::Relation sign = RelationFromIndex(relation->currentIndex());
      // The key > 0x7f test comes first, so only ASCII keys are narrowed to char for
      // ProcessIfListKeyBeeps.
      return (sign == dorove::Relation::In || sign == dorove::Relation::NotIn) &&
             (key > 0x7f || ProcessIfListKeyBeeps(char(key)));
    });
  };
  auto* head = new QLabel(QStringLiteral("Variable"), this);
  conditions->addWidget(head, 0, 1);
  conditions->addWidget(new QLabel(QStringLiteral("Relation"), this), 0, 2);
  conditions->addWidget(new QLabel(QStringLiteral("Value"), this), 0, 3);
  // Row 1 goes in grid row 1, the And/Or box in row 2 across columns 1 and 2, and row 2 in grid
  // row 3; row 4 stretches to take any extra height.
  makeRow(1, 1);
  auto* andOr = new QGroupBox(this);
  auto* andOrLayout = new QHBoxLayout(andOr);
  and_ = new QRadioButton(QStringLiteral("And"), andOr);
  or_ = new QRadioButton(QStringLiteral("Or"), andOr);
  and_->setChecked(true);
  andOrLayout->addWidget(and_);
  andOrLayout->addWidget(or_);
  andOrLayout->addStretch(1);
  conditions->addWidget(andOr, 2, 1, 1, 2);
  makeRow(2, 3);
  conditions->setRowStretch(4, 1);

  const ButtonRow buttons = OkCancelHelpRow(this, this, 7600);
  ok_ = buttons.ok;
  reset_ = new QPushButton(QStringLiteral("&Reset"), this);
  reset_->setAutoDefault(false);
  // Between Cancel and Help (after the stretch, OK and Cancel).
  buttons.layout->insertWidget(3, reset_);
  auto* right = new QVBoxLayout;
  right->addLayout(conditions, 1);
  right->addLayout(buttons.layout);
  layout->addLayout(right, 1);

  connect(ok_, &QPushButton::clicked, this, [this] { OK(); });
  connect(reset_, &QPushButton::clicked, this, [this] { Reset(); });

  // Each item carries its 1-based column number in Qt::UserRole, which TakeOrRelease passes on; a
  // table with no columns leaves the list empty.
  DataDocument& doc = ws_.data;
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    auto* item = new QListWidgetItem(Q(doc.ColumnName(c)), list_);
    item->setData(Qt::UserRole, c);
  }
  // The first variable is current from the start, so Take works without a click; with an empty
  // list there is no current item and Take beeps.
  if (list_->count() > 0) list_->setCurrentRow(0);
  ShowActive();
  BeginProcessIfEdit(ws_.filters);
}

// Copies the record's paired fields into two-element arrays so that one loop fills both rows.
void ProcessIfDialog::ShowActive() {
  const ProcessIfRec& p = ws_.filters.ProcessIf;
  const dorove::Relation signs[2] = {p.Sign1, p.Sign2};
  const int cols[2] = {p.PiIndex1, p.PiIndex2};
  const std::string* names[2] = {&p.Xstr1, &p.Xstr2};
  const std::string* values[2] = {&p.XV1, &p.XV2};
  for (int i = 0; i < 2; ++i) {
    Row& r = rows_[i];
    r.relation->setCurrentIndex(RelationIndex(signs[i]));
    r.box->setText(Q(*names[i]));
    // A nonzero column index means the row holds a variable, so its button offers Release.
    r.take->setText(cols[i] != 0 ? Release : Take);
    // An empty stored value leaves the entry's text as it is, for example the initial "0".
    if (!values[i]->empty()) r.entry->setText(Q(ProcessIfEntryText(*values[i])));
    r.entry->setVisible(signs[i] != dorove::Relation::None);
  }
  (p.AndOr == 1 ? or_ : and_)->setChecked(true);
}

void ProcessIfDialog::TakeOrRelease(int which) {
  Row& r = rows_[which - 1];
  // Release clears the row's variable in the filters and in the box; the relation and value stay.
  if (r.take->text() == Release) {
    ProcessIfReleaseVariable(ws_.filters, which);
    r.box->clear();
    r.take->setText(Take);
    return;
  }
  QListWidgetItem* item = list_->currentItem();
  // Taking needs a current item that is also selected; otherwise the dialog only beeps and nothing
  // changes.
  if (!item || !item->isSelected()) {
    Prompts().Beep();
    return;
  }
  ProcessIfTakeVariable(ws_.filters, which, item->data(Qt::UserRole).toInt(), item->text().toStdString());
  r.box->setText(item->text());
  r.take->setText(Release);
}

void ProcessIfDialog::RelationChanged(int which, dorove::Relation sign) {
  ProcessIfSetRelation(ws_.filters, which, sign);
  Row& r = rows_[which - 1];
  // The value entry is shown for every relation except None.
  r.entry->setVisible(sign != dorove::Relation::None);
}

// Resets the working record, then puts every widget back as the constructor left it; the entry
// texts are not cleared.
void ProcessIfDialog::Reset() {
  ProcessIfReset(ws_.filters);
  for (Row& r : rows_) {
    r.box->clear();
    r.take->setText(Take);
    r.relation->setCurrentIndex(0);
    r.entry->setVisible(false);
  }
  and_->setChecked(true);
}

void ProcessIfDialog::OK() {
  // `bump` starts at 0 and ApplyProcessIfEdit sets it through the reference; the amount is added
  // to CasesChangeCount.
  int bump = 0;
  ApplyProcessIfEdit(ws_.filters, or_->isChecked() ? 1 : 0, rows_[0].entry->text().toStdString(),
                     rows_[1].entry->text().toStdString(), bump);
  ws_.data.CasesChangeCount += std::uint32_t(bump);
  accept();
}

}  // namespace dorove::gui
