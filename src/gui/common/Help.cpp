#include "gui/common/Help.h"

#include <QDesktopServices>
#include <QProcess>

#include "core/app/WebLinks.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"

namespace dorove::gui {

namespace {

constexpr const char* NotAccessible = "WEB Site not accessible";

UrlOpener DefaultOpener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // QDesktopServices::openUrl reports success as soon as xdg-open has started, even when
  // no program handles the address; xdg-open's exit status tells.
  return LauncherUrlOpener(QStringLiteral("xdg-open"));
#else
  return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
#endif
}

UrlOpener& Opener() {
  static UrlOpener opener = DefaultOpener();
  return opener;
}

}  // namespace

UrlOpener LauncherUrlOpener(const QString& program) {
  return [program](const QUrl& url) {
    // Without a parent: a launcher that is still running when the program ends (one that
    // waits for the browser it started) is left alone rather than killed with it.
    auto* launcher = new QProcess;
    launcher->setProgram(program);
    launcher->setArguments({url.toString(QUrl::FullyEncoded)});  // an argument, never shell text
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(launcher, &QProcess::finished, launcher, [launcher](int code, QProcess::ExitStatus status) {
      launcher->deleteLater();
      if (status != QProcess::NormalExit || code != 0) Prompts().ErrorBox(NotAccessible);
    });
    launcher->start();
    if (launcher->waitForStarted()) return true;  // the outcome arrives with finished
    delete launcher;
    return false;
  };
}

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = Opener();
  Opener() = opener ? std::move(opener) : DefaultOpener();
  return previous;
}

bool OpenWebAddress(const std::string& address) {
  QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
  if (url.isValid() && Opener()(url)) return true;
  Prompts().ErrorBox(NotAccessible);
  return false;
}

void ShowHelpTopic(int topic) { OpenWebAddress(HelpTopicAddress(HelpHost(TheSettings()), topic)); }

void ShowHelpContents() { OpenWebAddress(HelpContentsAddress(HelpHost(TheSettings()))); }

}  // namespace dorove::gui
