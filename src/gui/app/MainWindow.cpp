/*
 * Builds the main window's buttons and menus, registers the window as the program's main form and
 * starts the form tracker, then places it from saved settings. The first activation, whether from
 * changeEvent or a direct call, releases the splash and opens the command-line file. Dropped local
 * files load into the data editor. Closing asks about unsaved data, saves the position and hides
 * the other windows; the destructor deletes the owned windows and clears the main-form
 * registration.
 */
#include "gui/app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/common/ProductConstants.h"
#include "core/app/WebLinks.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/attrcharts/AttrSetupForm.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/varcharts/ControlLimitForm.h"
#include "gui/varcharts/ControlTestsDialog.h"
#include "gui/app/DataFiles.h"
#include "gui/app/FormList.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/SplashForm.h"
#include "gui/common/Help.h"
#include "gui/filters/FilterCommands.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// Passed as the caller name, so the data editor knows which window to return to.
const QString MainFormName = QStringLiteral("Main Form");
const std::string Settings(SettingsGroup);
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm_DOROVE"));
  setWindowTitle(Q(ProductName));
  // Registered first, so anything built below that asks for MainForm already gets this window.
  SetMainForm(this);
  InstallFormTracker();
  setAcceptDrops(true);
  BuildButtons();
  BuildMenus();
  statusBar()->setSizeGripEnabled(false);
  adjustSize();
  // The size is fixed from the finished layout, so the user cannot resize the window.
  setFixedSize(sizeHint());
  // Placement comes after the fixed size because the on-screen test below uses width() and
  // height().
  PlaceFromSettings();
}

MainWindow::~MainWindow() {
  // The windows handed to OwnForm go with the main window.
  DeleteOwnedForms();
  TheMRUFiles().ClearFileInfo();
  // Only cleared while this is still the registered window, so a newer main window stays
  // registered.
  if (MainForm() == this) SetMainForm(nullptr);
}

void MainWindow::BuildButtons() {
  auto* central = new QWidget(this);
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setHorizontalSpacing(14);
  layout->setVerticalSpacing(8);
  auto* picture = new QLabel(central);
  // The picture spans rows 0 to 7 of column 0, with the buttons beside it in column 1.
  picture->setPixmap(ProductPicture(250, 250, true));
  picture->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(picture, 0, 0, 8, 1, Qt::AlignTop);

  // Each button takes the next row of column 1 and calls its slot with this window as context, so
  // the connection ends with the window.
  auto add = [&](const char* caption, int row, auto slot) {
    auto* b = new QPushButton(QString::fromUtf8(caption), central);
    b->setMinimumSize(220, 30);
    layout->addWidget(b, row, 1);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  // Every button and menu title has an access key of its own (Alt+H is the Help menu's),
  // so one Alt+letter never means two things; T, R and P stay free for the chart kinds
  // still to come (time-weighted, run and Pareto charts).
  Button_DataEditor = add("&Data Editor", 0, [this] { ShowDataEditorFrom(this, MainFormName); });
  Button_VarCharts = add("&Variables Charts", 1, [this] { ShowVarSetup(); });
  Button_AttrCharts = add("&Attributes Charts", 2, [this] { ShowAttrSetup(); });
  Button_ControlLimits = add("Control &Limit Calculations", 3, [this] { ShowControlLimits(); });
  Button_Capability = add("&Capability/Performance", 4, [this] { ShowCapabilitySetup(); });
  // The stretch on the empty row 5 pushes Help and Close to the bottom, apart from the chart
  // buttons.
  layout->setRowStretch(5, 1);
  Button_Help = add("H&elp", 6, [] { ShowHelpTopic(100); });
  Button_Close = add("Cl&ose", 7, [this] { close(); });
  setCentralWidget(central);
}

void MainWindow::BuildMenus() {
  // Window navigation works from every window of the program.
  auto appKey = [](QAction* a, QKeySequence k) {
    a->setShortcut(k);
    a->setShortcutContext(Qt::ApplicationShortcut);
    return a;
  };

  Menu_File = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(Menu_File, this, QStringLiteral("&New"), [this] { NewDataAndShowEditor(this, MainFormName); });
  MenuAction(Menu_File, this, QStringLiteral("&Open..."), [this] { OpenDataFileDialog(this, MainFormName); },
             QKeySequence(Qt::Key_F3));
  MenuAction(Menu_File, this, QStringLiteral("&Data Editor"), [this] { ShowDataEditorFrom(this, MainFormName); },
             QKeySequence(Qt::Key_F4));
  MenuAction(Menu_File, this, QStringLiteral("Process &If"), [this] { ShowProcessIfDialog(this); },
             QKeySequence(Qt::Key_F8));
  Menu_File->addSeparator();
  // F6 brings the main window forward from whichever program window is active.
  appKey(MenuAction(Menu_File, this, QStringLiteral("View Main Form"), [] { ShowMainForm(); }), Qt::Key_F6);
  Action_NextVisible = appKey(
      MenuAction(Menu_File, this, QStringLiteral("View Next Visible Form"), [] { ViewNextVisibleForm(); }),
      Qt::Key_F11);
  Action_NextOpen = appKey(
      MenuAction(Menu_File, this, QStringLiteral("View Next Open Form"), [] { ViewNextOpenForm(); }), Qt::Key_F12);
  Menu_File->addSeparator();
  MenuAction(Menu_File, this, QStringLiteral("E&xit"), [this] { close(); });
  // The recent-file items go after Exit, at the end of the File menu.
  AddRecentFileItems(Menu_File, this);
  // The window count changes at any time, so F11 and F12 are enabled afresh each time the menu
  // opens.
  connect(Menu_File, &QMenu::aboutToShow, this, [this] {
    const bool cycle = CanCycleForms();
    Action_NextVisible->setEnabled(cycle);
    Action_NextOpen->setEnabled(cycle);
  });

  QMenu* spc = menuBar()->addMenu(QStringLiteral("&SPC"));
  MenuAction(spc, this, QStringLiteral("&Variables Control Charts"), [this] { ShowVarSetup(); });
  MenuAction(spc, this, QStringLiteral("&Attributes Control Charts"), [this] { ShowAttrSetup(); });
  MenuAction(spc, this, QStringLiteral("Control &Limit Calculations"), [this] { ShowControlLimits(); });
  spc->addSeparator();
  MenuAction(spc, this, QStringLiteral("Control &Test Selection"), [this] { ShowControlTestSelection(this); });

  Menu_Windows = menuBar()->addMenu(QStringLiteral("&Windows"));
  Menu_Windows->setToolTipsVisible(true);
  Menu_Windows->menuAction()->setStatusTip(QStringLiteral("View Open Forms"));
  // A placeholder until the menu is first opened, when FillWindowListMenu rebuilds it.
  Menu_Windows->addAction(QStringLiteral("(No Open Forms)"))->setEnabled(false);
  // Rebuilt on each opening, so captions and check marks follow the windows as they are now.
  connect(Menu_Windows, &QMenu::aboutToShow, this, [this] { FillWindowListMenu(Menu_Windows, this); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, QStringLiteral("&Contents"), [] { ShowHelpContents(); });
  MenuAction(help, this, QStringLiteral("&Introduction"), [] { ShowHelpTopic(100); }, QKeySequence(Qt::Key_F1));
  MenuAction(help, this, QStringLiteral("&Main Form"), [] { ShowHelpTopic(500); });
  help->addSeparator();
  MenuAction(help, this, QStringLiteral("Kiv Deridizo &WEB Site"),
             [] { OpenWebAddress(WebSiteAddress(HelpHost(TheSettings()))); });
  MenuAction(help, this, QStringLiteral("Check for Dorove &Updates"), [] {
    OpenWebAddress(UpdateCheckAddress(HelpHost(TheSettings()), std::string(ProductVersion)));
  });
  help->addSeparator();
  MenuAction(help, this, QStringLiteral("&About..."), [this] { ShowAboutBox(this); });
}

void MainWindow::PlaceFromSettings() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024 by 768 area is assumed.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int defaultLeft = area.left() + 40, defaultTop = area.top() + 40;
  int left = ReadSettingIntegerDefault(TheSettings(), Settings, "MainLeft", defaultLeft);
  int top = ReadSettingIntegerDefault(TheSettings(), Settings, "MainTop", defaultTop);
  // A position saved on a screen that is gone would leave the window out of sight.
  bool onScreen = false;
  for (const QScreen* s : QGuiApplication::screens())
    onScreen = onScreen || s->availableGeometry().intersects(QRect(left, top, width(), height()));
  if (!onScreen) {
    left = defaultLeft;
    top = defaultTop;
  }
  // move() takes the frame's position, the same pair that closeEvent saves from x() and y().
  move(left, top);
}

void MainWindow::SetCommandLineArgument(const QString& argument) { commandLine_ = argument; }

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Only the first activation counts; later activations change nothing here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) FirstActivation();
}

void MainWindow::FirstActivation() {
  // The guard also covers the direct call made by the start-up timer, so whichever comes first
  // does the work.
  if (activated_) return;
  activated_ = true;
  // The window keeps its left edge and goes to y = 0.
  move(x(), 0);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* splash = qobject_cast<SplashForm*>(w)) splash->deleteLater();
  const std::string file = CommandLineDataFile(commandLine_.toStdString(), TheMRUFiles());
  // An empty result means there is nothing to open.
  if (!file.empty()) LoadAndShowEditor(QString::fromStdString(file), this, MainFormName);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // Any drag carrying URLs is accepted here; dropEvent then picks out a local file.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  // Only the first local file is opened. When the drop holds no local file, it is not accepted.
  for (const QUrl& url : e->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    e->acceptProposedAction();
    OpenDroppedFile(url.toLocalFile());
    return;
  }
}

void MainWindow::OpenDroppedFile(const QString& path) {
  // The main window comes forward first, so the editor opens over it.
  ShowMainForm();
  LoadAndShowEditor(path, this, MainFormName);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // DataModified commits a value still being edited, so a change typed into a cell but not yet
  // entered still triggers the prompt.
  if (DataModified()) {
    PromptAnswer a = Prompts().AskYesNoCancel("File Not Saved.  Save?");
    // A Save As that is cancelled or fails keeps the program open: going on would lose
    // the changes the user just asked to keep.
    if (a == PromptAnswer::Cancel || (a == PromptAnswer::Yes && !SaveDataAs())) {
      // Ignoring the event keeps the window, and with it the program, open.
      e->ignore();
      return;
    }
  }
  // The position is written only once the close is going ahead.
  WriteSettingInteger(TheSettings(), Settings, "MainTop", y());
  WriteSettingInteger(TheSettings(), Settings, "MainLeft", x());
  e->accept();
  // The other windows are only hidden here; the owned ones are deleted in the destructor.
  for (QWidget* w : ProgramForms())
    if (w != this) w->hide();
}

// Each setup window is fetched through its accessor and brought forward (restored, raised,
// activated) by ShowForm.
void MainWindow::ShowVarSetup() { ShowForm(&TheVarSetupForm()); }
void MainWindow::ShowAttrSetup() { ShowForm(&TheAttrSetupForm()); }
void MainWindow::ShowControlLimits() { ShowForm(&TheControlLimitForm()); }
void MainWindow::ShowCapabilitySetup() { ShowForm(&TheCapabilitySetupForm()); }

}  // namespace dorove::gui
