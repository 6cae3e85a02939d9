#pragma once
// Class intervals of the capability histogram: a "nice" width (1, 2, 3 or 5 times a power
// of ten), a first midpoint on a multiple of the width, and the counts of the sorted
// sample per class.

#include <string>
#include <vector>

#include "core/capability/SpecLimits.h"
#include "core/stats/SampleStats.h"

namespace dorove {

// Width near Span/Classes rounded to 1, 2, 3 or 5 times a power of ten; with UseGap > 0
// never below the smallest gap between neighbouring sorted values (s.MinGap after
// SampleMinGap). 1 when s.N <= 1 or s.Max = s.Min. Span is extended: the distance
// between values near the ends of the double range exceeds the largest double.
double NiceIntervalSize(const SampleStats& s, int UseGap, double Classes, long double Span);
// The power g with x * 10^g in [1, 10): -Trunc(log10 x) for x >= 1, Trunc(|log10 x| + 1)
// for x < 1 (0 for x <= 0 and for an x that is not finite).
int DecimalExponent(long double x);
// The multiple of Width nearest to Low, halves away from zero; Low itself when n = 1.
double FirstMidpoint(int n, double Width, double Low);
// Nine decimals, trailing zeros and a trailing decimal mark removed.
std::string TrimmedNumberText(double x);

// The histogram options that shape the classes.
struct ClassOptions {
  bool UseIntervalSize = false;  // "&Interval Size"
  std::string IntervalSizeText = "0";
  bool UseFirstMidpoint = false;  // "First Midpoint"
  std::string FirstMidpointText = "0";
  bool ConstantX = false;  // "&Constant &X Axis": GrandLow..GrandHigh
  double GrandLow = 0, GrandHigh = 0;
  bool DisplaySpecs = true;  // widen the range to the present limits
};

// Entered widths or first midpoints that would need more classes than this fall back to
// the automatic choice, so that a stray entry cannot exhaust memory.
inline constexpr int MaxHistogramClasses = 100000;

struct ClassIntervals {
  double Lo = 0, Hi = 0;  // range counted over
  double Width = 1;
  double FirstMid = 0;
  int K = 0;                // class count; class K stays empty
  std::vector<int> Counts;  // Counts[1..K]
  int MaxCount = 0;         // B
  int ModalClass = 0;       // first class with B values
  double ModalMid = 0;
  int Counted = 0;          // values that fell into a class
  std::string SizeUsedText, FirstUsedText;  // "Size Used: (...)", "First Used: (...)"

  double Midpoint(int i) const { return FirstMid + (i - 1) * Width; }
};

// Classes over the sorted sample s (SampleOrderStats done; s.MinGap is set here).
ClassIntervals ComputeClassIntervals(SampleStats& s, const SpecLimits& spec,
                                     const ClassOptions& opt);

}  // namespace dorove
