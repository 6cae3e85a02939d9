#pragma once
#include <QMainWindow>
#include <QStringList>

class QAction;
class QMenu;
class QPushButton;

namespace dorove::gui {

// The main window: the buttons and menus that open the program's windows, window
// navigation, the recent files, dropped files and the command-line file.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The argument that the first activation opens (a data file path or "@LAST").
  void SetCommandLineArgument(const QString& argument);
  // What the first activation does; runs once (also when called directly).
  void FirstActivation();
  // Loads a dropped file and shows the data editor.
  void OpenDroppedFile(const QString& path);

  QPushButton* Button_DataEditor = nullptr;
  QPushButton* Button_VarCharts = nullptr;
  QPushButton* Button_AttrCharts = nullptr;
  QPushButton* Button_ControlLimits = nullptr;
  QPushButton* Button_Capability = nullptr;
  QPushButton* Button_Help = nullptr;
  QPushButton* Button_Close = nullptr;
  QMenu* Menu_Windows = nullptr;
  QMenu* Menu_File = nullptr;
  QAction* Action_NextVisible = nullptr;
  QAction* Action_NextOpen = nullptr;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void BuildButtons();
  void BuildMenus();
  void PlaceFromSettings();
  void ShowVarSetup();
  void ShowAttrSetup();
  void ShowControlLimits();
  void ShowCapabilitySetup();

  QString commandLine_;
  bool activated_ = false;
};

}  // namespace dorove::gui
