#include "core/charts/ControlTests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/common/ProductConstants.h"
#include "core/common/SettingsStore.h"

// The nine tests are evaluated in one forward pass. Every test looks only at a window
// ending at the current point, so instead of rescanning each window the pass keeps, per
// point, the length of the current streak of each pattern (same side of the centre line,
// strict increase or decrease, beyond or within one standard error, alternation) and a
// running count of points beyond the zone limits. A window of w points ending at i then
// holds the pattern exactly when the streak is at least w long, which makes each test
// O(1) per point whatever its run length. Marking likewise never revisits a point that
// already carries a letter: a test that fires again only marks the points after its
// previous firing.

namespace dorove {

void ControlTestSettings::SetBuiltInDefaults() {
  static constexpr int len[10] = {0, 0, 8, 6, 8, 15, 14, 4, 2, 0};
  static constexpr int win[10] = {0, 0, 0, 0, 0, 0, 0, 5, 3, 0};
  for (int t = 0; t <= ControlTestCount; ++t) {
    StdTestOn[t] = t >= 1 && t <= 6;
    MRTestOn[t] = t == 1;
    TestLength[t] = len[t];
    TestWindow[t] = win[t];
  }
}

int TestLengthMin(int t) {
  switch (t) {
    case 2: case 3: case 5: return 2;
    case 4: case 6: return 3;
    case 7: case 8: return 1;
    default: return 0;
  }
}
int TestLengthMax(int t) { return t >= 2 && t <= 8 ? 99 : 0; }
int TestWindowMin(int t) { return t == 7 || t == 8 ? 2 : 0; }
int TestWindowMax(int t) { return t == 7 || t == 8 ? 99 : 0; }

void FitZoneWindowToLength(int t, int& k, int& n) {
  if (k < TestLengthMin(t) || k > TestLengthMax(t) || k < n) return;
  n = std::min(k + 1, TestWindowMax(t));
  k = std::min(k, n - 1);
}

void FitZoneLengthToWindow(int t, int& k, int& n) {
  if (n < TestWindowMin(t) || n > TestWindowMax(t) || n > k) return;
  k = std::max(n - 1, TestLengthMin(t));
}

std::string TestRuleText(const ControlTestSettings& s, int t) {
  if (t < 1 || t > ControlTestCount) return std::string();
  const std::string k = std::to_string(s.TestLength[t]);
  const std::string n = std::to_string(s.TestWindow[t]);
  switch (t) {
    case 1: return "Points Outside Control Limits";
    case 2: return "Run of " + k + " or More Above/Below the Centerline";
    case 3: return "Trend of " + k + " or More Increasing/Decreasing";
    case 4: return "Excessive Variability, " + k + " or More Outside One Standard Error";
    case 5: return "Lack of Variability, " + k + " or More Inside One Standard Error";
    case 6: return k + " or More Alternating Values";
    case 7: return k + " of " + n + " Outside One Standard Error";
    case 8: return k + " of " + n + " Outside Two Standard Error";
    default: return "Excessive Moving Range Between Two Points";
  }
}

std::string PointCodes::Get(int chart, int point) const {
  if (chart < 0 || chart > 1) return std::string();
  const auto& c = packed_[chart];
  if (point < 0 || point >= static_cast<int>(c.size())) return std::string();
  const std::uint64_t w = c[point];
  std::string s;
  for (int j = 0, n = static_cast<int>(w >> 60); j < n; ++j) s += CodeLetters[((w >> (4 * j)) & 15) - 1];
  return s;
}

void PointCodes::Reset(int chart, int n) {
  auto& c = packed_[chart];
  if (static_cast<int>(c.size()) < n) c.resize(n);
  std::fill(c.begin(), c.begin() + n, 0);
}

std::string GetPointCodes(const PointCodes& pc, int chart, int point) { return pc.Get(chart, point); }

namespace {

bool ParameterInRange(int t, int length, int window) {
  return length >= TestLengthMin(t) && length <= TestLengthMax(t) && window >= TestWindowMin(t) &&
         window <= TestWindowMax(t);
}

// Length of the streak ending at the current point: grows while the point has the same
// non-zero kind as the one before, restarts at 1 on a new kind, 0 on kind 0.
struct Streak {
  int kind = 0;
  int length = 0;
  void Next(int k) {
    if (k == 0) length = 0;
    else length = (k == kind && length > 0) ? length + 1 : 1;
    kind = k;
  }
};

}  // namespace

void RunControlTests(const ChartArrayType& table, int P, const ControlTestRows& rows, int chart,
                     bool mrSwitches, const ControlTestSettings& settings, PointCodes& codes) {
  codes.Reset(chart, P + 1);
  if (P < 1) return;

  // Parameters, read once.
  const auto& on = mrSwitches ? settings.MRTestOn : settings.StdTestOn;
  bool active[10] = {};
  int w[10] = {};  // window length of each test
  int m[10] = {};  // points a firing marks (including the current one)
  for (int t = 1; t <= ControlTestCount; ++t) {
    const int len = settings.TestLength[t], win = settings.TestWindow[t];
    active[t] = on[t] && (t == 1 || t == 9 || ParameterInRange(t, len, win));
    w[t] = (t == 7 || t == 8) ? win : len;
    m[t] = w[t];
  }
  w[9] = 2;
  const int zoneK[2] = {settings.TestLength[7], settings.TestLength[8]};

  const double* x = table[rows.value].data();
  const double* lcl = table[rows.lcl].data();
  const double* cl = table[rows.cl].data();
  const double* ucl = table[rows.ucl].data();
  const double* se = table[rows.se].data();
  const double* set = table[rows.set].data();
  const double* brk = table[rows.brk].data();

  int chain = 0;  // links j -> j + 1 usable by a window, ending at the current point
  Streak side, trend, beyond, inside, alternating;
  int lastAbove = -1, lastBelow = -1;
  // Running counts of points beyond one and two standard errors (the last 128 of them:
  // windows are at most 99 points long), and the last point whose centre line or
  // standard error is missing (a zone-rule scan stops there).
  constexpr int kRing = 128;
  int zoneCount[2][kRing] = {};
  int lastNoZone = 0;
  int lastFire[10];
  for (int& f : lastFire) f = 0;

  for (int i = 1; i <= P; ++i) {
    const bool xPresent = IsPresent(x[i]);
    if (i > 1) {
      const int j = i - 1;
      const bool link = !(brk[j] > 0) && set[j] == set[i] && IsPresent(x[j]);
      chain = link ? chain + 1 : 0;
    }
    const bool clPresent = IsPresent(cl[i]);
    const bool zonesKnown = xPresent && clPresent && IsPresent(se[i]);

    // Streaks and counts that include point i.
    side.Next(xPresent && clPresent ? (x[i] > cl[i] ? 1 : (x[i] < cl[i] ? -1 : 0)) : 0);
    {
      int step = 0;
      if (i > 1 && xPresent && IsPresent(x[i - 1])) step = x[i] > x[i - 1] ? 1 : (x[i] < x[i - 1] ? -1 : 0);
      trend.Next(step);
    }
    {
      int b = 0;
      if (zonesKnown) b = x[i] > cl[i] + se[i] ? 1 : (x[i] < cl[i] - se[i] ? -1 : 0);
      beyond.Next(b != 0 ? 1 : 0);
      if (b > 0) lastAbove = i;
      if (b < 0) lastBelow = i;
      inside.Next(zonesKnown && b == 0 && x[i] != cl[i] + se[i] && x[i] != cl[i] - se[i] ? 1 : 0);
      for (int z = 0; z < 2; ++z) {
        const double c = z + 1.0;
        const bool out = zonesKnown && (x[i] > cl[i] + c * se[i] || x[i] < cl[i] - c * se[i]);
        zoneCount[z][i % kRing] = zoneCount[z][(i - 1) % kRing] + (out ? 1 : 0);
      }
      if (!clPresent || !IsPresent(se[i])) lastNoZone = i;
    }
    if (i > 2) {
      // Point i - 1 is now an inner point with both neighbours known.
      const double a = x[i - 2], b = x[i - 1], c = x[i];
      const bool known = IsPresent(a) && IsPresent(b) && xPresent;
      alternating.Next(known && ((b > a && b > c) || (b < a && b < c)) ? 1 : 0);
    }

    if (!xPresent) continue;

    auto window = [&](int len) { return i >= len && chain >= len - 1; };
    for (int t = 1; t <= ControlTestCount; ++t) {
      if (!active[t]) continue;
      bool fires = false;
      switch (t) {
        case 1:
          fires = (IsPresent(ucl[i]) && x[i] > ucl[i]) || (IsPresent(lcl[i]) && x[i] < lcl[i]);
          break;
        case 2: fires = window(w[t]) && side.length >= w[t]; break;
        case 3: fires = window(w[t]) && trend.length >= w[t] - 1; break;
        case 4:
          fires = window(w[t]) && beyond.length >= w[t] && lastAbove > i - w[t] && lastBelow > i - w[t];
          break;
        case 5: fires = window(w[t]) && inside.length >= w[t]; break;
        case 6: fires = window(w[t]) && alternating.length >= w[t] - 2; break;
        case 7:
        case 8:
          if (window(w[t])) {
            const int z = t - 7;
            const int from = std::max(i - w[t] + 1, lastNoZone + 1);
            const int count = from > i ? 0 : zoneCount[z][i % kRing] - zoneCount[z][(from - 1) % kRing];
            fires = count == zoneK[z];
          }
          break;
        case 9:
          if (i > 1 && window(2) && IsPresent(se[i])) {
            const double d = ExcessiveMRFactor * se[i];
            fires = d > 0 && std::fabs(x[i] - x[i - 1]) > d;
          }
          break;
      }
      if (!fires) continue;
      const int first = std::max(i - m[t] + 1, lastFire[t] + 1);
      for (int j = std::max(first, 1); j < i; ++j) codes.Add(chart, j, t);
      lastFire[t] = i;
      codes.Add(chart, i, t);
    }
  }
}

ControlTestSettings LoadControlTestSettings(SettingsStore& store) {
  const std::string key(SettingsGroup);
  ControlTestSettings s;  // built-in defaults
  const std::string stdText = ReadSettingString(store, key, "StdControlTestCheck");
  if (stdText.empty()) return s;
  const std::string mr = ReadSettingString(store, key, "MRControlTestCheck");
  const std::string values = ReadSettingString(store, key, "ControlTestValues");
  const ControlTestSettings def;
  for (int t = 1; t <= ControlTestCount; ++t) {
    const size_t p = static_cast<size_t>(t - 1);
    if (p < stdText.size()) s.StdTestOn[t] = stdText[p] == '1';
    if (p < mr.size()) s.MRTestOn[t] = mr[p] == '1';
    int len = def.TestLength[t], win = def.TestWindow[t];
    if (p < values.size()) len = static_cast<unsigned char>(values[p]) - 64;
    if (p + 9 < values.size()) win = static_cast<unsigned char>(values[p + 9]) - 64;
    // A value outside the range the settings window allows falls back to the default,
    // so that a damaged store cannot switch on a test that fires everywhere.
    s.TestLength[t] = len >= TestLengthMin(t) && len <= TestLengthMax(t) ? len : def.TestLength[t];
    s.TestWindow[t] = win >= TestWindowMin(t) && win <= TestWindowMax(t) ? win : def.TestWindow[t];
  }
  return s;
}

void SaveControlTestSettings(SettingsStore& store, const ControlTestSettings& s) {
  const std::string key(SettingsGroup);
  std::string stdText, mr, values(18, '@');
  for (int t = 1; t <= ControlTestCount; ++t) {
    stdText += s.StdTestOn[t] ? '1' : '0';
    mr += s.MRTestOn[t] ? '1' : '0';
    values[t - 1] = static_cast<char>(s.TestLength[t] + 64);
    values[t + 8] = static_cast<char>(s.TestWindow[t] + 64);
  }
  WriteSettingString(store, key, "StdControlTestCheck", stdText);
  WriteSettingString(store, key, "MRControlTestCheck", mr);
  WriteSettingString(store, key, "ControlTestValues", values);
}

}  // namespace dorove
