#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include "core/stats/DistributionState.h"
#include "gui/ChartMouseCheck.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/capability/CapabilityPlotForm.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/capability/DistCalcForm.h"
#include "gui/capability/FixedParamForm.h"
#include "gui/editing/DataForm.h"

namespace dorove::gui::test {
namespace {

const QString Example = QStringLiteral(DOROVE_EXAMPLES_DIR "/piston-rings.kivs");

using Rows = std::vector<std::pair<QString, QString>>;

class CapabilityFormsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
    TheDataForm().LoadFile(Example);
    TheWorkspace().data.LeaveEditor();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();  // takes the program's other windows with it
    GuiTest::TearDown();
  }

  // The setup with Diameter as the measure and Sample as the sample variable.
  CapabilitySetupForm& SetupDiameterBySample() {
    CapabilitySetupForm& s = TheCapabilitySetupForm();
    s.Activated();
    s.SelectDataVariables({2});
    s.IncludeMeasureButton()->click();
    s.SelectDataVariables({1});
    s.SpeedButton_Sample()->click();
    return s;
  }

  static Rows TableRows(const CapabilityPlotForm& p) {
    Rows rows;
    const QTableWidget* g = p.StringGrid_Param();
    for (int r = 0; r < g->rowCount(); ++r) rows.emplace_back(g->item(r, 0)->text(), g->item(r, 1)->text());
    return rows;
  }
  static QString Value(const Rows& rows, const char* label) {
    for (const auto& [l, v] : rows)
      if (l == QString::fromUtf8(label)) return v;
    return QStringLiteral("<absent>");
  }
  // The statistics table dorove-cli prints for the same choices.
  static Rows CliTable(const QStringList& options) {
    QProcess cli;
    cli.start(QStringLiteral(DOROVE_CLI_PATH),
              QStringList{QStringLiteral("capability"), QStringLiteral("--json")} + options + QStringList{Example});
    EXPECT_TRUE(cli.waitForFinished(60000));
    const QJsonObject o = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    Rows rows;
    for (const QJsonValue row : o.value("runs").toArray().at(0).toObject().value("table").toArray())
      rows.emplace_back(row.toArray().at(0).toString(), row.toArray().at(1).toString());
    return rows;
  }

  std::unique_ptr<MainWindow> main;
};

// The setup's lists and the visibility of its choices follow the variables chosen; the
// caption names the file.
TEST_F(CapabilityFormsTest, SetupListsAndVisibility) {
  CapabilitySetupForm& s = TheCapabilitySetupForm();
  s.Activated();
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Capability/Performance Setup - ") + Example);
  ASSERT_EQ(s.DataVarList()->count(), 2);
  EXPECT_FALSE(s.CalcButton()->isEnabled());
  EXPECT_TRUE(s.RadioGroup_Layout()->isHidden());

  s.SelectDataVariables({1, 2});
  s.IncludeMeasureButton()->click();
  EXPECT_EQ(s.ListBox_Measures()->count(), 2);
  EXPECT_EQ(s.DataVarList()->count(), 0);
  EXPECT_FALSE(s.RadioGroup_Layout()->isHidden());  // several measures
  EXPECT_FALSE(s.IncludeMeasureButton()->isEnabled());
  EXPECT_TRUE(s.CalcButton()->isEnabled());

  // "Subgroups in Rows" leaves no room for a sample variable.
  s.ListBox_Measures()->setCurrentRow(0);  // Sample goes back
  s.ExcludeMeasureButton()->click();
  EXPECT_EQ(s.ListBox_Measures()->count(), 1);
  s.SelectDataVariables({1});
  s.SpeedButton_Sample()->click();
  EXPECT_EQ(s.Edit_Sample()->text(), QStringLiteral("Sample"));
  EXPECT_EQ(s.SpeedButton_Sample()->text(), QStringLiteral("<"));
  s.SpeedButton_Sample()->click();
  s.SelectDataVariables({1});
  s.IncludeMeasureButton()->click();
  s.LayoutButtons()->button(1)->click();
  EXPECT_TRUE(s.Edit_Sample()->isHidden());

  s.ExcludeAllMeasuresButton()->click();
  EXPECT_EQ(s.DataVarList()->count(), 2);
  EXPECT_TRUE(s.RadioGroup_Layout()->isHidden());
  EXPECT_EQ(s.Model().LayoutIndex, 0);  // reset when hidden
  EXPECT_FALSE(s.CalcButton()->isEnabled());
  Screenshot(&s, QStringLiteral("capability-setup"));
}

// Action opens the analysis window; with the Normal family its table is the one
// dorove-cli prints for the same choices, row by row (Cp 0.892 for the piston rings).
TEST_F(CapabilityFormsTest, ActionShowsTheTableTheCliPrints) {
  CapabilitySetupForm& s = SetupDiameterBySample();
  s.CalcButton()->click();
  CapabilityPlotForm* p = ExistingCapabilityPlotForm();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Capability/Performance & Distribution Analysis - ") + Example);
  EXPECT_EQ(p->ListBox_Selection()->count(), 1);
  EXPECT_TRUE(p->CheckBox_FixX()->isHidden());
  EXPECT_EQ(p->ReturnButton()->toolTip(), QStringLiteral("Return to Capability/Performance Setup Form"));

  p->ComboBox_Dist()->setCurrentIndex(1);  // Normal
  const Rows rows = TableRows(*p);
  const Rows cli = CliTable({"--measures", "Diameter", "--sample", "Sample", "--dist", "Normal"});
  ASSERT_FALSE(cli.empty());
  EXPECT_EQ(rows, cli);
  EXPECT_EQ(Value(rows, "Cp"), QStringLiteral("0.892"));  // the CLI's figure above
  // The normality tests' header cells and the table's own layout.
  EXPECT_EQ(Value(rows, "(A-D)A²*"), QStringLiteral("p-value"));
  EXPECT_FALSE(p->StringGrid_Param()->isHidden());
  // At the window's first size the indices show without scrolling; empty rows are the
  // thin separators.
  const QTableWidget* g = p->StringGrid_Param();
  for (int r = 0; r < g->rowCount(); ++r) {
    const QString label = g->item(r, 0)->text();
    if (label == QStringLiteral("Cp") || label == QStringLiteral("Cpk")) {
      EXPECT_LE(g->visualItemRect(g->item(r, 1)).bottom(), g->viewport()->height()) << label.toStdString();
    }
    if (label.isEmpty() && g->item(r, 1)->text().isEmpty()) {
      EXPECT_EQ(g->rowHeight(r), 5) << r;
    }
  }
  EXPECT_EQ(g->verticalScrollBar()->value(), 0);
  // The table's pop-up Copy: the whole table as tab-separated lines.
  p->StringGrid_Param()->clearSelection();
  p->StringGrid_Param()->actions().at(0)->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\r\nCp\t0.892\r\n")))
      << QApplication::clipboard()->text().toStdString();
  Screenshot(p, QStringLiteral("capability-histogram"));

  p->ReturnButton()->click();
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(p->ReturnButton()->toolTip(), QStringLiteral("Return to Setup"));
}

// A column whose USL is below its LSL leaves the figures that need both limits empty; the
// window says why in the words dorove-cli uses, and only while such a column is chosen.
TEST_F(CapabilityFormsTest, LimitsOutOfOrderAreNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(LoadDataText(dir, QStringLiteral("limits.kivs"),
                           "Swapped\tInOrder\nUSL:\t7\t13\nLSL:\t13\t7\n9\t9\n10\t10\n11\t11\n10\t10\n10\t10\n"));
  CapabilitySetupForm& s = TheCapabilitySetupForm();
  s.show();
  s.Activated();
  QListWidget* vars = s.DataVarList();
  for (int i = 0; i < 2; ++i) {  // the first entry each time: the list shrinks as they go
    QTest::mouseClick(vars->viewport(), Qt::LeftButton, {}, vars->visualItemRect(vars->item(0)).center());
    QTest::mouseClick(s.IncludeMeasureButton(), Qt::LeftButton);
  }
  QTest::mouseClick(s.CalcButton(), Qt::LeftButton);
  CapabilityPlotForm* p = ExistingCapabilityPlotForm();
  ASSERT_TRUE(p && p->isVisible());
  p->ComboBox_Dist()->setFocus();
  QTest::keyClick(p->ComboBox_Dist(), Qt::Key_Down);  // Normal: the table has its indices
  ASSERT_EQ(p->ComboBox_Dist()->currentText(), QStringLiteral("Normal"));
  QListWidget* runs = p->ListBox_Selection();
  const std::pair<const char*, bool> cases[] = {{"Swapped", true}, {"InOrder", false}, {"Swapped", true}};
  for (const auto& [run, named] : cases) {
    SCOPED_TRACE(run);
    const auto found = runs->findItems(QString::fromUtf8(run), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {}, runs->visualItemRect(found[0]).center());
    EXPECT_EQ(Value(TableRows(*p), "Cp").isEmpty(), named);
    EXPECT_EQ(p->SpecOrderLabel()->isVisible(), named);
    EXPECT_EQ(p->SpecOrderLabel()->text(), QStringLiteral("Specification limits out of order"));
    if (named) Screenshot(p, QStringLiteral("capability-limits-out-of-order"));
  }
}

// A family change redraws the table and the curve; Performance hides the family controls
// and forgets the family until Capability comes back.
TEST_F(CapabilityFormsTest, FamilyAndModeChanges) {
  SetupDiameterBySample().CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  EXPECT_EQ(Value(TableRows(p), "Cp"), QStringLiteral("<absent>"));  // no family yet
  EXPECT_EQ(p.Chart1()->graphCount(), 0);
  EXPECT_TRUE(p.CalculatorButton()->isHidden());

  struct Case {
    int kind;
    const char* row;  // the index row the family gives
  };
  for (const Case& c : {Case{1, "Cpk"}, Case{2, "Cpk(E)"}, Case{4, "Cpk(E)"}}) {
    p.ComboBox_Dist()->setCurrentIndex(c.kind);
    const Rows rows = TableRows(p);
    EXPECT_NE(Value(rows, c.row), QStringLiteral("<absent>")) << c.kind;
    EXPECT_EQ(p.Chart1()->graphCount(), 1) << c.kind;  // the fitted density
    EXPECT_FALSE(p.CalculatorButton()->isHidden());
    EXPECT_FALSE(p.SectionBox(2)->isHidden());  // "Fit"
  }
  p.ComboBox_Dist()->setCurrentIndex(1);

  p.RadioButton_Per()->click();
  EXPECT_TRUE(p.ComboBox_Dist()->isHidden());
  EXPECT_TRUE(p.DistLabel()->isHidden());
  EXPECT_TRUE(p.SectionBox(1)->isHidden());
  EXPECT_TRUE(p.SectionBox(2)->isHidden());
  EXPECT_TRUE(p.CalculatorButton()->isHidden());
  EXPECT_EQ(p.SectionBox(3)->text(), QStringLiteral("Performance"));
  const Rows per = TableRows(p);
  EXPECT_EQ(Value(per, "Ppk"), QStringLiteral("0.878"));  // dorove-cli --performance
  EXPECT_EQ(Value(per, "Cpk"), QStringLiteral("<absent>"));
  EXPECT_EQ(p.Chart1()->graphCount(), 0);
  QCoreApplication::processEvents();  // the panel lays out without the hidden controls
  Screenshot(&p, QStringLiteral("capability-performance"));

  p.RadioButton_Cap()->click();
  EXPECT_EQ(p.ComboBox_Dist()->currentIndex(), 1);
  EXPECT_FALSE(p.ComboBox_Dist()->isHidden());
  EXPECT_EQ(Value(TableRows(p), "Cp"), QStringLiteral("0.892"));

  // The probability page: the values and the fitted distribution function.
  p.Pages()->setCurrentIndex(1);
  EXPECT_EQ(p.Chart2()->graphCount(), 2);
  EXPECT_EQ(p.Chart2()->graph(0)->dataCount(), 125);
  EXPECT_FALSE(p.CheckBox_Linear()->isHidden());
  Screenshot(&p, QStringLiteral("capability-probability"));
}

// Activation follows the table: changed cases are analysed afresh; a change of the
// variables sends the user back to the setup, whose lists are rebuilt.
TEST_F(CapabilityFormsTest, ActivationFollowsTheTable) {
  CapabilitySetupForm& s = SetupDiameterBySample();
  s.CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  EXPECT_EQ(Value(TableRows(p), "High"), QStringLiteral("74.0250"));  // the file's largest value

  DataDocument& doc = TheWorkspace().data;
  doc.SetCellText(2, 1, "74.5");
  doc.LeaveEditor();
  p.Activated();
  EXPECT_EQ(Value(TableRows(p), "High"), QStringLiteral("74.5000"));

  ++doc.VariablesChangeCount;
  p.Activated();
  EXPECT_EQ(p.ListBox_Selection()->count(), 0);
  EXPECT_EQ(p.StringGrid_Param()->rowCount(), 0);
  EXPECT_TRUE(s.isVisible());
  s.Activated();
  EXPECT_EQ(s.ListBox_Measures()->count(), 0);
  EXPECT_EQ(s.DataVarList()->count(), 2);
}

// Sample as a group variable: one entry per subgroup after "(All)", the constant X axis
// offered; a subgroup's table counts its five rings, and the constant axis spans the
// range of all of them.
TEST_F(CapabilityFormsTest, GroupsGiveOneEntryPerRun) {
  CapabilitySetupForm& s = TheCapabilitySetupForm();
  s.Activated();
  s.SelectDataVariables({2});
  s.IncludeMeasureButton()->click();
  s.SelectDataVariables({1});
  s.IncludeGroupButton()->click();
  EXPECT_FALSE(s.RadioGroup_Groups()->isHidden());
  s.CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  ASSERT_EQ(p.ListBox_Selection()->count(), 26);  // (All) and the 25 subgroups of the file
  EXPECT_EQ(p.ListBox_Selection()->item(0)->text(), QStringLiteral("(All)"));
  EXPECT_FALSE(p.CheckBox_FixX()->isHidden());
  EXPECT_EQ(Value(TableRows(p), "n"), QStringLiteral("125"));

  p.ListBox_Selection()->setCurrentRow(1);
  EXPECT_EQ(Value(TableRows(p), "n"), QStringLiteral("5"));
  p.DisplaySpecsAction()->setChecked(false);  // the range is the data's alone
  const QCPRange own = p.Chart1()->xAxis->range();
  p.CheckBox_FixX()->setChecked(true);
  const QCPRange fixed = p.Chart1()->xAxis->range();
  EXPECT_LT(fixed.lower, own.lower);
  EXPECT_GT(fixed.upper, own.upper);
  EXPECT_LT(fixed.lower, 73.977);  // below the smallest ring of the file
  EXPECT_GT(fixed.upper, 74.025);  // above the largest
  Screenshot(&p, QStringLiteral("capability-groups"));
}

// The calculator over the Normal fit: a value given its upper tail share of 0.135 % is the
// table's UPL (the 0.99865 quantile); labels and units follow Want and Display; a share
// outside (0, 1) is an error.
TEST_F(CapabilityFormsTest, DistributionCalculator) {
  SetupDiameterBySample().CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  p.ComboBox_Dist()->setCurrentIndex(1);  // Normal
  DistCalcForm& c = p.OpenDistCalc();
  EXPECT_EQ(c.Label_DistTitle()->text(), QStringLiteral("Distribution: Normal"));
  EXPECT_EQ(c.Label_MeasureTitle()->text(), QStringLiteral("Analysis: Piston Ring Inside Diameter (mm)"));

  auto type = [&c](const char* text) {  // through the entry's key filter, as typed
    c.Edit_Value()->setFocus();
    QTest::keyClick(c.Edit_Value(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.Edit_Value(), QString::fromUtf8(text));
  };
  c.WantRadioGroup()->button(2)->click();  // Value (Given Upper-Proportion)
  EXPECT_EQ(c.Label_Value()->text(), QStringLiteral("Proportion Above:"));
  EXPECT_EQ(c.Label_Dtype()->text(), QStringLiteral("%"));
  type("0.135");
  QTest::keyClick(c.Edit_Value(), Qt::Key_Return);  // Enter calculates
  EXPECT_EQ(c.Edit_Result()->text(), Value(TableRows(p), "UPL"));

  c.WantRadioGroup()->button(3)->click();  // lower share of 100 %: no such value
  type("100");
  c.ActionButton()->click();
  EXPECT_EQ(c.Edit_Result()->text(), QStringLiteral("Error"));
  EXPECT_EQ(c.Edit_Observed()->text(), QStringLiteral("Error"));

  c.RadioGroup_Display()->button(2)->click();  // ppm
  EXPECT_EQ(c.Label_Dtype()->text(), QStringLiteral("ppm"));
  c.WantRadioGroup()->button(1)->click();  // Proportion Above
  EXPECT_EQ(c.Label_Dtype()->text(), QString());
  type("74.03");
  c.ActionButton()->click();
  EXPECT_TRUE(c.Edit_Result()->text().endsWith(QStringLiteral(" ppm"))) << c.Edit_Result()->text().toStdString();
  Screenshot(&c, QStringLiteral("capability-calculator"));
}

// Fixed parameters: a bad entry is refused with its message and estimation goes on; Normal
// with mean 74 and sigma 0.01 puts LSL and USL at -3 and +3 sigma, so the expected shares
// are 100 * Phi(-3) = 0.135 % each side (0.270 % in all); another family drops them.
TEST_F(CapabilityFormsTest, FixedParameters) {
  SetupDiameterBySample().CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  p.ComboBox_Dist()->setCurrentIndex(1);  // Normal
  FixedParamForm& f = p.OpenFixedParams();
  EXPECT_EQ(f.ComboBox1()->currentText(), QStringLiteral("Normal"));
  EXPECT_EQ(f.Label(1)->text(), QStringLiteral("Std Deviation:"));
  EXPECT_TRUE(f.Edit(2)->isHidden());

  // Typed as the user types: select what the entry holds, then the keys one by one
  // through the entry's key filter.
  auto type = [](QLineEdit* e, const char* text) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QString::fromUtf8(text));
  };
  type(f.Edit(0), "74");
  type(f.Edit(1), "0");
  f.SetButton()->click();
  ASSERT_FALSE(prompts.log.empty());
  EXPECT_EQ(prompts.log.back().text, "Standard Deviation cannot be <= to Zero!");
  EXPECT_EQ(TheWorkspace().dist.FixedKind, 0);

  type(f.Edit(1), "0.01");
  f.SetButton()->click();
  EXPECT_TRUE(f.isVisible());  // Set keeps the window open
  Rows rows = TableRows(p);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), std::make_pair(QStringLiteral("Normal"), QStringLiteral("Set")));
  EXPECT_EQ(p.StringGrid_Param()->item(0, 0)->background().color(), QColor(Qt::red));
  EXPECT_EQ(Value(rows, "Est %Below Spec"), QStringLiteral("0.135"));
  EXPECT_EQ(Value(rows, "Est %Out Spec"), QStringLiteral("0.270"));
  EXPECT_EQ(static_cast<double>(TheWorkspace().dist.DistMu), 74.0);  // as typed, not as fitted
  EXPECT_EQ(static_cast<double>(TheWorkspace().dist.DistSigma), 0.01);
  Screenshot(&f, QStringLiteral("capability-fixed-parameters"));

  p.ComboBox_Dist()->setCurrentIndex(2);  // Exponential (0)
  EXPECT_TRUE(f.isHidden());
  EXPECT_EQ(TheWorkspace().dist.FixedKind, 0);
  EXPECT_NE(TableRows(p).front().second, QStringLiteral("Set"));
}

// Save As writes the visible chart in the format its extension names; an extension
// without a writer is refused. Print sends the chart to the printer the dialog chose.
TEST_F(CapabilityFormsTest, TheMouseZoomsAndPansAsInEveryChartWindow) {
  SetupDiameterBySample().CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  QApplication::processEvents();
  QTabBar* tabs = p.Pages()->tabBar();
  for (int page : {0, 1}) {
    SCOPED_TRACE(page == 0 ? "histogram" : "probability plot");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    ASSERT_EQ(p.Pages()->currentIndex(), page);
    QApplication::processEvents();
    CheckChartMouse(page == 0 ? p.Chart1() : p.Chart2(), p.ZoomOutAction(), [&] { p.FileModsAction()->trigger(); }, nullptr);
  }
}

TEST_F(CapabilityFormsTest, SaveAndPrintGraph) {
  SetupDiameterBySample().CalcButton()->click();
  CapabilityPlotForm& p = TheCapabilityPlotForm();
  QAction* save = nullptr;
  for (QAction* a : p.findChildren<QAction*>())
    if (a->text() == QStringLiteral("Save &As...")) save = a;
  ASSERT_TRUE(save);
  QTemporaryDir dir;
  int jpegAsked = 0;
  SetJpegOptionsAnswer([&](JpegOptions& o) {
    ++jpegAsked;
    EXPECT_EQ(o.quality, 95);
    return true;
  });
  for (const char* name : {"chart.png", "chart.JPG", "chart.wmf"}) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    SetFileDialogAnswer([path](const FileDialogRequest&) { return path; });
    prompts.log.clear();
    save->trigger();
    const bool written = !path.endsWith(QStringLiteral(".wmf"));
    EXPECT_EQ(QFileInfo::exists(path), written) << name;
    EXPECT_EQ(prompts.Count("error"), written ? 0 : 1) << name;
  }
  EXPECT_EQ(prompts.log.back().text, "File Extension Not Valid!");
  EXPECT_EQ(jpegAsked, 1);

  // The print preview's pages go to a PDF file here.
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  SetPrintPreviewAnswer([pdf](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    paint(&printer);
  });
  for (QAction* a : p.findChildren<QAction*>())
    if (a->text() == QStringLiteral("&Print...")) a->trigger();
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

}  // namespace
}  // namespace dorove::gui::test
