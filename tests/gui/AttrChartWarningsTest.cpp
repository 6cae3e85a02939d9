// The warnings of the attributes chart's Action: impossible counts and sample sizes (left
// out, named by row, listed again in the report below the chart) and a count column that
// holds text.
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "gui/GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/attrcharts/AttrChartForm.h"
#include "gui/attrcharts/AttrSetupForm.h"
#include "gui/editing/DataForm.h"

namespace dorove::gui::test {
namespace {

class AttrChartWarningsTest : public GuiTest {
 protected:
  void TearDown() override {
    TheWorkspace().data.SetFileModified(false);
    main.reset();
    GuiTest::TearDown();
  }
  // Opens the data through the data window and the setup through the main window's
  // button, as a user does.
  void Open(const char* data) {
    main = std::make_unique<MainWindow>();
    main->show();
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(LoadDataText(dir, QStringLiteral("lots.kivs"), data));
    QTest::mouseClick(main->Button_AttrCharts, Qt::LeftButton);
    setup = ExistingAttrSetupForm();
    ASSERT_NE(setup, nullptr);
    setup->Activated();
  }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  // Page "Columns": Defective out of Inspected, then Action.
  void ChartDefectivesOfInspected() {
    const auto& p = setup->Page(0);
    ClickItem(p.dataVars, "Defective");
    Click(setup->MeasureIn());
    ClickItem(p.dataVars, "Inspected");
    Click(p.sizeButton);
    Click(setup->ActionButton());
  }

  std::unique_ptr<MainWindow> main;
  QTemporaryDir dir;
  AttrSetupForm* setup = nullptr;
};

TEST_F(AttrChartWarningsTest, ImpossibleCountsAreGapsNamedAtActionAndInTheReport) {
  // Row 3: 95 defectives in 90 inspected; row 5: nothing inspected. The other eight rows
  // hold 48 defectives in 800: p-bar 0.06 (with row 3 it would be 143 / 890 = 0.16).
  Open("Day\tInspected\tDefective\n"
       "1\t100\t6\n2\t100\t5\n3\t90\t95\n4\t100\t7\n5\t0\t0\n6\t100\t6\n7\t100\t4\n8\t100\t8\n9\t100\t6\n"
       "10\t100\t6\n");
  ChartDefectivesOfInspected();
  EXPECT_TRUE(prompts.Texts("error").empty());
  EXPECT_EQ(prompts.Texts("warning"),
            std::vector<std::string>{"Defective: Counts Above the Sample Size or Below Zero Left Out of the Limits "
                                     "and Drawn as Gaps: Row 3\n\nDefective: Sample Sizes of Zero or Below Left Out "
                                     "of the Limits and Drawn as Gaps: Row 5"});
  AttrChartForm* chart = ExistingAttrChartForm();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->isVisible());
  const ControlChartModel& m = chart->Model();
  const ChartSeries& stat = m.Series[static_cast<size_t>(m.FindSeries("Series_Stat"))];
  ASSERT_EQ(stat.Entries.size(), 10u);
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(stat.Entries[k].Gap, k == 2 || k == 4) << k;
  const QStringList report = chart->Summary()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(report.size(), 5);
  EXPECT_TRUE(report[1].startsWith(QStringLiteral("Centerline = 0.06000")));
  EXPECT_EQ(report[3], QStringLiteral("Counts Above the Sample Size or Below Zero Left Out of the Limits and Drawn "
                                      "as Gaps: Row 3"));
  chart->resize(900, 600);
  QApplication::processEvents();
  Screenshot(chart, QStringLiteral("attr-chart-left-out"));
}

TEST_F(AttrChartWarningsTest, TextInTheCountColumnIsNamedAtAction) {
  Open("Day\tInspected\tDefective\n1\t100\t6\n2\t100\tn/a\n3\t100\t7\n4\t100\t5\n");
  ChartDefectivesOfInspected();
  EXPECT_EQ(prompts.Texts("warning"),
            std::vector<std::string>{"Column \"Defective\" Holds Text (\"n/a\" in Row 2): Its Values Are Taken as "
                                     "Level Codes 1, 2, 3\u2026 of Its Texts, Not as Numbers."});
  // A warning, not a refusal: the chart is drawn.
  ASSERT_NE(ExistingAttrChartForm(), nullptr);
  EXPECT_TRUE(ExistingAttrChartForm()->isVisible());
}

}  // namespace
}  // namespace dorove::gui::test
