#pragma once
class QMenu;
class QWidget;
class QString;

namespace dorove::gui {

// Adds the separator "MenuLineMRU" and the items "MRFile1".."MRFile9" to the end of a
// File menu. Opening the menu refreshes them (FileClick); choosing one opens that file
// and shows the data editor with `window` as the window to return to.
void AddRecentFileItems(QMenu* fileMenu, QWidget* window);
// Refreshes a window's recent-file items from a fresh read of the list.
void FileClick(QWidget* window);

}  // namespace dorove::gui
