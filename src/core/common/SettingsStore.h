#pragma once
#include <map>
#include <optional>
#include <string>

namespace dorove {

// The per-user store of keys with named values. The desktop program and dorove-cli use
// QSettings (organisation "Kiv Deridizo", application "Dorove"); tests use
// InMemorySettingsStore. A key is a group such as "Settings" or "MRU Files". Values are
// held as text; the typed operations below convert.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Whether the key can be opened; with create, a missing key is created. False when the
  // store is unavailable (or, without create, when the key does not exist).
  virtual bool OpenKey(const std::string& key, bool create) = 0;
  virtual std::optional<std::string> GetValue(const std::string& key, const std::string& name) = 0;
  virtual void SetValue(const std::string& key, const std::string& name, const std::string& value) = 0;
};

class InMemorySettingsStore : public SettingsStore {
 public:
  bool OpenKey(const std::string& key, bool create) override;
  std::optional<std::string> GetValue(const std::string& key, const std::string& name) override;
  void SetValue(const std::string& key, const std::string& name, const std::string& value) override;

  // Simulates a store that cannot be opened.
  bool unavailable = false;
  // Every write, for tests that check that nothing was written.
  int writeCount = 0;
  std::map<std::string, std::map<std::string, std::string>> keys;
};

// The settings operations every window uses. Each opens the key (creating it, except
// ReadSettingString, which only opens) and sets StatusCode to 1 when it cannot be
// opened, else 0. The readers with a default write that default when the value is
// absent (or unreadable) and return it.
std::string ReadSettingString(SettingsStore& s, const std::string& key, const std::string& name);
std::string ReadSettingStringDefault(SettingsStore& s, const std::string& key, const std::string& name,
                                     const std::string& def = std::string());
void WriteSettingString(SettingsStore& s, const std::string& key, const std::string& name,
                        const std::string& value);
// Date-times are day counts with the time as the fraction (0 = no date).
double ReadSettingDateDefault(SettingsStore& s, const std::string& key, const std::string& name,
                              double def = 0.0);
int ReadSettingIntegerDefault(SettingsStore& s, const std::string& key, const std::string& name, int def);
void WriteSettingInteger(SettingsStore& s, const std::string& key, const std::string& name, int value);

}  // namespace dorove
