#include <QApplication>

#include "gui/app/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Kiv Deridizo");
  QApplication::setApplicationName("Dorove");
  dorove::gui::TMainForm_DOROVE w;
  w.show();
  return app.exec();
}
