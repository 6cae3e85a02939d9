#include "gui/widgets/ToolIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace dorove::gui {

namespace {

const QColor Ink(40, 60, 110);
const QColor Paper(250, 250, 250);

void Page(QPainter& p, QRectF r) {
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(Paper);
  p.drawRect(r);
  p.setPen(QPen(QColor(140, 150, 170), 1));
  for (double y = r.top() + 4; y < r.bottom() - 2; y += 3) p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

QPixmap Draw(const QString& name) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (name == QLatin1String("copy")) {
    Page(p, QRectF(3.5, 2.5, 11, 14));
    Page(p, QRectF(9.5, 7.5, 11, 14));
  } else if (name == QLatin1String("paste")) {
    p.setPen(QPen(QColor(120, 80, 30), 1.2));
    p.setBrush(QColor(205, 160, 90));
    p.drawRoundedRect(QRectF(3.5, 3.5, 14, 17), 2, 2);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(7.5, 1.5, 6, 4));
    Page(p, QRectF(10.5, 9.5, 10, 12));
  } else if (name == QLatin1String("widths")) {
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(4, 4), QPointF(4, 20));
    p.drawLine(QPointF(20, 4), QPointF(20, 20));
    p.drawLine(QPointF(6, 12), QPointF(18, 12));
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({QPointF(6, 12), QPointF(10, 9), QPointF(10, 15)}));
    p.drawPolygon(QPolygonF({QPointF(18, 12), QPointF(14, 9), QPointF(14, 15)}));
  } else if (name == QLatin1String("processif")) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(90, 170, 220));
    p.drawPolygon(QPolygonF({QPointF(3, 4), QPointF(21, 4), QPointF(14, 12), QPointF(14, 20), QPointF(10, 18),
                             QPointF(10, 12)}));
  } else if (name == QLatin1String("transform")) {
    QFont f(QStringLiteral("Serif"));
    f.setItalic(true);
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("f(x)"));
  } else if (name == QLatin1String("main")) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(34, 74, 140));
    p.drawRect(QRectF(3.5, 4.5, 17, 13));
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 7.5, 13, 8));
    p.drawLine(QPointF(12, 17.5), QPointF(12, 20.5));
    p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
  } else if (name == QLatin1String("hide")) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 4.5, 17, 15));
    p.setBrush(QColor(34, 74, 140));
    p.drawRect(QRectF(3.5, 4.5, 17, 4));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
  } else if (name == QLatin1String("editor")) {  // a small table: the data editor
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 4.5, 17, 15));
    p.setBrush(QColor(190, 205, 230));
    p.drawRect(QRectF(3.5, 4.5, 17, 4));
    for (double x : {9.5, 15.0}) p.drawLine(QPointF(x, 4.5), QPointF(x, 19.5));
    for (double y : {12.5, 16.0}) p.drawLine(QPointF(3.5, y), QPointF(20.5, y));
  } else if (name == QLatin1String("colorbw")) {  // colour against black and white
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(220, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(3.5, 3.5), QPointF(20.5, 3.5), QPointF(3.5, 20.5)}));
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(20.5, 3.5), QPointF(20.5, 20.5), QPointF(3.5, 20.5)}));
  } else if (name == QLatin1String("titles")) {  // a bold T over a line of text
    QFont f(QStringLiteral("Serif"));
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRect(0, 0, 24, 18), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(QPen(QColor(140, 150, 170), 1.5));
    p.drawLine(QPointF(5, 20.5), QPointF(19, 20.5));
  } else if (name == QLatin1String("zoomout")) {  // a lens with a minus
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Paper);
    p.drawEllipse(QRectF(3.5, 3.5, 12, 12));
    p.drawLine(QPointF(14, 14), QPointF(20.5, 20.5));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
  } else if (name == QLatin1String("info")) {  // an "i" in a circle
    p.setPen(QPen(QColor(20, 110, 60), 1.2));
    p.setBrush(QColor(60, 170, 100));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    QFont f(QStringLiteral("Serif"));
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("i"));
  } else if (name == QLatin1String("fontup") || name == QLatin1String("fontdown")) {
    // A letter A with an arrow: larger or smaller report fonts.
    const bool up = name == QLatin1String("fontup");
    QFont f(QStringLiteral("Serif"));
    f.setBold(true);
    f.setPixelSize(up ? 17 : 12);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRect(0, 2, 16, 22), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 60));
    p.drawPolygon(up ? QPolygonF({QPointF(15, 11), QPointF(23, 11), QPointF(19, 4)})
                     : QPolygonF({QPointF(15, 13), QPointF(23, 13), QPointF(19, 20)}));
  } else if (name == QLatin1String("printgrid")) {  // a printer with a small table
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(2.5, 10.5, 19, 8));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 2.5, 11, 9));
    for (double x : {10.0, 13.5}) p.drawLine(QPointF(x, 2.5), QPointF(x, 11.5));
    p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 6.5));
    p.drawRect(QRectF(6.5, 16.5, 11, 5));
  } else if (name == QLatin1String("help")) {
    p.setPen(QPen(QColor(20, 60, 140), 1.2));
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
  } else {
    QStyle* s = QApplication::style();
    QStyle::StandardPixmap sp = QStyle::SP_FileIcon;
    if (name == QLatin1String("return")) sp = QStyle::SP_ArrowBack;
    else if (name == QLatin1String("open")) sp = QStyle::SP_DialogOpenButton;
    else if (name == QLatin1String("save")) sp = QStyle::SP_DialogSaveButton;
    else if (name == QLatin1String("print")) sp = QStyle::SP_FileDialogDetailedView;
    p.end();
    return s->standardIcon(sp).pixmap(24, 24);
  }
  return pm;
}

}  // namespace

QIcon ToolIcon(const QString& name) {
  static QHash<QString, QIcon> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, QIcon(Draw(name)));
  return *it;
}

}  // namespace dorove::gui
