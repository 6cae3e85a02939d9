/*
 * Shows a modal dialog that turns each statistical control test on or off for standard and
 * moving-range charts, and sets the run lengths (k) and zone windows (n). It starts from the
 * workspace's controlTests. OK writes Values() back to the workspace, Save as Default also stores
 * them in the settings, and Restore Default reloads them from the settings.
 * ShowControlTestSelection reports whether the workspace settings differ once the dialog closes.
 */
#include "gui/varcharts/ControlTestsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/common/Help.h"
#include "gui/widgets/DigitsEdit.h"

namespace dorove::gui {

namespace {

constexpr int HelpTopicControlTests = 4380;

// The row texts around the number fields: caption, text after k, and for the zone rules
// the text between k and n.
struct RowText {
  const char* caption;
  const char* afterK;
  const char* afterN;
};
// Rows is indexed by test number, with entry 0 unused, so ControlTestCount may not exceed 9. Rows
// that have afterK get a length field; rows that also have afterN get a window field.
constexpr RowText Rows[10] = {
    {},
    {"Points &Outside Control Limits", nullptr, nullptr},
    {"&Run: ", "Consecutive Points All Above or All Below the Centerline", nullptr},
    {"&Trend: ", "Consectutive Points All Increasing or All Decreasing", nullptr},
    {"&Excess Variablity:", "Consectutive Points Outside One Standard Error", nullptr},
    {"&Lack of Variablity:", "Consectutive Points Within One Standard Error", nullptr},
    {"&Alternating Values:", "Consectutive Points Alternating directiion", nullptr},
    {"Zone Rule &1:", "of", "Consectutive Points Outside One Standard Error"},
    {"Zone Rule &2:", "of", "Consectutive Points Outside Two Standard Errors"},
    {"Excessive &Moving Range between Two Points (3.6864 Standard Errors)", nullptr, nullptr},
};

QLabel* Heading(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

ControlTestsDialog::ControlTestsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tests for Statistical Control"));
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  // Captions, the k fields and the texts after them in columns of their own, so that
  // the number fields of the rules line up under one another.
  constexpr int StdColumn = 3, MRColumn = 4;
  grid->addWidget(Heading("Statistical Tests", this), 0, 0, 1, 3);
  grid->addWidget(Heading("Standard", this), 0, StdColumn, Qt::AlignHCenter);
  grid->addWidget(Heading("Moving Range", this), 0, MRColumn, Qt::AlignHCenter);

  for (int t = 1; t <= ControlTestCount; ++t) {
    auto* caption = new QLabel(QString::fromUtf8(Rows[t].caption), this);
    if (Rows[t].afterK) {
      grid->addWidget(caption, t, 0);
      // Each field's range comes from core's TestLengthMin/Max and TestWindowMin/Max for that
      // test.
      length_[t] = new DigitsEdit(2, TestLengthMin(t), TestLengthMax(t), this);
      grid->addWidget(length_[t], t, 1);
      auto* rest = new QHBoxLayout;
      rest->setSpacing(6);
      rest->addWidget(new QLabel(QString::fromUtf8(Rows[t].afterK), this));
      if (Rows[t].afterN) {
        window_[t] = new DigitsEdit(2, TestWindowMin(t), TestWindowMax(t), this);
        rest->addWidget(window_[t]);
        rest->addWidget(new QLabel(QString::fromUtf8(Rows[t].afterN), this));
        connect(length_[t], &QLineEdit::textEdited, this, [this, t] { ZoneEdited(t, true); });
        connect(window_[t], &QLineEdit::textEdited, this, [this, t] { ZoneEdited(t, false); });
      }
      rest->addStretch(1);
      grid->addLayout(rest, t, 2);
    } else {
      // A row without a length field spans its caption over the three text columns.
      grid->addWidget(caption, t, 0, 1, 3);
    }

    std_[t] = new QCheckBox(this);
    std_[t]->setAccessibleName(QStringLiteral("Standard ") + QString::number(t));
    grid->addWidget(std_[t], t, StdColumn, Qt::AlignHCenter);
    // Only tests 1 to 8 get a Moving Range switch; test 9's moving-range setting is carried
    // through mrTest9_ instead.
    if (t <= 8) {
      mr_[t] = new QCheckBox(this);
      mr_[t]->setAccessibleName(QStringLiteral("Moving Range ") + QString::number(t));
      grid->addWidget(mr_[t], t, MRColumn, Qt::AlignHCenter);
    }
    // The caption's mnemonic reaches the row's first field, or its switch.
    caption->setBuddy(length_[t] ? static_cast<QWidget*>(length_[t]) : std_[t]);
  }
  outer->addLayout(grid);

  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QStringLiteral("O&K"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  saveDefault_ = buttons->addButton(QStringLiteral("&Save as Default"), QDialogButtonBox::ActionRole);
  restoreDefault_ = buttons->addButton(QStringLiteral("Restore &Default"), QDialogButtonBox::ResetRole);
  buttons->addButton(QDialogButtonBox::Help);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    TheWorkspace().controlTests = Values();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { ShowHelpTopic(HelpTopicControlTests); });
  connect(saveDefault_, &QPushButton::clicked, this, [this] { SaveAsDefault(); });
  connect(restoreDefault_, &QPushButton::clicked, this, [this] { RestoreDefault(); });
  outer->addWidget(buttons);

  // Tab order: row by row, the fields then the two switches.
  QWidget* previous = nullptr;
  auto chain = [&previous, this](QWidget* w) {
    // Rows without a length, window or Moving Range field leave a null here, which is skipped so
    // the tab chain stays unbroken.
    if (!w) return;
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  for (int t = 1; t <= ControlTestCount; ++t) {
    chain(length_[t]);
    chain(window_[t]);
    chain(std_[t]);
    chain(mr_[t]);
  }
  chain(buttons);

  ShowValues(TheWorkspace().controlTests);
  // The size is fixed after the values are shown, so it fits the filled-in fields.
  setFixedSize(sizeHint());
}

ControlTestSettings ControlTestsDialog::Values() const {
  // Starting from the workspace copy keeps any setting the dialog shows no field for.
  ControlTestSettings s = TheWorkspace().controlTests;
  for (int t = 1; t <= ControlTestCount; ++t) {
    s.StdTestOn[t] = std_[t]->isChecked();
    // Test 9 has no Moving Range switch, so it keeps the value ShowValues last loaded.
    s.MRTestOn[t] = mr_[t] ? mr_[t]->isChecked() : mrTest9_;
    if (length_[t]) s.TestLength[t] = length_[t]->Value();
    if (window_[t]) s.TestWindow[t] = window_[t]->Value();
  }
  // A field left out of range while typing: keep the zone rules' k below n.
  for (int t : {7, 8}) {
    // For example, k = 6 with n = 5 on a zone rule has its window moved by FitZoneWindowToLength
    // so that k stays below n.
    if (s.TestLength[t] >= s.TestWindow[t]) FitZoneWindowToLength(t, s.TestLength[t], s.TestWindow[t]);
  }
  return s;
}

void ControlTestsDialog::ShowValues(const ControlTestSettings& s) {
  for (int t = 1; t <= ControlTestCount; ++t) {
    std_[t]->setChecked(s.StdTestOn[t]);
    if (mr_[t]) mr_[t]->setChecked(s.MRTestOn[t]);
    if (length_[t]) length_[t]->SetValue(s.TestLength[t]);
    if (window_[t]) window_[t]->SetValue(s.TestWindow[t]);
  }
  mrTest9_ = s.MRTestOn[9];
}

void ControlTestsDialog::ZoneEdited(int t, bool lengthChanged) {
  bool okK = false, okN = false;
  int k = length_[t]->text().toInt(&okK);
  int n = window_[t]->text().toInt(&okN);
  // An empty or partly typed field doesn't parse, so nothing is adjusted until both fields hold
  // numbers.
  if (!okK || !okN) return;
  const int k0 = k, n0 = n;
  // The field just edited decides which side core adjusts: a new k moves n, and a new n moves k.
  if (lengthChanged) FitZoneWindowToLength(t, k, n);
  else FitZoneLengthToWindow(t, k, n);
  // Only the other field is rewritten, so the caret of the one being typed stays put.
  if (lengthChanged && k != k0) length_[t]->SetValue(k);
  if (n != n0) window_[t]->SetValue(n);
  if (!lengthChanged && k != k0) length_[t]->SetValue(k);
}

void ControlTestsDialog::SaveAsDefault() {
  Workspace& ws = TheWorkspace();
  ws.controlTests = Values();
  // The dialog shows the values again, since Values() may have fitted a zone window.
  ShowValues(ws.controlTests);
  SaveControlTestSettings(TheSettings(), ws.controlTests);
  Prompts().Beep();
  Prompts().Information("Settings Saved as Default");
}

void ControlTestsDialog::RestoreDefault() {
  Workspace& ws = TheWorkspace();
  // Restore changes the workspace at once, so ShowControlTestSelection counts it as a change even
  // if the dialog is then cancelled. The same goes for Save as Default.
  ws.controlTests = LoadControlTestSettings(TheSettings());
  ShowValues(ws.controlTests);
}

bool ShowControlTestSelection(QWidget* parent) {
  const ControlTestSettings before = TheWorkspace().controlTests;
  ControlTestsDialog form(parent);
  form.exec();
  // The return value depends on the workspace settings, not on how the dialog closed. Cancel after
  // no Save or Restore returns false.
  return !(TheWorkspace().controlTests == before);
}

}  // namespace dorove::gui
