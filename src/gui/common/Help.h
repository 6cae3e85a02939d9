#pragma once
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

namespace dorove::gui {

// Opens the web help page of a topic number (or the contents page) in the default
// browser; "WEB Site not accessible" when that fails.
void ShowHelpTopic(int topic);
void ShowHelpContents();
// Opens an address with the desktop's default handler; false (after the error box) when
// it could not be handed over. A handler that fails later shows the error box then.
bool OpenWebAddress(const std::string& address);

// The function that hands an address to the desktop: false when it could not. On Linux
// and other X11/Wayland desktops it runs xdg-open, elsewhere QDesktopServices::openUrl.
// SetUrlOpener returns the previous one (nullptr restores the default); tests replace it
// so no browser starts.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);
// An opener that runs `program` with the address as its one argument, without a shell
// and without waiting: false when the program cannot start; when it ends with a non-zero
// status or crashes, "WEB Site not accessible" is shown then.
UrlOpener LauncherUrlOpener(const QString& program);

}  // namespace dorove::gui
