// Per-set figures of the chart analysis report.
//
// The overall standard deviation pools the within-subgroup sums of squares and the
// between-subgroup sum of squares about the grand mean (the total sum of squares of the
// one-way layout), divided by N - 1. The analysis of variance is the classical one-way
// table; its random-effects components use the ANOVA (method of moments) estimators with
// the unbalanced-design group size n0 (Searle, Casella and McCulloch 1992, 3.6), the
// between-sample component truncated at 0. F tail probabilities come from FTail
// (incomplete beta function). Sums run in extended precision.

#include "core/varcharts/VarReportFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/Distributions.h"

namespace dorove {

std::map<int, std::vector<int>> PointsBySet(const ChartArrayType& t, int P) {
  std::map<int, std::vector<int>> sets;
  for (int i = 1; i <= P; ++i) {
    const double s = t[VarRow::Set][i];
    // Set numbers are whole; one beyond the range of int names no set the report can show.
    if (IsPresent(s) && std::fabs(s) <= std::numeric_limits<int>::max()) sets[static_cast<int>(s)].push_back(i);
  }
  return sets;
}

int CountTestFindings(const ChartArrayType& t, int P, const PointCodes& codes, int chart,
                      const std::vector<int>& points, int test) {
  if (test < 1 || test > ControlTestCount) return 0;
  const char letter = CodeLetters[test - 1];
  auto holds = [&](int i) { return GetPointCodes(codes, chart, i).find(letter) != std::string::npos; };
  int count = 0;
  for (int i : points) {
    if (!holds(i)) continue;
    if (test == 1 || test == 9) {
      ++count;
      continue;
    }
    const bool stretchEnds = i == P || t[VarRow::Break][i] > 0 ||
                             t[VarRow::Set][i + 1] != t[VarRow::Set][i] || !holds(i + 1);
    if (stretchEnds) ++count;
  }
  return count;
}

SetSpread ComputeSetSpread(const ChartArrayType& t, const std::vector<int>& points) {
  SetSpread r;
  if (points.empty()) return r;
  r.GM = t[VarRow::GrandMean][points.front()];
  r.SigmaHat = t[VarRow::Sigma][points.front()];
  long double sumN = 0, within = 0, between = 0;
  for (int i : points) {
    const long double n = t[VarRow::N][i];
    sumN += n;
    const double s = t[VarRow::S][i];
    if (IsPresent(s)) within += static_cast<long double>(s) * s * (n - 1);
    if (IsPresent(r.GM)) {
      const long double dev = static_cast<long double>(t[VarRow::Mean][i]) - r.GM;
      between += n * dev * dev;
    }
  }
  r.TotalN = static_cast<double>(sumN);
  if (IsMissing(r.GM)) return r;
  const long double divisor = sumN - 1;
  const long double v = divisor >= 1 ? (within + between) / divisor : 0;
  r.SD = v > 0 ? static_cast<double>(std::sqrt(v)) : 0.0;
  return r;
}

OnewayAnova ComputeOnewayAnova(const ChartArrayType& t, const std::vector<int>& points) {
  OnewayAnova a;
  if (points.empty()) {
    a.Status = 1;
    return a;
  }
  const double GM = t[VarRow::GrandMean][points.front()];
  long double dfW = 0, SSB = 0, SSW = 0, N = 0, sumN2 = 0;
  for (int i : points) {
    const long double n = t[VarRow::N][i];
    const double s = t[VarRow::S][i];
    dfW += n - 1;
    if (IsPresent(GM)) {
      const long double dev = static_cast<long double>(t[VarRow::Mean][i]) - GM;
      SSB += n * dev * dev;
    }
    if (IsPresent(s)) SSW += static_cast<long double>(s) * s * (n - 1);
    N += n;
    sumN2 += n * n;
  }
  const long double dfB = static_cast<long double>(points.size()) - 1;
  a.dfB = static_cast<double>(dfB);
  a.dfW = static_cast<double>(dfW);
  a.SSB = static_cast<double>(SSB);
  a.SSW = static_cast<double>(SSW);
  if (dfB <= 0) a.Status = 1;
  else if (dfW <= 0) a.Status = 2;
  if (a.Status != 0) return a;
  const long double MSB = SSB / dfB, MSW = SSW / dfW;
  const long double F = MSW == 0 ? 0 : MSB / MSW;
  a.MSB = static_cast<double>(MSB);
  a.MSW = static_cast<double>(MSW);
  a.F = static_cast<double>(F);
  a.p = static_cast<double>(FTail(1, dfB, dfW, F));
  const long double ng = (N - sumN2 / N) / dfB;
  if (ng > 0) {
    const long double varB = std::max(0.0L, (MSB - MSW) / ng);
    const long double total = MSW + varB;
    a.VarBetween = static_cast<double>(varB);
    a.VarTotal = static_cast<double>(total);
    a.ICC = total <= 0 ? 0.0 : static_cast<double>(varB / total);
  }
  return a;
}

}  // namespace dorove
