#include "charting/PictureExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

#include "core/common/SafeFileWrite.h"

namespace dorove::charting {

namespace {

// Draws the plot through a painter onto a vector device (SVG, PDF).
bool PaintVector(QCustomPlot& plot, QPaintDevice& device, int w, int h) {
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  plot.toPainter(&painter, w, h);
  return painter.end();
}

}  // namespace

QString SavePlotPicture(QCustomPlot& plot, const QString& path, const PictureOptions& options) {
  const QString ext = QFileInfo(path).suffix().toLower();
  const int w = options.width;
  const int h = options.height;
  // The picture is made in memory and written by the one safe-save routine, so that a
  // failed save keeps the old file and the message can say why.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  if (ext == "png" || ext == "bmp" || ext == "jpg" || ext == "jpeg") {
    QImage img = plot.toPixmap(w, h).toImage();
    if (ext == "png") {
      ok = img.save(&buffer, "PNG");
    } else if (ext == "bmp") {
      ok = img.save(&buffer, "BMP");
    } else {
      if (options.grayScale) img = img.convertToFormat(QImage::Format_Grayscale8);
      ok = img.save(&buffer, "JPG", options.jpegQuality);
    }
  } else if (ext == "pdf") {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Dorove"));
    writer.setResolution(72);  // one pixel of the plot is one point of the page
    writer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    ok = PaintVector(plot, writer, w, h);
  } else if (ext == "svg") {
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(QSize(w, h));
    gen.setViewBox(QRect(0, 0, w, h));
    ok = PaintVector(plot, gen, w, h);
  } else {
    return QStringLiteral("File Extension Not Valid!");
  }
  buffer.close();
  const std::string target = path.toStdString();
  if (!ok) return QString::fromStdString(WriteFailureText(target, "the picture could not be drawn"));
  std::string reason;
  if (!WriteFileReplacing(target, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), reason,
                          nullptr, options.dataFile))
    return QString::fromStdString(WriteFailureText(target, reason));
  return QString();
}

}  // namespace dorove::charting
