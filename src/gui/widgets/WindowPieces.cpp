#include "gui/widgets/WindowPieces.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>

#include "gui/widgets/DialogSupport.h"
#include "gui/widgets/ToolIcons.h"

namespace dorove::gui {

QToolBar* WindowToolBar(QMainWindow* window, const QString& objectName) {
  QToolBar* bar = window->addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(objectName);
  bar->setMovable(false);
  bar->setIconSize(ToolIconSize());
  return bar;
}

QSize ToolIconSize() { return {22, 22}; }

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

QIcon ToolPicture(const char* icon) { return ToolIcon(QString::fromUtf8(icon)); }

ButtonRow OkCancelHelpRow(QDialog* dialog, QWidget* parent, int helpTopic, const QString& okCaption) {
  ButtonRow row{new QHBoxLayout, nullptr, nullptr};
  row.layout->addStretch(1);
  row.ok = new QPushButton(okCaption, parent);
  row.ok->setDefault(true);
  row.cancel = new QPushButton(QStringLiteral("Cancel"), parent);
  row.cancel->setAutoDefault(false);
  row.layout->addWidget(row.ok);
  row.layout->addWidget(row.cancel);
  if (helpTopic != 0) row.layout->addWidget(HelpButton(parent, helpTopic));
  QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return row;
}

}  // namespace dorove::gui
