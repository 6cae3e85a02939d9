#include "gui/widgets/ToolIcons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSvgRenderer>

namespace dorove::gui {

namespace {

// The pictures are 24×24 SVG files in the program's resources (src/gui/icons). They are
// rendered with Qt SVG's renderer rather than loaded as QIcon(file), which would need the
// SVG icon engine plug-in at run time. The double size serves high-density screens.
QIcon Draw(const QString& name) {
  const QString file = QStringLiteral(":/icons/%1.svg").arg(name);
  QSvgRenderer svg;
  if (!QFile::exists(file) || !svg.load(file)) {
    // A name without a picture shows the style's plain file.
    return QIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24));
  }
  QIcon icon;
  for (int side : {24, 48}) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

QIcon ToolIcon(const QString& name) {
  static QHash<QString, QIcon> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, Draw(name));
  return *it;
}

}  // namespace dorove::gui
