#pragma once
// The shared sample workspace: the caller puts values into A_Array[1..N] (entry 0 stays
// empty), calls the routines it needs, and reads the results from the fields. Routines
// that sort or overwrite A_Array say so; the caller reloads its values when it needs
// them in data order again.
#include <span>
#include <string>
#include <vector>

namespace dorove {

class TConfI;

class SampleStats {
 public:
  std::vector<double> A_Array = std::vector<double>(1, 0.0);  // slots 1..capacity
  int N = 0;                                                 // values in use

  long double Sum = 0, Mean = 0, Variance = 0, StdDev = 0, SSn = 0;
  long double Min = 0, Max = 0, Range = 0, Median = 0, Mode = 0;
  long double MRMean = 0, MRSigma = 0, MRMedian = 0, MRMedianSigma = 0;
  long double Skewness = 0, Kurtosis = 0, SkewnessAdj = 0, KurtosisAdj = 0;
  long double MinGap = 0;
  long double ADStat = 0, ADPValue = 0;
  long double SWStat = 0, SWPValue = 0;
  long double LMStat = 0, LMPValue = 0;
  long double KurtosisBandP = 0;

  // Copies values into A_Array[1..] (growing it when needed, never shrinking) and sets N.
  void LoadValues(std::span<const double> values);

  void SampleMeanSD();
  void SampleMean();
  void SampleMinMax();
  // Sorts A_Array[Lo..Hi] ascending.
  void SortSample(int Lo, int Hi);
  void SampleOrderStats();
  void SampleSpread();
  void SampleMode();
  void SampleMoments();
  // Replaces the values by their sorted moving ranges; N is unchanged afterwards.
  void SampleMovingRanges();
  // Percentile of sorted values by the median-rank position (i - 0.3)/(N + 0.4).
  long double SamplePercentile(long double p);
  int CountAbove(long double x) const;
  int CountBelow(long double x) const;
  void SampleMinGap();
  // Sorts and spreads runs of tied values evenly within half the smallest gap.
  void SpreadTies();

  // Shapiro-Wilk coefficients a_1..a_(n div 2), kept for the last n.
  void ShapiroWilkCoefficients(int n);
  const std::vector<double>& SWCoefficients() const { return swA_; }
  int SWCoefficientsN() const { return swN_; }
  void ShapiroWilkTest(bool Resort);
  void AndersonDarlingTest();
  void LinMudholkarTest();
  // Text for the kurtosis band; sets KurtosisBandP.
  std::string KurtosisPValueText(int n, long double g2);

  // SampleSpread, then by Code: 'T' Shapiro-Wilk (no re-sort), moments, Lin-Mudholkar
  // and Anderson-Darling; 'S' moments; 'L' Lin-Mudholkar; 'A' Anderson-Darling;
  // 'I' the confidence intervals into Intervals (when given).
  void SampleTests(char Code, TConfI* Intervals = nullptr);

 private:
  std::vector<double> swA_ = std::vector<double>(1, 0.0);  // slots 1..n div 2
  int swN_ = 0;
};

// c[0] + c[1] x + ... + c[Degree] x^Degree by Horner's rule.
long double Polynomial(const long double* Coefficients, int Degree, long double x);

// Two-sided p-value of the moment skewness g1 (Pearson type VII approximation); 999 for
// n < 8 or g1 = 999.
long double SkewnessPValue(int n, long double g1);
// Standard error of the excess kurtosis of a normal sample; 999 for n < 4.
long double KurtosisStdError(int n);
// Band text of the excess kurtosis g2 from the percentage points of normal samples (or
// the normal approximation beyond 5000); bandP receives the p-value the text stands for.
std::string KurtosisPValueText(int n, long double g2, long double& bandP);
// p-value of the modified Anderson-Darling statistic A^2*.
long double AndersonDarlingPValue(long double A);
// p-value of the Lin-Mudholkar correlation r for n values.
long double LinMudholkarPValue(int n, long double r);

}  // namespace dorove
