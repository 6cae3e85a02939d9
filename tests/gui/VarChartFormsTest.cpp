#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPrinter>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "core/app/Workspace.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/common/FileDialogs.h"
#include "gui/editing/DataForm.h"
#include "gui/output/ReportView.h"
#include "gui/varcharts/ChartInfoForm.h"
#include "gui/varcharts/VarChartForm.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/widgets/DigitsEdit.h"

namespace dorove::gui::test {
namespace {

// Columns: Sample (4 subgroups of 5), Diameter, Phase (sets 1 and 2), D2, Blank (no
// value), Lot (text).
QString DataText() {
  QString t = QStringLiteral("Sample\tDiameter\tPhase\tD2\tBlank\tLot\n");
  const double d[20] = {74.030, 74.002, 74.019, 73.992, 74.008, 73.995, 73.992, 74.001, 74.011, 74.004,
                        73.988, 74.024, 74.021, 74.005, 74.002, 74.002, 73.996, 73.993, 74.015, 74.009};
  for (int i = 0; i < 20; ++i)
    t += QStringLiteral("%1\t%2\t%3\t%4\t\tL%5\n")
             .arg(i / 5 + 1)
             .arg(d[i], 0, 'f', 3)
             .arg(i < 10 ? 1 : 2)
             .arg(10 + (i * 7) % 5)
             .arg(i);
  return t;
}

class VarChartFormsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    path_ = WriteDataFile(dir_, QStringLiteral("rings.kivs"), DataText().toUtf8());
    ASSERT_FALSE(path_.isEmpty());
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(TheDataForm().LoadFile(path_));
    TheWorkspace().data.LeaveEditor();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();  // takes the program's other windows with it
    GuiTest::TearDown();
  }

  // The setup as the main window's button opens it.
  VarSetupForm& OpenSetup() {
    QTest::mouseClick(main->Button_VarCharts, Qt::LeftButton);
    VarSetupForm* s = ExistingVarSetupForm();
    EXPECT_TRUE(s && s->isVisible());
    s->Activated();
    return *s;
  }
  // Clicks list items by their text (Ctrl adds to the selection).
  static void ClickItems(QListWidget* list, const QStringList& texts) {
    bool first = true;
    for (const QString& t : texts) {
      const auto found = list->findItems(t, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << t.toStdString();
      const QRect r = list->visualItemRect(found[0]);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, r.center());
      first = false;
    }
  }
  static void Include(VarSetupForm& s, const QStringList& columns, QPushButton* button) {
    ClickItems(s.ListBox_DataVars(), columns);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Picks a list entry from the drop-down as a user does: open it, click the entry.
  static void Choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->showPopup();
    QAbstractItemView* v = box->view();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(index, 0)).center());
    ASSERT_EQ(box->currentText(), text);
  }
  // A picture once the pending layout work is done, as the event loop would.
  static void Shot(QWidget* w, const QString& name) {
    QApplication::processEvents();
    Screenshot(w, name);
  }
  // Ticks or unticks a check box with the space bar.
  static void Tick(QCheckBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
  }
  static QStringList Items(const QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
  }
  // Replaces an entry's text by typing.
  static void Type(QLineEdit* e, const QString& text) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
  }
  // The chart window's list of charts.
  static QStringList ChartNames() {
    QStringList names;
    VarChartForm* f = ExistingVARchartForm();
    EXPECT_TRUE(f && f->isVisible());
    if (!f) return names;
    for (int i = 0; i < f->ListBox_Selection()->count(); ++i) names << f->ListBox_Selection()->item(i)->text();
    return names;
  }
  // The chart window's "Chart Information".
  static ChartInfoForm* OpenChartInfo() {
    VarChartForm* f = ExistingVARchartForm();
    EXPECT_TRUE(f);
    if (!f) return nullptr;
    ClickTool(f, "Chart Information");
    ChartInfoForm* info = ExistingChartInfoForm();
    EXPECT_TRUE(info && info->isVisible());
    return info;
  }
  // Picks a chart in the chart window's list, which draws it.
  static void DrawChart(int index = 0) {
    VarChartForm* f = ExistingVARchartForm();
    ASSERT_TRUE(f);
    QListWidget* list = f->ListBox_Selection();
    ASSERT_GT(list->count(), index);
    const int before = VarChartBuildCount();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    if (VarChartBuildCount() == before) {  // the row was current already: Enter draws again
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Return);
    }
    ASSERT_GT(VarChartBuildCount(), before);
  }
  // Clicks a tool bar button, found by its action's name or text.
  static void ClickTool(QMainWindow* w, const char* name) {
    const QString n = QString::fromUtf8(name);
    QAction* a = w->findChild<QAction*>(n);
    for (QToolBar* bar : w->findChildren<QToolBar*>())
      for (QAction* t : bar->actions())
        if (!a && t->text() == n) a = t;
    ASSERT_TRUE(a) << name;
    for (QToolBar* bar : w->findChildren<QToolBar*>())
      if (QWidget* b = bar->widgetForAction(a)) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no tool button " << name;
  }
  static QStringList Headers(const QTableView* g) {
    QStringList h;
    for (int c = 0; c < g->model()->columnCount(); ++c) h << g->model()->headerData(c, Qt::Horizontal).toString();
    return h;
  }
  // Diameter by Sample, Mean and Range with Average Range: the typical first chart.
  VarSetupForm& DiameterBySample(const QString& sets = QString()) {
    VarSetupForm& s = OpenSetup();
    Include(s, {QStringLiteral("Diameter")}, s.IncludeChartButton());
    ClickItems(s.ListBox_DataVars(), {QStringLiteral("Sample")});
    QTest::mouseClick(s.SpeedButton_Sample(), Qt::LeftButton);
    if (!sets.isEmpty()) {
      ClickItems(s.ListBox_DataVars(), {sets});
      QTest::mouseClick(s.SpeedButton_Sets(), Qt::LeftButton);
    }
    return s;
  }

  std::unique_ptr<MainWindow> main;

 private:
  QTemporaryDir dir_;
  QString path_;
};

// The two modes offer their lists; the presets follow the chart types; the controls
// appear as the choices ask for them.
TEST_F(VarChartFormsTest, ModesPresetsAndVisibility) {
  VarSetupForm& s = OpenSetup();
  EXPECT_TRUE(s.windowTitle().startsWith(QStringLiteral("Variables Chart Setup - ")));
  EXPECT_EQ(s.ListBox_DataVars()->count(), 6);
  EXPECT_FALSE(s.ActionButton()->isEnabled());
  EXPECT_EQ(s.ComboBox_AxisLabels()->currentText(), QStringLiteral("        (Use Order Number)"));

  Include(s, {QStringLiteral("Diameter")}, s.IncludeChartButton());
  EXPECT_TRUE(s.ActionButton()->isEnabled());
  EXPECT_EQ(s.ListBox_DataVars()->currentRow(), 1);  // where the moved item was
  EXPECT_EQ(Items(s.ComboBox_LocChartType()), (QStringList{"X", "None"}));
  EXPECT_EQ(Items(s.ComboBox_DispChartType()), (QStringList{"Moving Range", "None"}));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->currentText(), QStringLiteral("Average MR"));
  EXPECT_FALSE(s.Edit_MRCount()->isHidden());
  EXPECT_TRUE(s.Edit_Sigma()->isHidden());

  // A Sample Variable: subgroup mode, Range paired with Average Range.
  ClickItems(s.ListBox_DataVars(), {QStringLiteral("Sample")});
  QTest::mouseClick(s.SpeedButton_Sample(), Qt::LeftButton);
  EXPECT_EQ(s.Edit_Sample()->text(), QStringLiteral("Sample"));
  EXPECT_EQ(s.SpeedButton_Sample()->text(), QStringLiteral("<"));
  EXPECT_EQ(Items(s.ComboBox_LocChartType()), (QStringList{"Mean", "Median", "None"}));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->currentText(), QStringLiteral("Average Range"));
  EXPECT_EQ(s.ComboBox_DispLimitCalc()->currentText(), QStringLiteral("Average Range"));
  EXPECT_TRUE(s.Edit_MRCount()->isHidden());

  // Median: median centre, median-based pair, "of Medians" captions.
  Choose(s.ComboBox_LocChartType(), QStringLiteral("Median"));
  EXPECT_EQ(s.ComboBox_LocCenter()->currentText(), QStringLiteral("Median of Medians"));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->currentText(), QStringLiteral("Median Range"));
  EXPECT_EQ(s.ComboBox_DispLimitCalc()->currentText(), QStringLiteral("Median Range"));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->itemText(5), QStringLiteral("Average MR of Medians"));
  Choose(s.ComboBox_DispChartType(), QStringLiteral("Std Dev (s)"));
  EXPECT_EQ(s.ComboBox_DispLimitCalc()->currentText(), QStringLiteral("Median Std Dev"));
  EXPECT_EQ(s.ComboBox_DispCenter()->currentText(), QStringLiteral("Median Std Dev (s)"));
  Choose(s.ComboBox_LocChartType(), QStringLiteral("Mean"));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->currentText(), QStringLiteral("Average Std Dev"));
  EXPECT_EQ(s.ComboBox_LocCenter()->currentText(), QStringLiteral("Average Mean"));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->itemText(5), QStringLiteral("Average MR of Means"));

  // Known Std Dev asks for Sigma; User Defined shows its block, an unticked line hides
  // its entry.
  Choose(s.ComboBox_LocLimitCalc(), QStringLiteral("Known Std Dev"));
  EXPECT_FALSE(s.Edit_Sigma()->isHidden());
  Choose(s.ComboBox_LocCenter(), QStringLiteral("Known Mean"));
  EXPECT_FALSE(s.Edit_Mu()->isHidden());
  Choose(s.ComboBox_LocLimitCalc(), QStringLiteral("User Defined"));
  EXPECT_TRUE(s.Edit_Mu()->isHidden());  // the centre list is hidden, Mu with it
  EXPECT_TRUE(s.ComboBox_LocCenter()->isHidden());
  EXPECT_FALSE(s.GroupBox_LocUser()->isHidden());
  Tick(s.LocUserCheck(0));
  EXPECT_TRUE(s.LocUserEdit(0)->isHidden());
  EXPECT_FALSE(s.LocUserEdit(1)->isHidden());

  // Entry filters: letters are refused with a beep.
  const int beeps = prompts.Count("beep");
  s.Edit_StdErr()->setFocus();
  QTest::keyClicks(s.Edit_StdErr(), QStringLiteral("x"));
  EXPECT_EQ(s.Edit_StdErr()->text(), QStringLiteral("3"));
  EXPECT_EQ(prompts.Count("beep"), beeps + 1);
  Shot(&s, QStringLiteral("varsetup-subgroups"));

  // Constant Sample Size gives the Sample Variable back; Subgroups in Rows hides the box.
  Tick(s.CheckBox_ConstantN());
  EXPECT_EQ(s.Edit_Sample()->text(), QString());
  EXPECT_TRUE(s.Edit_Sample()->isHidden());
  EXPECT_FALSE(s.Edit_SampleSize()->isHidden());
  EXPECT_EQ(s.Label_Sample()->text(), QStringLiteral("  Sample Size"));
  EXPECT_EQ(s.ListBox_DataVars()->count(), 5);
  Include(s, {QStringLiteral("D2")}, s.IncludeChartButton());
  EXPECT_FALSE(s.RadioGroup_Layout()->isHidden());
  QTest::mouseClick(s.LayoutButtons()->button(1), Qt::LeftButton);
  EXPECT_TRUE(s.CheckBox_ConstantN()->isHidden());
  EXPECT_EQ(s.Label_ChartVars()->text(), QStringLiteral("Subgroup Measures"));
  QTest::mouseClick(s.ExcludeAllChartButton(), Qt::LeftButton);
  EXPECT_TRUE(s.RadioGroup_Layout()->isHidden());
  EXPECT_FALSE(s.ActionButton()->isEnabled());
  ClickTool(&s, "Help");
  ASSERT_FALSE(openedUrls.isEmpty());
  EXPECT_TRUE(openedUrls.back().endsWith(QStringLiteral("s3700"))) << openedUrls.back().toStdString();
}

// The Action's messages come in the order of the checks, one per press; the charts
// are built once every entry is valid.
TEST_F(VarChartFormsTest, ValidationMessagesInOrder) {
  VarSetupForm& s = DiameterBySample();
  Type(s.Edit_StdErr(), QString());
  Choose(s.ComboBox_LocLimitCalc(), QStringLiteral("Known Std Dev"));
  Choose(s.ComboBox_LocCenter(), QStringLiteral("Known Mean"));
  auto press = [&] { QTest::mouseClick(s.ActionButton(), Qt::LeftButton); };
  press();
  Type(s.Edit_StdErr(), QStringLiteral("2.5"));
  press();
  Type(s.Edit_Sigma(), QStringLiteral("0.01"));
  press();
  Type(s.Edit_Mu(), QStringLiteral("-74"));
  EXPECT_EQ(s.Edit_Mu()->text(), QStringLiteral("-74"));
  Type(s.Edit_Mu(), QStringLiteral("74"));
  // User Defined on both sides (the location list follows the dispersion one).
  Choose(s.ComboBox_DispLimitCalc(), QStringLiteral("User Defined"));
  EXPECT_EQ(s.ComboBox_LocLimitCalc()->currentText(), QStringLiteral("User Defined"));
  Type(s.LocUserEdit(0), QStringLiteral("5"));
  Type(s.LocUserEdit(1), QStringLiteral("6"));
  Type(s.LocUserEdit(2), QStringLiteral("4"));
  press();
  Type(s.LocUserEdit(1), QStringLiteral("5"));
  press();
  EXPECT_EQ(prompts.Texts("error"),
            (std::vector<std::string>{"Std Err Not Valid!", "Known Sigma Not Valid!",
                                      "Known Location Parameter Not Valid!",
                                      "User Defined Location Limits Not Valid!",
                                      "User Defined Dispersion Limits Not Valid!"}));
  EXPECT_FALSE(VarChartBuiltFrom().built);
  for (int i = 0; i < 3; ++i) Tick(s.DispUserCheck(i));
  press();
  EXPECT_EQ(prompts.Count("error"), 5);
  EXPECT_TRUE(VarChartsCurrent());
  EXPECT_DOUBLE_EQ(TheWorkspace().varChart.SigmaMultiplier, 2.5);
  EXPECT_DOUBLE_EQ(TheWorkspace().varChart.LocUserCL, 5);
}

// Action builds the chart list of the layout: one chart of subgroups by Sample; one
// chart per variable of consecutive groups of five; the hidden Constant Sample Size box
// under Subgroups in Rows counts as unticked; a column without numbers charts nothing.
TEST_F(VarChartFormsTest, ActionBuildsTheChartList) {
  VarSetupForm& s = DiameterBySample();
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  EXPECT_EQ(TheWorkspace().varChart.LayoutKind, 3);
  EXPECT_EQ(ChartNames(), QStringList{"Diameter"});
  DrawChart();
  EXPECT_EQ(TheVarChartSession().Chart.P, 4);

  QTest::mouseClick(s.SpeedButton_Sample(), Qt::LeftButton);  // Sample back
  Include(s, {QStringLiteral("D2")}, s.IncludeChartButton());
  Tick(s.CheckBox_ConstantN());
  EXPECT_FALSE(VarChartsCurrent());  // the choices changed: the charts are discarded
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  EXPECT_EQ(TheWorkspace().varChart.LayoutKind, 7);
  EXPECT_EQ(TheWorkspace().varChart.ConstantN, 5);
  EXPECT_EQ(ChartNames(), (QStringList{"Diameter", "D2"}));
  DrawChart(1);
  EXPECT_EQ(TheVarChartSession().Chart.P, 4);

  QTest::mouseClick(s.LayoutButtons()->button(1), Qt::LeftButton);
  EXPECT_TRUE(s.CheckBox_ConstantN()->isChecked());
  EXPECT_TRUE(s.CheckBox_ConstantN()->isHidden());
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  EXPECT_EQ(TheWorkspace().varChart.LayoutKind, 2);
  EXPECT_EQ(TheWorkspace().varChart.ConstantN, 0);
  EXPECT_EQ(ChartNames(), QStringList{"Diameter..D2"});
  DrawChart();
  EXPECT_EQ(TheVarChartSession().Chart.P, 20);
  EXPECT_EQ(prompts.Count("error"), 0);

  QTest::mouseClick(s.ExcludeAllChartButton(), Qt::LeftButton);
  Include(s, {QStringLiteral("Blank")}, s.IncludeChartButton());
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"No Charts Found!"});
  EXPECT_FALSE(VarChartsCurrent());
}

// The analysis window of a chart with two sets: its report and grid, rebuilt only after
// a redraw; report decimals 0 and 9 keep the report's scroll position; font sizes.
TEST_F(VarChartFormsTest, AnalysisWindowOfAChartWithTwoSets) {
  VarSetupForm& s = DiameterBySample(QStringLiteral("Phase"));
  Shot(&s, QStringLiteral("varsetup-diameter-by-sample"));
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  ASSERT_TRUE(VarChartsCurrent());
  EXPECT_EQ(ChartNames(), QStringList{"Diameter"});
  Shot(ExistingVARchartForm(), QStringLiteral("varchart-from-setup"));
  ChartInfoForm* info = OpenChartInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->windowTitle(), QStringLiteral("Variables Control Chart Analysis"));
  EXPECT_EQ(info->ReturnAction()->text(), QStringLiteral("&Return to Variables Chart"));
  const QString report = info->RichEdit_Report()->toPlainText();
  EXPECT_TRUE(report.startsWith(QStringLiteral("Mean and Range Chart: Diameter")));
  EXPECT_EQ(info->ReportTitle(), QStringLiteral("Mean and Range Chart: Diameter"));
  for (const char* h : {"Control Analysis - Set 1", "Control Analysis - Set 2", "Oneway ANOVA - Set 2",
                        "Capability and Performance Analysis - Set 1", "Mean/Range Correlation - Set 1"})
    EXPECT_TRUE(report.contains(QString::fromUtf8(h))) << h;
  const QTableView* g = info->StringGrid_PointInfo();
  EXPECT_EQ(Headers(g), (QStringList{"Set", "n", "Mean", "LCL(Loc)", "CL(Loc)", "UCL(Loc)", "Codes (Loc)", "Range",
                                     "LCL(Disp)", "CL(Disp)", "UCL(Disp)", "Codes (Disp)", "Sigma Est"}));
  EXPECT_EQ(g->model()->rowCount(), 4);
  EXPECT_EQ(g->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
  EXPECT_EQ(info->statusBar()->findChild<QLabel*>()->text(), QStringLiteral("Point Count: 4"));
  EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("74.01"));  // 74.0102, 2 decimals
  EXPECT_EQ(g->model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
  Shot(info, QStringLiteral("chart-analysis-report"));
  info->PageControl()->setCurrentIndex(1);
  Shot(info, QStringLiteral("chart-analysis-grid"));
  info->PageControl()->setCurrentIndex(0);

  // Shown again without a redraw: not rebuilt; after a redraw: rebuilt.
  EXPECT_EQ(info->BuildCount(), 1);
  ClickTool(info, "Return");
  EXPECT_TRUE(ExistingVARchartForm()->isVisible());
  ASSERT_EQ(OpenChartInfo(), info);
  info->Activated();
  EXPECT_EQ(info->BuildCount(), 1);
  DrawChart();
  info->Activated();
  EXPECT_EQ(info->BuildCount(), 2);

  // Report decimals 0 and 9: grid and report follow, the report stays where it was read.
  info->resize(500, 300);
  QScrollBar* bar = info->RichEdit_Report()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 40);
  bar->setValue(bar->maximum() / 2);
  const int at = bar->value();
  Type(info->Edit_Decimals(), QStringLiteral("0"));
  EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("74"));
  EXPECT_TRUE(info->RichEdit_Report()->toPlainText().contains(QStringLiteral("Mean = 74\n")));
  EXPECT_EQ(bar->value(), at);
  Type(info->Edit_Decimals(), QStringLiteral("9"));
  EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("74.010200000"));
  EXPECT_EQ(bar->value(), at);
  QTest::keyClicks(info->Edit_Decimals(), QStringLiteral("1"));  // one digit only
  EXPECT_EQ(info->Edit_Decimals()->text(), QStringLiteral("9"));

  // Fonts: one point a step, never above 72 or below 6.
  const double body = info->BodyFontSize();
  ClickTool(info, "Increase Font");
  EXPECT_DOUBLE_EQ(info->BodyFontSize(), body + 1);
  for (int i = 0; i < 80; ++i) info->ChangeFontSize(-1);
  EXPECT_DOUBLE_EQ(info->BodyFontSize(), 6);
  for (int i = 0; i < 80; ++i) info->ChangeFontSize(1);
  EXPECT_DOUBLE_EQ(info->BodyFontSize() + 3, 72);  // the title (3 points larger) reached 72
  // Ctrl with the mouse wheel: a step down.
  QWidget* viewport = info->RichEdit_Report()->viewport();
  QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_DOUBLE_EQ(info->BodyFontSize() + 3, 71);

  ClickTool(info, "Help");
  ASSERT_FALSE(openedUrls.isEmpty());
  EXPECT_TRUE(openedUrls.back().endsWith(QStringLiteral("s3780"))) << openedUrls.back().toStdString();
}

// Centerline Only charts are tested but have no limit columns; None has no centre
// line either.
TEST_F(VarChartFormsTest, GridColumnsForCenterlineOnlyAndNone) {
  struct Case {
    const char* calc;
    QStringList loc;
  };
  const Case cases[] = {{"Centerline Only", {"n", "Mean", "CL(Loc)"}}, {"None", {"n", "Mean"}}};
  VarSetupForm& s = DiameterBySample();
  for (const Case& c : cases) {
    Choose(s.ComboBox_LocLimitCalc(), QString::fromUtf8(c.calc));
    QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
    ASSERT_TRUE(OpenChartInfo());
    const QStringList h = Headers(ExistingChartInfoForm()->StringGrid_PointInfo());
    EXPECT_EQ(h.mid(0, c.loc.size()), c.loc) << c.calc;
    EXPECT_EQ(h.mid(c.loc.size(), 1), QStringList{"Range"}) << c.calc;
    const QString report = ExistingChartInfoForm()->RichEdit_Report()->toPlainText();
    EXPECT_EQ(report.contains(QStringLiteral("No Control Tests Performed")), QString(c.calc) == "None") << c.calc;
  }
}

// A column deleted in the data editor while the analysis window is open: back in the
// analysis window the chart is gone (nothing read from the deleted columns), the setup
// window shows the new table's variables.
TEST_F(VarChartFormsTest, DataEditorRoundTripAfterDeletingAColumn) {
  VarSetupForm& s = DiameterBySample(QStringLiteral("Phase"));
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  ChartInfoForm* info = OpenChartInfo();
  ASSERT_TRUE(info);

  // Return while the charts describe the table: back to the chart window.
  ClickTool(info, "Return");
  EXPECT_FALSE(info->isVisible());
  VarChartForm* chart = ExistingVARchartForm();
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(ChartNames(), QStringList{"Diameter"});
  EXPECT_EQ(prompts.Count("error"), 0);
  ASSERT_EQ(OpenChartInfo(), info);

  ClickTool(info, "Data Editor");
  DataForm* editor = ExistingDataForm();
  ASSERT_TRUE(editor && editor->isVisible());
  EXPECT_EQ(editor->ReturnHint(), QStringLiteral("Return to Variables Control Chart Analysis"));
  QHeaderView* h = editor->DataGrid()->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2));
  editor->Action_DeleteColumns->trigger();  // Diameter goes
  EXPECT_EQ(TheWorkspace().data.MaxCol(), 5);
  TheWorkspace().data.LeaveEditor();
  editor->Return();
  info->Activated();
  EXPECT_FALSE(info->isVisible());
  chart->Activated();  // shown again by the window list, say: it gives up its charts too
  EXPECT_FALSE(chart->isVisible());
  EXPECT_EQ(chart->ListBox_Selection()->count(), 0);
  EXPECT_TRUE(info->RichEdit_Report()->toPlainText().isEmpty());
  EXPECT_EQ(info->StringGrid_PointInfo()->model()->rowCount(), 0);
  EXPECT_TRUE(s.isVisible());
  s.Activated();
  EXPECT_EQ(s.ListBox_DataVars()->count(), 5);
  EXPECT_EQ(s.ListBox_ChartVars()->count(), 0);
  // Shown again, the analysis window reads nothing of the old chart.
  ShowChartInfoForm(&s, QStringLiteral("Variables Chart"));
  EXPECT_TRUE(info->RichEdit_Report()->toPlainText().isEmpty());
  info->Return();
  EXPECT_TRUE(s.isVisible());

  // Editing a value keeps the choices.
  Include(s, {QStringLiteral("D2")}, s.IncludeChartButton());
  TheWorkspace().data.SetCellText(3, 1, "12");
  TheWorkspace().data.LeaveEditor();
  s.Activated();
  EXPECT_EQ(s.ListBox_ChartVars()->count(), 1);
}

// The report prints, saves and copies; the grid copies with its headers and prints with
// the report's title.
TEST_F(VarChartFormsTest, AnalysisReportAndGridOutput) {
  VarSetupForm& s = DiameterBySample();
  QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
  ChartInfoForm* info = OpenChartInfo();
  ASSERT_TRUE(info);
  QTemporaryDir dir;
  QString pdf;
  SetPrintDialogAnswer([&pdf](QPrinter& printer, bool, bool&) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  for (const char* tool : {"Print Text", "Print Grid"}) {
    pdf = dir.filePath(QString::fromUtf8(tool) + QStringLiteral(".pdf"));
    ClickTool(info, tool);
    EXPECT_GT(QFileInfo(pdf).size(), 1000) << tool;
  }
  const QString txt = dir.filePath(QStringLiteral("report.txt"));
  SetFileDialogAnswer([txt](const FileDialogRequest&) { return txt; });
  ClickTool(info, "Save Report");
  QFile saved(txt);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readLine().startsWith("Mean and Range Chart: Diameter"));

  info->PageControl()->setCurrentIndex(1);
  info->findChild<QAction*>(QStringLiteral("Select1"))->trigger();
  ClickTool(info, "Copy");
  const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_GE(lines.size(), 5);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Point\tn\tMean\tLCL(Loc)"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t5\t74.01\t"))) << lines[1].toStdString();
  EXPECT_EQ(prompts.Count("error"), 0);
}

}  // namespace
}  // namespace dorove::gui::test
