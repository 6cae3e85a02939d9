// What the chart windows keep, and for how long, while the user moves between them, the
// setups and the data editor: windows are activated through the window system (the
// order Qt tells them in is part of what is tested), the rest is clicks and keys.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <iterator>
#include <qcustomplot.h>

#include "charting/ControlChartDraw.h"
#include "core/app/Workspace.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/attrcharts/AttrChartForm.h"
#include "gui/attrcharts/AttrSetupForm.h"
#include "gui/capability/CapabilityPlotForm.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/common/QtUserPrompts.h"
#include "gui/editing/ComputeVariablesForm.h"
#include "gui/editing/DataForm.h"
#include "gui/varcharts/ChartInfoForm.h"
#include "gui/varcharts/VarChartForm.h"
#include "gui/varcharts/VarChartLinks.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/widgets/PointLabelForm.h"
#include "gui/widgets/VariableLists.h"

namespace dorove::gui::test {
namespace {

// Sample (6 subgroups of 5), Diameter, Stage (1 or 2); `shift` moves every diameter, so
// that the two files' charts differ.
QByteArray RingsText(double shift) {
  QByteArray t = "Sample\tDiameter\tStage\n";
  for (int i = 0; i < 30; ++i)
    t += QByteArray::number(i / 5 + 1) + '\t' + QByteArray::number(74 + shift + ((i * 7) % 11 - 5) * 0.002) + '\t' +
         QByteArray::number(i < 15 ? 1 : 2) + '\n';
  return t;
}

class ChartWindowStateTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    first = Write("rings.kivs", RingsText(0));
    second = Write("rings-b.kivs", RingsText(0.5));
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(TheDataForm().LoadFile(first));
    Activate(main.get());
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();
    GuiTest::TearDown();
  }
  QString Write(const char* name, const QByteArray& text) {
    const QString path = WriteDataFile(dir_, QString::fromUtf8(name), text);
    EXPECT_FALSE(path.isEmpty()) << name;
    return path;
  }

  // The window becomes the active one through the window system, as a click on it does.
  static void Activate(QWidget* w) {
    ASSERT_TRUE(w && w->isVisible());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  static void ClickAction(QMainWindow* w, QAction* a) {
    ASSERT_TRUE(a);
    for (QToolBar* bar : w->findChildren<QToolBar*>())
      if (QWidget* b = bar->widgetForAction(a)) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no tool button " << a->text().toStdString();
  }
  // A tool bar button by its action's object name or text.
  static void ClickTool(QMainWindow* w, const char* name) {
    const QString n = QString::fromUtf8(name);
    QAction* a = w->findChild<QAction*>(n);
    for (QToolBar* bar : w->findChildren<QToolBar*>())
      for (QAction* t : bar->actions())
        if (!a && t->text() == n) a = t;
    ClickAction(w, a);
  }
  // Opens a menu of the menu bar with the mouse and clicks its item.
  static void ClickMenu(QMainWindow* w, const QString& menu, const QString& item) {
    QMenuBar* bar = w->menuBar();
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == menu) top = a;
    ASSERT_TRUE(top && top->menu()) << menu.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* m = top->menu();
    ASSERT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }));
    for (QAction* a : m->actions())
      if (a->text() == item) {
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        return;
      }
    ADD_FAILURE() << "no menu item " << item.toStdString();
  }
  static QStringList Texts(const QListWidget* list) {
    QStringList l;
    for (int i = 0; i < list->count(); ++i) l << list->item(i)->text();
    return l;
  }

  // The variables setup from the main window's button, Diameter in the chart, Sample as
  // the Sample Variable when asked (Mean and Range), else individuals (X and MR).
  VarSetupForm& VarSetup(bool bySample) {
    QTest::mouseClick(main->Button_VarCharts, Qt::LeftButton);
    VarSetupForm* s = ExistingVarSetupForm();
    EXPECT_TRUE(s);
    Activate(s);
    ClickItem(s->ListBox_DataVars(), QStringLiteral("Diameter"));
    QTest::mouseClick(s->IncludeChartButton(), Qt::LeftButton);
    if (bySample) {
      ClickItem(s->ListBox_DataVars(), QStringLiteral("Sample"));
      QTest::mouseClick(s->SpeedButton_Sample(), Qt::LeftButton);
    }
    return *s;
  }
  VarChartForm& Action(VarSetupForm& s) {
    QTest::mouseClick(s.ActionButton(), Qt::LeftButton);
    VarChartForm* f = ExistingVARchartForm();
    EXPECT_TRUE(f && f->isVisible());
    Activate(f);
    return *f;
  }
  // The setup's Open Data File with `path` answered, then the editor's Return.
  void OpenFromSetup(QMainWindow* setup, const QString& path) {
    SetFileDialogAnswer([path](const FileDialogRequest&) { return path; });
    ClickTool(setup, "Open Data File");
    DataForm* editor = ExistingDataForm();
    ASSERT_TRUE(editor && editor->isVisible());
    Activate(editor);
    ClickAction(editor, editor->Action_ReturnButton);
    Activate(setup);
  }
  static QString ChartTitle(const VarChartForm& f) {
    return f.Model().Title.empty() ? QString() : QString::fromStdString(f.Model().Title.front());
  }

  std::unique_ptr<MainWindow> main;
  QString first, second;
  QTemporaryDir dir_;
};

// A column deleted in the editor left of the chart variable: the chart window, clicked,
// goes back to the setup instead of charting the shifted columns (which F9 would have
// drawn as "Mean and Range Chart: Stage").
TEST_F(ChartWindowStateTest, ChartWindowLeavesChartsOfChangedColumns) {
  VarSetupForm& s = VarSetup(true);
  VarChartForm& f = Action(s);
  ASSERT_EQ(ChartTitle(f), QStringLiteral("Mean and Range Chart: Diameter"));

  ClickTool(&s, "Data Editor");
  DataForm* editor = ExistingDataForm();
  Activate(editor);
  QHeaderView* h = editor->DataGrid()->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(0) + h->sectionSize(0) / 2, h->height() / 2));
  ClickMenu(editor, QStringLiteral("&Edit"), QStringLiteral("&Delete Column(s)"));
  ASSERT_EQ(TheWorkspace().data.ColumnName(1), "Diameter");

  const int builds = VarChartBuildCount();
  f.activateWindow();  // the user clicks the chart window
  QTest::qWait(50);
  if (f.isVisible()) QTest::keyClick(&f, Qt::Key_F9);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ListBox_Selection()->count(), 0);
  EXPECT_EQ(VarChartBuildCount(), builds);
  EXPECT_TRUE(f.Model().Empty) << ChartTitle(f).toStdString();
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(prompts.Count("error"), 0);
}

// The chart window's own recalculations ask too: a change of the table's variables it
// was not told of by an activation (made here behind its back) closes it at F9, at Enter
// in its list and at Show Breaks alike.
TEST_F(ChartWindowStateTest, RecalculationsOfTheChartWindowCheckTheColumns) {
  const std::function<void(VarChartForm&)> paths[] = {
      [](VarChartForm& f) { QTest::keyClick(&f, Qt::Key_F9); },
      [](VarChartForm& f) {
        f.ListBox_Selection()->setFocus();
        QTest::keyClick(f.ListBox_Selection(), Qt::Key_Return);
      },
      [](VarChartForm& f) { ClickMenu(&f, QStringLiteral("&View"), QStringLiteral("&Show Breaks")); },
  };
  VarSetupForm& s = VarSetup(true);
  for (size_t k = 0; k < std::size(paths); ++k) {
    SCOPED_TRACE(k);
    VarChartForm& f = Action(s);
    ASSERT_EQ(f.ListBox_Selection()->count(), 1);
    DataDocument& d = TheWorkspace().data;
    d.InsertColumns(1, 1);
    if (DataForm* editor = ExistingDataForm()) editor->TableChanged();
    d.LeaveEditor();
    const int builds = VarChartBuildCount();
    paths[k](f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(VarChartBuildCount(), builds);
    // The setup takes the new table's columns; Diameter again for the next path.
    Activate(&s);
    ClickItem(s.ListBox_DataVars(), QStringLiteral("Diameter"));
    QTest::mouseClick(s.IncludeChartButton(), Qt::LeftButton);
    ClickItem(s.ListBox_DataVars(), QStringLiteral("Sample"));
    QTest::mouseClick(s.SpeedButton_Sample(), Qt::LeftButton);
  }
}

// The attributes chart and the capability analysis ask the same before they compute:
// a run picked in the list, a redraw of the analysis.
TEST_F(ChartWindowStateTest, AttrChartAndCapabilityCheckTheColumnsBeforeComputing) {
  auto changeColumns = [] {
    DataDocument& d = TheWorkspace().data;
    d.InsertColumns(1, 1);
    if (DataForm* editor = ExistingDataForm()) editor->TableChanged();
    d.LeaveEditor();
  };
  QTest::mouseClick(main->Button_AttrCharts, Qt::LeftButton);
  AttrSetupForm* attr = ExistingAttrSetupForm();
  Activate(attr);
  ClickItem(attr->Page(0).dataVars, QStringLiteral("Stage"));
  QTest::mouseClick(attr->MeasureIn(), Qt::LeftButton);
  QTest::mouseClick(attr->TypeButtons()->button(2), Qt::LeftButton, {}, QPoint(8, 8));  // c
  QTest::mouseClick(attr->ActionButton(), Qt::LeftButton);
  AttrChartForm* chart = ExistingAttrChartForm();
  ASSERT_TRUE(chart && chart->isVisible());
  Activate(chart);
  changeColumns();
  ClickItem(chart->ListBox_Selection(), QStringLiteral("Stage"));
  EXPECT_FALSE(chart->isVisible());
  EXPECT_TRUE(chart->Model().Empty);
  EXPECT_EQ(chart->ListBox_Selection()->count(), 0);

  QTest::mouseClick(main->Button_Capability, Qt::LeftButton);
  CapabilitySetupForm* cap = ExistingCapabilitySetupForm();
  ASSERT_TRUE(cap);
  Activate(cap);
  ClickItem(cap->DataVarList(), QStringLiteral("Diameter"));
  QTest::mouseClick(cap->IncludeMeasureButton(), Qt::LeftButton);
  QTest::mouseClick(cap->CalcButton(), Qt::LeftButton);
  CapabilityPlotForm* plot = ExistingCapabilityPlotForm();
  ASSERT_TRUE(plot && plot->isVisible());
  Activate(plot);
  ASSERT_EQ(plot->ListBox_Selection()->count(), 1);
  changeColumns();
  QCheckBox* interpolate = plot->CheckBox_Interpolate();
  QTest::mouseClick(interpolate, Qt::LeftButton, {}, QPoint(8, interpolate->height() / 2));
  EXPECT_EQ(plot->ListBox_Selection()->count(), 0);
  EXPECT_EQ(plot->StringGrid_Param()->rowCount(), 0);
  EXPECT_TRUE(cap->isActiveWindow() || QTest::qWaitForWindowActive(cap));
}

// A file opened from the setup: the choices made after it stay through the chart
// window's Return, once and again.
TEST_F(ChartWindowStateTest, VarSetupKeepsChoicesAfterOpeningAFileFromIt) {
  QTest::mouseClick(main->Button_VarCharts, Qt::LeftButton);
  VarSetupForm* s = ExistingVarSetupForm();
  Activate(s);
  OpenFromSetup(s, second);
  ASSERT_EQ(QString::fromStdString(TheWorkspace().data.DataFilename), second);
  ClickItem(s->ListBox_DataVars(), QStringLiteral("Diameter"));
  QTest::mouseClick(s->IncludeChartButton(), Qt::LeftButton);
  ClickItem(s->ListBox_DataVars(), QStringLiteral("Sample"));
  QTest::mouseClick(s->SpeedButton_Sample(), Qt::LeftButton);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    VarChartForm& f = Action(*s);
    ClickTool(&f, "ReturnTool");
    Activate(s);
    EXPECT_EQ(Texts(s->ListBox_ChartVars()), QStringList{"Diameter"});
    EXPECT_EQ(s->Edit_Sample()->text(), QStringLiteral("Sample"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ListBox_Selection()->count(), 1);
  }
}

// The same for the attributes setup: a measure chosen after the file was opened stays
// when the user goes to the main window and back.
TEST_F(ChartWindowStateTest, AttrSetupKeepsChoicesAfterOpeningAFileFromIt) {
  QTest::mouseClick(main->Button_AttrCharts, Qt::LeftButton);
  AttrSetupForm* s = ExistingAttrSetupForm();
  ASSERT_TRUE(s);
  Activate(s);
  OpenFromSetup(s, second);
  ClickItem(s->Page(0).dataVars, QStringLiteral("Stage"));
  QTest::mouseClick(s->MeasureIn(), Qt::LeftButton);
  ASSERT_EQ(Texts(s->ListBox_Measures()), QStringList{"Stage"});
  Activate(main.get());
  Activate(s);
  EXPECT_EQ(Texts(s->ListBox_Measures()), QStringList{"Stage"});
}

// A column computed by the Compute Variables window counts as seen by that window when
// it is activated again (its choices stay), and as new by the setups (they list it).
TEST_F(ChartWindowStateTest, ComputedColumnIsSeenByItsWindowAndNewToTheSetups) {
  VarSetupForm& s = VarSetup(false);
  auto* form = new ComputeVariablesForm(TheWorkspace());
  OwnForm(form);
  form->show();
  Activate(form);
  VariableLists* by = form->Independents();
  ClickItem(by->Source(), QStringLiteral("Diameter"));
  QTest::mouseClick(form->DependentButton(), Qt::LeftButton);
  ClickItem(by->Source(), QStringLiteral("Sample"));
  QTest::mouseClick(by->MoveRight(), Qt::LeftButton);
  QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
  ASSERT_EQ(TheWorkspace().data.MaxCol(), 4);
  Activate(main.get());
  Activate(form);
  EXPECT_EQ(form->DependentBox()->text(), QStringLiteral("Diameter"));
  Activate(&s);
  EXPECT_EQ(s.ListBox_DataVars()->count(), 4);
  EXPECT_EQ(s.ListBox_ChartVars()->count(), 0);
}

// A point label belongs to the table it was typed for: after another file is opened
// from the setup, the new chart list starts without it.
TEST_F(ChartWindowStateTest, PointLabelsStayWithTheirTable) {
  VarSetupForm& s = VarSetup(false);
  VarChartForm& f = Action(s);
  f.resize(1000, 700);
  QApplication::processEvents();
  const ControlChartModel& m = f.Model();
  const int loc = m.FindSeries("Series_Loc");
  ASSERT_GE(loc, 0);
  const ChartSeries& series = m.Series[size_t(loc)];
  int entry = -1;
  for (size_t e = 0; e < series.Entries.size(); ++e)
    if (series.Entries[e].Point == 26) entry = int(e);
  ASSERT_GE(entry, 0);
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
  const QPoint pixel(int(l.KeyAxis(series.Pane)->coordToPixel(series.Entries[size_t(entry)].X)),
                     int(l.ValueAxis(series.Pane)->coordToPixel(series.Entries[size_t(entry)].Value)));
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<PointLabelForm*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    QTest::keyClicks(form->Edit_Text(), QStringLiteral("OUTLIER"));
    QTest::keyClick(form->Edit_Text(), Qt::Key_Return);
  });
  QTest::mouseClick(f.Chart(), Qt::LeftButton, {}, pixel);
  ASSERT_EQ(f.Model().Marks.size(), 1u);
  ASSERT_EQ(f.Model().Marks[0].Text, "OUTLIER");
  Screenshot(&f, QStringLiteral("state-label-typed"));

  OpenFromSetup(&s, second);
  ClickItem(s.ListBox_DataVars(), QStringLiteral("Diameter"));
  QTest::mouseClick(s.IncludeChartButton(), Qt::LeftButton);
  VarChartForm& again = Action(s);
  EXPECT_TRUE(again.Model().Marks.empty());
  EXPECT_EQ(TheVarChartSession().Chart.Labels[0].Get(26), "");
  EXPECT_EQ(again.Chart()->itemCount(), 0);
  Screenshot(&again, QStringLiteral("state-label-new-table"));
}

// Each Action starts the chart window at the default sizing: after a dispersion-only
// view, Mean and Range come back as two charts.
TEST_F(ChartWindowStateTest, EachActionStartsAtTheDefaultSizing) {
  VarSetupForm& s = VarSetup(true);
  VarChartForm& f = Action(s);
  QSlider* sizing = f.TrackBar_Sizing();
  sizing->setFocus();
  QTest::keyClick(sizing, Qt::Key_Home);
  ASSERT_EQ(sizing->value(), 10);
  ASSERT_EQ(charting::FindControlChartLayout(*f.Chart()).Panes[1], nullptr);  // the range chart alone
  Activate(&s);
  Action(s);
  EXPECT_EQ(sizing->value(), 60);
  EXPECT_EQ(sizing->toolTip(), QStringLiteral("Location/Dispersion Chart Sizing (60%/40%)"));
  const charting::ControlChartLayout l = charting::FindControlChartLayout(*f.Chart());
  EXPECT_TRUE(l.Panes[0] && l.Panes[1]);
  Screenshot(&f, QStringLiteral("state-default-sizing-after-action"));
  // The user's move holds for this list: picking its chart again keeps it.
  sizing->setFocus();
  QTest::keyClick(sizing, Qt::Key_End);
  QTest::keyClick(f.ListBox_Selection(), Qt::Key_Return);
  EXPECT_EQ(sizing->value(), 90);
}

// Ctrl+C in the summary copies its selected text; elsewhere (or with nothing selected)
// it copies the chart.
TEST_F(ChartWindowStateTest, CtrlCInTheSummaryCopiesItsSelection) {
  QTest::mouseClick(main->Button_AttrCharts, Qt::LeftButton);
  AttrSetupForm* s = ExistingAttrSetupForm();
  Activate(s);
  ClickItem(s->Page(0).dataVars, QStringLiteral("Stage"));
  QTest::mouseClick(s->MeasureIn(), Qt::LeftButton);
  QTest::mouseClick(s->TypeButtons()->button(2), Qt::LeftButton, {}, QPoint(8, 8));  // c: no sample size
  QTest::mouseClick(s->ActionButton(), Qt::LeftButton);
  AttrChartForm* f = ExistingAttrChartForm();
  ASSERT_TRUE(f && f->isVisible());
  Activate(f);
  QPlainTextEdit* summary = f->Summary();
  ASSERT_FALSE(summary->toPlainText().isEmpty());

  // Nothing selected: the chart.
  QApplication::clipboard()->clear();
  summary->setFocus();
  QTest::keyClick(summary, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());

  // The first line selected with a drag of the mouse.
  const QString line = summary->toPlainText().section(QLatin1Char('\n'), 0, 0);
  QTextCursor c = summary->textCursor();
  c.movePosition(QTextCursor::Start);
  const QPoint from = summary->cursorRect(c).center();
  c.movePosition(QTextCursor::EndOfLine);
  const QPoint to = summary->cursorRect(c).center();
  QTest::mousePress(summary->viewport(), Qt::LeftButton, {}, from);
  QMouseEvent drag(QEvent::MouseMove, to, summary->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(summary->viewport(), &drag);
  QTest::mouseRelease(summary->viewport(), Qt::LeftButton, {}, to);
  ASSERT_EQ(summary->textCursor().selectedText(), line);
  QApplication::clipboard()->clear();
  QTest::keyClick(summary, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), line);
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
}

// The point information grid names its first column (the point numbers, its row
// headers) "Point" in the corner over them. (The copy with the headers carries it too:
// VarChartFormsTest.AnalysisReportAndGridOutput.)
TEST_F(ChartWindowStateTest, PointInformationGridShowsThePointHeader) {
  VarSetupForm& s = VarSetup(true);
  VarChartForm& f = Action(s);
  ClickTool(&f, "Chart Information");
  ChartInfoForm* info = ExistingChartInfoForm();
  ASSERT_TRUE(info && info->isVisible());
  Activate(info);
  QTabBar* tabs = info->PageControl()->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QTableView* grid = info->StringGrid_PointInfo();
  ASSERT_TRUE(grid->isVisible());
  auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(corner);
  EXPECT_GT(corner->width(), grid->fontMetrics().horizontalAdvance(QStringLiteral("Point")));
  // Text is drawn in the corner: dark pixels away from its border lines.
  const QImage image = corner->grab().toImage();
  int dark = 0;
  for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
    for (int x = 3; x < image.width() - 3; ++x) dark += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(dark, 10);
  Screenshot(info, QStringLiteral("state-point-header"));
}

// A chart window's error box opens over the chart window, also when its file dialog
// has just closed and no window is active yet.
TEST_F(ChartWindowStateTest, ErrorBoxesOpenOverTheChartWindow) {
  VarSetupForm& s = VarSetup(true);
  VarChartForm& f = Action(s);
  QtUserPrompts boxes;
  ScopedPrompts shown(boxes);
  const QString picture = dir_.filePath(QStringLiteral("chart.emf"));
  SetFileDialogAnswer([picture](const FileDialogRequest&) {
    QApplication::setActiveWindow(nullptr);  // the dialog is gone, nothing active yet
    return picture;
  });
  QWidget* parent = nullptr;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    parent = box->parentWidget();
    text = box->text();
    box->accept();
  });
  ClickTool(&f, "Save Graph");
  EXPECT_EQ(text, QStringLiteral("File Extension Not Valid!"));
  EXPECT_EQ(parent, &f);
}

}  // namespace
}  // namespace dorove::gui::test
