#pragma once
#include <QMainWindow>

namespace dorove::gui {

// The main window: the buttons that open the program's windows.
class TMainForm_DOROVE : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm_DOROVE(QWidget* parent = nullptr);
};

}  // namespace dorove::gui
