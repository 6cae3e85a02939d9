#include "charting/PictureExport.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace dorove::charting {

QString SavePlotPicture(QCustomPlot& plot, const QString& path, const PictureOptions& options) {
  const QString ext = QFileInfo(path).suffix().toLower();
  const int w = options.width;
  const int h = options.height;
  bool ok = false;
  if (ext == "png") {
    ok = plot.savePng(path, w, h);
  } else if (ext == "jpg" || ext == "jpeg") {
    if (options.grayScale) {
      QImage img = plot.toPixmap(w, h).toImage().convertToFormat(QImage::Format_Grayscale8);
      ok = img.save(path, "JPG", options.jpegQuality);
    } else {
      ok = plot.saveJpg(path, w, h, 1.0, options.jpegQuality);
    }
  } else if (ext == "bmp") {
    ok = plot.saveBmp(path, w, h);
  } else if (ext == "pdf") {
    ok = plot.savePdf(path, w, h);
  } else if (ext == "svg") {
    QSvgGenerator gen;
    gen.setFileName(path);
    gen.setSize(QSize(w, h));
    gen.setViewBox(QRect(0, 0, w, h));
    QCPPainter painter;
    if (painter.begin(&gen)) {
      plot.toPainter(&painter, w, h);
      ok = painter.end();
    }
  } else {
    return QStringLiteral("File Extension Not Valid!");
  }
  return ok ? QString() : QStringLiteral("Error Writing File");
}

}  // namespace dorove::charting
