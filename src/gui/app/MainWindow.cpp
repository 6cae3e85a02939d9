#include "gui/app/MainWindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/ProductConstants.h"

namespace dorove::gui {

TMainForm_DOROVE::TMainForm_DOROVE(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(ProductName.data(), int(ProductName.size())));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  const char* captions[] = {"Data &Editor", "&Variables Charts", "&Attributes Charts",
                            "&Control Limit Calculations", "&Capabilty/Performance", "&Help"};
  for (const char* c : captions) {
    auto* b = new QPushButton(QString::fromUtf8(c), central);
    layout->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, c] {
      QMessageBox::information(this, windowTitle(),
                               QString::fromUtf8(c).remove('&') + " is not available yet.");
    });
  }
  setCentralWidget(central);
}

}  // namespace dorove::gui
