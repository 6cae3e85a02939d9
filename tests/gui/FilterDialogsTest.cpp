#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/app/WebLinks.h"
#include "core/app/Workspace.h"
#include "core/filters/CaseFilters.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/common/QtUserPrompts.h"
#include "gui/editing/DataForm.h"
#include "gui/editing/ComputePromptDialogs.h"
#include "gui/editing/ComputeVariablesForm.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/editing/FindDialog.h"
#include "gui/filters/MissingValuesDialog.h"
#include "gui/filters/ProcessIfDialog.h"
#include "gui/filters/RelationBlock.h"
#include "gui/editing/RunNumbersDialog.h"
#include "gui/filters/TransformDialog.h"
#include "gui/widgets/VariableLists.h"
#include "gui/editing/WeightCasesDialog.h"
#include "gui/output/ReportView.h"

namespace dorove::gui::test {
namespace {

class FilterDialogsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();
    GuiTest::TearDown();
  }
  // The editor showing a table given by columns: names and their cell texts.
  DataForm& Table(const std::vector<std::pair<std::string, std::vector<std::string>>>& columns) {
    DataForm& f = TheDataForm();
    f.NewTable();
    DataDocument& d = f.Doc();
    d.table.Resize(int(columns.size()), int(columns.front().second.size()));
    for (size_t c = 0; c < columns.size(); ++c) {
      d.table.SetName(int(c + 1), columns[c].first);
      for (size_t r = 0; r < columns[c].second.size(); ++r) d.table.SetText(int(c + 1), int(r + 1), columns[c].second[r]);
    }
    d.SetAllRowsModified();
    f.TableChanged();
    f.ShowDataEditor(main.get(), QStringLiteral("Main Form"));
    return f;
  }
  static std::vector<std::string> Column(DataForm& f, int c) {
    std::vector<std::string> cells;
    for (int r = 1; r <= f.Doc().table.CaseCount(); ++r) cells.push_back(f.Doc().table.DataGridCell(c, r));
    return cells;
  }
  static QColor Colour(DataForm& f, int c, int r) {
    return f.DataGrid()->model()->index(r - 1, c - 1).data(Qt::BackgroundRole).value<QColor>();
  }
  // Runs `drive` on the modal dialog of type D that the next command opens. A dialog the
  // drive leaves open is cancelled, so that no test can hang on it.
  template <typename D>
  static void OnModal(std::function<void(D*)> drive) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      if (!d) return;
      timer->stop();
      timer->deleteLater();
      Shot(d);
      drive(d);
      if (d->isVisible()) d->reject();
    });
    timer->start(5);
  }
  // A picture of every dialog for a look, named after the window.
  static void Shot(QWidget* w, const QString& suffix = QString()) { Screenshot(w, w->objectName() + suffix); }
  static QString Entry(RelationBlock* b) { return b->Entry()->text(); }
  static void Type(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
  }

  std::unique_ptr<MainWindow> main;
};

const QColor Aqua(0, 255, 255), Blue(0, 0, 255);

TEST_F(FilterDialogsTest, MissingRuleAndProcessIfFromTheirDialogsColourTheEditor) {
  DataForm& f = Table({{"Height", {"1", "0", "5", "150", "100"}}, {"Lot", {"1", "2", "3", "4", "5"}}});

  // X = 0 or X > 100: the 0 and the 150 are dropped (blue), 100 stays.
  OnModal<MissingValuesDialog>([&](MissingValuesDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Missing Values"));
    EXPECT_FALSE(d->Block(1)->Entry()->isVisibleTo(d));  // relation "none"
    d->Block(1)->Radio(1)->click();
    EXPECT_TRUE(d->Block(1)->Entry()->isVisibleTo(d));
    Type(d->Block(1)->Entry(), QStringLiteral("0"));
    d->Block(2)->Radio(2)->click();
    EXPECT_EQ(d->Block(2)->Symbol(), QStringLiteral(">"));
    prompts.log.clear();
    Type(d->Block(2)->Entry(), QStringLiteral("1x00"));  // the x is refused with a beep
    EXPECT_EQ(Entry(d->Block(2)), QStringLiteral("100"));
    EXPECT_EQ(prompts.Count("beep"), 1);
    d->OKButton()->click();
  });
  f.Action_MissingValues->trigger();
  EXPECT_EQ(f.StatusBarText(1), QStringLiteral("Missing: X = 0, X > 100"));
  EXPECT_EQ(Colour(f, 1, 2), Blue);
  EXPECT_EQ(Colour(f, 1, 4), Blue);
  EXPECT_FALSE(Colour(f, 1, 5).isValid());

  // Lot in 1, 3, 5: cases 2 and 4 are excluded (aqua).
  OnModal<ProcessIfDialog>([&](ProcessIfDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Process If..."));
    d->Variables()->setCurrentRow(1);
    d->TakeButton(1)->click();
    EXPECT_EQ(d->VariableBox(1)->text(), QStringLiteral("Lot"));
    EXPECT_EQ(d->TakeButton(1)->text(), QStringLiteral("<"));
    d->Relation(1)->setCurrentIndex(RelationIndex(Relation::In));
    EXPECT_TRUE(d->Entry(1)->isVisibleTo(d));
    prompts.log.clear();
    Type(d->Entry(1), QStringLiteral("1,3;5"));  // a list takes any key, beeping at the odd ones
    EXPECT_EQ(prompts.Count("beep"), 1);
    d->Entry(1)->setText(QStringLiteral("1,3,5"));
    const std::uint32_t casesBefore = f.Doc().CasesChangeCount;
    d->OKButton()->click();
    EXPECT_EQ(f.Doc().CasesChangeCount, casesBefore + 1);
  });
  f.Action_ProcessIf->trigger();
  EXPECT_EQ(f.StatusBarText(3), QStringLiteral("Process If: Lot in [1,3,5]"));
  EXPECT_EQ(Colour(f, 1, 2), Aqua);
  EXPECT_EQ(Colour(f, 2, 4), Aqua);
  EXPECT_FALSE(Colour(f, 2, 3).isValid());
  EXPECT_EQ(Colour(f, 1, 1), QColor());

  // Reopened, the dialog shows the condition in force (the list without its brackets);
  // Reset and OK switch Process If off again.
  OnModal<ProcessIfDialog>([&](ProcessIfDialog* d) {
    EXPECT_EQ(d->Entry(1)->text(), QStringLiteral("1,3,5"));
    EXPECT_EQ(d->TakeButton(1)->text(), QStringLiteral("<"));
    d->ResetButton()->click();
    EXPECT_TRUE(TheWorkspace().filters.ProcessIf.Active);  // only OK changes it
    EXPECT_FALSE(d->Entry(1)->isVisibleTo(d));
    d->OKButton()->click();
  });
  f.Action_ProcessIf->trigger();
  EXPECT_EQ(f.StatusBarText(3), QStringLiteral("Process If Off"));
  EXPECT_FALSE(Colour(f, 1, 2) == Aqua);

  // A value pasted past the key filter that is no number switches its relation off; with
  // relation 1 gone as well the rule is off.
  OnModal<MissingValuesDialog>([&](MissingValuesDialog* d) {
    EXPECT_EQ(Entry(d->Block(2)), QStringLiteral("100"));  // the rule in force is shown
    d->Block(1)->Radio(0)->click();
    d->Block(2)->Entry()->setText(QStringLiteral("5x"));
    d->OKButton()->click();
  });
  f.Action_MissingValues->trigger();
  EXPECT_EQ(f.StatusBarText(1), QStringLiteral("Missing Off"));
  EXPECT_FALSE(Colour(f, 1, 2).isValid());
}

TEST_F(FilterDialogsTest, TransformIsLiveAndAddsTheTransformedVariable) {
  DataForm& f = Table({{"Height", {"1", "0", "5"}}, {"Width", {"2", "2", "2"}}});
  TransformRec& t = TheWorkspace().filters.Transform;
  OnModal<TransformDialog>([&](TransformDialog* d) {
    EXPECT_EQ(d->FormulaLabel()->text(), QStringLiteral("Transform: None"));
    EXPECT_FALSE(d->ConstantsBox()->isVisibleTo(d));
    EXPECT_FALSE(d->NormalFirst()->isEnabled());
    // POWER1 needs all three constants before OK.
    d->TransformRadio(2)->click();
    EXPECT_TRUE(d->Constant('C')->isVisibleTo(d));
    d->Constant('C')->clear();
    EXPECT_FALSE(d->OKButton()->isEnabled());
    // LINEAR 2X + 3 is in force the moment it is chosen.
    d->TransformRadio(1)->click();
    EXPECT_FALSE(d->Constant('C')->isVisibleTo(d));
    EXPECT_TRUE(d->OKButton()->isEnabled());
    Type(d->Constant('A'), QStringLiteral("2"));
    Type(d->Constant('B'), QStringLiteral("3"));
    EXPECT_EQ(d->FormulaLabel()->text(), QStringLiteral("Transform: 2X + 3"));
    EXPECT_EQ(t.no, 1);
    d->Pages()->setCurrentIndex(1);
    Shot(d, QStringLiteral("-add"));
    EXPECT_EQ(d->AddButton()->text(), QStringLiteral("&Add"));
    d->ModifyExisting()->click();
    EXPECT_EQ(d->AddButton()->text(), QStringLiteral("&Modify"));
    d->AddNew()->click();
    d->VariablesToTransform()->item(0)->setCheckState(Qt::Checked);
    d->AddButton()->click();
    // "Turn off Transform when done" is ticked: the choice is back at "No Transform".
    EXPECT_TRUE(d->TransformRadio(0)->isChecked());
    EXPECT_EQ(d->VariablesToTransform()->count(), 3);
    d->reject();
  });
  f.Action_Transform->trigger();
  ASSERT_EQ(f.Doc().table.VariableCount(), 3);
  EXPECT_EQ(f.Doc().table.Name(3), "f(Height)");
  EXPECT_EQ(Column(f, 3), (std::vector<std::string>{"5", "3", "13"}));  // 2x + 3
  EXPECT_EQ(f.DataGrid()->model()->columnCount(), 3);
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(f.StatusBarText(2), QStringLiteral("Transform Off"));

  // Cancel puts back the transform in force at opening.
  OnModal<TransformDialog>([&](TransformDialog* d) {
    d->TransformRadio(5)->click();
    EXPECT_EQ(t.no, 5);
    d->reject();
  });
  f.Action_Transform->trigger();
  EXPECT_EQ(t.no, 0);
}

TEST_F(FilterDialogsTest, FindReplaceAndReplaceAllMoveTheCursor) {
  DataForm& f = Table({{"A", {"5", "12", "0", "20"}}, {"B", {"11", "0", "0", "7"}}});
  f.DataGrid()->SetCurrentCell(1, 1);
  f.Action_Find->trigger();
  auto* d = f.findChild<FindDialog*>();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Find"));
  EXPECT_FALSE(d->Replacement()->isVisibleTo(d));
  Shot(d);
  DataGridView* g = f.DataGrid();
  auto cursor = [&] { return std::pair(g->CurrentCol(), g->CurrentRow()); };

  // X > 10 from (1, 1): down the column, then on to the next one.
  d->Block(1)->Radio(2)->click();
  Type(d->Block(1)->Entry(), QStringLiteral("10"));
  for (auto expected : {std::pair(1, 2), std::pair(1, 4), std::pair(2, 1)}) {
    d->ActionButton()->click();
    EXPECT_EQ(cursor(), expected);
  }
  // Replace examines the cursor cell first, then moves on to the first 0.
  d->Replace()->click();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Find and Replace"));
  EXPECT_EQ(d->ActionButton()->text(), QStringLiteral("&Replace"));
  EXPECT_TRUE(d->Replacement()->isVisibleTo(d));
  Shot(d, QStringLiteral("-replace"));
  d->Block(1)->Radio(1)->click();
  Type(d->Block(1)->Entry(), QStringLiteral("0"));
  Type(d->Replacement(), QStringLiteral("1"));
  d->ActionButton()->click();
  EXPECT_EQ(cursor(), std::pair(2, 2));
  EXPECT_EQ(Column(f, 2), (std::vector<std::string>{"11", "1", "0", "7"}));
  // Replace All: every 0 of the table, the cursor on the last one replaced.
  d->ReplaceAll()->click();
  Type(d->Replacement(), QStringLiteral("9"));
  d->ActionButton()->click();
  EXPECT_EQ(cursor(), std::pair(2, 3));
  EXPECT_EQ(Column(f, 1), (std::vector<std::string>{"5", "12", "9", "20"}));
  EXPECT_EQ(Column(f, 2), (std::vector<std::string>{"11", "1", "9", "7"}));
  EXPECT_EQ(g->model()->index(2, 0).data().toString(), QStringLiteral("9"));
  // Nothing left to find: the warning carries the caption.
  prompts.log.clear();
  d->ActionButton()->click();
  d->Replace()->click();
  d->ActionButton()->click();
  EXPECT_EQ(prompts.Texts("warning"),
            (std::vector<std::string>{"Find and Replace Not Found", "Find Not Found"}));
  EXPECT_EQ(cursor(), std::pair(2, 3));
  // No relation chosen: no action.
  d->Block(1)->Radio(0)->click();
  EXPECT_FALSE(d->ActionButton()->isEnabled());
  d->close();

  // Within a selection (rows 2-3 of both columns) the search keeps to it, and so does
  // the next one: the selection stays.
  g->SelectBlock(GridRect{1, 2, 2, 3}, 1, 2);
  f.Action_Find->trigger();
  EXPECT_EQ(f.findChild<FindDialog*>(), d);  // the same dialog, with its choices
  EXPECT_TRUE(d->SelectionOnly()->isChecked());
  ASSERT_FALSE(d->Replace()->isChecked());
  d->Block(1)->Radio(3)->click();  // X >= 0: every cell
  for (auto expected : {std::pair(1, 3), std::pair(2, 2), std::pair(2, 3)}) {
    d->ActionButton()->click();
    EXPECT_EQ(cursor(), expected);
    EXPECT_EQ(g->Selection().top, 2);
    EXPECT_EQ(g->Selection().bottom, 3);
  }
  d->ActionButton()->click();
  EXPECT_EQ(prompts.Texts("warning").back(), "Find Not Found");
  d->close();
}

TEST_F(FilterDialogsTest, HelpButtonsOpenTheirTopics) {
  Table({{"A", {"1", "2"}}});
  Workspace& ws = TheWorkspace();
  const std::vector<std::pair<std::function<QWidget*()>, int>> dialogs = {
      {[&] { return new MissingValuesDialog(ws.filters); }, 7300},
      {[&] { return new ProcessIfDialog(ws); }, 7600},
      {[&] { return new TransformDialog(ws); }, 7400},
      {[&] { return new FindDialog(TheDataForm()); }, 7800},
      {[&] { return new RunNumbersDialog(ws, RunNumbersDialog::Role::RunNumbers); }, 7500},
      {[&] { return new RunNumbersDialog(ws, RunNumbersDialog::Role::AutoRecode); }, 7550},
  };
  const std::string host = HelpHost(TheSettings());
  for (const auto& [make, topic] : dialogs) {
    std::unique_ptr<QWidget> d(make());
    openedUrls.clear();
    const QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
      if (b->text() == QStringLiteral("&Help")) b->click();
    EXPECT_FALSE(openedUrls.isEmpty()) << d->objectName().toStdString();
    for (const QString& url : openedUrls)
      EXPECT_EQ(url, QUrl(QString::fromStdString(HelpTopicAddress(host, topic)), QUrl::TolerantMode).toString())
          << d->objectName().toStdString();
  }
  TransformRec& t = ws.filters.Transform;
  EXPECT_EQ(t.no, 0);  // the Transform dialog went without Cancel: nothing changed
}

TEST_F(FilterDialogsTest, WeightCasesAsksBeforeDuplicating) {
  DataForm& f = Table({{"Part", {"a", "b", "c"}}, {"W", {"1", "3", "2"}}});
  bool stayedOpen = false;
  OnModal<WeightCasesDialog>([&](WeightCasesDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Weight Cases"));
    d->Variables()->setCurrentRow(1);
    d->TakeButton()->click();
    EXPECT_EQ(d->WeightBox()->text(), QStringLiteral("W"));
    EXPECT_EQ(d->Variables()->count(), 1);
    // "<" puts it back at the end; ">" takes it again.
    d->TakeButton()->click();
    EXPECT_EQ(d->Variables()->item(1)->text(), QStringLiteral("W"));
    d->Variables()->setCurrentRow(1);
    d->TakeButton()->click();
    prompts.QueueAnswer(PromptAnswer::No);
    d->OKButton()->click();
    stayedOpen = d->isVisible();
    prompts.QueueAnswer(PromptAnswer::Yes);
    d->OKButton()->click();
  });
  f.Action_WeightCases->trigger();
  EXPECT_TRUE(stayedOpen);
  // Weights 1, 3, 2 (closed form: 1 + 3 + 2 = 6 rows, the copies after the originals).
  EXPECT_EQ(prompts.Texts("yesno"), (std::vector<std::string>(2, "New Row Count = 6, Continue?")));
  EXPECT_EQ(Column(f, 1), (std::vector<std::string>{"a", "b", "c", "b", "b", "c"}));
  EXPECT_EQ(f.DataGrid()->model()->rowCount(), 6);
}

TEST_F(FilterDialogsTest, RunNumbersAndAutoRecodeAddTheirColumns) {
  DataForm& f = Table({{"Shift", {"1", "1", "2", "2"}}, {"Machine", {"A", "B", "A", "B"}}, {"X", {"5", "2", "5", "9"}}});
  OnModal<RunNumbersDialog>([&](RunNumbersDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Generate Run Numbers"));
    VariableLists* l = d->Lists();
    EXPECT_FALSE(d->OKButton()->isEnabled());
    EXPECT_FALSE(l->MoveLeft()->isEnabled());
    // Machine first, then Shift: the chosen list stays in column order.
    l->Source()->setCurrentRow(1);
    l->MoveRight()->click();
    EXPECT_EQ(l->Source()->currentRow(), 1);  // the item at the moved one's place
    l->Source()->setCurrentRow(0);
    l->MoveRight()->click();
    EXPECT_EQ(l->ChosenNames(), (QStringList{QStringLiteral("Shift"), QStringLiteral("Machine")}));
    EXPECT_TRUE(d->OKButton()->isEnabled());
    d->OKButton()->click();
  });
  f.Action_RunNumbers->trigger();
  ASSERT_EQ(f.Doc().table.VariableCount(), 4);
  EXPECT_EQ(f.Doc().table.Name(4), "Run");
  EXPECT_EQ(Column(f, 4), (std::vector<std::string>{"1", "2", "3", "4"}));  // (1,A) (1,B) (2,A) (2,B)

  OnModal<RunNumbersDialog>([&](RunNumbersDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Auto Recode"));
    VariableLists* l = d->Lists();
    l->MoveAllRight()->click();
    EXPECT_FALSE(l->MoveRight()->isEnabled());
    l->Target()->item(0)->setSelected(true);  // Shift and Machine back
    l->Target()->item(1)->setSelected(true);
    l->MoveLeft()->click();
    // The selection goes to the item now at the first moved one's place: X, then Run.
    ASSERT_EQ(l->Target()->count(), 2);
    EXPECT_EQ(l->Target()->selectedItems(), QList<QListWidgetItem*>{l->Target()->item(0)});
    EXPECT_EQ(l->Target()->item(0)->text(), QStringLiteral("X"));
    l->Target()->setCurrentRow(1);
    l->MoveLeft()->click();
    EXPECT_EQ(l->ChosenNames(), QStringList{QStringLiteral("X")});
    d->OKButton()->click();
  });
  f.Action_AutoRecode->trigger();
  ASSERT_EQ(f.Doc().table.VariableCount(), 5);
  EXPECT_EQ(f.Doc().table.Name(5), "X_R");
  // 5, 2, 5, 9: 2 is the smallest (code 1), then 5 (2) and 9 (3).
  EXPECT_EQ(Column(f, 5), (std::vector<std::string>{"2", "1", "2", "3"}));
  EXPECT_EQ(f.DataGrid()->model()->columnCount(), 5);
}

TEST_F(FilterDialogsTest, ComputeVariablesLogsEachAction) {
  DataForm& f = Table({{"Height", {"1", "3", "10", "20"}}, {"Lot", {"1", "1", "2", "2"}}});
  Workspace& ws = TheWorkspace();
  ws.computedCounters = AcrossRowsCounters();
  auto* form = new ComputeVariablesForm(ws);
  form->show();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Compute Variables from Sample Data"));
  EXPECT_FALSE(form->ActionButton()->isEnabled());

  // Page "By Independent Variables": the mean of Height per Lot, in each run's first row.
  VariableLists* by = form->Independents();
  prompts.log.clear();
  by->Source()->clearSelection();
  form->DependentButton()->click();  // nothing selected: a beep
  EXPECT_EQ(prompts.Count("beep"), 1);
  by->Source()->setCurrentRow(0);
  form->DependentButton()->click();
  EXPECT_EQ(form->DependentBox()->text(), QStringLiteral("Height"));
  EXPECT_EQ(form->NameField()->text(), QStringLiteral("Height_ADM"));
  form->Option(8)->click();
  EXPECT_EQ(form->NameField()->text(), QStringLiteral("Height_AVG"));
  by->MoveAllRight()->click();
  Shot(form);
  form->ActionButton()->click();
  ASSERT_EQ(f.Doc().table.Name(3), "Height_AVG");
  EXPECT_EQ(Column(f, 3), (std::vector<std::string>{"2", "", "15", ""}));  // (1+3)/2, (10+20)/2

  // Page "Across Rows": the standard deviation of Height and Lot in each row.
  form->Pages()->setCurrentIndex(1);
  VariableLists* across = form->AcrossColumns();
  EXPECT_EQ(by->Source()->count(), 1);  // the new column is listed on its page only
  EXPECT_EQ(across->Source()->count(), 2);
  across->Source()->item(0)->setSelected(true);
  across->Source()->item(1)->setSelected(true);
  across->MoveRight()->click();
  EXPECT_EQ(form->NameField()->text(), QStringLiteral("Mean1"));
  form->Statistic(2)->click();
  EXPECT_EQ(form->NameField()->text(), QStringLiteral("Std_Dev1"));
  form->ActionButton()->click();
  ASSERT_EQ(f.Doc().table.VariableCount(), 4);
  EXPECT_EQ(f.Doc().table.Name(4), "Std_Dev1");
  EXPECT_EQ(form->NameField()->text(), QStringLiteral("Std_Dev2"));
  EXPECT_EQ(f.DataGrid()->model()->columnCount(), 4);

  const QString log = form->ReportBox()->toPlainText();
  EXPECT_TRUE(log.startsWith(QStringLiteral("Height_AVG added to Data Editor\n\t* Mean\n\t* Height by Lot\n\n"
                                            "Std_Dev1 added to Data Editor\n\t* Standard Deviation of Height, Lot\n")))
      << log.toStdString();
  Shot(form, QStringLiteral("-across"));

  // Its own columns leave the lists alone; a change of the table's variables made
  // elsewhere rebuilds them on activation, and a new table clears the report.
  form->Activated();
  EXPECT_EQ(form->DependentBox()->text(), QStringLiteral("Height"));
  ++f.Doc().VariablesChangeCount;
  form->Activated();
  EXPECT_TRUE(form->DependentBox()->text().isEmpty());
  EXPECT_EQ(by->Source()->count(), 4);
  EXPECT_EQ(across->Source()->count(), 4);
  EXPECT_FALSE(form->ReportBox()->toPlainText().isEmpty());
  f.NewTable();
  form->Activated();
  EXPECT_TRUE(form->ReportBox()->toPlainText().isEmpty());
  form->close();
}

// What the key filter lets through counts as typing: the windows that follow textEdited
// see every accepted key, and a refused key only beeps.
TEST_F(FilterDialogsTest, FilteredEntriesReportTypingAsEdits) {
  QLineEdit e;
  InstallKeyFilter(&e, &RealKeyFilter);
  e.show();
  QStringList edits;
  QObject::connect(&e, &QLineEdit::textEdited, &e, [&](const QString& t) { edits.append(t); });
  prompts.log.clear();
  QTest::keyClicks(&e, QStringLiteral("-7x3.5"));
  EXPECT_EQ(e.text(), QStringLiteral("-73.5"));
  EXPECT_EQ(edits, (QStringList{"-", "-7", "-73", "-73.", "-73.5"}));
  EXPECT_EQ(prompts.Count("beep"), 1);
  QTest::keyClick(&e, Qt::Key_Backspace);
  EXPECT_EQ(edits.back(), QStringLiteral("-73."));
}

TEST_F(FilterDialogsTest, GenerateBkbPrompts) {
  GetSubgroupsDialog sub({"Avg Sample Size per Run = 8.5", "Min Sample Size per Run = 6", "Max Sample Size per Run = 11"},
                          3, 2);
  sub.show();
  Shot(&sub);
  EXPECT_EQ(sub.windowTitle(), QStringLiteral("Generate BKB"));
  EXPECT_EQ(sub.Spin()->maximum(), 3);
  EXPECT_EQ(sub.Spin()->value(), 2);
  EXPECT_TRUE(sub.OKButton()->isEnabled());

  MinVarDialog range("Zero Variance in Run Lot 2");
  range.show();
  Shot(&range);
  EXPECT_FALSE(range.OKButton()->isEnabled());
  prompts.log.clear();
  QTest::keyClicks(range.Entry(), QStringLiteral("-0"));  // no sign in a positive entry
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_FALSE(range.OKButton()->isEnabled());  // 0 is no range
  QTest::keyClicks(range.Entry(), QStringLiteral(".5"));
  EXPECT_EQ(range.Entry()->text(), QStringLiteral("0.5"));
  ASSERT_TRUE(range.OKButton()->isEnabled());
  range.OKButton()->click();
  EXPECT_EQ(range.result(), QDialog::Accepted);
  EXPECT_EQ(range.MinVar(), 0.5);

  // The desktop program's prompts show these two dialogs and return their answers.
  QtUserPrompts qt;
  ScopedPrompts scope(qt);
  OnModal<GetSubgroupsDialog>([](GetSubgroupsDialog* d) {
    EXPECT_EQ(d->Spin()->maximum(), 4);
    d->Spin()->setValue(3);
    d->OKButton()->click();
  });
  EXPECT_EQ(qt.AskSubgroupCount({"a", "b", "c"}, 4, 2), std::optional<int>(3));
  OnModal<MinVarDialog>([](MinVarDialog* d) {
    d->Entry()->setText(QStringLiteral("0.25"));
    d->OKButton()->click();
  });
  EXPECT_EQ(qt.AskMinimumRange("Zero Variance in Run 1"), std::optional<double>(0.25));
  OnModal<MinVarDialog>([](MinVarDialog* d) { d->reject(); });
  EXPECT_EQ(qt.AskMinimumRange("Zero Variance in Run 1"), std::nullopt);
}

}  // namespace
}  // namespace dorove::gui::test
