// The setup windows keep still while the user works in them: options that come and go
// have their room kept, so neither the window's size nor the place of Action changes, and
// "Maximize Form Size" keeps the whole window, its Help button included, on the screen.
// Each setup window's menus and tool bar hold their items, captions and shortcuts.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "core/app/Workspace.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/attrcharts/AttrSetupForm.h"
#include "gui/capability/CapabilityPlotForm.h"
#include "gui/capability/CapabilitySetupForm.h"
#include "gui/capability/FixedParamForm.h"
#include "gui/editing/DataForm.h"
#include "gui/varcharts/ControlLimitForm.h"
#include "gui/varcharts/VarSetupForm.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui::test {
namespace {

// Subgroup numbers, two measured columns and a count with its sample sizes.
const char* kData =
    "Sample\tDiameter\tWidth\tDefects\tInspected\n"
    "1\t74.03\t2.1\t3\t50\n1\t74.00\t2.2\t4\t50\n2\t74.02\t2.0\t2\t45\n2\t73.99\t2.3\t5\t55\n"
    "3\t74.01\t2.1\t1\t50\n3\t74.00\t2.2\t6\t60\n";

class SetupWindowLayoutTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(LoadDataText(dir_, QStringLiteral("parts.kivs"), kData));
  }
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();  // takes the program's other windows with it
    GuiTest::TearDown();
  }

  // A window opened by its main-window button, as a user opens it.
  template <class Form>
  Form* Open(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Form* f = ExistingForm<Form>();
    EXPECT_TRUE(f && f->isVisible());
    if (f) f->Activated();
    QApplication::processEvents();
    return f;
  }
  static QPushButton* ButtonCalled(QWidget* w, const char* caption) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8(caption)) return b;
    ADD_FAILURE() << "no button " << caption;
    return nullptr;
  }
  // Near the left edge: a radio button or check box takes clicks on its mark and text only.
  static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  // Steps a drop-down list to an entry with the arrow keys (none past its end).
  static void Choose(QComboBox* box, int index) {
    if (index >= box->count()) return;
    box->setFocus();
    for (int i = 0; i < 20 && box->currentIndex() < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    for (int i = 0; i < 20 && box->currentIndex() > index; ++i) QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), index);
  }

  // What must not move: the window's size, the room its contents need, and where Action
  // is. Each step is a user's action; after every one the window is as it was.
  static void ExpectStill(QWidget* window, QWidget* action, const std::vector<std::function<void()>>& steps,
                          const QString& shot) {
    QApplication::processEvents();
    const QSize size = window->size(), need = window->minimumSizeHint();
    const QRect place(action->mapTo(window, QPoint(0, 0)), action->size());
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      steps[i]();
      QApplication::processEvents();
      EXPECT_EQ(window->size(), size);
      EXPECT_EQ(window->minimumSizeHint(), need);
      EXPECT_EQ(QRect(action->mapTo(window, QPoint(0, 0)), action->size()), place);
      if (i + 1 == steps.size() / 2) Screenshot(window, shot);
    }
  }

  // "Maximize Form Size" on the tool bar: the window grows, its frame and every control
  // (the Help button last of all) inside the screen's work area; Minimize brings back the
  // size it had.
  static void ExpectMaximizedOnScreen(QWidget* window, QWidget* help, const QString& shot) {
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    const QSize normal = window->size();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "before maximizing";
    QAction* zoom = nullptr;
    QToolBar* bar = nullptr;
    for (QToolBar* b : window->findChildren<QToolBar*>())
      for (QAction* a : b->actions())
        if (a->toolTip() == QStringLiteral("Maximize Form Size")) zoom = a, bar = b;
    ASSERT_TRUE(zoom);
    QTest::mouseClick(bar->widgetForAction(zoom), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_GE(window->width() * window->height(), normal.width() * normal.height());
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_GE(window->width(), window->minimumSizeHint().width());
    EXPECT_GE(window->height(), window->minimumSizeHint().height());
    const QRect helpRect(help->mapToGlobal(QPoint(0, 0)), help->size());
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(area.contains(helpRect));
    EXPECT_TRUE(window->geometry().contains(helpRect));
    Screenshot(window, shot);
    if (zoom->toolTip() == QStringLiteral("Minimize Form Size")) {
      QTest::mouseClick(bar->widgetForAction(zoom), Qt::LeftButton);
      EXPECT_EQ(window->size(), normal);
    }
  }

  std::unique_ptr<MainWindow> main;

 private:
  QTemporaryDir dir_;
};

TEST_F(SetupWindowLayoutTest, VariablesSetupKeepsStillAndOnScreen) {
  VarSetupForm* s = Open<VarSetupForm>(main->Button_VarCharts);
  ASSERT_TRUE(s);
  std::vector<std::function<void()>> steps = {
      [&] { ClickItem(s->ListBox_DataVars(), "Diameter"); },
      [&] { QTest::mouseClick(s->IncludeChartButton(), Qt::LeftButton); },
      [&] { ClickItem(s->ListBox_DataVars(), "Sample"); },
      [&] { QTest::mouseClick(s->SpeedButton_Sample(), Qt::LeftButton); },
      [&] { Click(s->CheckBox_ConstantN()); },
      [&] { Click(s->CheckBox_ConstantN()); },
  };
  // Every limit calculation of each location chart type (User Defined brings its blocks).
  for (int type = 0; type < 3; ++type) {
    steps.push_back([s, type] { Choose(s->ComboBox_LocChartType(), type); });
    for (int calc = 0; calc < 8; ++calc) steps.push_back([s, calc] { Choose(s->ComboBox_LocLimitCalc(), calc); });
  }
  steps.push_back([&] { QTest::mouseClick(s->ExcludeAllChartButton(), Qt::LeftButton); });
  ExpectStill(s, s->ActionButton(), steps, QStringLiteral("variables-setup-options"));
  ExpectMaximizedOnScreen(s, ButtonCalled(s, "&Help"), QStringLiteral("variables-setup-maximized"));
}

TEST_F(SetupWindowLayoutTest, AttributesSetupKeepsStillAndOnScreen) {
  AttrSetupForm* s = Open<AttrSetupForm>(main->Button_AttrCharts);
  ASSERT_TRUE(s);
  std::vector<std::function<void()>> steps = {
      [&] { ClickItem(s->Page(0).dataVars, "Defects"); },
      [&] { QTest::mouseClick(s->MeasureIn(), Qt::LeftButton); },
      [&] { Click(s->Page(0).constant); },
      [&] { Click(s->Page(0).constant); },
  };
  for (int type = 0; type < 4; ++type) {
    steps.push_back([s, type] { Click(s->TypeButtons()->button(type)); });
    for (int calc = 0; calc < 8; ++calc) steps.push_back([s, calc] { Choose(s->CalcBox(), calc); });
    for (int center : {2, 1, 0})
      steps.push_back([s, center] {
        if (s->CenterBox()->isVisible()) Click(s->CenterButtons()->button(center));
      });
  }
  ExpectStill(s, s->ActionButton(), steps, QStringLiteral("attributes-setup-options"));
  ExpectMaximizedOnScreen(s, ButtonCalled(s, "&Help"), QStringLiteral("attributes-setup-maximized"));
}

TEST_F(SetupWindowLayoutTest, CapabilitySetupAndFixedParametersKeepStillAndOnScreen) {
  CapabilitySetupForm* s = Open<CapabilitySetupForm>(main->Button_Capability);
  ASSERT_TRUE(s);
  const std::vector<std::function<void()>> steps = {
      [&] { ClickItem(s->DataVarList(), "Diameter"); },
      [&] { QTest::mouseClick(s->IncludeMeasureButton(), Qt::LeftButton); },
      [&] { ClickItem(s->DataVarList(), "Width"); },
      [&] { QTest::mouseClick(s->IncludeMeasureButton(), Qt::LeftButton); },  // two measures: the layout choice
      [&] { Click(s->LayoutButtons()->button(1)); },
      [&] { ClickItem(s->DataVarList(), "Sample"); },
      [&] { QTest::mouseClick(s->IncludeGroupButton(), Qt::LeftButton); },  // groups: what they represent
      [&] { QTest::mouseClick(s->ExcludeAllGroupsButton(), Qt::LeftButton); },
      [&] { Click(s->LayoutButtons()->button(0)); },
  };
  ExpectStill(s, s->CalcButton(), steps, QStringLiteral("capability-setup-options"));
  ExpectMaximizedOnScreen(s, ButtonCalled(s, "&Help"), QStringLiteral("capability-setup-maximized"));

  // The analysis window's "Set Distribution Parameters": the rows of the family's
  // parameters come and go.
  QTest::mouseClick(s->CalcButton(), Qt::LeftButton);
  CapabilityPlotForm* plot = ExistingCapabilityPlotForm();
  ASSERT_TRUE(plot && plot->isVisible());
  QTest::mouseClick(plot->FixedParamsButton(), Qt::LeftButton);
  FixedParamForm* fixed = plot->FixedParams();
  ASSERT_TRUE(fixed && fixed->isVisible());
  std::vector<std::function<void()>> families;
  for (int i = 0; i < fixed->ComboBox1()->count(); ++i)
    families.push_back([fixed, i] { Choose(fixed->ComboBox1(), i); });
  families.push_back([fixed] { Choose(fixed->ComboBox1(), 0); });
  ExpectStill(fixed, fixed->SetButton(), families, QStringLiteral("fixed-parameters-families"));
  ExpectMaximizedOnScreen(fixed, fixed->CancelButton(), QStringLiteral("fixed-parameters-maximized"));
}

TEST_F(SetupWindowLayoutTest, ControlLimitCalculatorKeepsStillAndOnScreen) {
  QTest::mouseClick(main->Button_ControlLimits, Qt::LeftButton);
  ControlLimitForm* f = ExistingForm<ControlLimitForm>();
  ASSERT_TRUE(f && f->isVisible());
  std::vector<std::function<void()>> steps;
  // Every statistic of the X page: Known Std Dev has no n.
  steps.push_back([f] { QTest::mouseClick(f->Pages()->tabBar(), Qt::LeftButton, {}, f->Pages()->tabBar()->tabRect(2).center()); });
  for (QAbstractButton* b : f->PageOf(KindX).choices->buttons()) steps.push_back([b] { Click(b); });
  steps.push_back([f] { Click(f->PageOf(KindX).choices->buttons().front()); });
  ExpectStill(f, f->ActionButton(), steps, QStringLiteral("control-limits-options"));
  ExpectMaximizedOnScreen(f, ButtonCalled(f, "&Help"), QStringLiteral("control-limits-maximized"));
}

// Items as the user sees them: "caption [shortcut]", "-" for a separator; a tool bar's
// buttons by their tool tips. Only the first `count` (a File menu ends with the recent files).
QStringList Items(const QList<QAction*>& actions, qsizetype count, bool tips = false) {
  QStringList out;
  for (QAction* a : actions.first(std::min(count, actions.size()))) {
    const QString key = a->shortcut().isEmpty() ? QString() : " [" + a->shortcut().toString() + "]";
    out << (a->isSeparator() ? QStringLiteral("-") : tips ? a->toolTip() : a->text() + key);
  }
  return out;
}

TEST_F(SetupWindowLayoutTest, SetupWindowsMenusAndToolBars) {
  struct Case {
    std::function<QMainWindow*()> open;
    QStringList menus, file, help, tools;
  };
  const QStringList bare = {"&File", "&View", "&Help"};
  const Case cases[] = {
      {[this] { return Open<VarSetupForm>(main->Button_VarCharts); },
       {"&File", "&Edit", "&View", "&Help"},
       {"&New Data", "&Open Data File [F3]", "&Data Editor [F4]", "&Process If [F8]", "-", "&Return to Main Form [F6]"},
       {"&Contents", "&Help on Variables Chart Setup [F1]"},
       {"Return to Main Form", "Open Data File", "Data Editor", "Process If", "Copy", "Paste", "Maximize Form Size",
        "Help"}},
      {[this] { return Open<AttrSetupForm>(main->Button_AttrCharts); },
       bare,
       {"&New Data", "&Open Data File", "&Data Editor [F4]", "&Process If [F8]", "-", "&Return to Main Form"},
       {"&Contents", "&Help on Attribute Charts Setup [F1]"},
       {"Return to Main Form", "Open Data File", "Data Editor", "Copy", "Paste", "Maximize Form Size", "Help"}},
      {[this] { return Open<CapabilitySetupForm>(main->Button_Capability); },
       bare,
       {"&New Data", "&Open Data File", "&Data Editor [F4]", "&Process If [F8]", "-", "&Return to Main Form"},
       {"&Contents", "&Help on Capability Setup [F1]"},
       {"Return to Main Form", "Open Data File", "Data Editor", "Process If", "Maximize Form Size", "Help"}},
  };
  for (const Case& c : cases) {
    QMainWindow* w = c.open();
    ASSERT_TRUE(w);
    SCOPED_TRACE(w->objectName().toStdString());
    const QList<QAction*> menus = w->menuBar()->actions();
    EXPECT_EQ(Items(menus, 9), c.menus);
    EXPECT_EQ(Items(menus.front()->menu()->actions(), 6), c.file);
    EXPECT_EQ(Items(menus.back()->menu()->actions(), 9), c.help);
    EXPECT_EQ(Items(menus[menus.size() - 2]->menu()->actions(), 9), QStringList{"&Form Resize"});
    const QToolBar* bar = w->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(Items(bar->actions(), 99, true), c.tools);
    w->hide();
  }
}

}  // namespace
}  // namespace dorove::gui::test
