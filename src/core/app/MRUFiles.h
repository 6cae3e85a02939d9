#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/common/SettingsStore.h"

namespace dorove {

// The recently used data files, "File1" (the most recent) .. "File9" under the
// recent-files key. The list is re-read from the store before every use, so several
// running instances share it.
class TMRUFiles {
 public:
  static constexpr int Count = 9;

  explicit TMRUFiles(SettingsStore& store);

  // Reads File1..File9 into Flist (a slot that cannot be read becomes empty). False when
  // the key cannot be opened.
  bool ReadList();
  // Makes fileName entry 1, moving the others down; writes nothing when it already is
  // entry 1 (compared without regard to case).
  void UpdateList(const std::string& fileName);
  // The folder of entry 1 (empty when there is none).
  std::string LastPath();
  // Empties the entries in memory; the store keeps them.
  void ClearFileInfo();

  // The captions of the File-menu items "MRFile1".."MRFile9" after a fresh read: "&" + i
  // + two blanks + the path, or an empty text for an empty slot (item hidden).
  std::vector<std::string> MenuCaptions();
  // The path of a recent-file menu caption: the caption from its fifth character on.
  static std::string PathFromCaption(const std::string& caption);

  std::string KeyStr;
  std::array<std::string, Count + 1> Flist;  // entries 1..9; entry 0 unused

 private:
  SettingsStore& store_;
};

// The data file named on the command line: the argument trimmed of blanks, "@LAST" (any
// case) standing for recent entry 1. Empty when there is no argument or it names no
// existing file.
std::string CommandLineDataFile(const std::string& argument, TMRUFiles& mru);

}  // namespace dorove
