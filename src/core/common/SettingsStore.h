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
// ReadSettingString, which only opens). ReadSettingString gives "" and
// ReadSettingStringDefault nullopt when the key cannot be opened, the writers false. The readers with a default write that default
// when the value is absent (or unreadable) and return it; the date and integer readers
// also return it when the key cannot be opened.
std::string ReadSettingString(SettingsStore& s, const std::string& key, const std::string& name);
std::optional<std::string> ReadSettingStringDefault(SettingsStore& s, const std::string& key,
                                                    const std::string& name,
                                                    const std::string& def = std::string());
bool WriteSettingString(SettingsStore& s, const std::string& key, const std::string& name,
                        const std::string& value);
// Date-times are day counts with the time as the fraction (0 = no date).
double ReadSettingDateDefault(SettingsStore& s, const std::string& key, const std::string& name,
                              double def = 0.0);
int ReadSettingIntegerDefault(SettingsStore& s, const std::string& key, const std::string& name, int def);
bool WriteSettingInteger(SettingsStore& s, const std::string& key, const std::string& name, int value);

}  // namespace dorove
