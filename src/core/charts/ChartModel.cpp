#include "core/charts/ChartModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/common/NumberFormat.h"

namespace dorove {

std::vector<std::vector<ChartXY>> StepLinePieces(const std::vector<ChartEntry>& e) {
  std::vector<std::vector<ChartXY>> pieces;
  const int n = static_cast<int>(e.size());
  if (n == 0) return pieces;
  const double s = n >= 2 ? std::abs(e[1].X - e[0].X) / 2 : 0.5;
  std::vector<ChartXY>* cur = nullptr;
  for (int k = 0; k < n; ++k) {
    if (e[k].Gap) {
      cur = nullptr;
      continue;
    }
    const double y = e[k].Value;
    if (!cur) {  // first entry or after a gap: half a spacing before the point
      pieces.emplace_back();
      cur = &pieces.back();
      cur->push_back({e[k].X - s, y});
    }
    if (k == n - 1) {
      cur->push_back({e[k].X + s, y});
    } else if (e[k + 1].Gap) {
      // Into the gap: to half a spacing before the gap's position, or a quarter spacing
      // past this point when more entries follow the gap.
      const double end = k + 1 == n - 1 ? e[k + 1].X - s : e[k + 1].X - s - s / 2;
      cur->push_back({end, y});
    } else {
      const double mid = e[k + 1].X - s;
      cur->push_back({mid, y});
      if (e[k + 1].Value != y) cur->push_back({mid, e[k + 1].Value});
    }
  }
  return pieces;
}

void FitPaneRange(const ControlChartModel& m, int pane, double fallbackLower, double fallbackUpper,
                  double& lower, double& upper) {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  for (const ChartSeries& s : m.Series) {
    if (s.Pane != pane) continue;
    for (const ChartEntry& e : s.Entries) {
      if (e.Gap || !std::isfinite(e.Value)) continue;
      lo = std::min(lo, e.Value);
      hi = std::max(hi, e.Value);
    }
  }
  for (const ChartBand& z : m.Zones) {
    if (z.Pane != pane) continue;
    lo = std::min(lo, z.Y1);
    hi = std::max(hi, z.Y2);
  }
  if (!(lo <= hi)) {
    lower = fallbackLower;
    upper = fallbackUpper;
    return;
  }
  if (hi - lo <= std::abs(hi) * 1e-12 || hi == lo) {
    const double pad = hi == 0 ? 1 : std::abs(hi) * 0.01;
    lo -= pad;
    hi += pad;
  }
  lower = lo;
  upper = hi;
}

bool ChartReadOut(const ControlChartModel& m, int series, int entry, bool dispersionOnly, std::string& title,
                  std::string& values, int decimals) {
  if (series < 0 || series >= static_cast<int>(m.Series.size())) return false;
  const ChartSeries& s = m.Series[series];
  if (entry < 0 || entry >= static_cast<int>(s.Entries.size())) return false;
  const ChartEntry& e = s.Entries[entry];
  if (e.Gap || e.Colour == 0) return false;
  title = s.Title;
  if (dispersionOnly && title.rfind("Location", 0) == 0) title = "Dispersion" + title.substr(8);
  std::string label;
  const double x = std::nearbyint(e.X);
  if (x == e.X && x >= 0 && x < static_cast<double>(m.PositionLabels.size()))
    label = m.PositionLabels[static_cast<size_t>(x)];
  if (label.empty() || label == " ") label = FormatGeneral(e.X);
  values = "X=" + label + "  Y=" + ReadOutNumber(e.Value, decimals);
  return true;
}

std::string ReadOutNumber(double v, int decimals) {
  if (!std::isfinite(v) || v == 0) return FormatGeneral(v);
  char buf[400];
  std::to_chars_result r;
  if (decimals >= 0 && decimals <= 9) {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string text(buf, r.ptr);
    // Everything rounded away: no sign before the zeros.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
  }
  // The decimals kept: 9, fewer where the 15th significant digit comes sooner. Computed
  // values carry their inputs' rounding in the last bits (a difference of two values near
  // 74 is off by some 1e-14), which these roundings take away.
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(v))));
  const int places = std::min(9, 14 - exponent);
  if (places >= 0) r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places);
  else r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  double rounded = 0;
  std::from_chars(buf, r.ptr, rounded);
  return FormatGeneral(rounded);
}

std::string FormatAxisNumber(double v, int decimals) {
  if (!std::isfinite(v)) return std::string();
  const bool floating = decimals < 0 || decimals > 9;
  // Fixed notation with "." whatever the C locale says; 330 characters hold the largest
  // double with 9 decimals.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::fixed, floating ? 9 : decimals);
  std::string t(buf, res.ptr);
  std::string frac;
  const auto dot = t.find('.');
  std::string whole = t.substr(0, dot);
  if (dot != std::string::npos) frac = t.substr(dot + 1);
  if (floating) {
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
  }
  std::string grouped;
  const int len = static_cast<int>(whole.size());
  for (int i = 0; i < len; ++i) {
    grouped += whole[i];
    const int left = len - 1 - i;
    if (left > 0 && left % 3 == 0) grouped += ',';
  }
  std::string out = grouped;
  if (!frac.empty()) out += "." + frac;
  const bool zero = out.find_first_not_of("0.,") == std::string::npos;
  if (v < 0 && !zero) out = "-" + out;
  return out;
}

}  // namespace dorove
