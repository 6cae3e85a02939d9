#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/output/Report.h"
#include "core/output/ReportSave.h"

namespace dorove {
namespace {

namespace fs = std::filesystem;

Report PagedReport() {
  Report r;
  const TextStyle body;
  r.Append("first\n-Page-\nsee -Page- here\nσ\tlast\n", body);
  return r;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class ReportSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("dorove_report_save_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ReportSaveTest, PageMarkLinesInPlainAndRichText) {
  const Report r = PagedReport();
  // Plain: every line containing the mark is left out.
  EXPECT_EQ(ReportPlainForSave(r), "first\nσ\tlast\n");
  // Rich: every rich-text line containing the mark becomes \page; the others stay.
  const std::string rtf = ReportRtfForSave(r);
  EXPECT_EQ(rtf.find("-Page-"), std::string::npos);
  size_t pages = 0;
  for (size_t at = rtf.find("\n\\page\n"); at != std::string::npos; at = rtf.find("\n\\page\n", at + 1)) ++pages;
  EXPECT_EQ(pages, 2u);
  EXPECT_NE(rtf.find(" first\\par"), std::string::npos);
  EXPECT_NE(rtf.find("\\u963?\\tab last\\par"), std::string::npos);
}

TEST_F(ReportSaveTest, ExtensionChoosesTheFormatAndSaveReplacesTheFile) {
  const Report r = PagedReport();
  std::string error;
  const fs::path txt = dir / "report.txt";
  const fs::path rtf = dir / "report.RtF";
  {
    std::ofstream old(txt);
    old << "old contents that are longer than the new ones\n";
  }
  ASSERT_TRUE(SaveReport(r, txt.string(), error)) << error;
  ASSERT_TRUE(SaveReport(r, rtf.string(), error)) << error;
  EXPECT_EQ(ReadAll(txt), "first\nσ\tlast\n");
  EXPECT_EQ(ReadAll(rtf).rfind("{\\rtf1", 0), 0u);
  // Only the two reports are left: no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

  // A failed save reports the system's message and keeps the old file.
  EXPECT_FALSE(SaveReport(r, (dir / "missing" / "r.txt").string(), error));
  EXPECT_FALSE(error.empty());
  fs::create_directory(dir / "adir");
  EXPECT_FALSE(SaveReport(r, (dir / "adir").string(), error));
  EXPECT_TRUE(fs::is_directory(dir / "adir"));
}

bool HaveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A saved rich-text report must open in a real rich-text reader.
TEST_F(ReportSaveTest, SavedRichTextOpensInAnRtfReader) {
  Report r;
  r.Append("Chart Analysis\n", TextStyle{"Arial", true, true, 12});
  r.Append("\tσ Estimate Using: Average Range\n-Page-\nCp  =  1.234\n", TextStyle{"Courier New", false, false, 10});
  const fs::path file = dir / "report.rtf";
  std::string error;
  ASSERT_TRUE(SaveReport(r, file.string(), error)) << error;

  // What the reader makes of the sigma: unrtf's HTML names it, LibreOffice's text is UTF-8.
  std::string text, sigma;
  if (HaveTool("unrtf")) {
    const fs::path out = dir / "unrtf.html";
    ASSERT_EQ(std::system(("unrtf --html " + file.string() + " > " + out.string() + " 2>/dev/null").c_str()), 0);
    text = ReadAll(out);
    sigma = "&sigma;";
    EXPECT_NE(text.find("<b><u>Chart Analysis"), std::string::npos) << text;
  } else if (HaveTool("libreoffice")) {
    const std::string cmd = "cd " + dir.string() +
                            " && libreoffice --headless --convert-to txt:Text report.rtf >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // A LibreOffice without its word processor (e.g. only the spreadsheet installed)
    // cannot load rich text and writes nothing.
    if (!fs::exists(dir / "report.txt")) GTEST_SKIP() << "this LibreOffice cannot read rich text";
    text = ReadAll(dir / "report.txt");
    sigma = "σ";
  } else {
    GTEST_SKIP() << "neither unrtf nor libreoffice is installed";
  }
  EXPECT_NE(text.find("Chart Analysis"), std::string::npos) << text;
  EXPECT_NE(text.find(sigma + " Estimate Using: Average Range"), std::string::npos) << text;
  EXPECT_NE(text.find("1.234"), std::string::npos) << text;
  EXPECT_EQ(text.find("-Page-"), std::string::npos) << text;
}

}  // namespace
}  // namespace dorove
