#pragma once
#include <QString>
#include <string>

class QCustomPlot;

namespace dorove::charting {

struct PictureOptions {
  int width = 1200;
  int height = 800;
  int jpegQuality = 90;  // 0..100
  bool grayScale = false;
  std::string dataFile;  // the open data file, never replaced by a picture
};

// Saves the plot as a picture chosen by the file's extension (.png, .jpg/.jpeg, .bmp,
// .svg, .pdf). Returns an empty text on success, else the message to show:
// "File Extension Not Valid!" for any other extension (metafiles have no writer here),
// "Error Writing File" with the path and the system's reason when the file cannot be
// written. The file is replaced through the safe-save routine (SafeFileWrite.h).
QString SavePlotPicture(QCustomPlot& plot, const QString& path, const PictureOptions& options);

}  // namespace dorove::charting
