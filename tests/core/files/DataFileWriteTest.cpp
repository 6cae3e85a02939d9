#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/common/NumberFormat.h"
#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"
#include "support/TempDir.h"

namespace dorove {
namespace {

using testing::LoadText;
using testing::Rows;
using V = std::vector<std::string>;

class DataFileWrite : public ::testing::Test {
 protected:
  // A table from rows of cells ("|" between cells); row 0 holds the names.
  void Make(const V& rows) {
    doc.New();
    int cols = 1;
    for (const auto& r : rows) cols = std::max(cols, static_cast<int>(std::count(r.begin(), r.end(), '|')) + 1);
    doc.table.Resize(cols, static_cast<int>(rows.size()) - 1);
    for (size_t r = 0; r < rows.size(); ++r) {
      size_t start = 0;
      for (int c = 1; c <= cols; ++c) {
        size_t end = rows[r].find('|', start);
        std::string cell = rows[r].substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (r == 0)
          doc.table.SetName(c, cell);
        else
          doc.table.SetText(c, static_cast<int>(r), cell);
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
  }
  // Saves the whole table as the Save command does and reads it back into doc2.
  std::string RoundTrip() {
    text = DataFileText(doc, true, nullptr, true);
    LoadText(doc2, text);
    return text;
  }

  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  DataDocument doc, doc2;
  std::string text;
  testing::TempDir dir;
};

TEST_F(DataFileWrite, LineFormat) {
  Make({"Col1|Col2|Col3", "1|2|", "4||6"});
  EXPECT_EQ(RoundTrip(), "1\t2\t\r\n4\t\t6\r\n");  // default names: no names line
  Make({"Bore|Face", "1|2"});
  doc.table.SetDesc(2, DescUSL, "9.5");
  doc.table.SetDesc(1, DescTitle, "Bore diameter");
  EXPECT_EQ(RoundTrip(), "Bore\tFace\r\nTitle:\tBore diameter\t\r\nUSL:\t\t9.5\r\n1\t2\r\n");
  EXPECT_EQ(testing::Descriptions(doc2.table), testing::Descriptions(doc.table));
  EXPECT_EQ(DataFileText(doc, false, nullptr, false), "1\t2\r\n");
}

TEST_F(DataFileWrite, TrickyTablesReadBackTheSame) {
  const std::vector<V> cases = {
      // First-column cells that look like comments or description keywords.
      {"Col1|Col2", "*note|1", "Title:x|2", "usl:|3", "LSL: 4|5"},
      // A first case whose fields would all read as names (default names).
      {"Col1|Col2", "a|b", "1|2"},
      // One variable: empty cases, cells with spaces or commas, text that looks like names.
      {"Col1", "x", "", "a b", "1,5", "$1,234", ""},
      {"Col1", "", ""},
      // Trailing empty columns and an all-empty last column.
      {"Col1|Col2|Col3", "1||", "2||"},
      {"A|B|C", "||"},
      // Names with spaces in several columns, a name that is a keyword or comment.
      {"Part A|Part B", "1|2"},
      {"Title:|*B", "1|2"},
      // Empty names read back as their defaults.
      {"X||Z", "1|2|3"},
      // Quotation marks, non-ASCII text and cells with inner spaces.
      {"Col1|Col2", "\"q\"|Gr\xC3\xB6\xC3\x9F" "e", "a  b|x"},
  };
  for (const auto& t : cases) {
    Make(t);
    doc.RestoreDefaultNames();
    V want = Rows(doc.table);
    RoundTrip();
    EXPECT_EQ(Rows(doc2.table), want) << text;
  }
}

TEST_F(DataFileWrite, NamesThatCannotBeWrittenBecomeAComment) {
  // A name that reads as a number would turn the names line into a case; a lone name
  // with a space would split. The cases and columns survive; the names are kept for a
  // human reader in a comment.
  Make({"2011|Weight", "1|2"});
  RoundTrip();
  EXPECT_EQ(text.substr(0, 13), "*2011\tWeight\r");
  EXPECT_EQ(Rows(doc2.table), (V{"Col1|Col2", "1|2"}));
  Make({"Part A", "1", "2"});
  RoundTrip();
  EXPECT_EQ(Rows(doc2.table), (V{"Col1", "1", "2"}));
}

// Values written as the program shows them (FormatGeneral) are saved and read back as
// the same doubles; negative zero reads back as zero.
TEST_F(DataFileWrite, ComputedValuesSurviveSaveAndOpen) {
  const double values[] = {0.1, 73.95, 1e-300, 1.0 / 3, 9007199254740993.0, 5e-324,
                           2.2250738585072009e-308, -0.0, -74.0102, 1.7976931348623157e308};
  const int n = static_cast<int>(std::size(values));
  doc.New();
  doc.table.Resize(1, n);
  for (int r = 1; r <= n; ++r) doc.table.SetText(1, r, FormatGeneral(values[r - 1]));
  const std::string path = dir.File("values.kivs");
  ASSERT_TRUE(SaveFile(doc, path, false, nullptr, false));
  ASSERT_TRUE(FileToDataGrid(doc2, path).loaded);
  doc2.UpdateData();
  for (int r = 1; r <= n; ++r) EXPECT_EQ(doc2.list.Value(1, r), values[r - 1]) << doc2.table.DataGridCell(1, r);
  EXPECT_EQ(doc2.table.DataGridCell(1, 2), "73.95");
}

TEST_F(DataFileWrite, SaveFileState) {
  Make({"A|B", "1|2", "3|4"});
  doc.DataFilename = dir.File("orig.kivs");
  doc.SetFileModified(true);
  // A selection save writes the block but leaves the table's file name and flag alone.
  GridRect sel{2, 2, 2, 2};
  ASSERT_TRUE(SaveFile(doc, dir.File("block.kivs"), true, &sel, true));
  EXPECT_EQ(testing::ReadAll(dir.File("block.kivs")), "B\r\n4\r\n");
  EXPECT_EQ(doc.DataFilename, dir.File("orig.kivs"));
  EXPECT_TRUE(doc.FileModified);

  ASSERT_TRUE(SaveFile(doc, dir.File("all.kivs"), true, nullptr, true));
  EXPECT_EQ(doc.DataFilename, dir.File("all.kivs"));
  EXPECT_FALSE(doc.FileModified);
  EXPECT_EQ(doc.Caption(), "Data - " + dir.File("all.kivs"));

  // A failed save reports and keeps the name and the flag.
  doc.SetFileModified(true);
  EXPECT_FALSE(SaveFile(doc, dir.File("missing-dir/x.kivs"), true, nullptr, true));
  EXPECT_FALSE(SaveFile(doc, dir.path().string(), true, nullptr, true));  // a directory
  // The box says why.
  EXPECT_EQ(prompts.Texts("error"),
            (V{"Error Writing File: " + dir.File("missing-dir/x.kivs") + ": No such file or directory",
               "Error Writing File: " + dir.path().string() + ": Is a directory"}));
  EXPECT_EQ(doc.DataFilename, dir.File("all.kivs"));
  EXPECT_TRUE(doc.FileModified);
  // No temporary files are left behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST_F(DataFileWrite, SaveReplacesAndReloads) {
  const std::string path = dir.Write("t.kivs", "old content that is longer than the new\r\n");
  Make({"Diameter|Weight", "1.5|2", "3|x"});
  doc.table.SetDesc(1, DescLSL, "1.0");
  ASSERT_TRUE(SaveFile(doc, path, true, nullptr, true));
  DataDocument back;
  FileToDataGrid(back, path);
  EXPECT_EQ(Rows(back.table), Rows(doc.table));
  EXPECT_EQ(testing::Descriptions(back.table), testing::Descriptions(doc.table));
  EXPECT_EQ(back.DataFilename, path);
  EXPECT_TRUE(SaveCommand(back));  // Save with a file name writes the same bytes
  EXPECT_EQ(testing::ReadAll(path), DataFileText(doc, true, nullptr, true));
}

TEST_F(DataFileWrite, ConfigureSaveBoxes) {
  Make({"Col1|Col2", "1|2"});
  ConfigureSaveModel m = MakeConfigureSaveModel(doc, 1);
  EXPECT_FALSE(m.HasChoices());  // nothing to choose: all three choices off
  m = MakeConfigureSaveModel(doc, 2);
  EXPECT_TRUE(m.selectionEnabled);
  EXPECT_FALSE(m.namesEnabled);
  doc.table.SetName(1, "Bore");
  doc.table.SetDesc(2, DescTarget, "5");
  m = MakeConfigureSaveModel(doc, 1);
  EXPECT_TRUE(m.namesEnabled);
  EXPECT_TRUE(m.descriptionsEnabled);
  EXPECT_FALSE(m.selectionEnabled);
}

}  // namespace
}  // namespace dorove

namespace dorove {
namespace {

// Many random small tables built from texts that trouble the reader: every case and
// every column must come back, and the names and descriptions too unless the names had to
// go into a comment.
TEST(DataFileRoundTrip, RandomTrickyTables) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(prompts);
  const std::vector<std::string> texts = {
      "", "", "1", "-2.5", "abc", "a b", "1,5", "*", "*x", "Title:", "usl:3", "LSL: 1", "Target:",
      "12:30", "E", "$", ".", "x y z", "Col2", "col9", "\xC3\xA9t\xC3\xA9", "\"q\"", "a,b", "2011"};
  std::mt19937 rng(20110201);
  auto pick = [&] { return texts[rng() % texts.size()]; };
  for (int round = 0; round < 400; ++round) {
    DataDocument doc, back;
    const int cols = 1 + static_cast<int>(rng() % 4), cases = static_cast<int>(rng() % 5);
    doc.table.Resize(cols, cases);
    const bool names = rng() % 2;
    for (int c = 1; c <= cols; ++c) {
      if (names) doc.table.SetName(c, pick());
      for (int r = 1; r <= cases; ++r) doc.table.SetText(c, r, pick());
      if (rng() % 4 == 0) doc.table.SetDesc(c, 1 + static_cast<int>(rng() % 4), pick());
    }
    const std::string text = DataFileText(doc, true, nullptr, true);
    testing::LoadText(back, text);
    for (int c = 1; c <= cols; ++c)  // an empty name is written as its default
      if (doc.table.Name(c).empty()) doc.table.SetName(c, DefaultColumnName(c));
    std::vector<std::string> want = testing::Rows(doc.table), got = testing::Rows(back.table);
    // Names that no names line can carry come back as the defaults (the writer keeps
    // them in a comment when there are cases to carry the columns).
    if (!back.ModifiedColumnNames()) want[0] = got[0];
    ASSERT_EQ(got, want) << text;
    ASSERT_EQ(testing::Descriptions(back.table), testing::Descriptions(doc.table)) << text;
  }
}

}  // namespace
}  // namespace dorove
