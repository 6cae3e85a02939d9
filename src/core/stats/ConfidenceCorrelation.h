#pragma once
// Confidence intervals for a mean and a standard deviation (TConfI) and the correlation
// and regression accumulator (TCorr).
#include <string>

namespace dorove {

class SampleStats;

class TConfI {
 public:
  long double m = 0;   // mean
  long double S = 0;   // standard deviation
  int ni = 0;          // sample size
  long double m1 = 0, m2 = 0;  // limits for the mean
  long double s1 = 0, s2 = 0;  // limits for the standard deviation
  long double conf = 0.95L;    // confidence level, a fraction
  long double alpha = 0.05L;   // 1 - conf

  void SetConf(long double c);
  // conf := the number in the text / 100 (0 when it does not read). Returns 0, or the
  // position of the first bad character (ScanNumber).
  int SetConfText(const std::string& text);
  void SetAlpha(long double a);
  // Copies mean, standard deviation and count from the sample workspace, then
  // CalcIntervals.
  void Intervals(const SampleStats& s);
  // Recomputes the workspace mean and standard deviation first, then Intervals.
  void StatsIntervals(SampleStats& s);
  void CalcIntervals();
};

class TCorr {
 public:
  int n = 0;
  long double sx2 = 0, sx = 0, sy = 0, sy2 = 0, sd = 0, sd2 = 0, sxy = 0;
  long double A = 0, B = 0;  // intercept, slope
  long double pvalue = 0;
  bool Error = false;
  // The first pair, and whether a later X or Y differed from it: a constant variable has
  // no correlation, although its variance from the sums may come out as rounding noise.
  long double x1 = 0, y1 = 0;
  bool xVaries = false, yVaries = false;

  void Init();
  // Ignores the pair when either value is the missing-value marker.
  void AddPair(long double X, long double Y);
  // Pearson's r with its two-sided p-value; Error (and pvalue 999, r 0) when fewer than
  // three pairs or a constant variable leave r or its test undefined.
  long double PearsonR();
  // Least-squares line Y = A + B X. Returns 1 for a constant X, 2 for no pairs, else 0.
  int LinearRegression();
};

}  // namespace dorove
