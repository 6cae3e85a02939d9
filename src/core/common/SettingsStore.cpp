/*
 * Implements the in-memory store used by tests and the typed settings helpers that work over any
 * SettingsStore. Each helper calls Open first and goes no further if that fails. It then reads or
 * writes the value as text, parsing numbers with from_chars. A reader with a default writes that
 * default back when the value is missing or does not parse, so the next read finds it.
 */
#include "core/common/SettingsStore.h"

#include <charconv>

#include "core/common/NumberFormat.h"

namespace dorove {

// keys[key] inserts an empty value map, so a created key exists with no values; creating an
// existing key changes nothing.
bool InMemorySettingsStore::OpenKey(const std::string& key, bool create) {
  if (unavailable) return false;
  if (keys.count(key)) return true;
  if (!create) return false;
  keys[key];
  return true;
}

std::optional<std::string> InMemorySettingsStore::GetValue(const std::string& key,
                                                           const std::string& name) {
  if (unavailable) return std::nullopt;
  auto k = keys.find(key);
  if (k == keys.end()) return std::nullopt;
  auto v = k->second.find(name);
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

// Creates the key and name on the fly even without OpenKey. Every call counts as a write,
// including one that stores an unchanged value, but nothing is counted while unavailable.
void InMemorySettingsStore::SetValue(const std::string& key, const std::string& name,
                                     const std::string& value) {
  if (unavailable) return;
  ++writeCount;
  keys[key][name] = value;
}

namespace {

bool Open(SettingsStore& s, const std::string& key, bool create) {
  return s.OpenKey(key, create);
}

// The whole text must be a number: "12" gives 12, while "", " 12", "+12", "3.5" and an
// out-of-range value all give nullopt.
std::optional<int> ParseInt(const std::string& t) {
  int v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<double> ParseDouble(const std::string& t) {
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// Uses 17 significant digits, the count a double needs to read back as the same value.
std::string DoubleText(double v) {
  return FormatGeneralDigits(v, 17);
}

}  // namespace

std::string ReadSettingString(SettingsStore& s, const std::string& key, const std::string& name) {
  // Opens without create, so reading a missing key never creates it.
  if (!Open(s, key, false)) return std::string();
  return s.GetValue(key, name).value_or(std::string());
}

std::optional<std::string> ReadSettingStringDefault(SettingsStore& s, const std::string& key,
                                                    const std::string& name, const std::string& def) {
  // Opens with create, so even a read creates the key. A stored empty string counts as present and
  // is returned, not replaced.
  if (!Open(s, key, true)) return std::nullopt;
  if (auto v = s.GetValue(key, name)) return *v;
  s.SetValue(key, name, def);
  return def;
}

bool WriteSettingString(SettingsStore& s, const std::string& key, const std::string& name,
                        const std::string& value) {
  if (!Open(s, key, true)) return false;
  s.SetValue(key, name, value);
  return true;
}

double ReadSettingDateDefault(SettingsStore& s, const std::string& key, const std::string& name,
                              double def) {
  // A stored "abc" fails ParseDouble and is overwritten with the default's text.
  if (!Open(s, key, true)) return def;
  if (auto v = s.GetValue(key, name))
    if (auto d = ParseDouble(*v)) return *d;
  s.SetValue(key, name, DoubleText(def));
  return def;
}

int ReadSettingIntegerDefault(SettingsStore& s, const std::string& key, const std::string& name, int def) {
  // A stored "3.5" fails ParseInt because parsing stops at the ".", so it is overwritten with the
  // default.
  if (!Open(s, key, true)) return def;
  if (auto v = s.GetValue(key, name))
    if (auto i = ParseInt(*v)) return *i;
  s.SetValue(key, name, std::to_string(def));
  return def;
}

bool WriteSettingInteger(SettingsStore& s, const std::string& key, const std::string& name, int value) {
  if (!Open(s, key, true)) return false;
  s.SetValue(key, name, std::to_string(value));
  return true;
}

}  // namespace dorove
