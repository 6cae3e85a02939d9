#pragma once
#include <QPixmap>
#include <QSplashScreen>

class QWidget;

namespace dorove::gui {

// The product picture: a small control chart with the product name, drawn once.
QPixmap ProductPicture(int width, int height, bool withVersion);

// The splash window shown while the program starts.
class SplashForm : public QSplashScreen {
  Q_OBJECT
 public:
  SplashForm();
  // Keeps the splash on screen for the given time while events are processed.
  void Hold(int milliseconds);
};

// The About box: product name, "Version: " and the version; modal.
void ShowAboutBox(QWidget* parent);

}  // namespace dorove::gui
