/*
 * Paints the product picture into a pixmap with QPainter: a gradient, the name, a subtitle, a
 * sketched control chart and, if asked, the version. The main window, the splash and the About box
 * use it at different sizes. SplashForm shows it, and Hold keeps it up while pumping events.
 * ShowAboutBox builds a modal dialog on the stack and returns when it is closed.
 */
#include "gui/app/SplashForm.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

#include "core/common/ProductConstants.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// A sketch of a control chart: centre line, limits and a run of points, one of them out.
void DrawChartSketch(QPainter& p, const QRectF& r) {
  // save() and restore() keep the pen, brush and antialiasing set here from reaching the caller's
  // later drawing.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(r, 6, 6);
  // Each limit lies 18% of the rect's height in from its edge, with the centre line halfway
  // between.
  const double top = r.top() + r.height() * 0.18, bottom = r.bottom() - r.height() * 0.18;
  const double mid = (top + bottom) / 2;
  p.setPen(QPen(QColor(200, 40, 40), 1.5, Qt::DashLine));
  p.drawLine(QPointF(r.left() + 8, top), QPointF(r.right() - 8, top));
  p.drawLine(QPointF(r.left() + 8, bottom), QPointF(r.right() - 8, bottom));
  p.setPen(QPen(QColor(30, 120, 40), 1.5));
  p.drawLine(QPointF(r.left() + 8, mid), QPointF(r.right() - 8, mid));
  // The values are in units of the distance from centre to limit, so a value beyond ±1 lies
  // outside the limits; here only 1.25 does.
  const double ys[] = {0.1, -0.35, 0.25, 0.55, -0.15, 0.35, -0.5, 0.05, 0.4, 1.25, 0.3, -0.25};
  const int n = int(std::size(ys));
  QPainterPath path;
  QList<QPointF> pts;
  for (int i = 0; i < n; ++i) {
    // The points are spread evenly between 16 px margins: point 0 sits at left + 16 and point n −
    // 1 at right − 16.
    double x = r.left() + 16 + (r.width() - 32) * i / (n - 1);
    // The sign is flipped because screen y grows downward: 1.25 puts a point a quarter band above
    // the upper limit.
    double y = mid - ys[i] * (mid - top);
    pts.append(QPointF(x, y));
    // The first point starts the path; each later one extends it.
    i ? path.lineTo(x, y) : path.moveTo(x, y);
  }
  p.setPen(QPen(QColor(20, 50, 120), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  for (int i = 0; i < n; ++i) {
    // Points outside the limits are drawn larger, as hollow red rings; the rest are small filled
    // dots.
    bool out = std::abs(ys[i]) > 1;
    p.setPen(QPen(out ? QColor(200, 40, 40) : QColor(20, 50, 120), 1.4));
    p.setBrush(out ? QBrush(Qt::white) : QBrush(QColor(20, 50, 120)));
    p.drawEllipse(pts[i], out ? 4.5 : 3.2, out ? 4.5 : 3.2);
  }
  p.restore();
}
}  // namespace

QPixmap ProductPicture(int width, int height, bool withVersion) {
  // The pixmap starts uninitialised; the gradient fill below covers all of it.
  QPixmap pm(width, height);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, QColor(34, 74, 140));
  g.setColorAt(1, QColor(12, 34, 78));
  p.fillRect(pm.rect(), g);
  QFont title(QStringLiteral("Sans Serif"));
  // The size follows the height: 250 px gives 41 px, 190 px gives 31 px, and small pictures never
  // go below 18 px.
  title.setPixelSize(std::max(18, height / 6));
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  // The title band runs from 5% to 29% of the height, and the subtitle sits just below it.
  const QRect titleRect(0, int(height * 0.05), width, int(height * 0.24));
  p.drawText(titleRect, Qt::AlignCenter, Q(ProductName));
  QFont sub(QStringLiteral("Sans Serif"));
  sub.setPixelSize(std::max(10, height / 16));
  p.setFont(sub);
  p.setPen(QColor(210, 225, 250));
  p.drawText(QRect(0, titleRect.bottom(), width, int(height * 0.1)), Qt::AlignCenter,
             QStringLiteral("Statistical Process Control"));
  // With the version, the chart runs from 42% to 84% of the height, leaving the bottom for the
  // version line; without it, the chart runs to 95%.
  const double chartTop = height * 0.42, chartBottom = height * (withVersion ? 0.84 : 0.95);
  DrawChartSketch(p, QRectF(width * 0.1, chartTop, width * 0.8, chartBottom - chartTop));
  if (withVersion) {
    p.setFont(sub);
    p.setPen(Qt::white);
    p.drawText(QRect(0, int(height * 0.86), width, int(height * 0.12)), Qt::AlignCenter,
               QStringLiteral("Version: ") + Q(ProductVersion));
  }
  return pm;
}

SplashForm::SplashForm() : QSplashScreen(ProductPicture(440, 280, true)) {
  setWindowTitle(Q(ProductName));
}

void SplashForm::Hold(int milliseconds) {
  QElapsedTimer t;
  t.start();
  // Each pass handles events for up to 50 ms and then sleeps 15 ms, so the splash keeps
  // repainting; the total wait is at least the given time.
  while (t.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(15);
  }
}

void ShowAboutBox(QWidget* parent) {
  // On the stack, so exec() blocks here and the labels, layout and buttons parented to the box go
  // with it on return.
  QDialog box(parent);
  box.setWindowTitle(QStringLiteral("About ") + Q(ProductName));
  auto* layout = new QVBoxLayout(&box);
  auto* picture = new QLabel(&box);
  picture->setPixmap(ProductPicture(320, 190, false));
  layout->addWidget(picture);
  auto* name = new QLabel(Q(ProductName), &box);
  QFont f = name->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  name->setFont(f);
  name->setAlignment(Qt::AlignCenter);
  layout->addWidget(name);
  auto* version = new QLabel(QStringLiteral("Version: ") + Q(ProductVersion), &box);
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  // Fixed at the size its contents ask for, so the box cannot be resized.
  box.setFixedSize(box.sizeHint());
  box.exec();
}

}  // namespace dorove::gui
