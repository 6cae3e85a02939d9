/*
 * Turns a QCustomPlot into picture bytes, a saved picture file or a printed page. PictureFormatOf
 * picks the format from the path's extension. RenderPicture draws PNG, JPEG and BMP through the
 * plot's own pixmap rendering, and SVG and PDF through PaintPlot on a vector device.
 * SavePlotPicture then hands the bytes to WriteFileReplacing. PaintPlot and PrintPlotPage lay the
 * plot out at its screen width and scale it into the target area. While they paint, a
 * ScreenSizedFonts object switches every font of the plot to a pixel size and puts the old fonts
 * back when it goes out of scope.
 */
#include "charting/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <qcustomplot.h>
#include <functional>
#include <vector>

#include "charting/ChartPlottables.h"
#include "core/common/SafeFileWrite.h"

namespace dorove::charting {

namespace {

// A device with another resolution than the screen would size point-sized fonts by its
// own resolution (on a 1200 dpi printer about ten times too large against the chart):
// while painting, every font of the plot is given its screen size in pixels, which the
// painter's scaling then carries to the device like the lines.
class ScreenSizedFonts {
 public:
  // When the plot reports no logical dpi, 96 is used, so Pixels always has a positive divisor-free
  // factor.
  explicit ScreenSizedFonts(QCustomPlot& plot) : dpi_(plot.logicalDpiY() > 0 ? plot.logicalDpiY() : 96) {
    for (QCPAxisRect* r : plot.axisRects())
      for (QCPAxis* a : r->axes()) {
        Take(a, &QCPAxis::labelFont, &QCPAxis::setLabelFont);
        Take(a, &QCPAxis::tickLabelFont, &QCPAxis::setTickLabelFont);
      }
    // Passing true walks nested layouts as well, so the title and foot text elements are found
    // wherever they sit.
    for (QCPLayoutElement* e : plot.plotLayout()->elements(true))
      if (auto* t = qobject_cast<QCPTextElement*>(e)) Take(t, &QCPTextElement::font, &QCPTextElement::setFont);
    for (int i = 0; i < plot.itemCount(); ++i)
      if (auto* t = qobject_cast<QCPItemText*>(plot.item(i))) Take(t, &QCPItemText::font, &QCPItemText::setFont);
    // Separator plottables have differently named font accessors, so their restore step is
    // recorded by hand instead of through Take.
    for (int i = 0; i < plot.plottableCount(); ++i)
      if (auto* s = dynamic_cast<SeparatorPlottable*>(plot.plottable(i))) {
        const QFont f = s->Font();
        restore_.push_back([s, f] { s->SetFont(f); });
        s->SetFont(Pixels(f));
      }
  }
  // Restores run in reverse order. If one object was recorded twice, its first saved font, the
  // real original, is the one set last.
  ~ScreenSizedFonts() {
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
  }
  ScreenSizedFonts(const ScreenSizedFonts&) = delete;
  ScreenSizedFonts& operator=(const ScreenSizedFonts&) = delete;

 private:
  // A font already sized in pixels is kept as it is. A point-sized font gets points × dpi / 72
  // pixels, at least 1; for example, 9 pt at 96 dpi gives 12 px.
  QFont Pixels(QFont f) const {
    if (f.pixelSize() <= 0) f.setPixelSize(std::max(1, qRound(f.pointSizeF() * dpi_ / 72.0)));
    return f;
  }
  template <typename T>
  void Take(T* object, QFont (T::*get)() const, void (T::*set)(const QFont&)) {
    // The original font is recorded before it is replaced, so the destructor can restore exactly
    // what was there.
    const QFont f = (object->*get)();
    restore_.push_back([object, set, f] { (object->*set)(f); });
    (object->*set)(Pixels(f));
  }
  int dpi_;
  std::vector<std::function<void()>> restore_;
};

}  // namespace

PictureFormat PictureFormatOf(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("png")) return PictureFormat::Png;
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return PictureFormat::Jpeg;
  if (ext == QLatin1String("bmp")) return PictureFormat::Bmp;
  if (ext == QLatin1String("svg")) return PictureFormat::Svg;
  if (ext == QLatin1String("pdf")) return PictureFormat::Pdf;
  return PictureFormat::Invalid;
}

void PaintPlot(QCustomPlot& plot, QCPPainter& painter, const QRectF& area) {
  // An empty or inverted area paints nothing. It would otherwise give a zero or negative scale.
  if (area.width() <= 0 || area.height() <= 0) return;
  // Lives until the function returns, so the fonts are restored only after toPainter has finished.
  ScreenSizedFonts fonts(plot);
  // The chart keeps its width-to-text proportion: it is laid out as wide as on screen
  // and as high as the area's shape asks.
  const double screenWidth = plot.width() > 0 ? plot.width() : area.width();
  // For example, a plot 800 px wide on screen drawn into an area 2400 × 1500 gets scale 3. It is
  // then laid out 800 × 500 and stretched three times.
  const double scale = area.width() / screenWidth;
  painter.save();
  painter.translate(area.topLeft());
  painter.scale(scale, scale);
  // Vectorized, uncached painting keeps texts and lines as drawing commands on vector devices
  // instead of cached pixmaps.
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  plot.toPainter(&painter, qRound(screenWidth), std::max(1, qRound(area.height() / scale)));
  painter.restore();
}

void PrintPlotPage(QCustomPlot& plot, QPrinter& printer) {
  QCPPainter painter;
  if (!painter.begin(&printer)) return;
  // The painter's origin is the printable area's top left corner.
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  // For example, a printable area of 4800 × 6600 device pixels gives an area starting at (240,
  // 330) that is 4320 × 5940.
  const QRectF area = page.adjusted(page.width() * 0.05, page.height() * 0.05, -page.width() * 0.05,
                                    -page.height() * 0.05);
  PaintPlot(plot, painter, area);
  painter.end();
}

QByteArray RenderPicture(QCustomPlot& plot, PictureFormat format, const PictureOptions& o) {
  // Sizes below 1 are raised to 1, so a zero option still yields a 1 × 1 picture rather than a
  // null one.
  const int w = std::max(1, o.width), h = std::max(1, o.height);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  switch (format) {
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
    case PictureFormat::Bmp: {
      QImage image = plot.toPixmap(w, h).toImage();
      // Only JPEG honours grayScale; PNG and BMP are always saved in colour.
      if (format == PictureFormat::Jpeg && o.grayScale) image = image.convertToFormat(QImage::Format_Grayscale8);
      const char* kind = format == PictureFormat::Png ? "PNG" : format == PictureFormat::Jpeg ? "JPG" : "BMP";
      // JPEG quality is clamped to 1..100; the other formats pass -1, the writer's default. A null
      // image counts as failure.
      ok = !image.isNull() && image.save(&buffer, kind, format == PictureFormat::Jpeg ? std::clamp(o.jpegQuality, 1, 100) : -1);
      break;
    }
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(QSize(w, h));
      svg.setViewBox(QRect(0, 0, w, h));
      // The SVG's resolution follows the plot's screen dpi, so sizes written in physical units
      // agree with the screen layout.
      svg.setResolution(plot.logicalDpiX() > 0 ? plot.logicalDpiX() : 96);
      QCPPainter painter;
      if (painter.begin(&svg)) {
        PaintPlot(plot, painter, QRectF(0, 0, w, h));
        ok = painter.end();
      }
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      const int dpi = plot.logicalDpiX() > 0 ? plot.logicalDpiX() : 96;
      pdf.setResolution(dpi);
      // The page is w × 72 / dpi points wide, which at the writer's dpi is exactly w device
      // pixels. For example, 1200 px at 96 dpi gives 900 pt.
      pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(w * 72.0 / dpi, h * 72.0 / dpi), QPageSize::Point), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
      pdf.setCreator(QStringLiteral("Dorove"));
      QCPPainter painter;
      if (painter.begin(&pdf)) {
        PaintPlot(plot, painter, QRectF(0, 0, pdf.width(), pdf.height()));
        ok = painter.end();
      }
      break;
    }
    case PictureFormat::Invalid: break;
  }
  // Any failure yields an empty array, which SavePlotPicture treats as "could not be drawn".
  return ok ? bytes : QByteArray();
}

QString SavePlotPicture(QCustomPlot& plot, const QString& path, const PictureOptions& options) {
  const PictureFormat format = PictureFormatOf(path);
  if (format == PictureFormat::Invalid) return QStringLiteral("File Extension Not Valid!");
  const QByteArray bytes = RenderPicture(plot, format, options);
  // Rendering happens before any write, so a drawing failure leaves the existing file untouched.
  if (bytes.isEmpty()) return QStringLiteral("The picture could not be drawn: ") + path;
  std::string error;
  if (!WriteFileReplacing(path.toStdString(), bytes.toStdString(), error, nullptr, options.dataFile))
    return QString::fromStdString(WriteFailureText(path.toStdString(), error));
  return QString();
}

}  // namespace dorove::charting
