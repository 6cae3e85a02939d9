#pragma once
// "Enter Text for Point": the text shown beside one chart point.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace dorove::gui {

// The text last confirmed in the point label window, kept for the run.
QString& LastPointText();

class PointLabelForm : public QDialog {
  Q_OBJECT
 public:
  explicit PointLabelForm(const QString& text, QWidget* parent = nullptr);
  QLineEdit* Edit_Text() const { return edit_; }
  QPushButton* LastTextButton() const { return last_; }
  // Top 20 pixels plus its height above the point, centred on it; never off the
  // screen's top or left.
  void PlaceAbove(const QPoint& globalPos);
  void accept() override;

 private:
  QLineEdit* edit_;
  QPushButton* last_;
};

// Shows the window for the text at the mouse cursor; the text changes only on OK (true).
bool EditPointLabel(QWidget* parent, QString& text);

}  // namespace dorove::gui
