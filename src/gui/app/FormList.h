#pragma once
#include <QList>

class QMenu;
class QWidget;

namespace dorove::gui {

// The program's windows in most-recently-active order. A window counts when it is a
// top-level window or dialog with a caption; menus, message boxes, splash, progress and
// the standard file and print dialogs do not. Windows never activated come last.
void InstallFormTracker();
QList<QWidget*> ProgramForms();
bool IsProgramForm(const QWidget* w);
bool IsDialogForm(const QWidget* w);

// F11: the least recently active visible window that is not a dialog; F12: the same
// among all windows, visible or not. Both act only with more than two windows.
bool CanCycleForms();
void ViewNextVisibleForm();
void ViewNextOpenForm();

// The window list menu: one checkable entry per window other than the main window,
// sorted by caption, then "&Hide All Forms"; "(No Open Forms)" while there is none.
void FillWindowListMenu(QMenu* menu, QWidget* mainForm);
void HideAllForms(QWidget* mainForm);

}  // namespace dorove::gui
