#pragma once
#include <QString>
#include <functional>
#include <string_view>

#include "core/common/KeyFilters.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dorove::gui {

// One of the shared number-entry key filters.
using EntryKeyFilter = KeyFilterResult (*)(std::string_view text, int selStart, int selLength, char32_t key);

// Routes the typed keys of an entry through a key filter: a refused key is dropped with
// the beep of Prompts(); an accepted one sets the entry's text and selection as the
// filter says. Editing keys without a character (arrows, Delete, Home, ...) pass as they
// are. `filter` is asked on each key, so the entry may change filters (nullptr: any key).
void InstallKeyFilter(QLineEdit* entry, std::function<EntryKeyFilter()> filter);
inline void InstallKeyFilter(QLineEdit* entry, EntryKeyFilter filter) {
  InstallKeyFilter(entry, [filter] { return filter; });
}
// A key handler that only listens: beeps(key) true sounds the beep, the key is still taken.
void InstallKeyBeeper(QLineEdit* entry, std::function<bool(char32_t key)> beeps);

// A "Help" button that opens a help topic.
QPushButton* HelpButton(QWidget* parent, int topic);
// A label in bold.
QLabel* BoldLabel(const QString& text, QWidget* parent);

}  // namespace dorove::gui
