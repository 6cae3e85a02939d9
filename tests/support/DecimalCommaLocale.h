#pragma once
// A decimal-comma locale for tests of locale independence: de_DE.UTF-8 built once per
// test program with localedef (from the glibc locale sources of Debian's locales package)
// into a temporary folder that LOCPATH names, so no system locale has to be installed.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace dorove::testing {

inline constexpr const char* DecimalCommaLocaleName = "de_DE.UTF-8";

struct DecimalCommaLocaleFolder {
  std::string path;    // the folder LOCPATH names; empty when the locale could not be built
  std::string reason;  // why not
};

// Builds the locale on first use and sets LOCPATH for this process (and the programs it
// starts).
inline const DecimalCommaLocaleFolder& DecimalCommaLocale() {
  static TempDir dir;
  static const DecimalCommaLocaleFolder folder = [] {
    DecimalCommaLocaleFolder f;
    if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
      f.reason = "localedef is not installed (Debian package locales)";
      return f;
    }
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) {
      f.reason = "the locale sources /usr/share/i18n/locales are not installed (Debian package locales)";
      return f;
    }
    const std::string target = dir.File(DecimalCommaLocaleName);
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    // localedef exits 1 for mere warnings; the built LC_NUMERIC tells whether it worked.
    (void)std::system(cmd.c_str());
    if (!std::filesystem::exists(target + "/LC_NUMERIC")) {
      f.reason = "localedef could not build " + std::string(DecimalCommaLocaleName);
      return f;
    }
    f.path = dir.path().string();
    setenv("LOCPATH", f.path.c_str(), 1);
    return f;
  }();
  return folder;
}

// Switches the whole C locale to the decimal-comma locale for a scope and back.
class ScopedDecimalCommaLocale {
 public:
  ScopedDecimalCommaLocale() {
    if (DecimalCommaLocale().path.empty()) return;
    previous_ = std::setlocale(LC_ALL, nullptr);
    active_ = std::setlocale(LC_ALL, DecimalCommaLocaleName) != nullptr &&
              std::string(std::localeconv()->decimal_point) == ",";
  }
  ~ScopedDecimalCommaLocale() {
    if (!previous_.empty()) std::setlocale(LC_ALL, previous_.c_str());
  }
  ScopedDecimalCommaLocale(const ScopedDecimalCommaLocale&) = delete;
  ScopedDecimalCommaLocale& operator=(const ScopedDecimalCommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace dorove::testing

// Skips the test when the locale cannot be built here; fails when it was built but does
// not switch.
#define DOROVE_USE_DECIMAL_COMMA_LOCALE(scope)                                                          \
  if (::dorove::testing::DecimalCommaLocale().path.empty())                                            \
    GTEST_SKIP() << "no decimal-comma locale: " << ::dorove::testing::DecimalCommaLocale().reason;      \
  ::dorove::testing::ScopedDecimalCommaLocale scope;                                                    \
  ASSERT_TRUE(scope.active()) << "setlocale(LC_ALL, \"de_DE.UTF-8\") did not give a decimal comma"
