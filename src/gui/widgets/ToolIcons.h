#pragma once
#include <QIcon>
#include <QString>

namespace dorove::gui {

// The small tool bar pictures of the program's windows, drawn once: "return", "open",
// "save", "copy", "paste", "widths", "processif", "transform", "main", "help", "hide",
// "print", "colorbw", "editor", "titles", "zoomout", "info".
QIcon ToolIcon(const QString& name);

}  // namespace dorove::gui
