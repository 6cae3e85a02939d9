#pragma once
#include <QUrl>
#include <functional>
#include <string>

namespace dorove::gui {

// Opens the web help page of a topic number (or the contents page) in the default
// browser; "WEB Site not accessible" when it cannot be started.
void ShowHelpTopic(int topic);
void ShowHelpContents();
// Opens an address with the desktop's default handler; false (after the error box) when
// that fails.
bool OpenWebAddress(const std::string& address);

// The function that hands an address to the desktop (QDesktopServices::openUrl unless
// replaced). Returns the previous one. Tests replace it so no browser starts.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace dorove::gui
