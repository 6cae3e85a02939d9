/*
 * GUI tests that drive the data editor inside a live main window, acting as a user would: header
 * presses, cell clicks, keys, the clipboard, menu actions and dropped files. The fixture gives
 * each test a fresh shown MainWindow, and Table() fills the editor's document with a known grid
 * whose cell texts show their own column and row. Questions and beeps go to `prompts`, which the
 * tests read back by kind and count. Answers are queued there before the action that asks. Some
 * tests change shared workspace state such as the filters or the recent-files list, and reset it
 * themselves where later tests would notice.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "core/filters/CaseFilters.h"
#include "core/table/TableEdits.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/common/FileDialogs.h"
#include "gui/editing/DataForm.h"

namespace dorove::gui::test {
namespace {

// Built by literal concatenation with the examples directory macro; the tests expect this file to
// load as 2 columns by 125 rows, with "Diameter" as the second name and 74.007 as its first value.
const QString Example = QStringLiteral(DOROVE_EXAMPLES_DIR "/piston-rings.kivs");

class DataEditorTest : public GuiTest {
 protected:
  // Each test gets its own visible main window, created only after the base fixture has done its
  // own setup.
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);  // no question when the window goes
    main.reset();
    // Cleared so that copied or pasted text never carries over into the next test's clipboard
    // checks.
    QApplication::clipboard()->clear();
    GuiTest::TearDown();
  }
  // A table typed in through the editor's model: `vars` columns, `cases` rows, "c.r".
  DataForm& Table(int vars, int cases) {
    DataForm& f = TheDataForm();
    // Drops whatever an earlier step loaded, so the grid holds exactly the cells written below.
    f.NewTable();
    DataDocument& d = f.Doc();
    // Size first, then fill, so every cell has text: for example, Table(3, 10) gives cell (2, 4)
    // the text "2.4".
    d.table.Resize(vars, cases);
    for (int c = 1; c <= vars; ++c)
      for (int r = 1; r <= cases; ++r) d.table.SetText(c, r, std::to_string(c) + "." + std::to_string(r));
    // The cells were written straight into the document, behind the grid model's back, so the
    // editor must be told to refresh.
    f.TableChanged();
    // The caption given here becomes the return hint, shown as "Return to Main Form".
    f.ShowDataEditor(main.get(), QStringLiteral("Main Form"));
    return f;
  }
  // Columns and rows count from 1; row 0 holds the column name, and column 0 holds the case
  // number.
  static std::string Cell(DataForm& f, int c, int r) { return f.Doc().table.DataGridCell(c, r); }
  // A press on a name (whole columns) or case number (whole rows), as the user makes it.
  static void PressHeader(DataGridView* g, Qt::Orientation o, int section) {
    QHeaderView* h = o == Qt::Horizontal ? g->horizontalHeader() : g->verticalHeader();
    // Sections are 1-based here but 0-based in the header, so section 3 is header index 2, pressed
    // at its middle.
    const int pos = h->sectionViewportPosition(section - 1) + h->sectionSize(section - 1) / 2;
    const QPoint p = o == Qt::Horizontal ? QPoint(pos, h->height() / 2) : QPoint(h->width() / 2, pos);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
  }
  static void ClickCell(DataGridView* g, int c, int r) {
    // The model is 0-based, so cell (c, r) is model index (r-1, c-1), clicked at its centre.
    const QRect rect = g->visualRect(g->model()->index(r - 1, c - 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static void Paste(DataForm& f, const QString& text) {
    QApplication::clipboard()->setText(text);
    // Pasting by Ctrl+V, not by calling the form, so the grid's own key handling decides the paste
    // shape.
    QTest::keyClick(f.DataGrid(), Qt::Key_V, Qt::ControlModifier);
  }

  // Destroyed in TearDown, after the modified flag is cleared.
  std::unique_ptr<MainWindow> main;
};

// A file named on the command line is loaded at first activation, shown in the editor and recorded
// as recent entry 1.
TEST_F(DataEditorTest, CommandLineFileOpensInTheEditor) {
  main->SetCommandLineArgument(Example);
  main->FirstActivation();
  DataForm* f = ExistingDataForm();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Data - ") + Example);
  DataGridView* g = f->DataGrid();
  EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Diameter"));
  EXPECT_EQ(g->model()->index(0, 1).data().toString(), QStringLiteral("74.007"));
  // Status bar field 4 holds the table size.
  EXPECT_EQ(f->StatusBarText(4), QStringLiteral("Cols = 2,  Rows = 125"));
  EXPECT_EQ(f->ReturnHint(), QStringLiteral("Return to Main Form"));
  EXPECT_EQ(TheMRUFiles().Flist[1], Example.toStdString());
  f->resize(640, 420);
  QTest::qWait(50);
  Screenshot(f, QStringLiteral("data-editor"));
  f->ActiveGrid();
  // Page 1 is the descriptions grid; it is shown only for the screenshot, then the data page comes
  // back.
  f->findChild<QTabWidget*>()->setCurrentIndex(1);
  QTest::qWait(20);
  Screenshot(f, QStringLiteral("data-editor-descriptions"));
  f->ShowDataPage();

  // "@LAST" opens recent entry 1 again.
  DataForm& again = Table(1, 1);
  MainWindow second;
  // Written in lower case, so the "@LAST" keyword is matched whatever its case.
  second.SetCommandLineArgument(QStringLiteral("@last"));
  second.FirstActivation();
  // The 1x1 table is replaced by the 125 cases of the file from recent entry 1.
  EXPECT_EQ(again.Doc().table.CaseCount(), 125);
}

TEST_F(DataEditorTest, TabPastTheLastColumnAndEnterInTheLastRow) {
  DataForm& f = Table(1, 10);
  DataGridView* g = f.DataGrid();
  g->setFocus();
  g->SetCurrentCell(1, 10);
  // The first key goes to the grid rather than to the editor, and that key's "4" is kept in the
  // new editor.
  QTest::keyClicks(g, "4");  // typing opens the cell editor
  auto* editor = g->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, "2");
  QTest::keyClick(editor, Qt::Key_Tab);
  // The value is "4" plus "2"; Tab from the last column adds column 2, named Col2, and beeps once.
  EXPECT_EQ(Cell(f, 1, 10), "42");
  EXPECT_EQ(f.Doc().table.VariableCount(), 2);
  EXPECT_EQ(Cell(f, 2, 0), "Col2");
  EXPECT_EQ(g->CurrentCol(), 2);
  EXPECT_EQ(g->CurrentRow(), 10);
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_TRUE(f.Doc().FileModified);

  // Enter in the last row of 10 cases makes case 11.
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(f.Doc().table.CaseCount(), 11);
  EXPECT_EQ(g->CurrentRow(), 11);
  EXPECT_EQ(g->model()->headerData(10, Qt::Vertical).toInt(), 11);

  // At 512 variables Tab only beeps.
  f.Doc().table.Resize(512, 11);
  f.TableChanged();
  // 512 columns is where the test expects Tab to stop growing the table, so the cursor stays and
  // only a second beep is logged.
  g->SetCurrentCell(512, 3);
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(f.Doc().table.VariableCount(), 512);
  EXPECT_EQ(g->CurrentCol(), 512);
  EXPECT_EQ(prompts.Count("beep"), 2);
}

TEST_F(DataEditorTest, InsertAndDeleteRowsAndColumns) {
  DataForm& f = Table(3, 10);
  DataGridView* g = f.DataGrid();
  f.Doc().table.SetName(1, "A");
  // Rows 3-4: a press on case number 3, Shift-extended to 4, then Delete Row(s).
  PressHeader(g, Qt::Vertical, 3);
  QHeaderView* v = g->verticalHeader();
  // Index 3 is case 4, so the Shift-press extends the selection to cases 3-4.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    QPoint(v->width() / 2, v->sectionViewportPosition(3) + 5));
  // The last press area decides which Edit menu actions are enabled.
  EXPECT_EQ(g->LastPress(), PressArea::CaseColumn);
  // Emitting aboutToShow runs the menu's enabling without opening it; aboutToHide is emitted after
  // so the pair stays balanced.
  emit f.Menu_Edit->aboutToShow();
  EXPECT_TRUE(f.Action_DeleteRows->isEnabled());
  EXPECT_FALSE(f.Action_DeleteColumns->isEnabled());
  emit f.Menu_Edit->aboutToHide();
  f.Action_DeleteRows->trigger();
  // 10 - 2 = 8 cases; old case 5 is now row 3, so its cell reads "1.5".
  EXPECT_EQ(f.Doc().table.CaseCount(), 8);
  EXPECT_EQ(Cell(f, 1, 3), "1.5");
  EXPECT_EQ(Cell(f, 0, 8), "8");  // renumbered
  EXPECT_EQ(g->CurrentRow(), 3);
  EXPECT_EQ(f.StatusBarText(4), QStringLiteral("Cols = 3,  Rows = 8"));

  // Two columns before column 2: empty names until the next click on a case.
  PressHeader(g, Qt::Horizontal, 2);
  QHeaderView* h = g->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
  f.Action_InsertColumns->trigger();
  EXPECT_EQ(f.Doc().table.VariableCount(), 5);
  EXPECT_EQ(Cell(f, 2, 0), "");
  EXPECT_EQ(Cell(f, 4, 0), "Col2");
  EXPECT_EQ(g->CurrentCol(), 2);
  ClickCell(g, 1, 1);
  // After the click, every name is its position's default, so the old Col2 at column 4 is now Col4
  // while the named column keeps "A".
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(Cell(f, c, 0), "Col" + std::to_string(c));
  EXPECT_EQ(Cell(f, 1, 0), "A");

  // Insert a row before row 2, then delete columns 2-3.
  PressHeader(g, Qt::Vertical, 2);
  f.Action_InsertRows->trigger();
  EXPECT_EQ(f.Doc().table.CaseCount(), 9);
  EXPECT_EQ(Cell(f, 1, 2), "");
  PressHeader(g, Qt::Horizontal, 2);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
  // Columns 2-3 are the two inserted empty columns, so the original column 2 is back in place with
  // its "2.1".
  f.Action_DeleteColumns->trigger();
  EXPECT_EQ(f.Doc().table.VariableCount(), 3);
  EXPECT_EQ(Cell(f, 2, 1), "2.1");
  EXPECT_EQ(Cell(f, 2, 0), "Col4");  // until the next click on a case
  ClickCell(g, 2, 2);
  EXPECT_EQ(Cell(f, 2, 0), "Col2");
}

// Transposing 3 columns by 5 cases gives 5 by 3 with default names, moves old (2, 5) to (5, 2),
// and clears the descriptions.
TEST_F(DataEditorTest, TransposeAndCaseNumbers) {
  DataForm& f = Table(3, 5);
  f.Doc().table.SetDesc(1, DescTitle, "Bore");
  QAction* transpose = nullptr;
  for (QAction* a : f.Menu_Data->actions())
    if (a->text() == QStringLiteral("Transpose Rows/Columns")) transpose = a;
  ASSERT_TRUE(transpose);
  transpose->trigger();
  EXPECT_EQ(f.DataGrid()->model()->columnCount(), 5);
  EXPECT_EQ(f.DataGrid()->model()->rowCount(), 3);
  EXPECT_EQ(Cell(f, 5, 0), "Col5");
  EXPECT_EQ(Cell(f, 5, 2), "2.5");
  EXPECT_EQ(f.Doc().table.DescGridCell(1, DescTitle), "");
  EXPECT_EQ(f.DescGrid()->model()->columnCount(), 5);

  // Adds a first column named "Case" that holds each row's number, and moves the cursor to (1, 1).
  f.InsertCaseNumbers();
  EXPECT_EQ(Cell(f, 1, 0), "Case");
  EXPECT_EQ(Cell(f, 1, 3), "3");
  EXPECT_EQ(f.DataGrid()->CurrentCol(), 1);
  EXPECT_EQ(f.DataGrid()->CurrentRow(), 1);
}

TEST_F(DataEditorTest, CopyABlockAndPasteTheFourShapes) {
  DataForm& f = Table(4, 6);
  DataGridView* g = f.DataGrid();
  // The rectangle is columns 2-4 by rows 1-2, as the copied text shows; the last two arguments are
  // the current cell.
  g->SelectBlock(GridRect{2, 1, 4, 2}, 2, 1);
  // The copy is tab-separated, with each row ending in CR LF.
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2.1\t3.1\t4.1\r\n2.2\t3.2\t4.2\r\n"));

  // A single value into a block selection fills it.
  g->SelectBlock(GridRect{1, 3, 2, 4}, 1, 3);
  Paste(f, QStringLiteral("7"));
  EXPECT_EQ(Cell(f, 1, 3), "7");
  EXPECT_EQ(Cell(f, 2, 4), "7");
  EXPECT_EQ(Cell(f, 3, 3), "3.3");
  // A row into a column selection fills every selected row (texts: the names question
  // is asked, and answered No).
  g->SelectBlock(GridRect{3, 1, 3, 2}, 3, 1);
  // Column 3, rows 1-2: each selected row gets "a" in column 3 and "b" in column 4.
  Paste(f, QStringLiteral("a\tb\r\n"));
  EXPECT_EQ(Cell(f, 3, 2), "a");
  EXPECT_EQ(Cell(f, 4, 2), "b");
  // A column into a row selection fills every selected column.
  g->SelectBlock(GridRect{1, 5, 3, 5}, 1, 5);
  // Row 5, columns 1-3: each column gets 8 in row 5 and 9 in row 6, and column 4 is not touched.
  Paste(f, QStringLiteral("8\r\n9\r\n"));
  EXPECT_EQ(Cell(f, 3, 5), "8");
  EXPECT_EQ(Cell(f, 3, 6), "9");
  EXPECT_EQ(Cell(f, 4, 5), "4.5");
  // A block at one cell beyond the table grows it, cursor staying put.
  g->SetCurrentCell(4, 6);
  // A 2x2 block at (4, 6) needs column 5 and case 7, so the table grows by one of each, and the
  // new column is named Col5.
  Paste(f, QStringLiteral("1\t2\r\n3\t4\r\n"));
  EXPECT_EQ(f.Doc().table.VariableCount(), 5);
  EXPECT_EQ(f.Doc().table.CaseCount(), 7);
  EXPECT_EQ(Cell(f, 5, 7), "4");
  EXPECT_EQ(Cell(f, 5, 0), "Col5");
  EXPECT_EQ(g->CurrentCol(), 4);
  EXPECT_EQ(g->CurrentRow(), 6);
  EXPECT_EQ(f.StatusBarText(4), QStringLiteral("Cols = 5,  Rows = 7"));

  // Names: "Run 1<tab>Run 2" is offered as names.
  prompts.QueueAnswer(PromptAnswer::Yes);
  g->SetCurrentCell(1, 1);
  Paste(f, QStringLiteral("Run 1\tRun 2\r\n5\t6\r\n"));
  // Two questions in all: the "a b" paste asked first and was answered No, and this one takes the
  // queued Yes.
  EXPECT_EQ(prompts.Count("yesno"), 2);
  EXPECT_EQ(Cell(f, 1, 0), "Run 1");
  // Model column 1 is the second column, so its name "Run 2" shows in both grids.
  EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Run 2"));
  EXPECT_EQ(f.DescGrid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Run 2"));
}

TEST_F(DataEditorTest, DelClearsAndCtrlArrowsJump) {
  DataForm& f = Table(2, 12);
  DataGridView* g = f.DataGrid();
  g->SelectBlock(GridRect{1, 1, 1, 4}, 1, 1);
  // Column 1 loses rows 1-4, then rows 10-12, which leaves filled rows 5-9.
  QTest::keyClick(g, Qt::Key_Delete);
  g->SelectBlock(GridRect{1, 10, 1, 12}, 1, 10);
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(Cell(f, 1, 4), "");
  EXPECT_EQ(Cell(f, 2, 4), "2.4");
  g->SetCurrentCell(1, 1);
  // Ctrl+Down from the empty row 1 stops at the first filled row, 5, and then at the end of that
  // run, 9.
  QTest::keyClick(g, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(g->CurrentRow(), 5);
  QTest::keyClick(g, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(g->CurrentRow(), 9);
  // With Shift, the jump back to 5 also selects rows 5-9.
  QTest::keyClick(g, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(g->CurrentRow(), 5);
  EXPECT_EQ(g->Selection().top, 5);
  EXPECT_EQ(g->Selection().bottom, 9);
}

TEST_F(DataEditorTest, NameEditingAndTheLimitRowKeys) {
  DataForm& f = Table(2, 3);
  DataGridView* g = f.DataGrid();
  // Opens the name editor on column 1; typed text reaches the table and the descriptions grid key
  // by key.
  f.ChangeColumnNames(1);
  QLineEdit* names = g->NameEditor();
  ASSERT_TRUE(names);
  names->selectAll();
  QTest::keyClicks(names, "Width");
  EXPECT_EQ(f.Doc().table.Name(1), "Width");
  EXPECT_EQ(f.Doc().table.DescGridCell(1, 0), "Width");  // at once, in both grids
  QTest::keyClick(names, Qt::Key_Tab);  // on to the next name
  ASSERT_TRUE(g->NameEditor());
  g->NameEditor()->clear();
  // An emptied name stays empty until a case is clicked, and then it gets its default name.
  QTest::keyClick(g->NameEditor(), Qt::Key_Return);  // back to case row 1
  EXPECT_EQ(g->CurrentRow(), 1);
  EXPECT_EQ(f.Doc().table.Name(2), "");
  ClickCell(g, 1, 2);  // a click on a case: default names for empty ones
  EXPECT_EQ(f.Doc().table.Name(2), "Col2");
  EXPECT_FALSE(g->NameEditing());

  // The USL row takes number keys only.
  f.findChild<QTabWidget*>()->setCurrentIndex(1);
  DataGridView* d = f.DescGrid();
  // In the USL row a refused key beeps and opens no editor, while a digit opens one.
  d->SetCurrentCell(1, DescUSL);
  QTest::keyClicks(d, "x");
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_EQ(d->viewport()->findChild<QLineEdit*>(), nullptr);
  QTest::keyClicks(d, "1");
  auto* editor = d->viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  // Inside the editor "q" is refused, giving the second beep, while "e" is kept, so the value is
  // "1.5e".
  QTest::keyClicks(editor, "q.5e");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(f.Doc().table.Desc(1, DescUSL), "1.5e");
  EXPECT_EQ(prompts.Count("beep"), 2);
}

// Closing with unsaved changes asks once; Cancel, or Yes followed by a cancelled Save As, keeps
// the program open.
TEST_F(DataEditorTest, UnsavedChangesQuestionOnClose) {
  DataForm& f = Table(1, 2);
  f.Doc().SetFileModified(true);
  prompts.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(prompts.Texts("yesnocancel"), std::vector<std::string>{"File Not Saved.  Save?"});
  EXPECT_EQ(Cell(f, 1, 2), "1.2");

  // Yes with a Save As that is cancelled keeps the program open too.
  SetFileDialogAnswer([](const FileDialogRequest&) { return QString(); });
  prompts.QueueAnswer(PromptAnswer::Yes);
  EXPECT_FALSE(main->close());

  // Yes, saved through the save dialog.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kept"));
  SetFileDialogAnswer([&](const FileDialogRequest& r) {
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("kiv"));
    return path;
  });
  prompts.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(main->close());
  // The save appends the "kiv" suffix; each case of the one column is written as its own CR LF
  // line.
  QFile saved(path + QStringLiteral(".kiv"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("1.1\r\n1.2\r\n"));
}

// Prompts that look at the windows while "File Not Saved.  Save?" is open.
class WatchingPrompts : public ScriptedPrompts {
 public:
  // Runs the hook before the scripted answer is taken, so it sees the windows while the question
  // is open.
  PromptAnswer AskYesNoCancel(const std::string& question) override {
    if (whileAsking) whileAsking();
    return ScriptedPrompts::AskYesNoCancel(question);
  }
  // Left empty unless a test sets it, and then no hook runs.
  std::function<void()> whileAsking;
};

// Open (F3 in the main window) while the table holds unsaved edits asks first, with the
// table still shown and nothing else on the screen; Cancel keeps everything, No loads.
TEST_F(DataEditorTest, OpenAsksAboutUnsavedEditsBeforeAnythingChanges) {
  DataForm& f = Table(2, 3);
  DataGridView* g = f.DataGrid();
  g->setFocus();
  g->SetCurrentCell(1, 2);
  QTest::keyClicks(g, "9");
  QTest::keyClick(g->viewport()->findChild<QLineEdit*>(), Qt::Key_Return);
  ASSERT_EQ(Cell(f, 1, 2), "9");
  ASSERT_TRUE(f.Doc().FileModified);

  WatchingPrompts watching;
  // Answers are queued on `watching`, because the scope makes it the object that is asked.
  ScopedPrompts scope(watching);
  int asked = 0;
  // While asking, the edited table must still be shown, with no busy cursor and no loading window.
  watching.whileAsking = [&] {
    ++asked;
    EXPECT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->model()->index(1, 0).data().toString(), QStringLiteral("9"));  // still shown
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible() && w->windowTitle() == QStringLiteral("Loading File...")) << "progress shown";
  };
  SetFileDialogAnswer([](const FileDialogRequest&) { return Example; });
  QAction* open = nullptr;
  for (QAction* a : main->findChildren<QAction*>())
    if (a->shortcut() == QKeySequence(Qt::Key_F3)) open = a;
  ASSERT_TRUE(open);

  // Cancel must leave the edit, the modified flag and the cursor as they were.
  watching.QueueAnswer(PromptAnswer::Cancel);
  open->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Cell(f, 1, 2), "9");
  EXPECT_TRUE(f.Doc().FileModified);
  EXPECT_EQ(g->model()->rowCount(), 3);
  EXPECT_EQ(g->model()->index(1, 0).data().toString(), QStringLiteral("9"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // No discards the edit and loads the file chosen in the dialog.
  watching.QueueAnswer(PromptAnswer::No);
  open->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Data - ") + Example);
  EXPECT_EQ(g->model()->index(0, 1).data().toString(), QStringLiteral("74.007"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Collects what Qt prints (warnings and the like) while it lives.
class QtMessages {
 public:
  // Installs the collecting handler and keeps the previous one; the shared log starts empty for
  // each collector.
  QtMessages() : previous_(qInstallMessageHandler(&Handler)) { Log().clear(); }
  ~QtMessages() { qInstallMessageHandler(previous_); }
  // A function-local static lets the plain-function handler, which cannot capture anything, reach
  // the log.
  static QStringList& Log() {
    static QStringList log;
    return log;
  }

 private:
  // The type and context are ignored, and nothing is passed on to the previous handler.
  static void Handler(QtMsgType, const QMessageLogContext&, const QString& text) { Log().append(text); }
  QtMessageHandler previous_;
};

// A value typed into a cell is kept however the user leaves the cell (Enter, Tab, a click
// on another cell, the other page, closing the program), and Qt has nothing to complain
// about.
TEST_F(DataEditorTest, TypedValuesAreKeptHoweverTheCellIsLeft) {
  DataForm& f = Table(3, 4);
  DataGridView* g = f.DataGrid();
  QtMessages messages;
  // The first character is sent through the grid to open the editor; the rest are typed into
  // whichever editor is visible.
  auto typeInto = [&](int c, int r, const char* text) {
    g->setFocus();
    g->SetCurrentCell(c, r);
    QTest::keyClicks(g, QString::fromUtf8(text).left(1));  // typing opens the cell editor
    QLineEdit* editor = nullptr;  // closed editors linger until deleted
    for (QLineEdit* l : g->viewport()->findChildren<QLineEdit*>())
      if (l->isVisible()) editor = l;
    EXPECT_TRUE(editor);
    if (editor) QTest::keyClicks(editor, QString::fromUtf8(text).mid(1));
    return editor;
  };

  QLineEdit* e = typeInto(1, 1, "11.5");
  // Enter commits the value and moves down to row 2.
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();  // anything the editor's delegate queued runs now
  EXPECT_EQ(Cell(f, 1, 1), "11.5");
  EXPECT_EQ(g->CurrentRow(), 2);

  e = typeInto(1, 2, "22.5");
  // Tab commits the value and moves on to column 2.
  QTest::keyClick(e, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(Cell(f, 1, 2), "22.5");
  EXPECT_EQ(g->CurrentCol(), 2);

  typeInto(2, 3, "33.5");
  // A click on another cell commits the open edit.
  ClickCell(g, 3, 4);
  QApplication::processEvents();
  EXPECT_EQ(Cell(f, 2, 3), "33.5");

  typeInto(3, 1, "44.5");
  auto* pages = f.findChild<QTabWidget*>();
  ASSERT_TRUE(pages);
  QTabBar* bar = pages->tabBar();
  // Switching to the descriptions page also commits the cell.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  QApplication::processEvents();
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_EQ(Cell(f, 3, 1), "44.5");

  // A value still in its cell counts as an unsaved change when the program is closed.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  // Cleared so that only the still-open edit can make closing ask.
  f.Doc().SetFileModified(false);
  typeInto(2, 4, "55.5");
  prompts.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_FALSE(main->close());
  EXPECT_EQ(prompts.Texts("yesnocancel"), std::vector<std::string>{"File Not Saved.  Save?"});
  EXPECT_EQ(Cell(f, 2, 4), "55.5");

  // Any Qt warning printed during these steps fails the test.
  EXPECT_TRUE(messages.Log().isEmpty()) << messages.Log().join(QStringLiteral("\n")).toStdString();
}

// The print hook records whether a selection choice was offered, and takes that choice when it is
// offered; a single cell offers none, but a 2x2 block does.
TEST_F(DataEditorTest, PrintsTheGridAndItsSelection) {
  DataForm& f = Table(3, 4);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
  bool offered = true;
  SetPrintDialogAnswer([&](QPrinter& p, bool offerSelection, bool& selectionOnly) {
    offered = offerSelection;
    selectionOnly = offerSelection;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  f.DataGrid()->SetCurrentCell(1, 1);
  EXPECT_TRUE(f.PrintGrid());
  EXPECT_FALSE(offered);  // one cell: no selection offered
  EXPECT_TRUE(QFile::exists(pdf));
  f.DataGrid()->SelectBlock(GridRect{1, 1, 2, 2}, 1, 1);
  EXPECT_TRUE(f.PrintGrid());
  EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace dorove::gui::test

namespace dorove::gui::test {
namespace {

TEST_F(DataEditorTest, CellColoursFollowTheTextColumnsAndTheFilters) {
  DataForm& f = Table(2, 3);
  DataDocument& d = f.Doc();
  d.table.SetText(1, 1, "1");
  d.table.SetText(1, 2, "2");
  d.table.SetText(1, 3, "3");
  for (int r = 1; r <= 3; ++r) d.table.SetText(2, r, "3");
  CaseFilterState& filters = TheWorkspace().filters;
  filters.ProcessIf.PiIndex1 = 1;  // Col1 = 2
  filters.ProcessIf.Sign1 = Relation::Equal;
  filters.ProcessIf.X1 = 2;
  filters.ProcessIf.Active = true;
  filters.Missing.Sign1 = Relation::Equal;  // 3 is missing
  filters.Missing.X1 = 3;
  filters.Missing.Active = true;
  // Filters are applied again after the changes, and the cell colours follow them.
  d.UpdateData();
  f.UpdateStatusBarInfo();
  auto colour = [&](int c, int r) {
    return f.DataGrid()->model()->index(r - 1, c - 1).data(Qt::BackgroundRole).value<QColor>();
  };
  // Col1 is 1 in case 1 and 3 in case 3, both not equal to 2, so those whole cases are excluded.
  EXPECT_EQ(colour(1, 1), QColor(0, 255, 255));  // case 1 excluded: aqua
  EXPECT_EQ(colour(2, 3), QColor(0, 255, 255));
  EXPECT_FALSE(colour(1, 2).isValid());          // case 2 takes part
  EXPECT_EQ(colour(2, 2), QColor(0, 0, 255));    // its value 3 is missing: blue
  EXPECT_NE(f.StatusBarText(1), QStringLiteral("Missing Off"));
  EXPECT_NE(f.StatusBarText(3), QStringLiteral("Process If Off"));

  // Inserting a column switches Process If off; a text column is yellow.
  f.DataGrid()->SelectBlock(GridRect{1, 1, 1, 3}, 1, 1);
  // Inserting a column turns Process If off, since the column its filter names has moved.
  f.InsertColumns();
  EXPECT_FALSE(filters.ProcessIf.Active);
  EXPECT_EQ(f.StatusBarText(3), QStringLiteral("Process If Off"));
  d.table.SetText(1, 1, "abc");
  filters.Missing.Active = false;
  d.UpdateData();
  // The inserted column 1 now holds text, so its cells are yellow.
  EXPECT_EQ(colour(1, 2), QColor(255, 255, 0));
  // With levels on, a text value shows its level number in brackets; the action toggles this, and
  // the test turns it on again.
  EXPECT_EQ(f.DataGrid()->model()->index(0, 0).data().toString(), QStringLiteral("abc[1]"));
  f.Action_Levels->trigger();  // levels off
  EXPECT_EQ(f.DataGrid()->model()->index(0, 0).data().toString(), QStringLiteral("abc"));
  f.Action_Levels->trigger();
  // The filters live in the shared workspace, so they are reset for the tests that follow.
  filters = CaseFilterState();
}

}  // namespace
}  // namespace dorove::gui::test

namespace dorove::gui::test {
namespace {

TEST_F(DataEditorTest, ADroppedFileOpensInTheEditor) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(Example)});
  // The drag must be accepted on entering, as in a real drag, before the drop is sent.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &drop);
  DataForm* f = ExistingDataForm();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->Doc().table.CaseCount(), 125);
  // Return leaves the editor and shows the main window again.
  f->Return();
  EXPECT_TRUE(main->isVisible());
}

}  // namespace
}  // namespace dorove::gui::test
