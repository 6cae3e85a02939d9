#include "gui/app/DataFiles.h"

#include <QWidget>

#include "core/app/MRUFiles.h"
#include "gui/app/AppContext.h"

namespace dorove::gui {

void LoadAndShowEditor(const QString&, QWidget*, const QString&) {
  NotAvailableYet(QStringLiteral("Data Editor"));
}

void OpenRecentFile(const QString& path, QWidget* caller) {
  if (CheckRecentFile(path.toStdString()) != RecentFileCheck::Load) return;
  LoadAndShowEditor(path, caller, caller ? caller->windowTitle() : QString());
}

void ShowDataEditorFrom(QWidget*, const QString&) { NotAvailableYet(QStringLiteral("Data Editor")); }

void NewDataAndShowEditor(QWidget*, const QString&) { NotAvailableYet(QStringLiteral("Data Editor")); }

void OpenDataFileDialog(QWidget*, const QString&) { NotAvailableYet(QStringLiteral("Data Editor")); }

bool DataModified() { return false; }

bool SaveDataAs() { return true; }

}  // namespace dorove::gui
