#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "settings/QtSettingsStore.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Help.h"
#include "gui/output/GraphOutput.h"

namespace dorove::gui::test {

// Every GUI test runs with the settings in a fresh temporary folder, scripted answers to
// every question, and no browser: addresses handed to the desktop are recorded.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    ResetWorkspace();  // nothing left from an earlier test
    ASSERT_TRUE(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    store_ = std::make_unique<QtSettingsStore>();
    SetSettingsStore(store_.get());
    scope_ = std::make_unique<ScopedPrompts>(prompts);
    previousOpener_ = SetUrlOpener([this](const QUrl& u) {
      openedUrls.append(u.toString());
      return urlOpenerWorks;
    });
    // No dialog may block a test: one that is not answered by the test fails it.
    SetFileDialogAnswer([](const FileDialogRequest& r) {
      ADD_FAILURE() << "unanswered file dialog " << r.caption.toStdString();
      return QString();
    });
    SetPrintDialogAnswer([](QPrinter&, bool, bool&) {
      ADD_FAILURE() << "unanswered print dialog";
      return false;
    });
    SetJpegOptionsAnswer([](JpegOptions&) {
      ADD_FAILURE() << "unanswered JPEG options";
      return false;
    });
    SetPrintPreviewAnswer([](QPrinter&, const std::function<void(QPrinter*)>&) { ADD_FAILURE() << "unanswered print preview"; });
  }
  void TearDown() override {
    SetFileDialogAnswer(nullptr);
    SetPrintDialogAnswer(nullptr);
    SetJpegOptionsAnswer(nullptr);
    SetPrintPreviewAnswer(nullptr);
    SetUrlOpener(previousOpener_);
    scope_.reset();
    SetSettingsStore(nullptr);
  }
  // A QSettings on the test location.
  static QSettings Settings() { return QSettings(QStringLiteral("Kiv Deridizo"), QStringLiteral("Dorove")); }
  // Saves a picture of a window into the build tree for a look.
  static void Screenshot(QWidget* w, const QString& name) {
    QDir().mkpath(QStringLiteral("screenshots"));
    w->grab().save(QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
  }

  ScriptedPrompts prompts;
  QStringList openedUrls;
  bool urlOpenerWorks = true;

 private:
  QTemporaryDir settingsDir_;
  std::unique_ptr<QtSettingsStore> store_;
  std::unique_ptr<ScopedPrompts> scope_;
  UrlOpener previousOpener_;
};

}  // namespace dorove::gui::test
