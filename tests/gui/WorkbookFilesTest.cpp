/*
 * Exercises loading spreadsheet data through the main window. The fixture writes a two-sheet
 * workbook with libxlsxwriter, and each test then drops or opens a file, answering the
 * sheet-choice dialog and the save and file dialogs with canned replies. Each reply is queued
 * before the call that opens its dialog, because a modal dialog blocks until a zero-delay timer or
 * a registered answer responds to it. TearDown clears the workspace modified flag and the save
 * answer before it destroys the window.
 */
#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <xlsxwriter.h>

#include "core/files/Workbook.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/DataFiles.h"
#include "gui/app/MainWindow.h"
#include "gui/common/FileDialogs.h"
#include "gui/files/ConfigureSaveDialog.h"
#include "gui/editing/DataForm.h"
#include "gui/files/SheetChoiceDialog.h"

namespace dorove::gui::test {
namespace {

class WorkbookFilesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(dir.isValid());
    book = dir.filePath(QStringLiteral("Rings.XLSX"));
    // The first sheet, "Notes", holds only text, so a correct load depends on picking the second
    // sheet.
    lxw_workbook* wb = workbook_new(book.toUtf8().constData());
    worksheet_write_string(workbook_add_worksheet(wb, "Notes"), 0, 0, "see Rings", nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Rings");
    worksheet_write_string(ws, 0, 0, "Diameter", nullptr);
    worksheet_write_string(ws, 1, 0, "USL:", nullptr);
    worksheet_write_number(ws, 1, 1, 74.05, nullptr);
    // With i from 0 to 4 this writes 74.001, 74.002 … 74.005 into zero-based rows 2 to 6, below
    // the header and the "USL:" row.
    for (int i = 0; i < 5; ++i) worksheet_write_number(ws, 2 + i, 0, 74.001 + i / 1000.0, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    SetConfigureSaveAnswer(nullptr);
    main.reset();
    GuiTest::TearDown();
  }
  // Answers the next sheet question with keys: `downs` times Down, then Enter (or Escape).
  void AnswerSheetQuestion(int downs, bool accept = true) {
    // A zero-delay timer fires once the event loop runs, which happens inside the modal dialog's
    // own loop, so the dialog is then the active modal widget.
    QTimer::singleShot(0, [this, downs, accept] {
      auto* dialog = dynamic_cast<SheetChoiceDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      sheetsShown = dialog->List()->count();
      // The count and the preselection are recorded before any key moves the selection.
      firstPreselected = dialog->List()->currentRow() == 0;
      Screenshot(dialog, QStringLiteral("sheet-choice"));
      // One Down moves from row 0 ("Notes") to row 1 ("Rings").
      for (int i = 0; i < downs; ++i) QTest::keyClick(dialog->List(), Qt::Key_Down);
      QTest::keyClick(dialog->List(), accept ? Qt::Key_Return : Qt::Key_Escape);
    });
  }
  void Drop(const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Mimics a real drag, with an enter event followed by the drop, both carrying the file's URL.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.get(), &drop);
  }

  std::unique_ptr<MainWindow> main;
  QTemporaryDir dir;
  QString book;
  int sheetsShown = 0;
  bool firstPreselected = false;
};

// A dropped workbook asks for its sheet; the chosen sheet fills the table with its names
// and limits; Save goes to Save As (never over the workbook), which offers .xlsx and .csv.
TEST_F(WorkbookFilesTest, DroppedWorkbookAsksForTheSheetAndSavesThroughSaveAs) {
  // One Down selects "Rings", the sheet with the data.
  AnswerSheetQuestion(1);
  Drop(book);
  EXPECT_EQ(sheetsShown, 2);
  EXPECT_TRUE(firstPreselected);
  DataForm* f = ExistingDataForm();
  ASSERT_TRUE(f);
  DataDocument& doc = f->Doc();
  // The header cell names column 1, the value beside "USL:" becomes its upper limit, and the five
  // numbers below it become cases.
  EXPECT_EQ(doc.table.Name(1), "Diameter");
  EXPECT_EQ(doc.table.CaseCount(), 5);
  EXPECT_EQ(doc.ColumnUSL(1), 74.05);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Data - ") + book);

  // Escape at the question keeps the table.
  AnswerSheetQuestion(0, false);
  // Escape cancels the reload, so the five cases already loaded stay.
  f->LoadFile(book);
  EXPECT_EQ(doc.table.CaseCount(), 5);

  const QString out = dir.filePath(QStringLiteral("saved"));
  QStringList offered;
  // Accepts the save configuration with names and descriptions included, so the read-back can
  // compare both.
  SetConfigureSaveAnswer([](const ConfigureSaveModel&, SaveChoices& c) {
    c.names = c.descriptions = true;
    return true;
  });
  // Records the offered filters and answers with an .xlsx path inside the temporary folder.
  SetFileDialogAnswer([&](const FileDialogRequest& r) {
    offered = r.filters;
    return out + QStringLiteral(".xlsx");
  });
  f->activateWindow();
  QApplication::setActiveWindow(f);
  // The form must be the active window for Ctrl+S to reach its shortcut.
  QTest::qWait(20);
  QTest::keyClick(f->DataGrid(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(offered.contains(QStringLiteral("Excel Workbook (*.xlsx)")));
  EXPECT_TRUE(offered.contains(QStringLiteral("CSV Files (*.csv)")));
  std::string error;
  // The source still lists both sheets, which shows that Save did not write the one-sheet table
  // over it.
  EXPECT_EQ(WorkbookSheetNames(book.toStdString(), error).size(), 2u);  // the workbook is untouched

  // The saved workbook reads back the same, and Save now writes it without asking.
  DataDocument back;
  ASSERT_TRUE(FileToDataGrid(back, (out + QStringLiteral(".xlsx")).toStdString()).loaded);
  EXPECT_EQ(back.table.Name(1), "Diameter");
  EXPECT_EQ(back.ColumnUSL(1), 74.05);
  EXPECT_EQ(back.table.Text(1, 5), doc.table.Text(1, 5));
  // From now on any file dialog fails the test, because the second Save must reuse the name chosen
  // before.
  SetFileDialogAnswer([](const FileDialogRequest&) {
    ADD_FAILURE() << "Save asked for a name";
    return QString();
  });
  QTest::keyClick(f->DataGrid(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(doc.FileModified);
}

TEST_F(WorkbookFilesTest, OpenDialogOffersWorkbooksAndCsv) {
  QStringList offered;
  const QString csv = dir.filePath(QStringLiteral("m.csv"));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Line,Value\r\n\"Line 2, north\",1.5\r\n");
  file.close();
  SetFileDialogAnswer([&](const FileDialogRequest& r) {
    offered = r.filters;
    return csv;
  });
  OpenDataFileDialog(main.get(), QStringLiteral("Main Form"));
  ASSERT_FALSE(offered.isEmpty());
  // Only the first filter is checked: it must cover workbooks, OpenDocument sheets and CSV
  // together.
  EXPECT_TRUE(offered[0].contains(QStringLiteral("*.xlsx")) && offered[0].contains(QStringLiteral("*.ods")) &&
              offered[0].contains(QStringLiteral("*.csv")))
      << offered[0].toStdString();
  DataForm* f = ExistingDataForm();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Doc().table.Text(1, 1), "Line 2, north");
  // A suffix comes back only for a concrete pattern, while the wildcard "*.*" yields an empty
  // string.
  EXPECT_EQ(SingleSuffix(QStringLiteral("Excel Workbook (*.xlsx)")), QStringLiteral("xlsx"));
  EXPECT_EQ(SingleSuffix(QStringLiteral("All Files (*.*)")), QString());
}

}  // namespace
}  // namespace dorove::gui::test
