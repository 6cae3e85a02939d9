// Histogram classes. The width is Span/Classes rounded on fixed mantissa thresholds to
// 1, 2, 3 or 5 times a power of ten (the usual "nice numbers" choice for axis steps);
// every class boundary is nudged up by a ten-thousandth of the width so that a value on a
// boundary, after rounding in the data, counts in the lower class.

#include "core/capability/ClassIntervals.h"

#include <algorithm>
#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/stats/StatUtil.h"

namespace dorove {

int DecimalExponent(long double x) {
  const long double t = Log10Or99(x);
  if (!std::isfinite(t)) return 0;
  if (t < 0) return static_cast<int>(std::trunc(std::fabs(t) + 1));
  if (t > 0) return -static_cast<int>(std::trunc(t));
  return 0;
}

namespace {

// f rounded on the mantissa thresholds to 1, 2, 3 or 5 times a power of ten.
long double NiceWidth(long double f) {
  // g scales f to two leading digits at every magnitude; PowerOfTen covers the whole
  // extended range. (Leaving g at 0 for f >= 1e21 made the width 100 whatever the span,
  // so data of that size got more classes than an int can count.)
  const int g = DecimalExponent(f) + 1;
  const long double h = std::nearbyint(f * PowerOfTen(g));
  long double mantissa = 100;
  if (h < 15) {
    mantissa = 10;
  } else if (h < 27) {
    mantissa = 20;
  } else if (h < 42) {
    mantissa = 30;
  } else if (h < 75) {
    mantissa = 50;
  }
  return mantissa / PowerOfTen(g);
}

}  // namespace

double NiceIntervalSize(const SampleStats& s, int UseGap, double Classes, long double Span) {
  if (s.N <= 1 || s.Max == s.Min) return 1;
  const long double f = Span / Classes;
  // The smallest gap raises the width only while the width stays a double: a gap near
  // the ends of the double range would round up past the largest double.
  if (UseGap > 0 && s.MinGap > f) {
    const double raised = static_cast<double>(NiceWidth(s.MinGap));
    if (std::isfinite(raised)) return raised;
  }
  return static_cast<double>(NiceWidth(f));
}

double FirstMidpoint(int n, double Width, double Low) {
  if (n == 1) return Low;
  const long double w = Width;
  const long double half = Low >= 0 ? w / 2 : -w / 2;
  return static_cast<double>(w * std::trunc((Low + half) / w));
}

std::string TrimmedNumberText(double x) {
  std::string t = FormatDecimals(x, 9);
  const std::string& mark = DecimalSeparator();
  if (t.find(mark) == std::string::npos) return t;
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (t.size() >= mark.size() && t.compare(t.size() - mark.size(), mark.size(), mark) == 0)
    t.erase(t.size() - mark.size());
  return t;
}

namespace {

// Whole-number class count from the first midpoint to one width past Hi.
long double ClassCount(double Hi, double w, double m1) {
  return std::nearbyint(((static_cast<long double>(Hi) + w) - (m1 - w / 2.0L)) / w) + 1;
}

bool ReadEntry(const std::string& text, double& value) {
  double v = 0;
  if (!ReadNumber(text, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace

ClassIntervals ComputeClassIntervals(SampleStats& s, const SpecLimits& spec,
                                     const ClassOptions& opt) {
  ClassIntervals c;
  c.Lo = opt.ConstantX ? opt.GrandLow : static_cast<double>(s.Min);
  c.Hi = opt.ConstantX ? opt.GrandHigh : static_cast<double>(s.Max);
  if (opt.DisplaySpecs) {
    for (const auto& [has, v] : {std::pair{spec.HasUSL, spec.USL}, {spec.HasLSL, spec.LSL},
                                 {spec.HasTarget, spec.Target}}) {
      if (!has) continue;
      c.Lo = std::min(c.Lo, v);
      c.Hi = std::max(c.Hi, v);
    }
  }
  s.SampleMinGap();

  const double autoWidth =
      NiceIntervalSize(s, 1, std::min(20.0, s.N / 100.0 + 10), static_cast<long double>(c.Hi) - c.Lo);
  double w = autoWidth;
  c.SizeUsedText = "Size Used: (" + TrimmedNumberText(w) + ")";
  double entered = 0;
  if (opt.UseIntervalSize && ReadEntry(opt.IntervalSizeText, entered) && entered > 0 &&
      ClassCount(c.Hi, entered, c.Lo) <= MaxHistogramClasses) {
    w = entered;
    c.SizeUsedText = "Size Used: (" + opt.IntervalSizeText + ")";
  }

  double m1 = FirstMidpoint(s.N, w, c.Lo);
  double typed = 0;
  if (opt.UseFirstMidpoint && ReadEntry(opt.FirstMidpointText, typed)) {
    // Lower by whole widths until Lo lies inside the first class; jump most of the way
    // at once when the entry is far above the data.
    const long double over = (typed - w / 2.0L + w / 10000.0L - c.Lo) / w;
    if (over > 2) typed = static_cast<double>(typed - (std::floor(over) - 1) * w);
    for (int guard = 0; guard < 8 && c.Lo < typed - w / 2 + w / 10000; ++guard) typed -= w;
    if (c.Lo >= typed - w / 2 + w / 10000 && ClassCount(c.Hi, w, typed) <= MaxHistogramClasses)
      m1 = typed;
  }
  c.Width = w;
  c.FirstMid = m1;
  c.FirstUsedText = "First Used: (" + TrimmedNumberText(m1) + ")";

  c.K = std::max(1, static_cast<int>(ClassCount(c.Hi, w, m1)));
  c.Counts.assign(c.K + 1, 0);
  const long double top0 = static_cast<long double>(m1) + w / 2.0L + w / 10000.0L;
  int i = 1;
  long double upper = top0;
  for (int r = 1; r <= s.N && i < c.K; ++r) {
    const double x = s.A_Array[r];
    while (i < c.K && !(x < upper)) {
      ++i;
      upper = top0 + static_cast<long double>(i - 1) * w;
    }
    if (i >= c.K) break;
    ++c.Counts[i];
    ++c.Counted;
  }
  for (int j = 1; j <= c.K; ++j) {
    if (c.Counts[j] > c.MaxCount) {
      c.MaxCount = c.Counts[j];
      c.ModalClass = j;
    }
  }
  if (c.ModalClass == 0) c.ModalClass = 1;
  c.ModalMid = c.Midpoint(c.ModalClass);
  return c;
}

}  // namespace dorove
