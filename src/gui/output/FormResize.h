#pragma once
#include <QSize>
#include <initializer_list>

class QAction;
class QWidget;

namespace dorove::gui {

// Zooms a window to fill the screen's work area, or back to its normal size and place when
// it is zoomed: the window grows by the ratio, keeping within the work area (its frame
// included) and centred in it, and the fonts, icons, column widths and row heights of its
// controls grow with it; where the grown controls would need more room than the work area
// has, the zoom is smaller. The
// action (the tool button and the "&Form Resize" menu item share it) gets the image and
// hint "Minimize Form Size" while zoomed and "Maximize Form Size" otherwise. Returns the
// window's new scale (1 at normal size).
double ToggleFormSize(QWidget* window, QAction* action);
// A window's current scale (1 when never zoomed).
double FormScale(const QWidget* window);
// Sets the action's image and hint for a scale.
void SetFormResizeAction(QAction* action, double scale);

// Controls that come and go with the options keep their room while hidden: the window's
// size, and the place of every other control (its Action button), stay as they are.
void KeepSpaceWhenHidden(std::initializer_list<QWidget*> widgets);
// A window's first size: `wanted`, or more where the contents need it, and never more
// than the screen's work area.
void SetNormalFormSize(QWidget* window, QSize wanted);

}  // namespace dorove::gui
