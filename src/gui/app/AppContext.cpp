/*
 * Keeps the program-wide state in one function-local static Context and hands it out through free
 * functions. The workspace and the recent-file list are built on first use. The settings pointer
 * starts at the embedded QtSettingsStore. Replacing the store drops the recent-file list so that
 * it is rebuilt on the new store. ResetWorkspace deletes the owned windows, swaps in a fresh
 * workspace and bumps a serial that tells workspaces apart.
 */
#include "gui/app/AppContext.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "settings/QtSettingsStore.h"
#include "core/common/UserPrompts.h"
#include "gui/app/MainWindow.h"

namespace dorove::gui {

namespace {
struct Context {
  std::unique_ptr<Workspace> workspace;
  int workspaceSerial = 0;
  QtSettingsStore qtSettings;
  // qtSettings is declared just above, so this default pointer is valid from construction;
  // SetSettingsStore(nullptr) returns to it.
  SettingsStore* settings = &qtSettings;
  std::unique_ptr<TMRUFiles> mru;
  MainWindow* mainForm = nullptr;
  std::vector<QPointer<QWidget>> owned;
};

// Built on the first call and destroyed at program exit, after every caller is done with it.
Context& Ctx() {
  static Context c;
  return c;
}
}  // namespace

Workspace& TheWorkspace() {
  if (!Ctx().workspace) ResetWorkspace();
  return *Ctx().workspace;
}

void ResetWorkspace() {
  DeleteOwnedForms();
  Ctx().workspace = std::make_unique<Workspace>();
  // The serial starts at 0, and the first TheWorkspace call raises it to 1; each later reset adds
  // one.
  ++Ctx().workspaceSerial;
}

int WorkspaceSerial() {
  // Called for its side effect: the workspace exists before the serial is read, so even the very
  // first read gives 1, never 0.
  TheWorkspace();
  return Ctx().workspaceSerial;
}

SettingsStore& TheSettings() { return *Ctx().settings; }

void SetSettingsStore(SettingsStore* store) {
  Ctx().settings = store ? store : &Ctx().qtSettings;
  // Only dropped here; TheMRUFiles rebuilds it lazily and reads the list from whichever store is
  // current.
  Ctx().mru.reset();
}

TMRUFiles& TheMRUFiles() {
  auto& c = Ctx();
  if (!c.mru) {
    c.mru = std::make_unique<TMRUFiles>(*c.settings);
    c.mru->ReadList();
  }
  return *c.mru;
}

MainWindow* MainForm() { return Ctx().mainForm; }
void SetMainForm(MainWindow* form) { Ctx().mainForm = form; }

void ShowForm(QWidget* w) {
  if (!w) return;
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
}

void ShowMainForm() { ShowForm(MainForm()); }

void OwnForm(QWidget* w) { Ctx().owned.emplace_back(w); }

void DeleteOwnedForms() {
  // The list is moved out before any delete, so a destructor that calls OwnForm adds to a fresh
  // list rather than the one being walked; clear() puts the moved-from vector in a known empty
  // state.
  auto owned = std::move(Ctx().owned);
  Ctx().owned.clear();
  // A QPointer to a window already destroyed yields nullptr, and deleting nullptr does nothing.
  for (auto& w : owned) delete w.data();
}

bool& BlackAndWhite() {
  static bool flag = false;
  return flag;
}

void NotAvailableYet(const QString& what) {
  QString name = what;
  // Accelerator marks are dropped, e.g. "&Export" gives "Export is not available yet."
  name.remove('&');
  Prompts().Information((name + " is not available yet.").toStdString());
}

}  // namespace dorove::gui
