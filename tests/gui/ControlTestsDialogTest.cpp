#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/common/ProductConstants.h"
#include "gui/varcharts/ControlTestsDialog.h"
#include "gui/widgets/DigitsEdit.h"

namespace dorove::gui::test {
namespace {

class ControlTestsDialogTest : public GuiTest {
 protected:
  static void Retype(DigitsEdit* e, const char* text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
  }
  bool Logged(const char* kind, const char* text = nullptr) const {
    for (const auto& e : prompts.log)
      if (e.kind == kind && (!text || e.text == text)) return true;
    return false;
  }
};

// The window opens on the current settings; Save as Default takes its values, stores them,
// beeps and says so; Restore Default brings the stored ones back at once.
TEST_F(ControlTestsDialogTest, SaveAndRestoreDefaults) {
  ControlTestsDialog form;
  form.show();
  EXPECT_TRUE(form.StdBox(6)->isChecked());
  EXPECT_FALSE(form.StdBox(7)->isChecked());
  EXPECT_TRUE(form.MRBox(1)->isChecked());
  EXPECT_EQ(form.MRBox(9), nullptr);
  EXPECT_EQ(form.LengthEdit(2)->text(), "8");
  EXPECT_EQ(form.WindowEdit(7)->text(), "5");
  Screenshot(&form, QStringLiteral("control-tests"));

  Retype(form.LengthEdit(2), "12");
  form.StdBox(9)->setChecked(true);
  form.SaveDefaultButton()->click();
  EXPECT_TRUE(Logged("beep"));
  EXPECT_TRUE(Logged("information", "Settings Saved as Default"));
  EXPECT_EQ(TheWorkspace().controlTests.TestLength[2], 12);
  EXPECT_TRUE(TheWorkspace().controlTests.StdTestOn[9]);
  // 12 + 64 is "L", the second character of the stored parameters.
  const std::string values = ReadSettingString(TheSettings(), std::string(SettingsGroup), "ControlTestValues");
  ASSERT_EQ(values.size(), 18u);
  EXPECT_EQ(values[1], 'L');

  Retype(form.LengthEdit(2), "20");
  TheWorkspace().controlTests.TestLength[3] = 9;
  form.RestoreDefaultButton()->click();
  EXPECT_EQ(form.LengthEdit(2)->text(), "12");
  EXPECT_EQ(TheWorkspace().controlTests.TestLength[3], 6);
  EXPECT_EQ(TheWorkspace().controlTests.TestLength[2], 12);
}

// Digits only (a refused key beeps), an emptied field takes its minimum when left, and the
// zone rule fields keep k below n while typing. Cancel keeps the settings.
TEST_F(ControlTestsDialogTest, FieldsFollowTheirRules) {
  ControlTestsDialog form;
  form.show();
  DigitsEdit* run = form.LengthEdit(2);
  run->setFocus();
  run->selectAll();
  QTest::keyClick(run, Qt::Key_A);
  EXPECT_TRUE(Logged("beep"));
  EXPECT_EQ(run->text(), "8");
  QTest::keyClick(run, Qt::Key_Delete);
  EXPECT_EQ(run->text(), "");
  run->Normalise();  // what leaving the field does
  EXPECT_EQ(run->text(), "2");

  Retype(form.LengthEdit(7), "5");  // k = n = 5
  EXPECT_EQ(form.WindowEdit(7)->text(), "6");
  Retype(form.WindowEdit(8), "2");  // n = k = 2
  EXPECT_EQ(form.LengthEdit(8)->text(), "1");

  form.reject();
  EXPECT_EQ(TheWorkspace().controlTests, ControlTestSettings());
  EXPECT_EQ(form.Values().TestLength[2], 2);
  EXPECT_EQ(form.Values().TestWindow[7], 6);
}

}  // namespace
}  // namespace dorove::gui::test
