/*
 * Builds the two small modal "Generate BKB" dialogs: a spin box for the number of subgroups per
 * run, and an entry for the minimum range that stands in for a zero variance. Each keeps OK
 * enabled only while core's check accepts the current text, rechecking on every edit and once at
 * construction. MinVarDialog reads its number at OK, and a zero reading closes it as Cancel.
 */
#include "gui/editing/ComputePromptDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/common/UserPrompts.h"
#include "core/filters/FilterEdits.h"
#include "core/editing/SampleDataVariables.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// OK and Cancel, without Help.
QHBoxLayout* OkCancel(QDialog* d, QPushButton*& ok) {
  // The shared button row's layout is returned, and its OK button is handed back through ok.
  const ButtonRow row = OkCancelHelpRow(d, d, 0);
  ok = row.ok;
  return row.layout;
}
}  // namespace

GetSubgroupsDialog::GetSubgroupsDialog(const std::vector<std::string>& labels, int maxValue, int startValue,
                                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GetSubgroupsDialog"));
  setWindowTitle(QStringLiteral("Generate BKB"));
  auto* layout = new QVBoxLayout(this);
  static const char* const defaults[3] = {"Avg Sample Size per Run = ", "Min Sample Size per Run = ",
                                          "Max Sample Size per Run = "};
  // Caller labels fill the three lines in order, and missing ones use the defaults. For example,
  // one label gives the caller's average line plus the default min and max lines.
  for (size_t i = 0; i < 3; ++i)
    layout->addWidget(new QLabel(QString::fromStdString(i < labels.size() ? labels[i] : defaults[i]), this));
  auto* row = new QHBoxLayout;
  auto* ask = new QLabel(QStringLiteral("Enter Number of Subgroups per Run:"), this);
  spin_ = new QSpinBox(this);
  spin_->setMinimum(1);
  // The maximum is at least 1, so a maxValue of 0 or below still leaves the range 1..1. QSpinBox
  // clamps startValue into that range.
  spin_->setMaximum(std::max(1, maxValue));
  spin_->setValue(startValue);
  ask->setBuddy(spin_);
  row->addWidget(ask);
  row->addWidget(spin_);
  layout->addLayout(row);
  layout->addLayout(OkCancel(this, ok_));
  // OK only accepts; the caller reads the count through Spin.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  auto enable = [this] { ok_->setEnabled(SubgroupsEntryValid(spin_->text().toStdString())); };
  connect(spin_, &QSpinBox::textChanged, this, enable);
  // Sets OK's state before the first edit, since textChanged has not fired yet.
  enable();
}

MinVarDialog::MinVarDialog(const std::string& label, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MinVarDialog"));
  setWindowTitle(QStringLiteral("Generate BKB"));
  auto* layout = new QVBoxLayout(this);
  // An empty label falls back to the zero-variance line.
  layout->addWidget(new QLabel(QString::fromStdString(label.empty() ? "Zero Variance found in Run" : label), this));
  auto* row = new QHBoxLayout;
  auto* ask = new QLabel(QStringLiteral("Enter Minimum Range to use:"), this);
  entry_ = new QLineEdit(this);
  // The key filter limits what can be typed into the entry.
  InstallKeyFilter(entry_, &PositiveRealKeyFilter);
  ask->setBuddy(entry_);
  row->addWidget(ask);
  row->addWidget(entry_);
  layout->addLayout(row);
  layout->addLayout(OkCancel(this, ok_));
  // OK goes through OK() rather than accept so the number is read and checked first.
  connect(ok_, &QPushButton::clicked, this, [this] { OK(); });
  auto enable = [this] { ok_->setEnabled(MinimumRangeEntryValid(entry_->text().toStdString())); };
  connect(entry_, &QLineEdit::textChanged, this, enable);
  enable();
}

void MinVarDialog::OK() {
  minVar_ = ReadEntryNumber(entry_->text().toStdString());
  // AskMinimumRange then gets no value, exactly as after Cancel.
  if (minVar_ == 0.0) {  // no range to stand in: as Cancel
    Prompts().Beep();
    reject();
    return;
  }
  accept();
}

}  // namespace dorove::gui
