/*
 * Builds help, web-site and update-check addresses by appending fixed paths to a host. The host is
 * read from the settings store, with DefaultHelpHost used when the setting is absent.
 */
#include "core/app/WebLinks.h"

#include "core/common/ProductConstants.h"

namespace dorove {

std::string HelpHost(SettingsStore& store) {
  const std::string def(DefaultHelpHost);
  return ReadSettingStringDefault(store, std::string(SettingsGroup), "HelpHost", def).value_or(def);
}

std::string HelpTopicAddress(const std::string& host, int topic) {
  return host + std::string(HelpPath) + std::to_string(topic);
}

std::string HelpContentsAddress(const std::string& host) {
  return host + std::string(HelpPath) + "contents";
}

std::string WebSiteAddress(const std::string& host) { return host + "/"; }

std::string UpdateCheckAddress(const std::string& host, const std::string& version) {
  // Takes up to six characters starting at the third; a version of two characters or fewer gives
  // an empty rev, and "1.2.3" gives "2.3".
  std::string rev = version.size() > 2 ? version.substr(2, 6) : std::string();
  return host + std::string(UpdateCheckPath) + "?p=S&rev=" + rev;
}

}  // namespace dorove
