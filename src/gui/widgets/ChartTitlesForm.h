#pragma once
// "Titles": edits a chart's title lines, axis titles and five font sizes, the chart
// showing each change at once; Cancel gives back what the chart had.
#include <QDialog>
#include <QFont>
#include <QString>

class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dorove::gui {

// The texts last confirmed in the titles window, kept for the run.
struct LastChartTexts {
  QString Title, Y, X, Y2;
};
LastChartTexts& LastTitles();

class ChartTitlesForm : public QDialog {
  Q_OBJECT
 public:
  ChartTitlesForm(QCustomPlot& plot, QWidget* parent = nullptr);

  QPlainTextEdit* Memo_Title() const { return memo_; }
  QLineEdit* Edit_Y() const { return y_; }
  QLineEdit* Edit_X() const { return x_; }
  QLineEdit* Edit_Y2() const { return y2_; }
  // Title, Y title, X title, Y labels, X labels.
  QComboBox* SizeBox(int i) const { return sizes_[i]; }
  // Beside the title, Y, X and Y2.
  QPushButton* LastTextButton(int i) const { return last_[i]; }

  void accept() override;
  void reject() override;

 private:
  struct Saved {
    QString title, y, x, y2;
    QFont titleFont, yLabel, xLabel, yTicks, xTicks, y2Label, y2Ticks;
  };
  void Apply();
  void ApplySize(int box);
  QCustomPlot& plot_;
  Saved saved_;
  bool y2Shown_ = false;
  QPlainTextEdit* memo_;
  QLineEdit* y_;
  QLineEdit* x_;
  QLineEdit* y2_;
  QComboBox* sizes_[5];
  QPushButton* last_[4];
};

// Shows the titles window for the chart (modal) and repaints the chart.
void EditChartTitles(QWidget* parent, QCustomPlot& plot);

}  // namespace dorove::gui
