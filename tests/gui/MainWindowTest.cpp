#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "core/app/MRUFiles.h"
#include "gui/app/FormList.h"
#include "gui/app/MainWindow.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/varcharts/ControlLimitForm.h"
#include "gui/widgets/WindowPieces.h"
#include "gui/GuiTestSupport.h"

namespace dorove::gui::test {
namespace {

class MainWindowTest : public GuiTest {};

TEST_F(MainWindowTest, HelpAndWebLinksGoToTheDesktopAndReportFailure) {
  MainWindow form;
  Settings().setValue(QStringLiteral("Settings/HelpHost"), QStringLiteral("http://help.test"));
  QTest::mouseClick(form.Button_Help, Qt::LeftButton);
  ASSERT_EQ(openedUrls.size(), 1);
  EXPECT_EQ(openedUrls[0], QStringLiteral("http://help.test/help/help.php?s100"));
  EXPECT_EQ(prompts.Count("error"), 0);

  urlOpenerWorks = false;
  QTest::mouseClick(form.Button_Help, Qt::LeftButton);
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"WEB Site not accessible"});
}

// The desktop launcher (xdg-open on Linux) gets the address as its one argument, and the
// program learns of a failure from its exit status, after the launcher has ended. Fake
// launchers record their arguments and exit with 0 (opened) or 3 (xdg-open: no program
// for the address).
TEST_F(MainWindowTest, HelpReportsALauncherThatFindsNoBrowser) {
  QTemporaryDir dir;
  auto launcher = [&dir](const char* name, int status) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.args\"\nexit %1\n").arg(status).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  };
  auto argsOf = [](const QString& path) {
    QFile f(path + QStringLiteral(".args"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  Settings().setValue(QStringLiteral("Settings/HelpHost"), QStringLiteral("http://help.test"));
  MainWindow form;

  const QString works = launcher("opens", 0);
  SetUrlOpener(LauncherUrlOpener(works));
  QTest::mouseClick(form.Button_Help, Qt::LeftButton);
  QTRY_COMPARE(argsOf(works), QStringLiteral("1|http://help.test/help/help.php?s100|"));
  QTest::qWait(200);  // the launcher has ended: still no message
  EXPECT_EQ(prompts.Count("error"), 0);

  const QString fails = launcher("no-browser", 3);
  SetUrlOpener(LauncherUrlOpener(fails));
  QTest::mouseClick(form.Button_Help, Qt::LeftButton);
  QTRY_COMPARE(prompts.Texts("error"), std::vector<std::string>{"WEB Site not accessible"});
  EXPECT_EQ(argsOf(fails), QStringLiteral("1|http://help.test/help/help.php?s100|"));

  SetUrlOpener(LauncherUrlOpener(dir.filePath(QStringLiteral("missing"))));
  QTest::mouseClick(form.Button_Help, Qt::LeftButton);
  EXPECT_EQ(prompts.Count("error"), 2);  // at once: nothing could start
}

TEST_F(MainWindowTest, RecentFilesAreKeptInTheSettingsStoreAndShownInTheFileMenu) {
  TMRUFiles& mru = TheMRUFiles();
  for (const char* f : {"/data/a.kivs", "/data/b.kivs", "/data/c.kivs", "/data/A.KIVS"})
    mru.UpdateList(f);
  // The last name is entry 3 without regard to case: it moves to the top.
  QSettings s = Settings();
  s.beginGroup(QStringLiteral("MRU Files"));
  EXPECT_EQ(s.value("File1").toString(), QStringLiteral("/data/A.KIVS"));
  EXPECT_EQ(s.value("File2").toString(), QStringLiteral("/data/c.kivs"));
  EXPECT_EQ(s.value("File3").toString(), QStringLiteral("/data/b.kivs"));
  EXPECT_EQ(s.value("File4").toString(), QString());
  EXPECT_EQ(s.value("File9").toString(), QString());

  MainWindow form;
  FileClick(&form);
  auto* item1 = form.findChild<QAction*>(QStringLiteral("MRFile1"));
  auto* item4 = form.findChild<QAction*>(QStringLiteral("MRFile4"));
  ASSERT_TRUE(item1 && item4);
  EXPECT_EQ(item1->text(), QStringLiteral("&1  /data/A.KIVS"));
  EXPECT_TRUE(item1->isVisible());
  EXPECT_FALSE(item4->isVisible());
  EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("MenuLineMRU"))->isVisible());

  // A recent entry that is gone is reported, not loaded.
  item1->trigger();
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"File Not Found!\n\n/data/A.KIVS"});
}

TEST_F(MainWindowTest, WindowNavigationNeedsMoreThanTwoWindows) {
  MainWindow form;
  form.show();
  QWidget one;
  one.setWindowTitle(QStringLiteral("Beta"));
  one.show();
  QTest::qWait(10);
  emit form.Menu_File->aboutToShow();
  EXPECT_FALSE(form.Action_NextVisible->isEnabled());  // main + one window

  QWidget two;  // made, never shown: it still counts
  two.setWindowTitle(QStringLiteral("Alpha"));
  emit form.Menu_File->aboutToShow();
  EXPECT_TRUE(form.Action_NextVisible->isEnabled());

  // F12 shows a hidden window too; F11 only visible ones.
  ViewNextVisibleForm();
  EXPECT_FALSE(two.isVisible());
  ViewNextOpenForm();
  EXPECT_TRUE(two.isVisible());

  emit form.Menu_Windows->aboutToShow();
  QStringList entries;
  for (QAction* a : form.Menu_Windows->actions())
    if (!a->isSeparator()) entries << a->text();
  EXPECT_EQ(entries.mid(0, 2), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
  EXPECT_EQ(entries.last(), QStringLiteral("&Hide All Forms"));
  form.Menu_Windows->actions().last()->trigger();
  EXPECT_FALSE(one.isVisible());
  EXPECT_FALSE(two.isVisible());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(MainWindowTest, ClosingStoresThePosition) {
  MainWindow form;
  form.show();
  form.move(120, 80);
  QTest::qWait(10);
  EXPECT_TRUE(form.close());
  QSettings s = Settings();
  EXPECT_EQ(s.value(QStringLiteral("Settings/MainLeft")).toInt(), form.x());
  EXPECT_EQ(s.value(QStringLiteral("Settings/MainTop")).toInt(), form.y());
}

// The window is fixed at the size its contents want: the picture and every button show
// in full, the buttons one under the other in their order, none cut off.
TEST_F(MainWindowTest, ShowsThePictureAndEveryButtonInFull) {
  MainWindow form;
  form.show();
  QTest::qWait(20);
  Screenshot(&form, QStringLiteral("main-window"));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.size(), form.minimumSize());
  QWidget* central = form.centralWidget();
  const QRect area = central->rect();
  auto* picture = central->findChild<QLabel*>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(picture->pixmap().isNull());
  EXPECT_TRUE(area.contains(picture->geometry()));
  EXPECT_GE(picture->width(), 250);
  const QPushButton* buttons[] = {form.Button_DataEditor, form.Button_VarCharts,    form.Button_AttrCharts,
                                  form.Button_ControlLimits, form.Button_Capability, form.Button_Help,
                                  form.Button_Close};
  EXPECT_EQ(central->findChildren<QPushButton*>().size(), qsizetype(std::size(buttons)));
  int above = -1;
  for (const QPushButton* b : buttons) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(area.contains(b->geometry()));
    EXPECT_GE(b->width(), b->sizeHint().width());  // the caption is not cut
    EXPECT_GT(b->geometry().top(), above);
    EXPECT_GE(b->geometry().left(), picture->geometry().right());
    above = b->geometry().bottom();
  }
}

// Alt with a letter means one thing on the main window: every button and menu title has
// an access key, no two the same (so a button added later cannot take one in use), and
// the keys open what their captions say.
TEST_F(MainWindowTest, EveryButtonAndMenuTitleHasItsOwnAccessKey) {
  MainWindow form;
  form.show();
  form.activateWindow();
  QApplication::setActiveWindow(&form);
  QTest::qWait(20);
  QStringList captions;
  for (const QPushButton* b : form.centralWidget()->findChildren<QPushButton*>()) captions << b->text();
  for (const QAction* a : form.menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions.size(), 11);
  QMap<QKeySequence, QString> owners;
  for (const QString& caption : captions) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    EXPECT_FALSE(key.isEmpty()) << caption.toStdString() << " has no access key";
    if (owners.contains(key))
      ADD_FAILURE() << caption.toStdString() << " and " << owners[key].toStdString() << " share "
                    << key.toString().toStdString();
    owners.insert(key, caption);
  }
  EXPECT_EQ(form.Button_ControlLimits->text(), QStringLiteral("Control &Limit Calculations"));
  EXPECT_EQ(form.Button_Capability->text(), QStringLiteral("&Capability/Performance"));

  // A button's access key clicks it the way a mouse would, pressed for a moment.
  QTest::keyClick(&form, Qt::Key_L, Qt::AltModifier);
  QTRY_VERIFY(ExistingForm<ControlLimitForm>() && ExistingForm<ControlLimitForm>()->isVisible());
  EXPECT_FALSE(ExistingCapabilitySetupForm());
  ExistingForm<ControlLimitForm>()->hide();
  form.activateWindow();
  QApplication::setActiveWindow(&form);
  QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(ExistingCapabilitySetupForm() && ExistingCapabilitySetupForm()->isVisible());
  EXPECT_FALSE(ExistingForm<ControlLimitForm>()->isVisible());
}

}  // namespace
}  // namespace dorove::gui::test
