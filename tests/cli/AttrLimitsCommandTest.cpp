#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliArgs.h"

namespace dorove::cli {
namespace {

struct Run {
  int exit;
  std::string out, err;
};

Run Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int code = RunCli(args);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return {code, out.str(), err.str()};
}

TEST(AttrLimitsCommandTest, CalculatorAttributePages) {
  // Exact binomial limits for p = 0.1, n = 200: counts 35 and 8 (tails summed with
  // 40-digit arithmetic), 34.5 / 200 and 7.5 / 200; SE = sqrt(0.09 / 200) = 0.02121.
  auto r = Cli({"limits", "--chart", "p", "--method", "Exact Binomial", "--statistic", "0.1", "--n", "200"});
  EXPECT_EQ(r.exit, ExitOk) << r.err;
  EXPECT_NE(r.out.find("       UCL = 0.1725            SE = 0.0212\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       LCL = 0.0375\n"), std::string::npos) << r.out;
  // c = 4: UCL 11.5, no lower limit since P(X = 0) = 0.018 is not below 0.00135.
  r = Cli({"limits", "--json", "--chart", "c", "--method", "Exact Poisson", "--statistic", "4"});
  EXPECT_EQ(r.exit, ExitOk) << r.err;
  EXPECT_EQ(r.out.rfind("{\"status\":0,\"ucl\":11.5,\"cl\":4,\"lcl\":null,\"sigma\":2,\"no_lower\":true", 0), 0u)
      << r.out;
  // np with n = 1: the calculator reports the status.
  r = Cli({"limits", "--chart", "np", "--statistic", "0.5", "--n", "1"});
  EXPECT_EQ(r.exit, ExitAnalysisFailed);
  EXPECT_NE(r.out.find("Sample size must be larger than 1"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace dorove::cli
