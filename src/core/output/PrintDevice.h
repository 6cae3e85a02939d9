#pragma once
#include <string>

#include "core/output/TextStyle.h"

namespace dorove {

// A page-oriented output device as the line printer sees it: resolution, unprintable
// edges, printable size, page number, a current font with its metrics, text drawing at
// pixel positions and page feeds. The desktop program implements it on a printer; tests
// on a fake device with known metrics.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  // Widths of the unprintable paper edges at the left and top, in pixels.
  virtual int EdgeX() const = 0;
  virtual int EdgeY() const = 0;
  // Printable width and height, in pixels.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // The current page, 1 on the first page of a job.
  virtual int PageNumber() const = 0;

  virtual void SetFont(const TextStyle& font) = 0;
  virtual TextStyle Font() const = 0;
  // Metrics of the current font, in pixels.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int CharHeight() = 0;
  virtual int AverageCharWidth() = 0;

  // Draws text with its top-left corner at (x, y) in the current font.
  virtual void DrawText(int x, int y, const std::string& text) = 0;
  // Ends the current page and starts the next one.
  virtual void NewPage() = 0;
};

}  // namespace dorove
