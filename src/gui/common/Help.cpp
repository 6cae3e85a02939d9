#include "gui/common/Help.h"

#include <QDesktopServices>

#include "core/app/WebLinks.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"

namespace dorove::gui {

namespace {
UrlOpener& Opener() {
  static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}
}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = Opener();
  Opener() = opener ? std::move(opener)
                    : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
  return previous;
}

bool OpenWebAddress(const std::string& address) {
  QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
  if (url.isValid() && Opener()(url)) return true;
  Prompts().ErrorBox("WEB Site not accessible");
  return false;
}

void ShowHelpTopic(int topic) { OpenWebAddress(HelpTopicAddress(HelpHost(TheSettings()), topic)); }

void ShowHelpContents() { OpenWebAddress(HelpContentsAddress(HelpHost(TheSettings()))); }

}  // namespace dorove::gui
