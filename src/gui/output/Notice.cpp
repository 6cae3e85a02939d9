/*
 * Keeps at most one notice window at a time. A tracking pointer holds the current one: ShowNotice
 * creates a window only when none exists, and otherwise reuses it with new text, size, position
 * and timer. The window deletes itself when its single-shot timer closes it, which sets the
 * pointer back to null.
 */
#include "gui/output/Notice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace dorove::gui {

namespace {

class NoticeForm : public QWidget {
 public:
  // A parentless tool window kept above the others; WA_DeleteOnClose frees it when the timer
  // closes it.
  NoticeForm() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Notice"));
    setProperty("doroveNotAForm", true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(16);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(icon);
    text = new QLabel(this);
    layout->addWidget(text, 1);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, this, &QWidget::close);
  }
  QLabel* text = nullptr;
  QTimer timer;
};

// The QPointer becomes null once the window is deleted, so testing it shows whether a notice still
// exists.
QPointer<NoticeForm>& Current() {
  static QPointer<NoticeForm> current;
  return current;
}

}  // namespace

void ShowNotice(const QString& message, int seconds) {
  if (!Current()) Current() = new NoticeForm;
  NoticeForm* n = Current();
  n->text->setText(message);
  // The text's advance plus a fixed 92 pixels, to make room for the margins, the icon and the
  // spacing.
  const int width = n->text->fontMetrics().horizontalAdvance(message) + 92;
  n->setFixedSize(width, std::max(n->sizeHint().height(), 64));
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    n->move(area.center() - QPoint(n->width() / 2, n->height() / 2));
  }
  n->show();
  n->raise();
  // Restarting the timer on reuse drops the old countdown. A negative count is taken as 0, which
  // closes the notice on the next pass of the event loop.
  n->timer.start(std::max(0, seconds) * 1000);
}

QWidget* NoticeWindow() { return Current().data(); }

}  // namespace dorove::gui
