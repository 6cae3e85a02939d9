#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace dorove::gui {

// "Open Sheet": the sheets of a workbook in a list, the first preselected; OK (or Enter, or
// a double click) opens the chosen one.
class SheetChoiceDialog : public QDialog {
 public:
  SheetChoiceDialog(QWidget* parent, const QString& file, const std::vector<std::string>& sheets);
  int ChosenSheet() const;
  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_;
};

// Shows the dialog; the 0-based sheet, or -1 when cancelled.
int AskSheet(QWidget* parent, const QString& file, const std::vector<std::string>& sheets);

}  // namespace dorove::gui
