#pragma once

#include <QMainWindow>
#include <cstdint>

namespace dorove {
class DataDocument;
}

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

// What a window last built its variable lists from: the table's counters of variable
// changes and of new tables. Editing values moves neither, so the lists stay.
class TableSeen {
 public:
  // Notes the table as it is now.
  void Note(const DataDocument& data);
  // True when neither the variables changed nor a new table came since the last Note.
  bool Current(const DataDocument& data) const;

 private:
  std::uint32_t variables_ = 0;
  std::uint32_t newTable_ = 0;
};

}  // namespace dorove::gui
