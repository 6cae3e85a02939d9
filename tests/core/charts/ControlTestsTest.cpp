#include <gtest/gtest.h>

#include <random>

#include "core/common/ProductConstants.h"
#include "core/common/SettingsStore.h"
#include "core/charts/ControlTests.h"

namespace dorove {
namespace {

// Location rows of the variables point table.
const ControlTestRows kLoc{1, 3, 4, 5, 13, 12, 18};

// A table with values x, centre line cl, standard error se and limits cl +- 3 se.
ChartArrayType Table(const std::vector<double>& x, double cl = 0, double se = 1) {
  const int P = static_cast<int>(x.size());
  ChartArrayType t(19, P + 3);
  for (int i = 1; i <= P; ++i) {
    t[1][i] = x[i - 1];
    t[4][i] = cl;
    t[13][i] = se;
    t[3][i] = cl - 3 * se;
    t[5][i] = cl + 3 * se;
    t[12][i] = 0;
    t[18][i] = 0;
  }
  return t;
}

ControlTestSettings Only(int test) {
  ControlTestSettings s;
  for (int t = 1; t <= 9; ++t) s.StdTestOn[t] = t == test;
  return s;
}

std::vector<std::string> Codes(const ChartArrayType& t, int P, const ControlTestSettings& s) {
  PointCodes pc;
  RunControlTests(t, P, kLoc, 0, false, s, pc);
  std::vector<std::string> out;
  for (int i = 1; i <= P; ++i) out.push_back(GetPointCodes(pc, 0, i));
  return out;
}

TEST(ControlTests, DefaultsAndRuleTexts) {
  ControlTestSettings s;
  // Built-in defaults: tests 1-6 on, MR charts test 1 only.
  for (int t = 1; t <= 9; ++t) {
    EXPECT_EQ(s.StdTestOn[t], t <= 6) << t;
    EXPECT_EQ(s.MRTestOn[t], t == 1) << t;
  }
  EXPECT_EQ(TestRuleText(s, 1), "Points Outside Control Limits");
  EXPECT_EQ(TestRuleText(s, 2), "Run of 8 or More Above/Below the Centerline");
  EXPECT_EQ(TestRuleText(s, 3), "Trend of 6 or More Increasing/Decreasing");
  EXPECT_EQ(TestRuleText(s, 4), "Excessive Variability, 8 or More Outside One Standard Error");
  EXPECT_EQ(TestRuleText(s, 5), "Lack of Variability, 15 or More Inside One Standard Error");
  EXPECT_EQ(TestRuleText(s, 6), "14 or More Alternating Values");
  EXPECT_EQ(TestRuleText(s, 7), "4 of 5 Outside One Standard Error");
  EXPECT_EQ(TestRuleText(s, 8), "2 of 3 Outside Two Standard Error");
  EXPECT_EQ(TestRuleText(s, 9), "Excessive Moving Range Between Two Points");
  EXPECT_EQ(TestRuleText(s, 0), "");
  EXPECT_EQ(TestRuleText(s, 10), "");
}

TEST(ControlTests, AllOffGivesNoCodesAndOutsideMarksOnlyThePoint) {
  auto t = Table({0, 5, -5, 0});
  ControlTestSettings off = Only(0);
  EXPECT_EQ(Codes(t, 4, off), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(Codes(t, 4, Only(1)), (std::vector<std::string>{"", "O", "O", ""}));
  // Missing points are skipped and never receive a letter; GetPointCodes of any point.
  t[1][2] = MissingValue;
  PointCodes pc;
  RunControlTests(t, 4, kLoc, 0, false, Only(1), pc);
  EXPECT_EQ(GetPointCodes(pc, 0, 2), "");
  EXPECT_EQ(GetPointCodes(pc, 0, 3), "O");
  EXPECT_EQ(GetPointCodes(pc, 0, 99), "");
  EXPECT_EQ(GetPointCodes(pc, 1, 3), "");
}

TEST(ControlTests, RunOfEightWithAndWithoutBreak) {
  std::vector<double> x(14, 0.5);
  auto t = Table(x);
  auto c = Codes(t, 14, Only(2));
  // Fires at 8 and marks 1..8; every later point extends the run.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(c[i], "R") << i + 1;
  c = Codes(t, 7, Only(2));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c[i], "") << i + 1;
  // A break after point 4: the next run of 8 is points 5..12.
  t[18][4] = 1;
  c = Codes(t, 14, Only(2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], "") << i + 1;
  for (int i = 4; i < 14; ++i) EXPECT_EQ(c[i], i >= 4 ? "R" : "") << i + 1;
  c = Codes(t, 11, Only(2));
  for (int i = 0; i < 11; ++i) EXPECT_EQ(c[i], "") << i + 1;
  // A point exactly on the centre line ends a run; so does a set change (test 1 unaffected).
  auto u = Table(x);
  u[1][5] = 0;
  EXPECT_EQ(Codes(u, 12, Only(2))[11], "");
  auto v = Table({0.5, 0.5, 0.5, 0.5, 9, 0.5, 0.5, 0.5, 0.5});
  v[12][5] = 1;
  v[12][6] = 1;
  v[12][7] = 1;
  v[12][8] = 1;
  v[12][9] = 1;
  ControlTestSettings s = Only(2);
  s.StdTestOn[1] = true;
  s.TestLength[2] = 5;
  auto w = Codes(v, 9, s);
  EXPECT_EQ(w[4], "OR");  // outside whatever the sets; then in the run 5..9 of set 1
  EXPECT_EQ(w[8], "R");   // point 9 ends the first run of 5 within one set
  EXPECT_EQ(w[3], "");    // points 1..4 of set 0 are too few
}

TEST(ControlTests, TrendAlternationAndVariability) {
  // Trend of 6: equal consecutive values end it.
  ControlTestSettings s = Only(3);
  EXPECT_EQ(Codes(Table({1, 2, 3, 4, 5, 6}), 6, s), (std::vector<std::string>(6, "T")));
  EXPECT_EQ(Codes(Table({1, 2, 3, 3, 5, 6}), 6, s), (std::vector<std::string>(6, "")));
  // Alternating, k = 4: two inner points each a peak or a trough.
  s = Only(6);
  s.TestLength[6] = 4;
  EXPECT_EQ(Codes(Table({0, 1, 0, 1}), 4, s), (std::vector<std::string>(4, "A")));
  EXPECT_EQ(Codes(Table({0, 1, 1, 0}), 4, s), (std::vector<std::string>(4, "")));
  // Excessive variability, k = 3: all beyond one SE and both sides present.
  s = Only(4);
  s.TestLength[4] = 3;
  EXPECT_EQ(Codes(Table({1.5, -1.5, 2}), 3, s), (std::vector<std::string>(3, "E")));
  EXPECT_EQ(Codes(Table({1.5, 1.5, 2}), 3, s), (std::vector<std::string>(3, "")));
  // Lack of variability, k = 3: strictly inside; a point exactly at one SE is not.
  s = Only(5);
  s.TestLength[5] = 3;
  EXPECT_EQ(Codes(Table({0.5, -0.5, 0}), 3, s), (std::vector<std::string>(3, "L")));
  EXPECT_EQ(Codes(Table({0.5, -1, 0}), 3, s), (std::vector<std::string>(3, "")));
}

TEST(ControlTests, ZoneRuleOneCountsExactly) {
  ControlTestSettings s = Only(7);  // 4 of 5 beyond one SE
  // Four of five beyond on mixed sides fire at point 5 and mark 1..5.
  EXPECT_EQ(Codes(Table({1.5, -1.5, 0, 2, -2}), 5, s), (std::vector<std::string>(5, "1")));
  // Five of five do not fire at point 5.
  EXPECT_EQ(Codes(Table({1.5, -1.5, 1.2, 2, -2}), 5, s), (std::vector<std::string>(5, "")));
  // Zone rule 2: two of three beyond two SE.
  s = Only(8);
  EXPECT_EQ(Codes(Table({2.5, 0, -2.5}), 3, s), (std::vector<std::string>(3, "2")));
}

TEST(ControlTests, ExcessiveMovingRange) {
  ControlTestSettings s = Only(9);
  // |4 - 0| > 3.6864 * 1 fires at point 2 only and marks only it.
  EXPECT_EQ(Codes(Table({0, 4, 1}), 3, s), (std::vector<std::string>{"", "M", ""}));
  // A standard error of 0 never fires.
  EXPECT_EQ(Codes(Table({0, 4, 1}, 0, 0), 3, s), (std::vector<std::string>{"", "", ""}));
  // The moving-range switches apply when asked: test 1 only by default.
  PointCodes pc;
  auto t = Table({0, 4, 1});
  RunControlTests(t, 3, kLoc, 1, true, s, pc);
  EXPECT_EQ(GetPointCodes(pc, 1, 2), "O");
}

// The tests as stated, scanning every window back from its last point: the independent
// computation the streak-based pass is checked against.
std::vector<std::string> Reference(const ChartArrayType& t, int P, const ControlTestSettings& s) {
  const auto &x = t[1], &lcl = t[3], &cl = t[4], &ucl = t[5], &se = t[13], &set = t[12], &brk = t[18];
  std::vector<std::string> code(P + 1);
  auto W = [&](int i, int w) {
    if (i < w) return false;
    for (int j = i - w + 1; j <= i - 1; ++j)
      if (brk[j] > 0 || set[j] != set[j + 1] || IsMissing(x[j])) return false;
    return true;
  };
  for (int i = 1; i <= P; ++i) {
    if (IsMissing(x[i])) continue;
    std::string got;
    for (int tt = 1; tt <= 9; ++tt) {
      if (!s.StdTestOn[tt]) continue;
      const int k = s.TestLength[tt], n = s.TestWindow[tt];
      bool f = false;
      if (tt == 1) {
        f = (IsPresent(ucl[i]) && x[i] > ucl[i]) || (IsPresent(lcl[i]) && x[i] < lcl[i]);
      } else if (tt == 2 && W(i, k)) {
        int sum = 0, sc = 0;
        for (int j = i; j > i - k; --j) {
          if (IsMissing(cl[j])) break;
          sum += x[j] > cl[j] ? 1 : (x[j] < cl[j] ? -1 : 0);
          ++sc;
          if (std::abs(sum) < sc) break;
        }
        f = std::abs(sum) == k;
      } else if (tt == 3 && W(i, k)) {
        int sum = 0, sc = 0;
        for (int j = i; j > i - k + 1; --j) {
          sum += x[j] > x[j - 1] ? 1 : (x[j] < x[j - 1] ? -1 : 0);
          ++sc;
          if (std::abs(sum) < sc) break;
        }
        f = std::abs(sum) == k - 1;
      } else if ((tt == 4 || tt == 5) && W(i, k)) {
        int above = 0, below = 0, in = 0, sc = 0;
        for (int j = i; j > i - k; --j) {
          if (IsMissing(cl[j]) || IsMissing(se[j])) break;
          ++sc;
          if (x[j] > cl[j] + se[j]) ++above;
          else if (x[j] < cl[j] - se[j]) ++below;
          if (x[j] > cl[j] - se[j] && x[j] < cl[j] + se[j]) ++in;
          if (tt == 4 && above + below < sc) break;
          if (tt == 5 && in < sc) break;
        }
        f = tt == 4 ? (above + below == k && above > 0 && below > 0) : in == k;
      } else if (tt == 6 && W(i, k)) {
        int c = 0;
        for (int j = i - k + 2; j <= i - 1; ++j) {
          if ((x[j] > x[j - 1] && x[j] > x[j + 1]) || (x[j] < x[j - 1] && x[j] < x[j + 1])) ++c;
          else break;
        }
        f = c == k - 2;
      } else if ((tt == 7 || tt == 8) && W(i, n)) {
        const double z = tt - 6;
        int c = 0, not_counted = 0;
        for (int j = i; j > i - n; --j) {
          if (IsMissing(cl[j]) || IsMissing(se[j])) break;
          if (x[j] > cl[j] + z * se[j] || x[j] < cl[j] - z * se[j]) ++c;
          else if (++not_counted > n - k) break;
        }
        f = c == k;
      } else if (tt == 9 && i > 1 && W(i, 2)) {
        const double d = 3.6864 * se[i];
        f = d > 0 && std::fabs(x[i] - x[i - 1]) > d;
      }
      if (!f) continue;
      const char letter = CodeLetters[tt - 1];
      const int m = (tt == 7 || tt == 8) ? n : k;
      for (int j = i - m + 1; j < i; ++j)
        if (j >= 1 && code[j].find(letter) == std::string::npos) code[j] += letter;
      got += letter;
    }
    code[i] = got;
  }
  return std::vector<std::string>(code.begin() + 1, code.end());
}

TEST(ControlTests, AgreesWithWindowScansOnRandomCharts) {
  std::mt19937 rng(12345);
  std::normal_distribution<double> norm(0.0, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    const int P = 1 + static_cast<int>(rng() % 60);
    std::vector<double> x(P);
    // Rounded values give ties with the centre line, with each other and with the zones.
    for (double& v : x) v = std::round(norm(rng) * 3) / 2;
    auto t = Table(x, 0, 1);
    for (int i = 1; i <= P; ++i) {
      if (rng() % 25 == 0) t[1][i] = MissingValue;
      if (rng() % 30 == 0) t[4][i] = MissingValue;
      if (rng() % 30 == 0) t[13][i] = MissingValue;
      if (rng() % 20 == 0) t[18][i] = 1;
      t[12][i] = i > P / 2 && trial % 3 == 0 ? 2 : 1;
      t[4][i] = IsPresent(t[4][i]) && rng() % 4 == 0 ? 0.5 : t[4][i];
    }
    ControlTestSettings s;
    for (int tt = 1; tt <= 9; ++tt) s.StdTestOn[tt] = rng() % 3 != 0;
    s.TestLength[2] = 2 + rng() % 5;
    s.TestLength[3] = 2 + rng() % 4;
    s.TestLength[4] = 3 + rng() % 3;
    s.TestLength[5] = 2 + rng() % 4;
    s.TestLength[6] = 3 + rng() % 4;
    s.TestWindow[7] = 2 + rng() % 5;
    s.TestLength[7] = 1 + rng() % s.TestWindow[7];
    s.TestWindow[8] = 2 + rng() % 4;
    s.TestLength[8] = 1 + rng() % s.TestWindow[8];
    ASSERT_EQ(Codes(t, P, s), Reference(t, P, s)) << "trial " << trial;
  }
}

TEST(ControlTests, SettingsPersistence) {
  const std::string key(SettingsGroup);
  InMemorySettingsStore store;
  // Nothing stored: built-in defaults.
  EXPECT_EQ(LoadControlTestSettings(store), ControlTestSettings());
  ControlTestSettings s;
  s.TestLength[2] = 12;
  s.StdTestOn[9] = true;
  s.MRTestOn[2] = true;
  SaveControlTestSettings(store, s);
  EXPECT_EQ(store.keys[key]["StdControlTestCheck"], "111111001");
  EXPECT_EQ(store.keys[key]["MRControlTestCheck"], "110000000");
  // Values + 64: 0 -> "@", 8 -> "H", 12 -> "L".
  EXPECT_EQ(store.keys[key]["ControlTestValues"], "@LFHONDB@@@@@@@EC@");
  EXPECT_EQ(LoadControlTestSettings(store), s);
  // Short strings: the missing positions take the built-in defaults.
  store.keys[key]["StdControlTestCheck"] = "0";
  store.keys[key]["MRControlTestCheck"] = "";
  store.keys[key]["ControlTestValues"] = "@J";
  ControlTestSettings r = LoadControlTestSettings(store);
  ControlTestSettings expect;
  expect.StdTestOn[1] = false;
  expect.TestLength[2] = 10;
  EXPECT_EQ(r, expect);
}

// The settings window keeps each zone rule's k below its n while the user types.
TEST(ControlTests, ZoneRuleFieldsStayConsistent) {
  struct Case { bool kChanged; int k, n, wantK, wantN; };
  const Case cases[] = {
      {true, 5, 5, 5, 6},     // raising k to n moves n up
      {true, 7, 5, 7, 8},     // k above n
      {true, 3, 5, 3, 5},     // still below: unchanged
      {true, 99, 99, 98, 99}, // top of the range: the pair stays inside it
      {true, 0, 5, 0, 5},     // k being typed, below its range: left alone
      {false, 4, 4, 3, 4},    // lowering n to k moves k down
      {false, 4, 2, 1, 2},
      {false, 4, 1, 4, 1},    // n below its range while typing: left alone
      {false, 4, 9, 4, 9},
  };
  for (const Case& c : cases) {
    int k = c.k, n = c.n;
    if (c.kChanged) FitZoneWindowToLength(7, k, n);
    else FitZoneLengthToWindow(8, k, n);
    EXPECT_EQ(k, c.wantK) << c.k << " of " << c.n;
    EXPECT_EQ(n, c.wantN) << c.k << " of " << c.n;
  }
}

}  // namespace
}  // namespace dorove
