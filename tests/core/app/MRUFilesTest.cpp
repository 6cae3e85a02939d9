/*
 * Tests the recent-files list, which is kept in an in-memory settings store under the nine keys
 * File1 to File9. UpdateList puts a path at the top, matching an existing entry without regard to
 * case, dropping the oldest entry, and writing nothing when the path is already first. An
 * unavailable store is left untouched. The list also feeds the menu captions, the folder of the
 * last file and the "@last" keyword of the command-line file lookup. The last test checks the help
 * and update-check addresses built from a stored host setting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/MRUFiles.h"
#include "core/common/ProductConstants.h"
#include "core/app/WebLinks.h"

namespace dorove {
namespace {

const std::string Key(RecentFilesGroup);

// Writes all nine slots, so slots past n hold empty strings rather than being absent.
void Fill(InMemorySettingsStore& s, int n) {
  for (int i = 1; i <= 9; ++i)
    s.keys[Key]["File" + std::to_string(i)] = i <= n ? "/d/f" + std::to_string(i) : "";
}

// Reads the nine slots back in order, slot 1 first, so expected vectors always have nine entries.
std::vector<std::string> Entries(InMemorySettingsStore& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= 9; ++i) out.push_back(s.keys[Key]["File" + std::to_string(i)]);
  return out;
}

TEST(MRUFiles, UpdateListMovesAnExistingEntryToTheTop) {
  InMemorySettingsStore s;
  Fill(s, 9);
  TMRUFiles m(s);
  // The match ignores case, and the new spelling replaces the old one in slot 1. Entries above the
  // match shift down one slot and those below it keep their places.
  m.UpdateList("/D/F3");  // entry 3, other case
  EXPECT_EQ(Entries(s), (std::vector<std::string>{"/D/F3", "/d/f1", "/d/f2", "/d/f4", "/d/f5",
                                                  "/d/f6", "/d/f7", "/d/f8", "/d/f9"}));
}

TEST(MRUFiles, UpdateListDropsTheOldestOfTenAndSkipsEntryOne) {
  InMemorySettingsStore s;
  Fill(s, 9);
  TMRUFiles m(s);
  // All nine slots are full, so every entry moves down one slot and "/d/f9" falls off the end.
  m.UpdateList("/d/new");
  EXPECT_EQ(Entries(s), (std::vector<std::string>{"/d/new", "/d/f1", "/d/f2", "/d/f3", "/d/f4",
                                                  "/d/f5", "/d/f6", "/d/f7", "/d/f8"}));
  // writeCount counts every write, so the second call must find its path already in slot 1 and
  // change nothing.
  const int writes = s.writeCount;
  m.UpdateList("/D/NEW");  // already entry 1: nothing written
  EXPECT_EQ(s.writeCount, writes);
}

TEST(MRUFiles, EmptyStoreGetsDefaultsAndUnavailableStoreIsLeftAlone) {
  InMemorySettingsStore s;
  TMRUFiles m(s);
  m.UpdateList("/a/b.kivs");
  EXPECT_EQ(Entries(s)[0], "/a/b.kivs");
  EXPECT_EQ(Entries(s)[8], "");
  // LastPath is the folder of the top entry, "/a" for "/a/b.kivs". A caption is "&1", two spaces
  // and the path, and PathFromCaption strips that prefix again.
  EXPECT_EQ(m.LastPath(), "/a");
  auto captions = m.MenuCaptions();
  EXPECT_EQ(captions[0], "&1  /a/b.kivs");
  EXPECT_EQ(captions[1], "");
  EXPECT_EQ(TMRUFiles::PathFromCaption(captions[0]), "/a/b.kivs");

  // On an unavailable store UpdateList stores nothing and ReadList reports false, and Flist,
  // indexed from 1, stays empty.
  InMemorySettingsStore dead;
  dead.unavailable = true;
  TMRUFiles d(dead);
  d.UpdateList("/x");
  EXPECT_FALSE(d.ReadList());
  EXPECT_EQ(d.Flist[1], "");
}

TEST(MRUFiles, CommandLineFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "dorove_mru_test";
  fs::create_directories(dir);
  std::string data = (dir / "a.kivs").string();
  std::ofstream(data) << "1\n";

  InMemorySettingsStore s;
  TMRUFiles m(s);
  // "@last" is resolved through the recent list, so before any UpdateList it gives an empty
  // result.
  EXPECT_EQ(CommandLineDataFile("@last", m), "");  // no recent entry yet
  m.UpdateList(data);
  // Blanks around the argument are trimmed and the keyword matches in any case. A plain path is
  // returned only when it names an existing file.
  EXPECT_EQ(CommandLineDataFile("  @LAST ", m), data);
  EXPECT_EQ(CommandLineDataFile(" " + data + " ", m), data);
  EXPECT_EQ(CommandLineDataFile((dir / "none.kivs").string(), m), "");
  EXPECT_EQ(CommandLineDataFile(dir.string(), m), "");  // a folder is no data file

  fs::remove_all(dir);
}

TEST(WebLinks, Addresses) {
  InMemorySettingsStore s;
  EXPECT_EQ(HelpHost(s), DefaultHelpHost);  // default written on first read
  s.keys["Settings"]["HelpHost"] = "http://h";
  // The topic number follows "?s" after the help page of the stored host.
  EXPECT_EQ(HelpTopicAddress(HelpHost(s), 7000), "http://h/help/help.php?s7000");
  EXPECT_EQ(HelpContentsAddress("http://h"), "http://h/help/help.php?scontents");
  // characters 3..8 of "20110201"
  EXPECT_EQ(UpdateCheckAddress("http://h", "20110201"),
            "http://h/update/updatecheck.php?p=S&rev=110201");
}

}  // namespace
}  // namespace dorove
