#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <fstream>
#include <qcustomplot.h>

#include "charting/ControlChartDraw.h"
#include "core/varcharts/VarSetupModel.h"
#include "gui/ChartMouseCheck.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/editing/DataForm.h"
#include "gui/varcharts/VarChartForm.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/widgets/ChartTitlesForm.h"
#include "gui/widgets/PointLabelForm.h"

namespace dorove::gui::test {
namespace {

// Subgroups of 5 widths in three lots; subgroup `empty` has no value (a break when
// breaks are shown) and subgroup 7 lies far above the others (out of control).
QString WriteData(const QTemporaryDir& dir, int subgroups, int empty) {
  const QString path = dir.filePath(QStringLiteral("widths.kivs"));
  std::ofstream out(path.toStdString());
  out << "Sample\tWidth\tLot\nUSL:\t\t10.9\t\nTarget:\t\t10\t\nLSL:\t\t9.1\t\n";
  unsigned seed = 7;
  for (int g = 1; g <= subgroups; ++g) {
    const char* lot = g <= subgroups * 3 / 8 ? "A" : g <= subgroups * 3 / 4 ? "B" : "C";
    for (int k = 0; k < 5; ++k) {
      seed = seed * 1103515245u + 12345u;
      const double noise = double((seed >> 16) % 1000) / 1000.0 - 0.5;
      const double v = 10 + noise * 0.8 + (g == 7 ? 1.5 : 0) + (lot[0] == 'B' ? 0.15 : 0);
      out << g << "\t";
      if (g != empty) out << v;
      out << "\t" << lot << "\n";
    }
  }
  return path;
}

class VarChartFormTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    main = std::make_unique<MainWindow>();
    main->show();
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();  // takes the program's other windows with it
    GuiTest::TearDown();
  }
  // Width by Sample, Mean and Range with their default limits, Lot as the sets (the
  // choices the setup window would make), then the setup's Action.
  VarChartForm& Open(int subgroups = 40, int empty = 20, bool sets = true) {
    return OpenFile(WriteData(dir, subgroups, empty), sets);
  }
  VarChartForm& OpenFile(const QString& path, bool sets) {
    TheDataForm().LoadFile(path);
    TheWorkspace().data.LeaveEditor();
    Workspace& ws = TheWorkspace();
    VarSetupModel m;
    m.Reset(ws.data.ColumnNames());
    m.IncludeChartVariable(2);
    m.ChooseSampleVariable(1);
    if (sets) m.ChooseSets(3);
    m.RefreshVarSetup();
    {
      ScriptedPrompts answers;
      ScopedPrompts scope(answers);
      EXPECT_TRUE(ValidateVarSetup(m, ws.varChart, answers));
      TheVarChartSession().SetupRunInfo(m, answers);
    }
    StoreVarChartTableStamp();
    EXPECT_EQ(ws.varChart.LocChartType, ChartType::Mean);
    EXPECT_EQ(ws.varChart.DispChartType, ChartType::Range);
    ShowVARchartForm(main.get(), QStringLiteral("Variables Chart Setup Form"));
    VarChartForm& f = TheVarChartForm();
    f.resize(1000, 700);
    QApplication::processEvents();
    return f;
  }
  static QPointF PointPixel(VarChartForm& f, int series, int entry) {
    const ControlChartModel& m = f.Model();
    const ChartSeries& s = m.Series[size_t(series)];
    const ChartEntry& e = s.Entries[size_t(entry)];
    const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
    return {l.KeyAxis(s.Pane)->coordToPixel(e.X), l.ValueAxis(s.Pane)->coordToPixel(e.Value)};
  }
  static void Toggle(VarChartForm& f, const char* caption) { f.Command(QString::fromUtf8(caption))->trigger(); }

  QTemporaryDir dir;
  std::unique_ptr<MainWindow> main;
};

TEST_F(VarChartFormTest, TheFirstChartIsDrawnWithEveryViewOption) {
  const int builds = VarChartBuildCount();
  VarChartForm& f = Open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Variables Chart - ") + dir.filePath(QStringLiteral("widths.kivs")));
  EXPECT_EQ(f.ListBox_Selection()->count(), 1);
  EXPECT_EQ(VarChartBuildCount(), builds + 1);
  EXPECT_EQ(f.findChild<QAction*>(QStringLiteral("ReturnTool"))->toolTip(),
            QStringLiteral("Return to Variables Chart Setup Form"));
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
  ASSERT_TRUE(l.Panes[0] && l.Panes[1]);
  EXPECT_EQ(l.Title->text(), QString::fromStdString(f.Model().Title.front()));
  Screenshot(&f, QStringLiteral("varchart-mean-range"));

  for (const char* option : {"Display Zones", "Display Control Violation Codes", "&Show Breaks",
                             "&Add Limit Information to Chart"})
    Toggle(f, option);
  EXPECT_FALSE(f.Model().Zones.empty());
  EXPECT_FALSE(f.Model().PositionCodes.empty());
  EXPECT_FALSE(f.Model().Foot.empty());
  EXPECT_EQ(f.Model().Separators.size(), 3u);  // the first lot's label and two changes
  Screenshot(&f, QStringLiteral("varchart-zones-codes-breaks"));
  Toggle(f, "&Black && White");
  EXPECT_TRUE(f.Model().BlackAndWhite);
  Screenshot(&f, QStringLiteral("varchart-black-and-white"));
  Toggle(f, "&Black && White");
  EXPECT_EQ(VarChartBuildCount(), builds + 7);
}

// The sizing slider: at 90 only the location chart, at 10 only the dispersion chart (in
// the upper pane); between 15 and 85 the panes are resized without a new draw.
TEST_F(VarChartFormTest, SizingAddsOrRemovesAChartOnlyAt10And90) {
  VarChartForm& f = Open();
  QSlider* s = f.TrackBar_Sizing();
  struct Step {
    int position;
    bool redraw;
    bool upper, lower;
    const char* hint;
  };
  const Step steps[] = {{90, true, true, false, "Location/Dispersion Chart Sizing (100%/0%)"},
                        {85, true, true, true, "Location/Dispersion Chart Sizing (85%/15%)"},
                        {15, false, true, true, "Location/Dispersion Chart Sizing (15%/85%)"},
                        {10, true, true, false, "Location/Dispersion Chart Sizing (0%/100%)"}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.position);
    const int builds = VarChartBuildCount();
    s->setValue(st.position);
    EXPECT_EQ(VarChartBuildCount(), builds + (st.redraw ? 1 : 0));
    const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
    EXPECT_EQ(l.Panes[0] != nullptr, st.upper);
    EXPECT_EQ(l.Panes[1] != nullptr, st.lower);
    EXPECT_EQ(s->toolTip().toStdString(), st.hint);
    if (st.position == 90) Screenshot(&f, QStringLiteral("varchart-one-pane"));
  }
  // At 10 the upper pane carries the dispersion chart.
  EXPECT_EQ(f.Model().Panes[0].AxisTitle, "R");
}

// Zoom Out follows the user's zooming only: the chart's own range changes (a draw, a
// linked pane following) leave it disabled.
TEST_F(VarChartFormTest, ZoomOutIsEnabledByAUserZoomOnly) {
  VarChartForm& f = Open();
  QAction* zoomOut = f.Command(QStringLiteral("Zoom Out"));
  ASSERT_TRUE(zoomOut);
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
  const QCPRange drawn = l.BottomAxis()->range();
  l.BottomAxis()->setRange(3, 9);
  EXPECT_FALSE(zoomOut->isEnabled());
  l.BottomAxis()->setRange(drawn);
  // A box drawn with the mouse over the upper pane zooms into it.
  QWidget* chart = f.Chart();
  const QRect pane = l.Panes[0]->rect();
  const QPoint from = pane.topLeft() + QPoint(pane.width() / 4, pane.height() / 4);
  const QPoint to = pane.topLeft() + QPoint(pane.width() / 2, pane.height() / 2);
  QTest::mousePress(chart, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
  EXPECT_TRUE(zoomOut->isEnabled());
  EXPECT_LT(l.BottomAxis()->range().size(), drawn.size() * 0.5);
  // The lower pane follows the upper one.
  EXPECT_EQ(l.KeyAxis(1)->range(), l.KeyAxis(0)->range());
  zoomOut->trigger();
  EXPECT_FALSE(zoomOut->isEnabled());
  EXPECT_EQ(charting::FindControlChartLayout(*f.Chart()).BottomAxis()->range(), drawn);
  // The mouse wheel zooms too.
  const QPointF at = pane.center();
  QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(chart, &wheel);
  EXPECT_TRUE(zoomOut->isEnabled());
}

TEST_F(VarChartFormTest, TheMouseZoomsAndPansAsInEveryChartWindow) {
  VarChartForm& f = Open();
  CheckChartMouse(
      f.Chart(), f.Command(QStringLiteral("Zoom Out")), [&] { Toggle(f, "&Connect Points"); },
      [&] { f.DecimalsMenu()->actions().at(3)->trigger(); });
}

// The read-out under the mouse: a computed mean without its binary noise, or with the
// chart's decimals.
TEST_F(VarChartFormTest, ReadOutShowsTheValueAsTheAxisRoundsIt) {
  VarChartForm& f = OpenFile(QStringLiteral(DOROVE_EXAMPLES_DIR "/piston-rings.kivs"), false);
  f.activateWindow();
  QApplication::setActiveWindow(&f);
  const int loc = f.Model().FindSeries("Series_Loc");
  ASSERT_GE(loc, 0);
  auto hover = [&] {
    // Subgroup 10: 74.022, 74.018, 74.001, 74.019, 74.014; mean 74.0148 by hand.
    const QPoint at = PointPixel(f, loc, 9).toPoint();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(f.Chart()->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.Chart(), &move);
    return f.ValueLabel()->text().toStdString();
  };
  EXPECT_EQ(hover(), "X=10  Y=74.0148");
  f.DecimalsMenu()->actions().at(3)->trigger();  // 2 decimals
  EXPECT_EQ(hover(), "X=10  Y=74.01");
}

// A click on a statistic point opens "Enter Text for Point"; the text typed there
// becomes the point's label, kept by point number in the chart's label array.
TEST_F(VarChartFormTest, ClickingAPointLabelsIt) {
  VarChartForm& f = Open();
  const int loc = f.Model().FindSeries("Series_Loc");
  const QPointF pixel = PointPixel(f, loc, 6);
  const int point = f.Model().Series[size_t(loc)].Entries[6].Point;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<PointLabelForm*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    seen = true;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Enter Text for Point"));
    form->Edit_Text()->selectAll();
    QTest::keyClicks(form->Edit_Text(), QStringLiteral("New tool"));
    QTest::keyClick(form->Edit_Text(), Qt::Key_Return);
  });
  QTest::mouseClick(f.Chart(), Qt::LeftButton, {}, pixel.toPoint());
  EXPECT_TRUE(seen);
  EXPECT_EQ(TheVarChartSession().Chart.Labels[0].Get(point), "New tool");
  EXPECT_EQ(LastPointText(), QStringLiteral("New tool"));
  ASSERT_EQ(f.Model().Marks.size(), 1u);
  EXPECT_EQ(f.Model().Marks[0].Text, "New tool");
  EXPECT_EQ(f.Chart()->itemCount(), 1);
  // Cancel changes nothing.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<PointLabelForm*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    QTest::keyClicks(form->Edit_Text(), QStringLiteral("xyz"));
    form->reject();
  });
  QTest::mouseClick(f.Chart(), Qt::LeftButton, {}, pixel.toPoint());
  EXPECT_EQ(TheVarChartSession().Chart.Labels[0].Get(point), "New tool");
  f.Command(QStringLiteral("Clear Point &Text"))->trigger();
  EXPECT_EQ(f.Chart()->itemCount(), 0);
}

// The titles window: every change shows at once; Cancel gives back the titles and sizes;
// sizes outside 6..72 are not applied; OK keeps the texts for "Last Text".
TEST_F(VarChartFormTest, TitlesWindowCancelRestoresAndOkIsRemembered) {
  VarChartForm& f = Open();
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
  const QString title = l.Title->text(), y = l.ValueAxis(0)->label(), y2 = l.ValueAxis(1)->label();
  const int ySize = l.ValueAxis(0)->labelFont().pointSize();
  auto edit = [&](bool ok) {
    QTimer::singleShot(0, [&, ok] {
      auto* form = qobject_cast<ChartTitlesForm*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      EXPECT_TRUE(form->Edit_Y2()->isVisibleTo(form));  // the dispersion axis has a title
      form->Edit_Y()->selectAll();
      QTest::keyClicks(form->Edit_Y(), QStringLiteral("Mean width"));
      EXPECT_EQ(l.ValueAxis(0)->label(), QStringLiteral("Mean width"));
      QLineEdit* size = form->SizeBox(1)->lineEdit();
      size->selectAll();
      QTest::keyClicks(size, QStringLiteral("99"));  // not a size: nothing changes
      EXPECT_EQ(l.ValueAxis(0)->labelFont().pointSize(), ySize);
      size->selectAll();
      QTest::keyClicks(size, QStringLiteral("20"));
      EXPECT_EQ(l.ValueAxis(0)->labelFont().pointSize(), 20);
      EXPECT_EQ(l.ValueAxis(1)->labelFont().pointSize(), 20);  // Y2 follows Y
      Screenshot(form, QStringLiteral("chart-titles"));
      if (ok) form->accept();
      else form->reject();
    });
    f.Command(QStringLiteral("Edit &Titles"))->trigger();
  };
  edit(false);
  EXPECT_EQ(l.Title->text(), title);
  EXPECT_EQ(l.ValueAxis(0)->label(), y);
  EXPECT_EQ(l.ValueAxis(1)->label(), y2);
  EXPECT_EQ(l.ValueAxis(0)->labelFont().pointSize(), ySize);
  EXPECT_EQ(l.ValueAxis(1)->labelFont().pointSize(), ySize);
  edit(true);
  EXPECT_EQ(l.ValueAxis(0)->label(), QStringLiteral("Mean width"));
  EXPECT_EQ(LastTitles().Y, QStringLiteral("Mean width"));
  EXPECT_EQ(LastTitles().Title, title);
}

// The View menu brings its items up to date when it opens.
TEST_F(VarChartFormTest, ViewMenuEnablingFollowsTheOptions) {
  VarChartForm& f = Open();
  auto item = [&](const char* caption) { return f.Command(QString::fromUtf8(caption)); };
  struct Case {
    const char* toggle;  // an option switched before the menu opens (nullptr: none)
    const char* item;
    bool enabled;
  };
  const Case cases[] = {{nullptr, "Show \u00b1&3 Sigma Lines", false},     // a Mean chart without all points
                        {nullptr, "Remove Plot of Location Statistics", false},
                        {nullptr, "Display Zones", true},                   // limits are shown
                        {nullptr, "Clear Point &Text", false},
                        {"Show &All Points", "Show \u00b1&3 Sigma Lines", true},
                        {nullptr, "Remove Plot of Location Statistics", true},
                        {nullptr, "Show Specifications", true},
                        {"&Display Control Violations", "Display Control Violation Codes", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    if (c.toggle) item(c.toggle)->trigger();
    emit f.ViewMenu()->aboutToShow();
    EXPECT_EQ(item(c.item)->isEnabled(), c.enabled);
  }
  // Turning all points off unchecks what needs them.
  item("Show \u00b1&3 Sigma Lines")->trigger();
  ASSERT_TRUE(item("Show \u00b1&3 Sigma Lines")->isChecked());
  item("Show &All Points")->trigger();
  EXPECT_FALSE(item("Show \u00b1&3 Sigma Lines")->isChecked());
  // Axis decimals: the submenu names the choice.
  f.DecimalsMenu()->actions().at(3)->trigger();
  EXPECT_EQ(f.DecimalsMenu()->title(), QStringLiteral("Axis Decimal &Places (2)"));
  EXPECT_EQ(f.DrawOptions().AxisDecimals, 2);
}

// Two hundred points with labels: the axis shows as many as fit, none overlapping.
TEST_F(VarChartFormTest, TwoHundredPointsWithLabels) {
  VarChartForm& f = Open(200, 0, false);
  VarChartData& d = TheVarChartSession().Chart;
  for (int p = 10; p <= 200; p += 30) d.Labels[0].Set(p, "Lot " + std::to_string(p));
  f.DisplayVARchart();
  EXPECT_EQ(f.Model().Marks.size(), 7u);
  QCPAxis* axis = charting::FindControlChartLayout(*f.Chart()).BottomAxis();
  f.Chart()->replot();
  EXPECT_LT(axis->tickVector().size(), 200);
  Screenshot(&f, QStringLiteral("varchart-200-points"));
}

}  // namespace
}  // namespace dorove::gui::test
