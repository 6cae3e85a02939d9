#pragma once
#include <QString>

#include "core/common/SettingsStore.h"

namespace dorove {

// The per-user settings store on QSettings: a key of the store is a group
// ("Settings", "MRU Files") under organisation "Kiv Deridizo", application "Dorove".
// Every call opens the store afresh and syncs, so running instances share the values.
class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
  QtSettingsStore(QString organisation, QString application);

  bool OpenKey(const std::string& key, bool create) override;
  std::optional<std::string> GetValue(const std::string& key, const std::string& name) override;
  void SetValue(const std::string& key, const std::string& name, const std::string& value) override;

 private:
  QString organisation_;
  QString application_;
};

}  // namespace dorove
