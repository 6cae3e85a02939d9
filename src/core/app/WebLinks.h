#pragma once
#include <string>

#include "core/common/SettingsStore.h"

namespace dorove {

// Addresses of the maker's web pages. The host is the setting "HelpHost" of the settings
// key (written with its default on first use); the paths and query keys are fixed.
inline constexpr const char* DefaultHelpHost = "https://www.kivderidizo.com";

std::string HelpHost(SettingsStore& store);
// The help page for a topic number, or for "contents".
std::string HelpTopicAddress(const std::string& host, int topic);
std::string HelpContentsAddress(const std::string& host);
std::string WebSiteAddress(const std::string& host);
// The update-check page: "p=S&rev=" and characters 3..8 of the version.
std::string UpdateCheckAddress(const std::string& host, const std::string& version);

}  // namespace dorove
