/*
 * Maps the SettingsStore interface onto QSettings. Each method builds a fresh QSettings from the
 * stored organisation and application names and treats a store key as a group.
 */
#include "settings/QtSettingsStore.h"

#include <QSettings>

#include "core/common/ProductConstants.h"

namespace dorove {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(Q(OrganisationName), Q(ProductName)) {}

QtSettingsStore::QtSettingsStore(QString organisation, QString application)
    : organisation_(std::move(organisation)), application_(std::move(application)) {}

bool QtSettingsStore::OpenKey(const std::string& key, bool create) {
  QSettings s(organisation_, application_);
  // A store QSettings cannot read or parse counts as a key that cannot be opened.
  if (s.status() != QSettings::NoError) return false;
  // QSettings makes a group when its first value is written, so creating needs no work.
  return create || s.childGroups().contains(Q(key));
}

std::optional<std::string> QtSettingsStore::GetValue(const std::string& key, const std::string& name) {
  QSettings s(organisation_, application_);
  s.beginGroup(Q(key));
  QVariant v = s.value(Q(name));
  // An absent value gives an invalid QVariant, so a missing name differs from an empty string.
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettingsStore::SetValue(const std::string& key, const std::string& name,
                               const std::string& value) {
  QSettings s(organisation_, application_);
  s.beginGroup(Q(key));
  s.setValue(Q(name), Q(value));
  s.endGroup();
  // Flushes the write to storage before returning.
  s.sync();
}

}  // namespace dorove
