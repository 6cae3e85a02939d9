/*
 * Adapts a Qt paged paint device and an active painter to core's PrintDevice interface. Page
 * measurements come from the device's page layout, and text measurements come from the painter's
 * current font metrics. Text is drawn through the painter, and page breaks go to the device. The
 * last style set is kept so Font() can report it, and every measurement follows the last SetFont.
 */
#include "gui/output/QtPrintDevice.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

namespace dorove::gui {

namespace {
// The printable area in device pixels at the device's horizontal DPI; its top-left corner gives
// the unprintable edges.
QRect PaintRect(const QPagedPaintDevice& d) {
  return d.pageLayout().paintRectPixels(d.logicalDpiX());
}
}  // namespace

QtPrintDevice::QtPrintDevice(QPagedPaintDevice& device, QPainter& painter)
    : device_(device), painter_(painter) {
  // Puts the default TextStyle's font on the painter, so measuring before any SetFont matches
  // Font().
  SetFont(style_);
}

int QtPrintDevice::DpiX() const { return device_.logicalDpiX(); }
int QtPrintDevice::DpiY() const { return device_.logicalDpiY(); }
int QtPrintDevice::EdgeX() const { return PaintRect(device_).left(); }
int QtPrintDevice::EdgeY() const { return PaintRect(device_).top(); }
int QtPrintDevice::PageWidth() const { return device_.width(); }
int QtPrintDevice::PageHeight() const { return device_.height(); }

QFont QtPrintDevice::ToQFont(const TextStyle& style) {
  QFont f(QString::fromStdString(style.fontName));
  // These two names get a style hint, so Qt can pick a similar family when the named font is
  // missing.
  if (style.fontName == "Courier New") f.setStyleHint(QFont::TypeWriter);
  else if (style.fontName == "Arial") f.setStyleHint(QFont::SansSerif);
  // A size of zero or less falls back to 10 points.
  f.setPointSizeF(style.size > 0 ? style.size : 10.0);
  f.setBold(style.bold);
  f.setUnderline(style.underline);
  return f;
}

void QtPrintDevice::SetFont(const TextStyle& font) {
  style_ = font;
  painter_.setFont(ToQFont(font));
}

int QtPrintDevice::TextWidth(const std::string& text) {
  return painter_.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

int QtPrintDevice::CharHeight() { return painter_.fontMetrics().height(); }

int QtPrintDevice::AverageCharWidth() { return painter_.fontMetrics().averageCharWidth(); }

void QtPrintDevice::DrawText(int x, int y, const std::string& text) {
  // Callers give y as the top of the line; adding the ascent turns it into the baseline that
  // drawText expects.
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), QString::fromStdString(text));
}

void QtPrintDevice::NewPage() {
  device_.newPage();
  // Pages count from 1, so after the first NewPage PageNumber returns 2.
  ++page_;
}

}  // namespace dorove::gui
