#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliCapture.h"
#include "cli/CliArgs.h"
#include "support/TempDir.h"

namespace dorove::cli {

namespace {
using Outcome = CliOutcome;

// A field of the n-th point (1-based) of the first chart in the --json output.
double PointField(const std::string& json, int point, const std::string& key) {
  return nlohmann::json::parse(json).at("charts").at(0).at("points").at(point - 1).at(key).get<double>();
}
}  // namespace

TEST(VarChartCommand, XChartAverageMovingRangeAsJson) {
  testing::TempDir dir;
  const std::string path = dir.Write("x.kivs", "X\tSet\n1\t1\n3\t1\n2\t1\n4\t1\n");
  const Outcome o = RunCaptured({"varchart", "--vars", "X", "--json", path});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  EXPECT_NE(o.out.find("\"layout_kind\":1"), std::string::npos);
  EXPECT_NE(o.out.find("\"sigma_method\":4"), std::string::npos);
  EXPECT_NE(o.out.find("\"name\":\"X\""), std::string::npos);
  // Moving ranges 2, 1, 2: sigma (5/3) / d2(2) with d2(2) = 1.12838 (published table).
  const double A = (5.0 / 3.0) / 1.12838;
  EXPECT_NEAR(PointField(o.out, 1, "loc_ucl"), 2.5 + 3 * A, 1e-12);
  EXPECT_NEAR(PointField(o.out, 3, "disp"), 1, 1e-15);
  EXPECT_NE(o.out.find("\"disp\":null"), std::string::npos);  // no moving range at point 1

  // The text is the chart analysis report; JSON carries the same text per chart.
  const Outcome t = RunCaptured({"varchart", "--vars", "1", path});
  ASSERT_EQ(t.status, ExitOk);
  EXPECT_EQ(t.out.rfind("X and Moving Range Chart: X\n", 0), 0u) << t.out;
  EXPECT_NE(t.out.find("\n\t    Limits: Average MR\n"), std::string::npos);
  EXPECT_NE(o.out.find("\"report\":\"X and Moving Range Chart: X\\n"), std::string::npos);
}

TEST(VarChartCommand, ReportFileAsRichOrPlainText) {
  testing::TempDir dir;
  const std::string path = dir.Write("xy.kivs", "X\tY\n1\t5\n3\t7\n2\t6\n4\t9\n");
  const std::string txt = dir.File("r.txt"), rtf = dir.File("r.RTF");
  const Outcome t = RunCaptured({"varchart", "--vars", "X,Y", "--report", txt, path});
  ASSERT_EQ(t.status, ExitOk) << t.err;
  const std::string plain = testing::ReadAll(txt);
  // Both charts, one after the other, without the page mark between them.
  const size_t x = plain.find("X and Moving Range Chart: X\n"), y = plain.find("X and Moving Range Chart: Y\n");
  EXPECT_EQ(x, 0u);
  EXPECT_NE(y, std::string::npos);
  EXPECT_EQ(plain.find("-Page-"), std::string::npos);
  EXPECT_EQ(plain.find("\\rtf"), std::string::npos);

  ASSERT_EQ(RunCaptured({"varchart", "--vars", "X,Y", "--report", rtf, path}).status, ExitOk);
  const std::string rich = testing::ReadAll(rtf);
  EXPECT_EQ(rich.rfind("{\\rtf1", 0), 0u);
  // The page mark between the two charts becomes one page break.
  const size_t page = rich.find("\\page");
  ASSERT_NE(page, std::string::npos);
  EXPECT_EQ(rich.find("\\page", page + 1), std::string::npos);
  EXPECT_LT(rich.find("Chart: X"), page);
  EXPECT_GT(rich.find("Chart: Y"), page);

  const Outcome bad = RunCaptured({"varchart", "--vars", "X", "--report", dir.File("no/such/dir/r.txt"), path});
  EXPECT_EQ(bad.status, ExitAnalysisFailed);
  EXPECT_NE(bad.err.find("Error Writing File"), std::string::npos);
}

TEST(VarChartCommand, RefusalsAndExitStatus) {
  testing::TempDir dir;
  const std::string path = dir.Write("x.kivs", "X\tS\n1\t1\n3\t1\n2\t2\n4\t2\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"--vars", "Nope"}, ExitBadCommandLine, "unknown variable Nope"},
      {{"--vars", "X", "--loc", "Mean"}, ExitBadCommandLine, "not offered"},
      {{"--vars", "X", "--loc-limits", "Known Std Dev", "--sigma", "0"}, ExitAnalysisFailed,
       "Known Sigma Not Valid!"},
      {{"--vars", "X", "--loc-limits", "User Defined", "--loc-ucl", "1", "--loc-cl", "2"}, ExitAnalysisFailed,
       "User Defined Location Limits Not Valid!"},
      {{"--vars", "X", "--sample", "S", "--sets", "S"}, ExitBadCommandLine, "chosen twice"},
      {{"--vars", "X", "--chart", "Y"}, ExitAnalysisFailed, "no chart named Y"},
      {{"--vars", "X", "--loc", "None", "--disp", "None"}, ExitBadCommandLine, "chart type"},
      // Filters that leave no value: a failure, not an empty success.
      {{"--vars", "X", "--process-if", "X > 100"}, ExitAnalysisFailed, "no chart has points"},
      // A number outside the window's range is a bad command line (the window's own
      // "Std Err Not Valid!" never gets that far).
      {{"--vars", "X", "--std-err", "0"}, ExitBadCommandLine, "--std-err must be a positive number"},
      {{"--vars", "X,S", "--rows", "--sample-size", "3"}, ExitBadCommandLine, "cannot be combined with --rows"},
      {{"--vars", "X", "--sample", "S", "--missing", "> 0", "--json"}, ExitAnalysisFailed, "no chart has points"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"varchart"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(path);
    const Outcome o = RunCaptured(args);
    EXPECT_EQ(o.status, c.status) << c.err;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    if (c.status != ExitOk) {
      EXPECT_EQ(o.out, "") << c.err;
    }
  }
  // A Sample Variable forms subgroups: Mean and Range by default.
  const Outcome o = RunCaptured({"varchart", "--vars", "X", "--sample", "S", "--json", path});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  EXPECT_NE(o.out.find("\"layout_kind\":3"), std::string::npos);
  EXPECT_DOUBLE_EQ(PointField(o.out, 2, "loc"), 3);
  EXPECT_DOUBLE_EQ(PointField(o.out, 2, "disp"), 2);
}

// A subgroup of one value: no range, so the range and its limits are null at that point.
TEST(VarChartCommand, OneValueSubgroupHasNoRange) {
  testing::TempDir dir;
  const std::string path = dir.Write("s.kivs", "X\tS\n10\t1\n12\t1\n15\t2\n11\t3\n14\t3\n");
  const Outcome o = RunCaptured({"varchart", "--vars", "X", "--sample", "S", "--json", path});
  ASSERT_EQ(o.status, ExitOk) << o.err;
  const size_t second = o.out.find("{\"n\":1,");
  ASSERT_NE(second, std::string::npos) << o.out;
  const std::string point = o.out.substr(second, o.out.find('}', second) - second);
  for (const char* field : {"\"disp\":null", "\"disp_lcl\":null", "\"disp_cl\":null", "\"disp_ucl\":null",
                            "\"disp_se\":null", "\"loc\":15"})
    EXPECT_NE(point.find(field), std::string::npos) << field << " in " << point;
  // Range 2 and 3 at the others, with the centre line from them.
  EXPECT_DOUBLE_EQ(PointField(o.out, 1, "disp_cl"), 2.5);
}

// A measurement column with a text cell is charted as level codes: a warning, exit 0.
TEST(VarChartCommand, TextColumnWarning) {
  testing::TempDir dir;
  const std::string path = dir.Write("t.kivs", "X\n1\n2\nabc\n3\n");
  for (const char* command : {"varchart", "capability"}) {
    const Outcome o = RunCaptured({command, command == std::string("varchart") ? "--vars" : "--measures", "X", path});
    EXPECT_EQ(o.status, ExitOk) << command << o.err;
    EXPECT_EQ(o.err, "Column \"X\" Holds Text (\"abc\" in Row 3): Its Values Are Taken as Level Codes 1, 2, "
                     "3\u2026 of Its Texts, Not as Numbers.\n")
        << command;
  }
}

}  // namespace dorove::cli
