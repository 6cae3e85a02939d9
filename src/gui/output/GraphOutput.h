#pragma once
// Save, copy and print of a chart: the same three commands in every chart window.
#include <QString>
#include <functional>

class QCustomPlot;
class QPrinter;
class QWidget;

namespace dorove::gui {

// The save dialog (PNG by default; JPEG, BMP, SVG and PDF by extension). A JPEG asks for
// its quality and grey scale first. Another extension is refused with "File Extension
// Not Valid!"; a write that fails says why and keeps the old file.
void SaveGraph(QWidget* parent, QCustomPlot& plot);
// The chart on the clipboard as an image and as SVG; the notice "Graph Copied to
// Clipboard!" for 2 seconds.
void CopyGraph(QCustomPlot& plot);
// Print preview of the chart filling the page inside 5 % margins.
void PrintGraph(QWidget* parent, QCustomPlot& plot);

struct JpegOptions {
  int quality = 95;  // 1..100
  bool grayScale = false;
};
// The JPEG options dialog; false when cancelled.
bool AskJpegOptions(QWidget* parent, JpegOptions& options);

// Tests answer the JPEG options and the print preview instead of showing them. The
// preview answer gets the printer and the page painter the preview would call.
using JpegOptionsAnswer = std::function<bool(JpegOptions&)>;
JpegOptionsAnswer SetJpegOptionsAnswer(JpegOptionsAnswer answer);
using PrintPreviewAnswer = std::function<void(QPrinter&, const std::function<void(QPrinter*)>& paint)>;
PrintPreviewAnswer SetPrintPreviewAnswer(PrintPreviewAnswer answer);

}  // namespace dorove::gui
