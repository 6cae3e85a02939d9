#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CliCapture.h"
#include "cli/CliSettings.h"
#include "core/common/SettingsStore.h"
#include "core/charts/ControlTests.h"
#include "support/TempDir.h"

#ifdef DOROVE_CLI_WITH_QSETTINGS
#include <QSettings>
#include <QTemporaryDir>

#include "settings/QtSettingsStore.h"
#endif

namespace dorove::cli {
namespace {

#ifdef DOROVE_CLI_WITH_QSETTINGS
// The commands read the desktop program's per-user store; in these tests that store
// lives in a fresh folder, never in the user's own settings.
class IsolatedSettings : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path());
  }
  void TearDown() override { dir_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};
[[maybe_unused]] ::testing::Environment* const kIsolated = ::testing::AddGlobalTestEnvironment(new IsolatedSettings);
#endif

// Saves control test settings where the desktop program saves them.
void SaveAsTheProgramDoes(const ControlTestSettings& s) {
#ifdef DOROVE_CLI_WITH_QSETTINGS
  QtSettingsStore program;  // the desktop program's store
  SaveControlTestSettings(program, s);
#else
  SaveControlTestSettings(CliSettingsStore(), s);
#endif
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// With every test for statistical control switched off in the saved settings, no chart
// command marks a point; with the defaults, both mark the points beyond their limits
// (45 defectives of 200 against a UCL of 0.1725; X = 40 far above limits from moving
// ranges of about 1).
TEST(ProgramSettingsTest, EveryChartCommandUsesTheSavedControlTests) {
  testing::TempDir dir;
  const std::string attr = dir.Write("p.txt",
                                     "Defects\tSize\n20\t200\n18\t200\n22\t200\n20\t200\n16\t200\n"
                                     "24\t200\n20\t200\n45\t200\n15\t200\n0\t200\n");
  const std::string var = dir.Write("x.txt", "X\n10\n11\n10\n11\n10\n11\n10\n40\n11\n10\n11\n10\n");
  auto run = [&] {
    const CliOutcome a = RunCaptured({"attrchart", "--json", "--measures", "Defects", "--sample-size-var", "Size", attr});
    const CliOutcome v = RunCaptured({"varchart", "--json", "--vars", "X", var});
    EXPECT_EQ(a.status, ExitOk) << a.err;
    EXPECT_EQ(v.status, ExitOk) << v.err;
    return std::make_pair(a.out, v.out);
  };

  SaveAsTheProgramDoes(ControlTestSettings{});
  auto [attrOn, varOn] = run();
  EXPECT_TRUE(Contains(attrOn, "\"codes\":\"O\"")) << attrOn;
  EXPECT_TRUE(Contains(varOn, "\"codes_loc\":\"O")) << varOn;

  ControlTestSettings off;
  off.StdTestOn.fill(false);
  off.MRTestOn.fill(false);
  SaveAsTheProgramDoes(off);
  auto [attrOff, varOff] = run();
  EXPECT_FALSE(Contains(attrOff, "\"codes\":\"O")) << attrOff;
  EXPECT_FALSE(Contains(varOff, "\"codes_loc\":\"O")) << varOff;
  SaveAsTheProgramDoes(ControlTestSettings{});
}

}  // namespace
}  // namespace dorove::cli
