#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dorove::gui {

// "Generate BKB": the number of subgroups per run for Bartlett-Kendall-Box.
class GetSubgroupsDialog : public QDialog {
  Q_OBJECT
 public:
  // labels: the average, smallest and largest run size lines as the caller completed them.
  GetSubgroupsDialog(const std::vector<std::string>& labels, int maxValue, int startValue, QWidget* parent = nullptr);
  QSpinBox* Spin() const { return spin_; }
  QPushButton* OKButton() const { return ok_; }

 private:
  QSpinBox* spin_;
  QPushButton* ok_;
};

// "Generate BKB": the minimum range that stands in for a zero variance.
class MinVarDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MinVarDialog(const std::string& label, QWidget* parent = nullptr);
  QLineEdit* Entry() const { return entry_; }
  QPushButton* OKButton() const { return ok_; }
  // The range read at OK.
  double MinVar() const { return minVar_; }

 private:
  void OK();
  QLineEdit* entry_;
  QPushButton* ok_;
  double minVar_ = 0.0;
};

}  // namespace dorove::gui
