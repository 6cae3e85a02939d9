/*
 * Keeps the recent-file list in the settings store as slots File1..File9 and turns it into menu
 * captions and command-line file names. Each operation that uses the list calls ReadList first, so
 * Flist mirrors the store at that moment; UpdateList then writes all nine slots back. Names are
 * compared after std::toupper on each byte, so paths that differ only in letter case count as one
 * entry.
 */
#include "core/app/MRUFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/common/ProductConstants.h"

namespace dorove {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool SameName(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

std::string SlotName(int i) { return "File" + std::to_string(i); }

std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

}  // namespace

TMRUFiles::TMRUFiles(SettingsStore& store) : KeyStr(RecentFilesGroup), store_(store) {}

bool TMRUFiles::ReadList() {
  bool opened = true;
  for (int i = 1; i <= Count; ++i) {
    const auto slot = ReadSettingStringDefault(store_, KeyStr, SlotName(i));
    Flist[i] = slot.value_or(std::string());
    // A missing slot makes the result false, but the loop still fills the other slots.
    if (!slot) opened = false;
  }
  return opened;
}

void TMRUFiles::UpdateList(const std::string& fileName) {
  // Nothing is written when the list could not be read, so a partial read never overwrites stored
  // slots.
  if (!ReadList()) return;
  if (SameName(fileName, Flist[1])) return;
  int found = 0;
  // Only slots 1..8 are searched: a match in slot 9 is handled the same as no match, because slot
  // 9 is the one overwritten by the shift anyway.
  for (int i = 1; i <= Count - 1; ++i)
    if (SameName(fileName, Flist[i])) found = i;  // the last match counts
  // With the name in slot 4, slots 1..3 move to 2..4 and slots 5..9 keep their entries, so no
  // entry appears twice.
  const int last = found ? found : Count;  // the slot that is overwritten by the shift
  for (int i = last; i > 1; --i) Flist[i] = Flist[i - 1];
  Flist[1] = fileName;
  for (int i = 1; i <= Count; ++i) WriteSettingString(store_, KeyStr, SlotName(i), Flist[i]);
}

std::string TMRUFiles::LastPath() {
  ReadList();
  if (Flist[1].empty()) return std::string();
  // A bare file name without a folder gives an empty folder.
  return std::filesystem::path(Flist[1]).parent_path().string();
}

void TMRUFiles::ClearFileInfo() {
  for (auto& f : Flist) f.clear();
}

std::vector<std::string> TMRUFiles::MenuCaptions() {
  ReadList();
  std::vector<std::string> out;
  for (int i = 1; i <= Count; ++i) {
    std::string caption;
    if (!Flist[i].empty()) {
      caption = "&";
      // One digit is enough because Count is 9.
      caption += char('0' + i);
      caption += "  ";
      caption += Flist[i];
    }
    out.push_back(std::move(caption));
  }
  return out;
}

std::string TMRUFiles::PathFromCaption(const std::string& caption) {
  // "&", the digit and two blanks take four characters; a caption of four characters or fewer
  // gives an empty path.
  return caption.size() > 4 ? caption.substr(4) : std::string();
}

std::string CommandLineDataFile(const std::string& argument, TMRUFiles& mru) {
  std::string arg = TrimBlanks(argument);
  if (Upper(arg) == "@LAST") {
    mru.ReadList();
    // Entry 1 comes from a fresh read, not from whatever Flist held before.
    arg = mru.Flist[1];
  }
  if (arg.empty()) return std::string();
  std::error_code ec;
  // The error_code overload makes a path that cannot be checked give an empty result instead of
  // throwing.
  return std::filesystem::is_regular_file(arg, ec) ? arg : std::string();
}

}  // namespace dorove
