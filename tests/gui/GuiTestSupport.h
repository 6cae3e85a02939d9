#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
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
#include "gui/editing/DataForm.h"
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
  // Writes `data` as the file `name` in `dir`: its path, or empty when it could not be written.
  static QString WriteDataFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return QString();
    return path;
  }
  // Writes `data` as the file `name` in `dir` and opens it in the data editor, as File →
  // Open does; the editor is then left, so the other windows see the new table. False
  // when the file could not be written or loaded.
  static bool LoadDataText(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = WriteDataFile(dir, name, data);
    if (path.isEmpty()) return false;
    const bool loaded = TheDataForm().LoadFile(path);
    TheWorkspace().data.LeaveEditor();
    return loaded;
  }
  // Clicks the list entry whose text is `text`, scrolled into view first.
  static void ClickItem(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  }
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
