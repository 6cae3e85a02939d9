#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "core/capability/FixedParams.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorove::gui {

// "Fixed Distribution Parameters": the user's own parameters for a family instead of the
// estimated ones. Not modal; while it is open the family shown is the one in force, so a
// redraw of the analysis uses the entries as they stand.
class FixedParamForm : public QWidget {
  Q_OBJECT
 public:
  explicit FixedParamForm(QWidget* parent = nullptr);

  // Opening: the entries from the current fit, then the window is shown.
  void Open();
  // "Set", Cancel and "&Reset".
  void SetClicked();
  void CancelClicked();
  void ResetClicked();

  QComboBox* ComboBox1() const { return list_; }
  QLineEdit* Edit(int i) const { return edits_[size_t(i)]; }
  QLabel* Label(int i) const { return labels_[size_t(i)]; }
  QPushButton* SetButton() const { return set_; }
  QPushButton* ResetButton() const { return reset_; }
  QPushButton* CancelButton() const { return cancel_; }
  const FixedParamModel& Model() const { return model_; }

  // The analysis window's part: Set hands it the family to show (a DistKind), Cancel and
  // closing ask it to redraw.
  std::function<void(int distKind)> familySet;
  std::function<void()> redraw;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ShowModel();

  FixedParamModel model_;
  QComboBox* list_;
  std::array<QLabel*, 4> labels_{};
  std::array<QLineEdit*, 4> edits_{};
  QPushButton* set_;
  QPushButton* reset_;
  QPushButton* cancel_;
  QAction* resize_;
  bool showing_ = false;
};

}  // namespace dorove::gui
