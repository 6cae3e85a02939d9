#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <string>
#include <qcustomplot.h>

#include "charting/ChartPlottables.h"
#include "gui/ChartMouseCheck.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/attrcharts/AttrChartForm.h"
#include "gui/attrcharts/AttrSetupForm.h"
#include "gui/common/FileDialogs.h"
#include "gui/output/GraphOutput.h"
#include "gui/editing/DataForm.h"
#include "gui/widgets/PointLabelForm.h"

namespace dorove::gui::test {
namespace {

// Defectives of two lots with varying sample sizes; case 4 has no sample size.
const char* kData =
    "Day\tInspected\tDefective\tLot\tBlank\n"
    "1\t120\t4\t1\t\n2\t90\t6\t1\t\n3\t90\t4\t1\t\n4\t\t8\t1\t\n5\t110\t3\t2\t\n"
    "6\t80\t7\t2\t\n7\t80\t9\t2\t\n8\t100\t2\t2\t\n9\t100\t5\t2\t\n10\t120\t25\t2\t\n";

class AttrChartFormsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(LoadDataText(dir, QStringLiteral("lots.kivs"), kData));
    // Through the main window's button, as a user opens it.
    QTest::mouseClick(main->Button_AttrCharts, Qt::LeftButton);
    setup = ExistingAttrSetupForm();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible());
    setup->Activated();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();
    GuiTest::TearDown();
  }

  // Near the left edge: a radio button or check box takes clicks on its mark and text only.
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  void ChooseCalc(int index) {
    QComboBox* c = setup->CalcBox();
    c->setFocus();
    while (c->currentIndex() < index) QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() > index) QTest::keyClick(c, Qt::Key_Up);
  }
  // Page "Columns": Defective counted out of Inspected.
  void ChooseDefectivesOfInspected() {
    const auto& p = setup->Page(0);
    ClickItem(p.dataVars, "Defective");
    Click(setup->MeasureIn());
    ClickItem(p.dataVars, "Inspected");
    Click(p.sizeButton);
  }

  // Opens a data file of its own as a user does, the setup window up to date with it.
  void LoadData(const char* name, const char* data) {
    ASSERT_TRUE(LoadDataText(dir, QString::fromUtf8(name), data));
    setup->Activated();
  }
  // The chart window after Action with Defective and Scratches counted out of Inspected.
  AttrChartForm* ActionWithTwoRuns() {
    if (setup->ListBox_Measures()->count() == 0) {
      const auto& p = setup->Page(0);
      for (const char* measure : {"Defective", "Scratches"}) {
        ClickItem(p.dataVars, measure);
        Click(setup->MeasureIn());
      }
      ClickItem(p.dataVars, "Inspected");
      Click(p.sizeButton);
    }
    Click(setup->ActionButton());
    AttrChartForm* chart = ExistingAttrChartForm();
    EXPECT_TRUE(chart && chart->isVisible());
    if (chart) {
      chart->resize(900, 600);
      QApplication::processEvents();
    }
    return chart;
  }

  std::unique_ptr<MainWindow> main;
  QTemporaryDir dir;
  AttrSetupForm* setup = nullptr;
};

// Two count columns; Scratches has a blank (a break when breaks are shown) and day 10 is
// out of control in both.
const char* kTwoRuns =
    "Day\tInspected\tDefective\tScratches\n"
    "1\t120\t4\t3\n2\t90\t6\t2\n3\t90\t4\t4\n4\t100\t8\t1\n5\t110\t3\t\n"
    "6\t80\t7\t2\n7\t80\t9\t3\n8\t100\t2\t2\n9\t100\t5\t1\n10\t120\t25\t30\n";

// What the plot holds: every plottable's geometry and colours, the axes' labels (values,
// positions, codes) and the marks' texts. The labels are made by a repaint, which this
// does.
QString DrawnState(QCustomPlot& plot) {
  plot.replot();
  QString out;
  QTextStream s(&out);
  for (int i = 0; i < plot.plottableCount(); ++i) {
    QCPAbstractPlottable* p = plot.plottable(i);
    s << p->name() << ':';
    if (auto* l = dynamic_cast<charting::PolylinePlottable*>(p))
      for (const auto& piece : l->Pieces()) {
        s << piece.Pen.color().name();
        for (const QPointF& q : piece.Points) s << ' ' << q.x() << ',' << q.y();
      }
    if (auto* c = dynamic_cast<charting::PointPlottable*>(p)) {
      s << c->Outline().name() << c->Fill().color().name();
      for (const QPointF& q : c->Points()) s << ' ' << q.x() << ',' << q.y();
    }
    if (auto* b = dynamic_cast<charting::BandPlottable*>(p))
      for (const auto& band : b->Bands()) s << ' ' << band.X1 << ',' << band.Y1 << ',' << band.Rgb;
    if (auto* sep = dynamic_cast<charting::SeparatorPlottable*>(p))
      for (const auto& x : sep->Separators()) s << ' ' << x.X << x.Label;
    s << '\n';
  }
  if (QCPAxisRect* r = plot.axisRects().value(0))
    for (QCPAxis* a : r->axes()) s << a->tickVectorLabels().join(QLatin1Char(' ')) << '\n';
  for (int i = 0; i < plot.itemCount(); ++i)
    if (auto* t = qobject_cast<QCPItemText*>(plot.item(i))) s << '\n' << t->text();
  return out;
}

TEST_F(AttrChartFormsTest, SetupChoicesFollowTheRules) {
  const auto& cols = setup->Page(0);
  ChooseDefectivesOfInspected();
  EXPECT_EQ(cols.sizeEdit->text(), QStringLiteral("Inspected"));
  EXPECT_EQ(cols.sizeButton->text(), QStringLiteral("<"));
  // c: a count per one unit; the sample size column goes back to its list.
  Click(setup->TypeButtons()->button(2));
  EXPECT_TRUE(cols.constant->isChecked());
  EXPECT_EQ(cols.sizeEdit->text(), QStringLiteral("1"));
  EXPECT_FALSE(cols.sizeButton->isVisible());
  EXPECT_EQ(cols.dataVars->findItems(QStringLiteral("Inspected"), Qt::MatchExactly).size(), 1);
  Click(setup->CenterButtons()->button(2));  // Known Parameter
  EXPECT_EQ(setup->KnownLabel()->text(), QStringLiteral("Lambda:"));
  EXPECT_TRUE(setup->KnownEdit()->isVisible());
  EXPECT_FALSE(cols.setsBox->isVisible());  // no sets with a known centre
  // Back to p: the constant stays until unticked, the parameter is Pi.
  Click(setup->TypeButtons()->button(0));
  EXPECT_EQ(setup->KnownLabel()->text(), QStringLiteral("Pi:"));
  Click(cols.constant);
  EXPECT_TRUE(cols.sizeButton->isVisible());
  EXPECT_TRUE(cols.sizeEdit->isReadOnly());

  // Sets: shown for the mean centre, hidden (and given back) under "None".
  Click(setup->CenterButtons()->button(0));
  ASSERT_TRUE(cols.setsBox->isVisible());
  ClickItem(cols.dataVars, "Lot");
  Click(cols.setsButton);
  EXPECT_EQ(cols.setsEdit->text(), QStringLiteral("Lot"));
  ChooseCalc(0);
  EXPECT_FALSE(cols.setsBox->isVisible());
  EXPECT_EQ(setup->Model().Pages[0].SetColumn, 0);
  EXPECT_EQ(cols.dataVars->findItems(QStringLiteral("Lot"), Qt::MatchExactly).size(), 1);
  EXPECT_FALSE(setup->CenterBox()->isVisible());
  EXPECT_FALSE(setup->StdErrEdit()->isVisible());
  ChooseCalc(7);
  EXPECT_TRUE(setup->UserBox()->isVisible());
  Click(setup->UserCheck(2));
  EXPECT_FALSE(setup->UserEdit(2)->isVisible());
  Screenshot(setup, QStringLiteral("attr-setup"));
}

TEST_F(AttrChartFormsTest, ValidationMessagesInOrder) {
  ChooseDefectivesOfInspected();
  // A known parameter that is not shown never blocks Action.
  Click(setup->CenterButtons()->button(2));
  ChooseCalc(7);  // User Defined: the centre is hidden
  QTest::keyClicks(setup->UserEdit(0), "0.2");
  QTest::keyClicks(setup->UserEdit(1), "0.3");  // UCL below CL
  QTest::keyClicks(setup->UserEdit(2), "0");
  Click(setup->ActionButton());
  ASSERT_EQ(prompts.Texts("error"), std::vector<std::string>{"User Defined Limits Not Valid!"});
  setup->UserEdit(1)->selectAll();
  QTest::keyClicks(setup->UserEdit(1), "0.1");
  Click(setup->ActionButton());
  EXPECT_EQ(prompts.Count("error"), 1);
  ASSERT_NE(ExistingAttrChartForm(), nullptr);
  EXPECT_TRUE(ExistingAttrChartForm()->isVisible());
  // A user-defined LCL of 0 is a line at 0.
  const ControlChartModel& m = ExistingAttrChartForm()->Model();
  const int lcl = m.FindSeries("Series_LCL");
  bool drawnAtZero = false;
  for (const auto& line : m.StepLines)
    if (line.Series == lcl && line.Points.front().Y == 0) drawnAtZero = true;
  EXPECT_TRUE(drawnAtZero);

  // The centre shown again: an empty parameter is refused before the sample size.
  ChooseCalc(1);
  Click(setup->Page(0).constant);
  Click(setup->ActionButton());
  EXPECT_EQ(prompts.Texts("error").back(), "Known Parameter Not Valid!");
  QTest::keyClicks(setup->KnownEdit(), "0.05");
  Click(setup->ActionButton());
  EXPECT_EQ(prompts.Texts("error").back(), "Sample size not given!");

  // Page "Reference" without a measure: a beep, no chart.
  const int beeps = prompts.Count("beep");
  QTabBar* tabs = setup->PageControl()->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  ASSERT_EQ(setup->PageControl()->currentIndex(), 1);
  EXPECT_FALSE(ExistingAttrChartForm()->isVisible());  // the picture no longer matches
  ClickItem(setup->Page(1).dataVars, "Lot");
  Click(setup->GroupIn());
  ClickItem(setup->Page(1).dataVars, "Inspected");
  Click(setup->Page(1).sizeButton);
  Click(setup->ActionButton());
  EXPECT_EQ(prompts.Count("beep"), beeps + 1);
  EXPECT_EQ(prompts.Count("error"), 3);
}

TEST_F(AttrChartFormsTest, NoChartsFound) {
  const auto& p = setup->Page(0);
  ClickItem(p.dataVars, "Blank");
  Click(setup->MeasureIn());
  ClickItem(p.dataVars, "Inspected");
  Click(p.sizeButton);
  Click(setup->ActionButton());
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"No Charts Found!"});
  EXPECT_FALSE(ExistingAttrChartForm() && ExistingAttrChartForm()->isVisible());
}

TEST_F(AttrChartFormsTest, DrawnChartWithSetsZonesAndLabelsThatSurviveEnter) {
  ChooseDefectivesOfInspected();
  ClickItem(setup->Page(0).dataVars, "Lot");
  Click(setup->Page(0).setsButton);
  Click(setup->ActionButton());
  AttrChartForm* chart = ExistingAttrChartForm();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->ListBox_Selection()->count(), 1);
  chart->Action("Zones")->trigger();
  chart->resize(900, 600);
  QApplication::processEvents();
  QCustomPlot* plot = chart->Chart();
  plot->replot();

  // The plottables: one unbroken UCL piece per stretch of present limits (no holes after
  // steps), broken only at the point without a sample size; zones; both set separators.
  std::map<QString, QCPAbstractPlottable*> byName;
  for (int i = 0; i < plot->plottableCount(); ++i) byName[plot->plottable(i)->name()] = plot->plottable(i);
  auto* ucl = dynamic_cast<charting::PolylinePlottable*>(byName[QStringLiteral("Series_UCL")]);
  ASSERT_NE(ucl, nullptr);
  ASSERT_EQ(ucl->Pieces().size(), 2u);
  const auto& first = ucl->Pieces()[0].Points;
  EXPECT_EQ(first.front().x(), -0.5);
  EXPECT_EQ(first.back().x(), 2.25);  // a quarter spacing past point 3 into the gap at 4
  for (size_t k = 1; k < first.size(); ++k) EXPECT_GE(first[k].x(), first[k - 1].x());
  for (const auto& piece : ucl->Pieces())
    for (const QPointF& q : piece.Points) EXPECT_GT(q.y(), 0);
  auto* zones = dynamic_cast<charting::BandPlottable*>(byName[QStringLiteral("Zones")]);
  ASSERT_NE(zones, nullptr);
  EXPECT_FALSE(zones->Bands().empty());
  auto* seps = dynamic_cast<charting::SeparatorPlottable*>(byName[QStringLiteral("Separators")]);
  ASSERT_NE(seps, nullptr);
  ASSERT_EQ(seps->Separators().size(), 2u);
  EXPECT_EQ(seps->Separators()[1].Label, QStringLiteral(" Lot=2 "));
  const auto l = charting::FindControlChartLayout(*plot);
  EXPECT_GT(l.ValueAxis(0)->range().upper, 25.0 / 120);
  EXPECT_GE(l.ValueAxis(0)->range().lower, 0.0);
  EXPECT_EQ(chart->Summary()->toPlainText().split(QLatin1Char('\n')).size(), 3);
  EXPECT_TRUE(chart->Summary()->toPlainText().startsWith(QStringLiteral("       UCL = ")));
  Screenshot(chart, QStringLiteral("attr-chart-p"));
  EXPECT_EQ(chart->Action("Return")->text(), QStringLiteral("&Return to Attributes Chart Setup Form"));

  // Saved as PNG and PDF, printed to a PDF file.
  for (const char* name : {"p.png", "p.pdf"}) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    SetFileDialogAnswer([path](const FileDialogRequest&) { return path; });
    chart->Action("SaveAs")->trigger();
    EXPECT_GT(QFileInfo(path).size(), 1000) << name;
  }
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  const auto previous = SetPrintPreviewAnswer([printed](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    paint(&printer);
  });
  chart->Action("Print")->trigger();
  SetPrintPreviewAnswer(previous);
  EXPECT_GT(QFileInfo(printed).size(), 1000);

  // A point label stays through Enter in the run list; Show Breaks clears it.
  AttrChartState& a = TheWorkspace().attrChart;
  a.PointLabels[1] = "start";
  chart->DisplayAttrChart();
  EXPECT_TRUE(chart->Action("ClearText")->isEnabled());
  chart->ListBox_Selection()->setFocus();
  QTest::keyClick(chart->ListBox_Selection(), Qt::Key_Return);
  EXPECT_EQ(a.PointLabels[1], "start");
  ASSERT_EQ(chart->Model().Marks.size(), 1u);
  EXPECT_EQ(chart->Model().Marks[0].Text, "start");
  chart->Action("ShowBreaks")->trigger();
  EXPECT_EQ(a.PointLabels[1], "");
  EXPECT_FALSE(chart->Action("ClearText")->isEnabled());

  // Codes follow the violations.
  chart->Action("Codes")->trigger();
  EXPECT_FALSE(chart->Model().PositionCodes.empty());
  chart->Action("Violations")->trigger();
  EXPECT_FALSE(chart->Action("Codes")->isChecked());
  EXPECT_FALSE(chart->Action("Codes")->isEnabled());
  EXPECT_TRUE(chart->Model().PositionCodes.empty());
}

// Every change of what the chart shows repaints it at once: other plottables (or marks)
// and another picture on screen, never the last run's or file's chart beside this one's
// limits.
TEST_F(AttrChartFormsTest, EveryChangeRepaintsTheChart) {
  LoadData("two-runs.kivs", kTwoRuns);
  AttrChartForm* chart = ActionWithTwoRuns();
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->ListBox_Selection()->count(), 2);
  QCustomPlot* plot = chart->Chart();
  const auto labelAPoint = [&] {
    const ControlChartModel& m = chart->Model();
    const ChartEntry& e = m.Series[size_t(m.FindSeries("Series_Stat"))].Entries[2];
    const auto l = charting::FindControlChartLayout(*plot);
    const QPoint at(qRound(l.KeyAxis(0)->coordToPixel(e.X)), qRound(l.ValueAxis(0)->coordToPixel(e.Value)));
    QTimer::singleShot(0, [] {
      auto* form = qobject_cast<PointLabelForm*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      QTest::keyClicks(form->Edit_Text(), QStringLiteral("new gauge"));
      QTest::keyClick(form->Edit_Text(), Qt::Key_Return);
    });
    QTest::mouseClick(plot, Qt::LeftButton, {}, at);
  };
  const auto anotherFile = [&] {
    std::string data = kTwoRuns;
    data.replace(data.find("\t25\t30"), 6, "\t12\t17");
    LoadData("two-runs-again.kivs", data.c_str());
    ASSERT_EQ(ActionWithTwoRuns(), chart);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"another run", [&] { ClickItem(chart->ListBox_Selection(), "Scratches"); }},
      {"zones", [&] { chart->Action("Zones")->trigger(); }},
      {"codes", [&] { chart->Action("Codes")->trigger(); }},
      {"black and white", [&] { chart->Action("BlackWhite")->trigger(); }},
      {"breaks", [&] { chart->Action("ShowBreaks")->trigger(); }},
      {"a point label", labelAPoint},
      {"clear the labels", [&] { chart->Action("ClearText")->trigger(); }},
      {"decimals", [&] { chart->Action("Decimals2")->trigger(); }},
      {"another file and Action", anotherFile},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const QString drawn = DrawnState(*plot);
    const QImage shown = plot->grab().toImage();
    step.act();
    // The picture first: reading the drawn state repaints.
    EXPECT_NE(plot->grab().toImage(), shown);
    EXPECT_NE(DrawnState(*plot), drawn);
  }
  Screenshot(chart, QStringLiteral("attr-chart-after-changes"));
  chart->Action("BlackWhite")->trigger();  // the program-wide colour choice back
}

TEST_F(AttrChartFormsTest, TheMouseZoomsAndPansAsInEveryChartWindow) {
  ChooseDefectivesOfInspected();
  Click(setup->ActionButton());
  AttrChartForm* chart = ExistingAttrChartForm();
  ASSERT_TRUE(chart && chart->isVisible());
  chart->resize(900, 600);
  QApplication::processEvents();
  CheckChartMouse(
      chart->Chart(), chart->Action("ZoomOut"), [&] { chart->Action("Connect")->trigger(); },
      [&] { chart->Action("Decimals2")->trigger(); });
}

}  // namespace
}  // namespace dorove::gui::test
