/*
 * Tests how the data-file reader handles input it cannot read or that is unusual: a missing file,
 * a directory, a locked file, empty, NUL, non-UTF-8, Ctrl+Z and binary files, lines over 512
 * fields, and a single 50 MB line. Each fixture test loads through FileToDataGrid into its own
 * DataDocument. ScopedPrompts sends every prompt into the ScriptedPrompts log, so the tests can
 * count the errors and warnings shown. A failed load must leave the table empty and drop the file
 * name. A truncated load keeps 512 columns, warns once and also drops the name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"
#include "support/TempDir.h"

namespace dorove {
namespace {

using V = std::vector<std::string>;

class BadInput : public ::testing::Test {
 protected:
  // Builds a path under DOROVE_TEST_DATA_DIR; the first test also uses that directory itself as a
  // path that cannot be read as a file.
  static std::string Data(const std::string& name) { return std::string(DOROVE_TEST_DATA_DIR) + "/" + name; }
  ScriptedPrompts prompts;
  // Declared after prompts because members are built in declaration order, so prompts exists
  // before scope binds to it.
  ScopedPrompts scope{prompts};
  DataDocument doc;
};

TEST_F(BadInput, FilesThatCannotBeReadGiveFileError) {
  testing::TempDir dir;
  std::vector<std::string> paths = {Data("no-such-file.kivs"), std::string(DOROVE_TEST_DATA_DIR)};
  const std::string locked = dir.Write("locked.kivs", "1\n");
  // perms::none clears every permission bit, so opening fails unless the process runs as root.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  if (geteuid() != 0) paths.push_back(locked);  // root reads every file
  for (const auto& p : paths) {
    // The cell is filled before each load so the check below proves a failed load clears old
    // contents instead of keeping them.
    doc.SetCellText(1, 1, "kept?");
    doc.SetFileModified(false);
    LoadReport r = FileToDataGrid(doc, p);
    EXPECT_FALSE(r.loaded) << p;
    EXPECT_NE(r.status, 0) << p;
    EXPECT_EQ(doc.table.Text(1, 1), "") << p;  // the table is left empty
    EXPECT_EQ(doc.DataFilename, "") << p;      // and has no file name to save over
  }
  // One "File Error" box per path in order, so the count is 2 under root and 3 otherwise.
  EXPECT_EQ(prompts.Texts("error"), V(paths.size(), "File Error"));
}

TEST_F(BadInput, OddFilesLoadWithoutComplaint) {
  LoadReport r = FileToDataGrid(doc, Data("empty.kivs"));
  EXPECT_TRUE(r.loaded);
  EXPECT_EQ(doc.table.CaseCount(), 0);
  EXPECT_EQ(doc.table.VariableCount(), 1);
  EXPECT_FALSE(doc.HaveData());

  // NUL bytes are characters like any other (trimmed at the ends of a field).
  FileToDataGrid(doc, Data("nul-bytes.kivs"));
  // The third row holds an embedded NUL, so the string is built with an explicit length of 5; the
  // literal alone would stop at the NUL.
  EXPECT_EQ(testing::Rows(doc.table), (V{"A|B", "1|2", std::string("x\0y|4", 5)}));

  // Bytes that are not UTF-8 are read as Windows-1252.
  FileToDataGrid(doc, Data("invalid-utf8.kivs"));
  EXPECT_EQ(testing::Rows(doc.table), (V{"Name\xC3\xA9|Weight \xC2\xB5g", "1|2", "\xC3\xBF\xC3\xBE|3"}));

  FileToDataGrid(doc, Data("ctrl-z.kivs"));
  EXPECT_EQ(testing::Rows(doc.table), (V{"X|Y", "1|2", "3|4"}));

  r = FileToDataGrid(doc, Data("binary.dat"));
  EXPECT_TRUE(r.loaded);
  EXPECT_GT(doc.table.CaseCount(), 0);
  // Binary bytes may split into any number of fields, so only the 512-column cap is checked.
  EXPECT_LE(doc.table.VariableCount(), 512);
  EXPECT_EQ(prompts.Count("error"), 0);
  EXPECT_EQ(r.status, 0);
}

TEST_F(BadInput, SixHundredFieldsKeep512AndWarnOnce) {
  LoadReport r = FileToDataGrid(doc, Data("wide-600.kivs"));
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(doc.table.VariableCount(), 512);
  EXPECT_EQ(doc.table.CaseCount(), 3);
  EXPECT_EQ(doc.table.Text(512, 3), "2512");
  EXPECT_EQ(prompts.Texts("warning"), V{std::string(TooManyColumnsWarning)});
  // The name is dropped so that a later Save cannot overwrite the wider file with fewer columns.
  EXPECT_EQ(doc.DataFilename, "");
}

TEST_F(BadInput, FiftyMegabyteSingleLine) {
  testing::TempDir dir;
  const std::string path = dir.File("long-line.kivs");
  {
    // One line of 50 MB: numbers separated by single spaces, then a long word.
    std::ofstream out(path, std::ios::binary);
    std::string block;
    // Each block is 1000 copies of an 11-byte token, 11,000 bytes; writing stops once tellp
    // reaches 40,000,000, then 10 MB of 'w' follow.
    for (int i = 0; i < 1000; ++i) block += "12345.6789 ";
    while (out.tellp() < 40'000'000) out << block;
    out << std::string(10'000'000, 'w');
  }
  LoadReport r = FileToDataGrid(doc, path);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(doc.table.VariableCount(), 512);
  EXPECT_EQ(doc.table.CaseCount(), 1);
  // Field 512 still lies in the numeric part; the long word falls beyond the cap and is dropped.
  EXPECT_EQ(doc.table.Text(512, 1), "12345.6789");
  EXPECT_EQ(prompts.Count("warning"), 1);
}

}  // namespace
}  // namespace dorove

namespace dorove {
namespace {

TEST(OpenRecentFile, MissingFileAndPerExtension) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  DataDocument doc;
  testing::TempDir dir;
  const std::string missing = dir.File("gone.kivs");
  EXPECT_FALSE(OpenRecentFile(doc, missing));
  // The message and the path are joined by a blank line.
  EXPECT_EQ(prompts.Texts("error"), std::vector<std::string>{"File Not Found!\n\n" + missing});
  const std::string per = dir.Write("old.per", "1\n");
  EXPECT_FALSE(OpenRecentFile(doc, per));
  // A .per file is refused with a beep, not an error box.
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_TRUE(OpenRecentFile(doc, dir.Write("ok.kivs", "1\n2\n")));
  EXPECT_EQ(doc.table.CaseCount(), 2);
}

}  // namespace
}  // namespace dorove
