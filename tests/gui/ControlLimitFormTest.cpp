#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "GuiTestSupport.h"
#include "gui/common/FileDialogs.h"
#include "gui/output/ReportView.h"
#include "gui/varcharts/ControlLimitForm.h"
#include "gui/widgets/DigitsEdit.h"

namespace dorove::gui::test {
namespace {

class ControlLimitFormTest : public GuiTest {
 protected:
  static void Type(QLineEdit* e, const char* text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
  }
  bool Logged(const char* kind, const char* text) const {
    for (const auto& e : prompts.log)
      if (e.kind == kind && e.text == text) return true;
    return false;
  }
};

// X-Bar chart, Average Range 2.32593 (d2(5), so sigma = 1), n 5, k 3, centre 10: the limits
// are 10 +- 3/sqrt(5). The Decimals entry repeats the last calculation.
TEST_F(ControlLimitFormTest, XBarLimitsAndDecimals) {
  ControlLimitForm form;
  form.show();
  const auto& p = form.PageOf(KindXBar);
  Type(p.center, "10");
  Type(p.statistic, "2.32593");
  Type(p.n, "5");
  form.ActionButton()->click();
  QString out = p.output->toPlainText();
  EXPECT_TRUE(out.contains("Control Limit Calculations:  X-Bar Chart")) << out.toStdString();
  EXPECT_TRUE(out.contains("Statistic used: Average Range = 2.32593"));
  EXPECT_TRUE(out.contains("       UCL = 11.3416        sigma = 1.0000")) << out.toStdString();
  EXPECT_TRUE(out.contains("       LCL = 8.6584"));
  Screenshot(&form, QStringLiteral("control-limit-calculations"));

  Type(form.Decimals(), "2");
  out = p.output->toPlainText();
  EXPECT_TRUE(out.contains("       UCL = 11.34")) << out.toStdString();
  EXPECT_FALSE(out.contains("11.3416"));
  EXPECT_EQ(out.count("Control Limit Calculations:"), 1);
}

// Entry errors leave the output as it was; a refused key beeps; the X page renames or hides
// its n entry with the statistic chosen; the c page has no n.
TEST_F(ControlLimitFormTest, EntryRulesAndPages) {
  ControlLimitForm form;
  form.show();
  form.Pages()->setCurrentIndex(3);  // R
  const auto& r = form.PageOf(KindR);
  Type(r.statistic, "2.32593");
  Type(r.n, "5");
  form.ActionButton()->click();
  const QString before = r.output->toPlainText();
  EXPECT_TRUE(before.contains("       LCL = none")) << before.toStdString();

  Type(r.statistic, "0");
  form.ActionButton()->click();
  EXPECT_TRUE(Logged("error", "Statistic must be greater then 0!"));
  EXPECT_EQ(r.output->toPlainText(), before);
  QTest::keyClick(r.statistic, Qt::Key_Minus);  // a positive real refuses a sign
  EXPECT_TRUE(Logged("beep", ""));

  const auto& x = form.PageOf(KindX);
  EXPECT_EQ(x.nLabel->text(), "&n (range):");
  x.choices->button(2)->click();  // Std Dev (k values)
  EXPECT_EQ(x.nLabel->text(), "&k (values):");
  x.choices->button(3)->click();  // Known Std Dev
  EXPECT_TRUE(x.n->isHidden());
  EXPECT_TRUE(x.nLabel->isHidden());
  form.Pages()->setCurrentIndex(2);
  Type(x.center, "5");
  Type(x.statistic, "2");
  form.ActionButton()->click();  // n 0 with a known standard deviation computes
  EXPECT_TRUE(x.output->toPlainText().contains("       UCL = 11.0000")) << x.output->toPlainText().toStdString();

  EXPECT_EQ(form.PageOf(KindC).n, nullptr);
  form.Pages()->setCurrentIndex(8);
  Type(form.PageOf(KindC).statistic, "4");
  form.ActionButton()->click();
  EXPECT_TRUE(form.PageOf(KindC).output->toPlainText().contains("n = 1"))
      << form.PageOf(KindC).output->toPlainText().toStdString();
}

// The printed output is the program's: the job and the page header carry the product
// name (the window's title is no name for a print-out).
TEST_F(ControlLimitFormTest, PrintsUnderTheProductName) {
  ControlLimitForm form;
  form.show();
  const auto& p = form.PageOf(KindXBar);
  Type(p.center, "10");
  Type(p.statistic, "2.32593");
  Type(p.n, "5");
  QTest::mouseClick(form.ActionButton(), Qt::LeftButton);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("limits.pdf"));
  QString job;
  SetPrintDialogAnswer([&](QPrinter& printer, bool, bool&) {
    job = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  QAction* print = nullptr;
  for (QAction* a : form.findChild<QToolBar*>()->actions())
    if (a->text() == QStringLiteral("Print Output")) print = a;
  ASSERT_TRUE(print);
  QTest::mouseClick(form.findChild<QToolBar*>()->widgetForAction(print), Qt::LeftButton);
  EXPECT_EQ(job, QStringLiteral("Dorove"));
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

}  // namespace
}  // namespace dorove::gui::test
