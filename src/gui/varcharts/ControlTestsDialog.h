#pragma once
#include <QDialog>
#include <array>

#include "core/charts/ControlTests.h"

class QCheckBox;
class QPushButton;

namespace dorove::gui {

class DigitsEdit;

// "Tests for Statistical Control": the switches and parameters of the nine control tests.
// OK (or Save as Default) makes the window's values the program-wide settings; Restore
// Default reloads the stored defaults at once. An open chart is not rebuilt: its
// Recalculate does that.
class ControlTestsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ControlTestsDialog(QWidget* parent = nullptr);

  // The window's values as settings (what OK takes).
  ControlTestSettings Values() const;
  void ShowValues(const ControlTestSettings& s);

  QCheckBox* StdBox(int t) const { return std_[t]; }
  QCheckBox* MRBox(int t) const { return mr_[t]; }  // nullptr for test 9
  DigitsEdit* LengthEdit(int t) const { return length_[t]; }  // tests 2..8
  DigitsEdit* WindowEdit(int t) const { return window_[t]; }  // tests 7 and 8
  QPushButton* SaveDefaultButton() const { return saveDefault_; }
  QPushButton* RestoreDefaultButton() const { return restoreDefault_; }

 private:
  void SaveAsDefault();
  void RestoreDefault();
  void ZoneEdited(int t, bool lengthChanged);

  std::array<QCheckBox*, 10> std_{};
  std::array<QCheckBox*, 10> mr_{};
  std::array<DigitsEdit*, 10> length_{};
  std::array<DigitsEdit*, 10> window_{};
  // Test 9 has no moving-range switch in the window; its value passes through unchanged.
  bool mrTest9_ = false;
  QPushButton* saveDefault_ = nullptr;
  QPushButton* restoreDefault_ = nullptr;
};

// Opens the window on the program-wide settings; true when they were changed.
bool ShowControlTestSelection(QWidget* parent);

}  // namespace dorove::gui
