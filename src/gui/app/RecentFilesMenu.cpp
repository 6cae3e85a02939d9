/*
 * Adds hidden recent-file items to a File menu and refreshes them each time the menu opens. The
 * items are found again by object name through findChild on the window, so these names must be
 * unique within that window. Choosing an item recovers the path from its caption and opens it
 * through OpenRecentFile.
 */
#include "gui/app/RecentFilesMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"

namespace dorove::gui {

void AddRecentFileItems(QMenu* fileMenu, QWidget* window) {
  QAction* line = fileMenu->addSeparator();
  line->setObjectName(QStringLiteral("MenuLineMRU"));
  // TMRUFiles::Count items are made up front and stay hidden until FileClick gives them a caption.
  for (int i = 1; i <= TMRUFiles::Count; ++i) {
    QAction* a = fileMenu->addAction(QStringLiteral("&%1").arg(i));
    a->setObjectName(QStringLiteral("MRFile%1").arg(i));
    a->setVisible(false);
    QObject::connect(a, &QAction::triggered, window, [a, window] {
      // The path comes from the caption shown, so captions must keep a form that PathFromCaption
      // can read back.
      QString path = QString::fromStdString(TMRUFiles::PathFromCaption(a->text().toStdString()));
      OpenRecentFile(path, window);
    });
  }
  QObject::connect(fileMenu, &QMenu::aboutToShow, window, [window] { FileClick(window); });
}

void FileClick(QWidget* window) {
  const auto captions = TheMRUFiles().MenuCaptions();
  if (auto* line = window->findChild<QAction*>(QStringLiteral("MenuLineMRU")))
    line->setVisible(!captions[0].empty());
  for (int i = 1; i <= TMRUFiles::Count; ++i) {
    auto* a = window->findChild<QAction*>(QStringLiteral("MRFile%1").arg(i));
    // Stops at the first missing item, as in a window that has none of them.
    if (!a) break;
    // Captions are indexed from 0 and items from 1, so MRFile1 takes captions[0].
    const std::string& c = captions[size_t(i - 1)];
    a->setVisible(!c.empty());
    if (!c.empty()) a->setText(QString::fromStdString(c));
  }
}

}  // namespace dorove::gui
