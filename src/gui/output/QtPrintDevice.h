#pragma once
#include <QFont>
#include <QPainter>

#include "core/output/PrintDevice.h"

class QPagedPaintDevice;

namespace dorove::gui {

// The line printer's device on a printer (or any paged device, such as a PDF writer):
// pixels are the device's, the origin is the top-left of the printable area.
class QtPrintDevice : public PrintDevice {
 public:
  // The painter must be active on the device for the whole job.
  QtPrintDevice(QPagedPaintDevice& device, QPainter& painter);

  int DpiX() const override;
  int DpiY() const override;
  int EdgeX() const override;
  int EdgeY() const override;
  int PageWidth() const override;
  int PageHeight() const override;
  int PageNumber() const override { return page_; }

  void SetFont(const TextStyle& font) override;
  TextStyle Font() const override { return style_; }
  int TextWidth(const std::string& text) override;
  int CharHeight() override;
  int AverageCharWidth() override;

  void DrawText(int x, int y, const std::string& text) override;
  void NewPage() override;

  // The Qt font of a text style on this device.
  static QFont ToQFont(const TextStyle& style);

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  TextStyle style_;
  int page_ = 1;
};

}  // namespace dorove::gui
