#pragma once
#include <QTextEdit>

#include "core/output/Report.h"

class QMenu;

namespace dorove::gui {

// A report control: shows a report model of core with its styles and lets the user edit
// it. Windows write through a writer on its model:
//   ReportWriter w = view->Writer(); w.TitleStyle(14); w.Line("..."); view->Refresh();
// Edits the user makes are read back into the model before it is saved, printed,
// rescaled or written to again.
class ReportView : public QTextEdit {
  Q_OBJECT
 public:
  explicit ReportView(QWidget* parent = nullptr);
  ~ReportView() override;

  // The model, with the user's edits read back.
  Report& Model();
  // A writer appending to the model (with the user's edits read back), starting in the
  // default style; the caret goes to the end.
  ReportWriter Writer();
  // Shows the model afresh (after appending to it); the caret goes to the end.
  void Refresh();
  // Clears report and view.
  void ClearReport();
  // Rescales the font sizes (Increase/Decrease Font: (+1, 1), (-1, 1); zoom: (0, ratio)),
  // keeping the first visible line and the caret.
  void ScaleFonts(int step, double factor);

  // The shared report context menu (Undo, Cut, Copy, Paste, Delete, Select All), with
  // its items enabled for the current state.
  QMenu* CreateReportMenu(QWidget* parent);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void Render();
  void ReadBack();
  Report model_;
  bool dirty_ = false;
  bool rendering_ = false;
};

// The report edit commands by menu item name: "Undo1", "Cut1", "Copy1", "Paste1",
// "Delete1" (clears the selection), "Select1" (selects all), acting on the focused
// single-line entry or report control.
void ReportEditCommand(const QString& itemName, QWidget* focused);

}  // namespace dorove::gui
