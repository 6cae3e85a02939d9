/*
 * Product identity, settings locations, help and update paths, and file-dialog filters shared
 * across the program as compile-time text views. Each filter string is a series of "|"-separated
 * pairs: a description followed by its ";"-separated patterns.
 */
#pragma once
#include <string_view>

namespace dorove {

inline constexpr std::string_view ProductName = "Dorove";
// Version text, kept as a string rather than a number.
inline constexpr std::string_view ProductVersion = "20110201";
inline constexpr std::string_view OrganisationName = "Kiv Deridizo";
inline constexpr std::string_view SettingsGroup = "Settings";
inline constexpr std::string_view RecentFilesGroup = "MRU Files";
// Backslash-separated key path built from the organisation, product and SettingsGroup names.
// RecentFilesKey does the same with RecentFilesGroup.
inline constexpr std::string_view SettingsKey = "\\Software\\Kiv Deridizo\\Dorove\\Settings";
inline constexpr std::string_view RecentFilesKey = "\\Software\\Kiv Deridizo\\Dorove\\MRU Files";
// Path of the help page below the help host; the host is a setting ("HelpHost").
inline constexpr std::string_view HelpPath = "/help/help.php?s";
// Path of the update check; like HelpPath, it holds no host.
inline constexpr std::string_view UpdateCheckPath = "/update/updatecheck.php";

// Its first pair lists every data format together, so it is the filter a dialog shows first.
inline constexpr std::string_view OpenDialogFilter =
    "Data Files (*.dat, *.kiv, *.kivs, *.xlsx, *.ods, *.csv)|*.dat;*.kiv;*.kivs;*.xlsx;*.ods;*.csv;*.xls|"
    "Workbooks (*.xlsx, *.ods, *.xls)|*.xlsx;*.ods;*.xls|CSV Files (*.csv)|*.csv|Dozuzova Data Files (*.kiv)|*.kiv|"
    "Dorove Data Files (*.kivs)|*.kivs|Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|"
    "All Files (*.*)|*.*";
// Save filter; it has no ODS or XLS entry, unlike the open filter.
inline constexpr std::string_view SaveDialogFilter =
    "Data Files (*.kivs,*.kiv,*.dat)|*.kivs;*.kiv;*.dat|Excel Workbook (*.xlsx)|*.xlsx|"
    "CSV Files (*.csv)|*.csv|Dorove Data Files (*.kivs)|*.kivs|"
    "Dozuzova Data Files (*.kiv)|*.kiv|Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|"
    "All Files (*.*)|*.*";

}  // namespace dorove
