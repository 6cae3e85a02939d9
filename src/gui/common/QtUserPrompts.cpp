/*
 * Shows core's messages and questions as Qt message boxes, plus the two "Generate BKB" input
 * dialogs, each parented by Owner. Owner picks, in order: an open modal widget, the window set by
 * the innermost live PromptOwnerScope if it is visible, the active window, and finally the main
 * window. Scopes nest: each one saves the owner before it and restores it when destroyed.
 */
#include "gui/common/QtUserPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QSpinBox>

#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/editing/ComputePromptDialogs.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// A QPointer becomes null when its window is destroyed, so a closed window is never used as owner.
QPointer<QWidget>& ScopedOwner() {
  static QPointer<QWidget> owner;
  return owner;
}

// The window the user works in owns every box, so that the box stays in front of it: an
// open modal dialog, the window whose command is running, the active window. Right
// after a file dialog closes no window may be active yet: then the main window.
QWidget* Owner() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = ScopedOwner(); w && w->isVisible()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  QWidget* main = MainForm();
  // With the main window hidden this returns null, and the box opens without a parent.
  return main && main->isVisible() ? main : nullptr;
}
}  // namespace

// window->window() takes the top-level window, so a child widget passed in makes its whole form
// the owner.
PromptOwnerScope::PromptOwnerScope(QWidget* window) : previous_(ScopedOwner()) {
  ScopedOwner() = window ? window->window() : nullptr;
}

// Restoring the saved owner unwinds nested scopes in reverse order.
PromptOwnerScope::~PromptOwnerScope() { ScopedOwner() = previous_; }

void QtUserPrompts::Beep() { QApplication::beep(); }

void QtUserPrompts::ErrorBox(const std::string& text) {
  // Only error boxes beep before showing.
  QApplication::beep();
  QMessageBox::critical(Owner(), QStringLiteral("Error"), Q(text), QMessageBox::Ok);
}

void QtUserPrompts::Warning(const std::string& text) {
  QMessageBox::warning(Owner(), QStringLiteral("Warning"), Q(text), QMessageBox::Ok);
}

void QtUserPrompts::Information(const std::string& text) {
  QMessageBox::information(Owner(), QStringLiteral("Information"), Q(text), QMessageBox::Ok);
}

PromptAnswer QtUserPrompts::AskYesNo(const std::string& question) {
  auto r = QMessageBox::question(Owner(), QStringLiteral("Confirm"), Q(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  // Any result other than Yes counts as No.
  return r == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

PromptAnswer QtUserPrompts::AskYesNoCancel(const std::string& question) {
  auto r = QMessageBox::question(Owner(), QStringLiteral("Confirm"), Q(question),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes);
  if (r == QMessageBox::Yes) return PromptAnswer::Yes;
  if (r == QMessageBox::No) return PromptAnswer::No;
  // Cancel and any other result, such as closing the box, answer Cancel.
  return PromptAnswer::Cancel;
}

std::optional<int> QtUserPrompts::AskSubgroupCount(const std::vector<std::string>& labels, int maxValue,
                                                   int startValue) {
  GetSubgroupsDialog dialog(labels, maxValue, startValue, Owner());
  // Cancel gives no value; OK gives the spin box value.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Spin()->value();
}

std::optional<double> QtUserPrompts::AskMinimumRange(const std::string& label) {
  MinVarDialog dialog(label, Owner());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The range is read and checked in MinVarDialog::OK before the dialog accepts.
  return dialog.MinVar();
}

}  // namespace dorove::gui
