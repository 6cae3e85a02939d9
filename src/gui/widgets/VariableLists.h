#pragma once
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace dorove {
class DataDocument;
}

namespace dorove::gui {

// Two lists of variables, "Data Variables" and a chosen list, with ">" (move the
// selected items), ">>" (move all), "<" and "<<". Items carry their column numbers and
// stay sorted by them, so both lists are in column order. After a move the selection
// goes to the item at the position of the first moved one (or the last item); an arrow
// is enabled only while its source list is not empty.
class VariableLists : public QWidget {
  Q_OBJECT
 public:
  VariableLists(const QString& chosenTitle, QWidget* parent = nullptr);

  // Refills "Data Variables" with every column of the table and empties the chosen list.
  void Fill(const DataDocument& doc);
  // Adds one column to "Data Variables".
  void AddVariable(int col, const QString& name);
  // The chosen columns, in column order.
  std::vector<int> Chosen() const;
  QStringList ChosenNames() const;

  QListWidget* Source() const { return source_; }
  QListWidget* Target() const { return target_; }
  QPushButton* MoveRight() const { return right_; }
  QPushButton* MoveAllRight() const { return allRight_; }
  QPushButton* MoveLeft() const { return left_; }
  QPushButton* MoveAllLeft() const { return allLeft_; }

  // The chosen list changed.
  std::function<void()> changed;

 private:
  void Move(QListWidget* from, QListWidget* to, bool all);
  void ShowEnabling();

  QListWidget* source_;
  QListWidget* target_;
  QPushButton* right_;
  QPushButton* allRight_;
  QPushButton* left_;
  QPushButton* allLeft_;
};

// Puts an item into a list at its place by column number.
void InsertByColumn(QListWidget* list, const QString& name, int col);

}  // namespace dorove::gui
