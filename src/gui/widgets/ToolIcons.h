#pragma once
#include <QIcon>
#include <QString>

namespace dorove::gui {

// The small tool bar pictures of the program's windows, each drawn once from its SVG file
// in src/gui/icons: "return", "open", "save", "copy", "paste", "widths", "processif",
// "transform", "main", "help", "hide", "print", "printgrid", "colorbw", "editor",
// "titles", "zoomout", "info", "fontup", "fontdown". A name without a file gives the
// style's plain file picture.
QIcon ToolIcon(const QString& name);

}  // namespace dorove::gui
