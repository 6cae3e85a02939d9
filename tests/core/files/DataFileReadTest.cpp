#include <algorithm>
#include <gtest/gtest.h>

#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"

namespace dorove {
namespace {

using testing::LoadText;
using testing::Rows;
using V = std::vector<std::string>;

class DataFileRead : public ::testing::Test {
 protected:
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  DataDocument doc;
};

TEST_F(DataFileRead, NamesLineRules) {
  struct Case { const char* file; V rows; bool wantNames; } cases[] = {
      {"Diameter\tWeight\n1.2\t3\n1.4\t3.1\n", {"Diameter|Weight", "1.2|3", "1.4|3.1"}, true},
      {"A,B,C\n1,2,3\n", {"A|B|C", "1|2|3"}, true},
      {"Part A\tPart B\n1\t2\n", {"Part A|Part B", "1|2"}, true},
      // Two fields read as numbers: a data line.
      {"Temp 1 2\n3 4 5\n", {"Col1|Col2|Col3", "Temp|1|2", "3|4|5"}, false},
      {"X\t\tZ\n1\t2\t3\n", {"X|Col2|Z", "1|2|3"}, true},
      {"X\tY\t\n1\t2\t3\n", {"X|Y|Col3", "1|2|3"}, true},
      // Only line 1 can hold names: a comment or description there means none.
      {"* comment\nA\tB\n1\t2\n", {"Col1|Col2", "A|B", "1|2"}, false},
      {"Title:\tT\nA\tB\n", {"Col1|Col2", "A|B"}, false},
      {"\nA\tB\n", {"Col1|Col2", "A|B"}, false},
  };
  for (const auto& c : cases) {
    LoadText(doc, c.file);
    EXPECT_EQ(Rows(doc.table), c.rows) << c.file;
    EXPECT_EQ(doc.WantVarNames, c.wantNames) << c.file;
  }
}

TEST_F(DataFileRead, DataLineSplittingAndGrowth) {
  LoadText(doc, "1,,3\n1  2   3\n1\t2\t\n1\t2\t3\t4\t5\n   \n\n*1\t2\n");
  EXPECT_EQ(Rows(doc.table), (V{"Col1|Col2|Col3|Col4|Col5", "1||3||", "1|2|3||", "1|2|||", "1|2|3|4|5"}));
  EXPECT_EQ(doc.LineCount, 4);
  EXPECT_EQ(doc.list.Ncount, 4);
}

TEST_F(DataFileRead, DescriptionLines) {
  LoadText(doc,
           "A\tB\tC\n"
           "1\t2\t3\n"
           "TITLE:\tBore\tFace\n"
           "lsl: 9.5\n"
           "Usl:\t\t7\t8\t9\n"  // values beyond the last column belong to no variable
           "12:30\t5\t6\n");     // no keyword: data
  EXPECT_EQ(testing::Descriptions(doc.table), (V{"Bore|Face|", "|7|8", "||", "9.5||"}));
  EXPECT_TRUE(doc.WantDescriptions);
  EXPECT_EQ(doc.ColumnLSL(1), 9.5);
  EXPECT_EQ(Rows(doc.table).back(), "12:30|5|6");
  EXPECT_TRUE(doc.list.StringVar[1]);
  // The character after the colon is skipped whatever it is.
  LoadText(doc, "LSL:9.5\n1\n");
  EXPECT_EQ(doc.table.Desc(1, DescLSL), ".5");
  LoadText(doc, "Title:\xC2\xB5Name\n1\n");  // a multi-byte separator is one character
  EXPECT_EQ(doc.table.Desc(1, DescTitle), "Name");
}

TEST_F(DataFileRead, LineEndsCtrlZAndEncoding) {
  // LF, CR LF and a lone CR (old Mac exports) each end a line; Ctrl+Z ends the file.
  LoadText(doc, "a\tb\r\n1\t2\r3\t4\r\n5\t6\x1A" "7\t8\n");
  EXPECT_EQ(Rows(doc.table), (V{"a|b", "1|2", "3|4", "5|6"}));
  LoadText(doc, "X\rTitle:\tLen\r\r1\r2\r");  // CR only, an empty line, a CR at the end
  EXPECT_EQ(Rows(doc.table), (V{"X", "1", "2"}));
  EXPECT_EQ(doc.table.Desc(1, DescTitle), "Len");
  LoadText(doc, "Gr\xC3\xB6\xC3\x9F" "e\tMa\xDF\n1\t2\n");  // UTF-8, then a Windows-1252 byte
  EXPECT_EQ(Rows(doc.table)[0], "Gr\xC3\xB6\xC3\x9F" "e|Ma\xC3\x9F");
  LoadText(doc, "\xEF\xBB\xBF" "Name\tW\n1\t2\n");  // a byte-order mark is no part of the names
  EXPECT_EQ(Rows(doc.table), (V{"Name|W", "1|2"}));
  LoadText(doc, "1\t2");  // no line end on the last line
  EXPECT_EQ(Rows(doc.table), (V{"Col1|Col2", "1|2"}));
}

// UTF-16 as a Windows editor saves "Unicode": a byte-order mark, then two bytes a unit.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : text) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

TEST_F(DataFileRead, Utf16WithItsMarkIsDecoded) {
  const std::u16string text = u"Gr\u00F6\u00DFe\tWert \U0001D465\r\n1.5\t2\r\n3\t4\r\n";
  for (bool big : {false, true}) {
    const std::string bytes = Utf16(text, big);
    // Whole, and one byte at a time (odd bytes and surrogate pairs across reads).
    for (size_t piece : {bytes.size(), size_t{1}, size_t{3}}) {
      doc.New();
      size_t pos = 0;
      LoadDataStream(doc, [&](char* buf, size_t n) -> long long {
        const size_t k = std::min({n, piece, bytes.size() - pos});
        std::copy(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos + k), buf);
        pos += k;
        return static_cast<long long>(k);
      }, static_cast<long long>(bytes.size()), "wide.kivs");
      EXPECT_EQ(Rows(doc.table), (V{"Gr\xC3\xB6\xC3\x9F" "e|Wert \xF0\x9D\x91\xA5", "1.5|2", "3|4"}))
          << (big ? "big" : "little") << " endian, pieces of " << piece;
    }
  }
  EXPECT_EQ(prompts.log.size(), 0u);
  // A lone surrogate and an odd last byte become U+FFFD instead of breaking the text.
  LoadText(doc, Utf16(u"A\tB\n\xD800x\t1\n", false) + "7");
  EXPECT_EQ(Rows(doc.table), (V{"A|B", "\xEF\xBF\xBDx|1", "\xEF\xBF\xBD|"}));
}

TEST_F(DataFileRead, WideTextWithoutAMarkIsAFileError) {
  // UTF-16 without its mark: most bytes of the first line are NUL.
  std::string bytes = Utf16(u"A\tB\r\n1\t2\r\n", false).substr(2);
  for (const std::string& file : {bytes, std::string("\0A\0\t\0B\0\n", 9), std::string(40, '\0')}) {
    const LoadReport r = LoadText(doc, file);
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(prompts.Texts("error"), V{"File Error"});
    EXPECT_EQ(doc.table.CaseCount(), 0);
    EXPECT_EQ(doc.DataFilename, "");
    EXPECT_NE(r.status, 0);
    prompts.log.clear();
  }
  // Found by fuzzing: the test looked only at the first read, so the same file loaded or
  // failed depending on the size of the reads. Now it looks at the whole first line.
  const char raw[] = "\0A\0\tBCDEFGH\n1\t2\n";  // NUL in 2 of the first 4 bytes, not of the line
  const std::string mixed(raw, sizeof raw - 1);
  std::string tables[2];
  for (size_t piece : {mixed.size(), size_t{1}}) {
    doc.New();
    size_t pos = 0;
    const LoadReport r = LoadDataStream(doc, [&](char* buf, size_t n) -> long long {
      const size_t k = std::min({n, piece, mixed.size() - pos});
      std::copy(mixed.begin() + static_cast<long>(pos), mixed.begin() + static_cast<long>(pos + k), buf);
      pos += k;
      return static_cast<long long>(k);
    }, static_cast<long long>(mixed.size()), "m.kivs");
    EXPECT_TRUE(r.loaded) << piece;
    for (const auto& row : Rows(doc.table)) tables[piece == 1] += row + "\n";
  }
  EXPECT_EQ(tables[0], tables[1]);
  prompts.log.clear();
  // A NUL here and there is a character like any other.
  EXPECT_TRUE(LoadText(doc, std::string("A\tB\n1\t\0\0x\n", 11)).loaded);
  EXPECT_EQ(prompts.log.size(), 0u);
}

TEST_F(DataFileRead, TruncatesAt512FieldsAndForgetsTheFileName) {
  std::string line;
  for (int i = 1; i <= 600; ++i) line += std::to_string(i) + (i < 600 ? "\t" : "\n");
  LoadReport r = LoadText(doc, line + line, -1, "wide.kivs");
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(doc.table.VariableCount(), 512);
  EXPECT_EQ(doc.table.CaseCount(), 2);
  EXPECT_EQ(doc.table.Text(512, 2), "512");
  EXPECT_EQ(prompts.Texts("warning"), V{std::string(TooManyColumnsWarning)});
  EXPECT_EQ(doc.DataFilename, "");  // a Save must not shorten the file
  EXPECT_EQ(r.status, 0);
}

TEST_F(DataFileRead, ReadErrorKeepsCasesShowsFileErrorAndForgetsName) {
  std::string text = "A\tB\n";
  for (int i = 0; i < 400000; ++i) text += "1\t2\n";
  // The read fails part-way: whole lines read so far stay, the cut one goes.
  const long long failAfter = (1 << 20) - 2;
  LoadReport r = LoadText(doc, text, failAfter, "broken.kivs");
  EXPECT_TRUE(r.readError);
  EXPECT_EQ(prompts.Texts("error"), V{"File Error!"});
  EXPECT_EQ(doc.DataFilename, "");
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(doc.table.CaseCount(), (failAfter - 4) / 4);
  EXPECT_EQ(doc.table.Text(2, doc.table.CaseCount()), "2");
}

TEST_F(DataFileRead, SuccessfulLoadState) {
  int progressCalls = 0;
  long long lastRead = 0;
  std::string added;
  doc.hooks.progress = [&](long long done, long long) { ++progressCalls, lastRead = done; };
  doc.hooks.addRecentFile = [&](const std::string& p) { added = p; };
  const auto vars = doc.VariablesChangeCount;
  LoadText(doc, "1\n2\n", -1, "ok.kivs");
  EXPECT_EQ(doc.DataFilename, "ok.kivs");
  EXPECT_EQ(added, "ok.kivs");
  EXPECT_FALSE(doc.FileModified);
  EXPECT_FALSE(doc.DataStale);
  EXPECT_GT(progressCalls, 0);
  EXPECT_EQ(lastRead, 4);  // each line counts its length and its line end
  doc.LeaveEditor();
  EXPECT_EQ(doc.VariablesChangeCount, vars + 1);
}

}  // namespace
}  // namespace dorove
