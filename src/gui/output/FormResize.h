#pragma once

class QAction;
class QWidget;

namespace dorove::gui {

// Zooms a window to fill the screen's work area, or back to its normal size when it is
// zoomed: the window grows by the ratio, keeping within the work area and centred in it,
// and the fonts, icons, column widths and row heights of its controls grow with it. The
// action (the tool button and the "&Form Resize" menu item share it) gets the image and
// hint "Minimize Form Size" while zoomed and "Maximize Form Size" otherwise. Returns the
// window's new scale (1 at normal size).
double ToggleFormSize(QWidget* window, QAction* action);
// A window's current scale (1 when never zoomed).
double FormScale(const QWidget* window);
// Sets the action's image and hint for a scale.
void SetFormResizeAction(QAction* action, double scale);

}  // namespace dorove::gui
