#pragma once
// Pictures of a chart: saved as a file chosen by its extension, painted into any paint
// device (a printer page, a picture) in the proportions the chart has on screen.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <string>

class QCustomPlot;
class QCPPainter;
class QPrinter;

namespace dorove::charting {

struct PictureOptions {
  int width = 1200;
  int height = 800;
  int jpegQuality = 95;  // 1..100
  bool grayScale = false;
  std::string dataFile;  // the open data file, never replaced by a picture
};

enum class PictureFormat { Png, Jpeg, Bmp, Svg, Pdf, Invalid };
// By the file's extension, compared without regard to case: .png, .jpg/.jpeg, .bmp,
// .svg, .pdf. Metafiles (.emf, .wmf) have no writer here: Invalid, as any other.
PictureFormat PictureFormatOf(const QString& path);

// The picture's bytes in the format (empty when it cannot be drawn).
QByteArray RenderPicture(QCustomPlot& plot, PictureFormat format, const PictureOptions& options);

// Saves the plot as a picture chosen by the file's extension. The picture is drawn in
// memory first and then replaces the file in one step, so a failed save keeps the old
// picture. Returns an empty text on success, else the message to show: "File Extension
// Not Valid!" for an extension without a writer, or "Error Writing File" with the path and
// the system's reason. The file is replaced by the one safe-save routine (SafeFileWrite.h).
QString SavePlotPicture(QCustomPlot& plot, const QString& path, const PictureOptions& options);

// Paints the plot into area of the painter's device: the chart is laid out at the
// area's shape, and its texts, lines and points keep the proportion to the chart's width
// that they have on screen, whatever the device's resolution.
void PaintPlot(QCustomPlot& plot, QCPPainter& painter, const QRectF& area);

// One printed page: the plot fills the page inside 5 % margins on every side.
void PrintPlotPage(QCustomPlot& plot, QPrinter& printer);

}  // namespace dorove::charting
