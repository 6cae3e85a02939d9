// The reader splits large files into blocks and ranges of lines that threads parse at
// once. Whatever the split, the table, the descriptions, the flags and the numeric copy
// must be those of reading the lines one after the other.
#include <gtest/gtest.h>

#include <cstring>

#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/LoadText.h"

namespace dorove {
namespace {

using testing::Descriptions;
using testing::Rows;

LoadReport Load(DataDocument& doc, const std::string& bytes, const LoadOptions& options) {
  doc.New();
  size_t pos = 0;
  auto read = [&](char* buf, size_t n) -> long long {
    const size_t k = std::min(n, bytes.size() - pos);
    std::memcpy(buf, bytes.data() + pos, k);
    pos += k;
    return static_cast<long long>(k);
  };
  return LoadDataStream(doc, read, static_cast<long long>(bytes.size()), "blocks.kivs", options);
}

// The numeric copy (values, text flags, extremes, level counts), to compare whole copies.
std::vector<double> NumericCopy(const DataDocument& doc) {
  const TDataList& l = doc.list;
  std::vector<double> out;
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    out.insert(out.end(), {double(c), double(l.StringVar[c]), double(l.Highlow[c]), double(l.LevelCount(c))});
    if (l.Highlow[c]) out.insert(out.end(), {l.ColumnLow[c], l.ColumnHigh[c]});
    for (int r = 0; r <= l.Ncount; ++r) out.push_back(l.Value(c, r));
  }
  return out;
}

// Lines of every kind, many times over, so that blocks and ranges fall everywhere.
std::string MixedFile(int repeats) {
  std::string f = "Bore\tFace\tNote\r\n";
  for (int i = 0; i < repeats; ++i) {
    const std::string n = std::to_string(i);
    f += n + "\t-" + n + ".25\t+3\r\n";                // plain: numbers between tabs
    f += n + "\t\t1.5\n";                              // plain with an empty field
    f += n + ".5\t-" + n + "\t$1,2" + n + "\r\n";       // CR LF, "$" and ","
    f += "* a comment " + n + "\n";                     // comment: no case
    f += "\n";                                          // blank: no case
    f += n + "\t0\t-0\r" + n + "e2\t.5\t5.\n";          // a lone CR ends a line too
    f += "   \n";                                       // blanks only: no field, no case
    f += "7 8  9\n1,,3\n";                              // spaces, commas
    if (i % 97 == 50) f += "Title:\tB" + n + "\tF\n";  // descriptions among the cases
    if (i % 101 == 70) f += "usl: " + n + "\n";
    if (i == 200) f += "1\t2\t3\t4\t5\t6\n";            // wider than every line before
    if (i == 250) f += "x\t\xB5m\t\xC3\xA9t\xC3\xA9\n";  // text in column 1, Windows-1252, UTF-8
    if (i == 300) {
      for (int k = 1; k <= 520; ++k) f += std::to_string(k) + (k < 520 ? "\t" : "\n");
    }
  }
  return f + "9\t9";  // no line end at the end
}

TEST(DataFileBlocks, EverySplitReadsAsOneThread) {
  ScriptedPrompts prompts;
  ScopedPrompts scope{prompts};
  const std::string file = MixedFile(400);
  DataDocument one, split;
  LoadOptions serial;
  serial.threads = 1;
  serial.blockBytes = file.size() + 1;
  const LoadReport a = Load(one, file, serial);
  ASSERT_EQ(one.table.CaseCount(), 7 * 400 + 4);  // seven cases a round, four more lines
  // Round 7's plain lines, cases 50 and 51: fields as written, the rest of the row empty
  // (the values are checked against a refresh below).
  EXPECT_EQ(one.table.Text(2, 50), "-7.25");
  EXPECT_EQ(one.table.Text(3, 50), "+3");
  EXPECT_EQ(one.table.Text(4, 50), "");
  EXPECT_EQ(one.table.Text(2, 51), "");
  EXPECT_EQ(one.table.Text(3, 51), "1.5");
  EXPECT_EQ(one.table.VariableCount(), 512);
  EXPECT_TRUE(one.list.StringVar[1]);
  EXPECT_FALSE(one.list.StringVar[4]);
  // The values the reader computed are the ones a refresh computes from the cells.
  const std::vector<double> expected = NumericCopy(one);
  one.UpdateData();
  EXPECT_EQ(NumericCopy(one), expected);

  const std::pair<int, size_t> splits[] = {{2, 4096}, {3, 4096}, {2, 10000}, {8, 10000}, {3, size_t{1} << 20}};
  for (const auto& [threads, block] : splits) {
    LoadOptions o;
    o.threads = threads;
    o.blockBytes = block;
    o.minRangeBytes = 1;
    const LoadReport b = Load(split, file, o);
    SCOPED_TRACE("threads " + std::to_string(threads) + ", blocks of " + std::to_string(block));
    EXPECT_EQ(a.truncated, b.truncated);
    EXPECT_EQ(Rows(split.table), Rows(one.table));
    EXPECT_EQ(Descriptions(split.table), Descriptions(one.table));
    EXPECT_EQ(split.WantVarNames, one.WantVarNames);
    EXPECT_EQ(split.WantDescriptions, one.WantDescriptions);
    EXPECT_EQ(split.LineCount, one.LineCount);
    EXPECT_EQ(NumericCopy(split), expected);
  }
  EXPECT_EQ(prompts.Texts("warning").size(), 1u + std::size(splits));  // the 520-field line, once a load
}

// A Ctrl+Z in a later block still ends the file, and the line it cuts is the last case.
TEST(DataFileBlocks, CtrlZInALaterBlockEndsTheFile) {
  std::string file = "A\tB\n";
  for (int i = 0; i < 5000; ++i) file += std::to_string(i) + "\t1.5\n";
  file += "77\t7\x1A" "8\t8\n9\t9\n";
  DataDocument doc;
  LoadOptions o;
  o.threads = 2;
  o.blockBytes = 4096;
  Load(doc, file, o);
  ASSERT_EQ(doc.table.CaseCount(), 5001);
  EXPECT_EQ(doc.table.Text(1, 5000), "4999");
  EXPECT_EQ(doc.table.Text(1, 5001), "77");
  EXPECT_EQ(doc.table.Text(2, 5001), "7");
}

TEST(DataFileBlocks, ProgressReachesTheWholeFileFromTheJoiningThread) {
  std::string file;
  for (int i = 0; i < 200000; ++i) file += std::to_string(i) + "\t1.25\n";
  DataDocument doc;
  std::vector<long long> seen;
  doc.hooks.progress = [&](long long done, long long size) {
    EXPECT_EQ(size, static_cast<long long>(file.size()));
    seen.push_back(done);
  };
  LoadOptions o;
  o.threads = 2;
  o.blockBytes = 64 << 10;
  Load(doc, file, o);
  EXPECT_EQ(doc.table.CaseCount(), 200000);
  ASSERT_GT(seen.size(), 20u);  // the progress window moves while a large file loads
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), static_cast<long long>(file.size()));
  EXPECT_EQ(doc.list.ColumnHigh[1], 199999);
}

}  // namespace
}  // namespace dorove
