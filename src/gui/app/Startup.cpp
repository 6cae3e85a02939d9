#include "gui/app/Startup.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

#include "core/common/ProductConstants.h"
#include "core/app/ProgramSettings.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/app/SplashForm.h"
#include "gui/common/QtUserPrompts.h"

namespace dorove::gui {

int RunDorove(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt set the C library's locale from the environment; numbers are read and written
  // with "." whatever the user's locale is.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName(QString::fromUtf8(OrganisationName.data()));
  QApplication::setApplicationName(QString::fromUtf8(ProductName.data()));
  QtUserPrompts prompts;
  ScopedPrompts installed(prompts);
  TheMRUFiles();  // read at once
  // The program-wide settings (the control tests) are read once, as dorove-cli reads them.
  UseProgramSettings(TheWorkspace(), LoadProgramSettings(TheSettings()));

  int code = 0;
  {
    MainWindow mainForm;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) mainForm.SetCommandLineArgument(args.at(1));

    auto* splash = new SplashForm;  // released by the main window's first activation
    splash->show();
    splash->Hold(3000);
    mainForm.show();
    mainForm.activateWindow();
    // Where the window manager never activates the window, open the file all the same.
    QTimer::singleShot(1000, &mainForm, [&mainForm] { mainForm.FirstActivation(); });
    code = app.exec();
  }
  return code;
}

}  // namespace dorove::gui
