/*
 * Tests of the report view and its helpers: writing a styled report and reading user edits back,
 * the context menu's edit commands, saving as plain text or RTF, printing to PDF, the self-closing
 * notice and the form-size toggle. Each test runs on GuiTest, so file and print dialogs are
 * answered by lambdas the test sets, and error messages land in the scripted prompts for counting.
 * The fixture's Write gives every view the same four lines, a title, a body line, a page mark and
 * a second page, and the later checks count and compare against exactly those.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include "core/common/SafeFileWrite.h"
#include "core/output/Report.h"
#include "gui/app/AppContext.h"
#include "gui/GuiTestSupport.h"
#include "gui/common/FileDialogs.h"
#include "gui/output/FormResize.h"
#include "gui/output/Notice.h"
#include "gui/output/ReportOutput.h"
#include "gui/output/ReportView.h"

namespace dorove::gui::test {
namespace {

class ReportViewTest : public GuiTest {
 protected:
  // The writer adds lines to the view's model, and Refresh comes after the last one; the tests
  // read v.document() only after it.
  void Write(ReportView& v) {
    ReportWriter out = v.Writer();
    out.TitleStyle(14);
    out.Line("Chart Analysis");
    out.BodyStyle(10);
    out.Line("Mean\t74.001");
    // A page mark, not text: it is one of the model's four lines, but the saved text leaves it
    // out, the RTF has \page in its place, and printing starts a second page at it.
    out.Line("-Page-");
    out.Line("Second page");
    v.Refresh();
  }
  // A fresh temporary folder for each test's saved reports and PDF.
  QTemporaryDir dir;
};

// Counts the pages of a PDF file by its page objects.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = f.readAll();
  // The character after "/Type /Page" must be a newline, carriage return, '>' or space, so "/Type
  // /Pages" of the page tree is not counted; -1 means the file could not be read.
  return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>") +
             pdf.count("/Type /Page "));
}

TEST_F(ReportViewTest, ShowsTheModelWithItsStylesAndReadsEditsBack) {
  ReportView v;
  Write(v);
  QTextBlock first = v.document()->begin();
  EXPECT_EQ(first.text(), QStringLiteral("Chart Analysis"));
  const QTextCharFormat title = first.begin().fragment().charFormat();
  EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
  EXPECT_TRUE(title.fontWeight() >= QFont::Bold);
  EXPECT_DOUBLE_EQ(title.fontPointSize(), 14.0);
  EXPECT_EQ(v.Model().Lines().size(), 4u);
  v.resize(420, 200);
  Screenshot(&v, QStringLiteral("report-view"));

  // The user types at the end of the first line: the model follows, styles kept.
  QTextCursor c(first);
  c.movePosition(QTextCursor::EndOfBlock);
  v.setTextCursor(c);
  // Typing "!" at the end of the first block must change only that line of the model, keeping its
  // bold title style and leaving the Courier New body line as it was.
  QTest::keyClicks(&v, "!");
  const Report& m = v.Model();
  ASSERT_EQ(m.Lines().size(), 4u);
  EXPECT_EQ(m.Lines()[0].Text(), "Chart Analysis!");
  EXPECT_TRUE(m.Lines()[0].pieces[0].style.bold);
  EXPECT_EQ(m.Lines()[1].Text(), "Mean\t74.001");
  EXPECT_EQ(m.Lines()[1].pieces[0].style.fontName, "Courier New");
  EXPECT_FALSE(m.LastLineOpen());

  // Increase Font: 10 points become 11, 14 become 15.
  v.ScaleFonts(1, 1.0);
  EXPECT_DOUBLE_EQ(v.Model().Lines()[1].pieces[0].style.size, 11.0);
  EXPECT_DOUBLE_EQ(v.Model().Lines()[0].pieces[0].style.size, 15.0);
}

TEST_F(ReportViewTest, ContextMenuEnablingAndEditCommands) {
  ReportView v;
  Write(v);
  QApplication::clipboard()->clear();
  std::unique_ptr<QMenu> menu(v.CreateReportMenu(&v));
  auto item = [&](const char* name) { return menu->findChild<QAction*>(QString::fromUtf8(name)); };
  EXPECT_FALSE(item("Undo1")->isEnabled());  // writing the report is not undoable
  EXPECT_FALSE(item("Copy1")->isEnabled());
  EXPECT_FALSE(item("Cut1")->isEnabled());
  EXPECT_FALSE(item("Paste1")->isEnabled());
  EXPECT_TRUE(item("Select1")->isEnabled());

  // Select All then Copy fills the clipboard; the menu is made again at 431, and item reads the
  // new one because the lambda captures menu by reference.
  ReportEditCommand(QStringLiteral("Select1"), &v);
  ReportEditCommand(QStringLiteral("Copy1"), &v);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Chart Analysis")));
  menu.reset(v.CreateReportMenu(&v));
  EXPECT_TRUE(item("Copy1")->isEnabled());
  EXPECT_TRUE(item("Paste1")->isEnabled());
  // With all the text selected, Delete empties the report; Undo then brings all four lines back.
  ReportEditCommand(QStringLiteral("Delete1"), &v);
  EXPECT_TRUE(v.Model().Empty() || v.Model().PlainText().empty());
  ReportEditCommand(QStringLiteral("Undo1"), &v);
  EXPECT_EQ(v.Model().Lines().size(), 4u);

  // A single-line entry with the focus takes the command itself.
  QLineEdit edit(QStringLiteral("abc"));
  ReportEditCommand(QStringLiteral("Select1"), &edit);
  EXPECT_EQ(edit.selectedText(), QStringLiteral("abc"));
}

TEST_F(ReportViewTest, SavesRichAndPlainTextAndPrintsPages) {
  ReportView v;
  Write(v);
  QString answer = dir.filePath(QStringLiteral("report"));  // no extension: ".txt" is added
  SetFileDialogAnswer([&](const FileDialogRequest& r) {
    // Rich Text Format is the first filter, yet an answer without an extension is saved as plain
    // text.
    EXPECT_EQ(r.filters.value(0), QStringLiteral("Rich Text Format (*.rtf)"));
    return answer;
  });
  ASSERT_TRUE(SaveReport(&v));
  QFile txt(dir.filePath(QStringLiteral("report.txt")));
  ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
  EXPECT_EQ(txt.readAll(), QByteArray("Chart Analysis\nMean\t74.001\nSecond page\n"));
  // An upper-case ".RTF" still gives RTF output.
  answer = dir.filePath(QStringLiteral("report.RTF"));
  ASSERT_TRUE(SaveReport(&v));
  QFile rtf(answer);
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
  const QByteArray r = rtf.readAll();
  EXPECT_TRUE(r.startsWith("{\\rtf1"));
  EXPECT_TRUE(r.contains("\\page"));
  EXPECT_FALSE(r.contains("-Page-"));
  // The open data file is never replaced by a report.
  const QString data = dir.filePath(QStringLiteral("data.kivs"));
  {
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\n");
  }
  // The dialog's answer is the open data file's own path: the save fails, the file keeps its
  // "1\n", and the name is cleared again so later tests start without a data file.
  TheWorkspace().data.DataFilename = data.toStdString();
  answer = data;
  EXPECT_FALSE(SaveReport(&v));
  TheWorkspace().data.DataFilename.clear();
  {
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1\n"));
  }
  EXPECT_EQ(prompts.Texts("error"),
            std::vector<std::string>{"Error Writing File: " + data.toStdString() + ": " + DataFileIsNotAnOutput});
  // Cleared so the next check sees only the message of the failed folder save.
  prompts.log.clear();
  // A save that cannot be written says why in the box.
  answer = dir.filePath(QStringLiteral("no-folder/report.txt"));
  EXPECT_FALSE(SaveReport(&v));
  EXPECT_EQ(prompts.Texts("error"),
            std::vector<std::string>{"Error Writing File: " + answer.toStdString() + ": No such file or directory"});

  // Printing: the page mark starts a second page.
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  // The dialog answer sends the printer to a PDF file; a report print offers no "selection only"
  // choice.
  SetPrintDialogAnswer([&](QPrinter& p, bool offerSelection, bool&) {
    EXPECT_FALSE(offerSelection);
    EXPECT_EQ(p.docName(), QStringLiteral("Dorove"));
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  ASSERT_TRUE(PrintReport(&v));
  EXPECT_EQ(PdfPages(pdf), 2);
  // A cancelled print dialog makes PrintReport return false.
  SetPrintDialogAnswer([](QPrinter&, bool, bool&) { return false; });
  EXPECT_FALSE(PrintReport(&v));
}

TEST_F(ReportViewTest, NoticeIsReusedAndClosesItself) {
  ShowNotice(QStringLiteral("Saved"), 1);
  QWidget* first = NoticeWindow();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Notice"));
  // The second notice reuses the first window and widens it to fit the longer text; the window
  // then closes itself within three seconds.
  ShowNotice(QStringLiteral("A longer notice text"), 1);
  EXPECT_EQ(NoticeWindow(), first);
  EXPECT_GT(first->width(), first->fontMetrics().horizontalAdvance(QStringLiteral("A longer notice text")));
  EXPECT_TRUE(QTest::qWaitFor([] { return NoticeWindow() == nullptr; }, 3000));
}

TEST_F(ReportViewTest, ToggleFormSizeZoomsAndReturns) {
  QMainWindow w;
  auto* bar = w.addToolBar(QStringLiteral("t"));
  QAction* zoom = bar->addAction(QStringLiteral("zoom"));
  auto* button = new QPushButton(QStringLiteral("OK"), &w);
  w.setCentralWidget(button);
  w.resize(300, 200);
  w.show();
  const QSize normal = w.size();
  const double font = button->font().pointSizeF();
  // The first toggle returns a scale above 1 and grows the window and its fonts by it; the second
  // returns 1.0 and restores the size, the font and the tool tip exactly.
  const double scale = ToggleFormSize(&w, zoom);
  EXPECT_GT(scale, 1.0);
  EXPECT_GT(w.width(), normal.width());
  EXPECT_NEAR(button->font().pointSizeF(), font * scale, 1e-9 * font);
  EXPECT_EQ(zoom->toolTip(), QStringLiteral("Minimize Form Size"));
  EXPECT_EQ(ToggleFormSize(&w, zoom), 1.0);
  EXPECT_EQ(w.size(), normal);
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), font);
  EXPECT_EQ(zoom->toolTip(), QStringLiteral("Maximize Form Size"));
}

}  // namespace
}  // namespace dorove::gui::test
