#pragma once

#include <QMainWindow>

namespace dorove::gui {

// A window of the program that closing hides, never destroys (its choices and contents
// last for the run), and that looks again at the data each time it becomes the active
// window (after the data editor's pending leave, so that it sees every change made there).
class KeptWindow : public QMainWindow {
 public:
  explicit KeptWindow(QWidget* parent = nullptr) : QMainWindow(parent) {}
  // Called each time the window becomes the active one.
  virtual void Activated() {}

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace dorove::gui
