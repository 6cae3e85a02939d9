// Variables control limits.
//
// Every sigma estimate averages (or takes the median of) each point's own estimate, a
// range or moving range divided by d2 of its own size, so unequal subgroups are handled
// point by point. Standard errors of the mean are sigma / sqrt(n); of the median, the
// exact variance of the normal sample median for n <= 20 and the asymptotic
// sqrt(pi / 2) sigma / sqrt(n) above. Limits of the Variance chart are chi-square
// quantiles, sigma^2 chi2(alpha; n - 1) / (n - 1) with alpha the normal tail beyond the
// multiplier. Limits are computed for each set (the points sharing a set number) on its
// own. A quantity that has no data (no subgroup with two values, fewer values than the
// moving-range span, nothing to take a median of) stays missing, and so do the limits
// built from it.

#include "core/varcharts/VarLimits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/common/StatusCode.h"
#include "core/stats/Distributions.h"
#include "core/varcharts/ChartConstants.h"

namespace dorove {

namespace {

namespace Row = VarRow;

constexpr double Missing = MissingValue;

bool Present(double v) { return IsPresent(v) && std::isfinite(v); }

double Median(std::vector<double> v) {
  if (v.empty()) return Missing;
  const size_t h = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + h, v.end());
  const double upper = v[h];
  if (v.size() % 2) return upper;
  const double lower = *std::max_element(v.begin(), v.begin() + h);
  return (static_cast<long double>(lower) + upper) / 2.0L;
}

double Mean(const std::vector<double>& v) {
  if (v.empty()) return Missing;
  long double s = 0;
  for (double x : v) s += x;
  return static_cast<double>(s / v.size());
}

double StdDev(const std::vector<double>& v) {
  if (v.size() < 2) return Missing;
  long double m = 0;
  for (double x : v) m += x;
  m /= v.size();
  long double ss = 0;
  for (double x : v) ss += (x - m) * (x - m);
  return static_cast<double>(std::sqrt(ss / (v.size() - 1)));
}

// Ranges of span k over consecutive values: R_j = max - min of values j-k+1..j.
std::vector<double> MovingRanges(const std::vector<double>& v, int k) {
  std::vector<double> r;
  if (k < 1 || static_cast<int>(v.size()) < k) return r;
  r.reserve(v.size() - k + 1);
  for (size_t j = k - 1; j < v.size(); ++j) {
    double lo = v[j], hi = v[j];
    for (size_t i = j + 1 - k; i < j; ++i) {
      lo = std::min(lo, v[i]);
      hi = std::max(hi, v[i]);
    }
    r.push_back(hi - lo);
  }
  return r;
}

// Product or quotient of present values; missing when any is missing or the quotient has
// no finite value.
double Mul(double a, long double b) { return Present(a) ? static_cast<double>(a * b) : Missing; }
double Div(double a, long double b) {
  if (!Present(a) || b == 0 || !std::isfinite(static_cast<double>(b))) return Missing;
  return static_cast<double>(a / b);
}

// The chart constants by subgroup size, each looked up once per distinct size (above 30
// they are integrals, and d3 is costly). Sizes below 2 give 0, as the constants do,
// without disturbing the caller's status code.
class Constants {
 public:
  long double D2(int n) { return Get(0, n, d2); }
  long double D3(int n) { return Get(1, n, d3); }
  long double D2m(int n) { return Get(2, n, d2Median); }
  long double C4(int n) { return Get(3, n, c4); }
  long double MedVar(int n) { return Get(4, n, MedianVarianceFactor); }

  // Standard error of the median of n values for a process sigma.
  double MedSE(int n, double sigma) {
    if (!Present(sigma)) return Missing;
    const int saved = StatusCode;
    const long double r = MedianStdError(n, sigma);
    StatusCode = saved;
    return static_cast<double>(r);
  }
  // The process sigma whose median standard error for n values is se.
  double SigmaFromMedSE(int n, double se) {
    if (!Present(se) || n < 2) return Missing;
    if (n <= 20) return Div(se, std::sqrt(MedVar(n)));
    return Div(se, std::sqrt(M_PIl / 2.0L) / std::sqrt(static_cast<long double>(n)));
  }
  double MedS(int n, double smed) {
    if (!Present(smed)) return Missing;
    const int saved = StatusCode;
    const long double r = SigmaFromMedianSD(n, smed);
    StatusCode = saved;
    return static_cast<double>(r);
  }
  // Upper-tail chi-square quantile chi2(p; df), cached per df.
  double Chi2(int df, double p, int which) {
    auto& m = chi_[which];
    auto it = m.find(df);
    if (it != m.end()) return it->second;
    const double v = static_cast<double>(ChiSquareQuantile(1, df, p));
    m[df] = v;
    return v;
  }

 private:
  long double Get(int which, int n, long double (*f)(int)) {
    if (n < 2) return 0;
    auto& v = cache_[which];
    if (n >= static_cast<int>(v.size())) v.resize(n + 1, -1);
    if (v[n] < 0) {
      const int saved = StatusCode;
      v[n] = f(n);
      StatusCode = saved;
    }
    return v[n];
  }
  std::vector<long double> cache_[5];
  std::map<int, double> chi_[2];
};

// A whole number held as a double, rounded halves to even (counts and set numbers are
// nearly always whole already, which skips the library call).
double Whole(double v) {
  if (v >= -2e9 && v <= 2e9) {
    const double k = static_cast<double>(static_cast<long long>(v));
    if (k == v) return k;
  }
  return std::nearbyint(v);
}

int SizeOf(double n) { return Present(n) ? static_cast<int>(Whole(n)) : -1; }

// The points of one set: 1..P when there is one set, else a slice of the sorted order.
struct PointRange {
  const int* list = nullptr;
  int first = 1;
  int count = 0;
  struct It {
    const int* list;
    int first, k;
    int operator*() const { return list ? list[k] : first + k; }
    It& operator++() {
      ++k;
      return *this;
    }
    bool operator!=(const It& o) const { return k != o.k; }
  };
  It begin() const { return {list, first, 0}; }
  It end() const { return {list, first, count}; }
  size_t size() const { return static_cast<size_t>(count); }
};

// User-defined lines: rows lcl, cl, ucl and the standard error they imply.
void UserLines(ChartArrayType& t, int P, double u, double c, double l, double sm, int lclRow, int clRow, int uclRow,
               int seRow) {
  double se = Missing;
  if (Present(u) && Present(l)) se = (u - l) / sm / 2;
  else if (Present(u) && Present(c)) se = (u - c) / sm;
  else if (Present(c) && Present(l)) se = (c - l) / sm;
  for (int i = 1; i <= P; ++i) {
    t[lclRow][i] = l;
    t[clRow][i] = c;
    t[uclRow][i] = u;
    t[seRow][i] = se;
  }
}

bool IsSubgroupLayout(int kind) {
  switch (kind) {
    case 1: case 5: case 8: case 12: return false;
    default: return true;
  }
}

}  // namespace

void ComputeVarLimits(ChartArrayType& t, int P, VarChartSettings& s) {
  const int locCalc = s.LocLimitCalc, dispCalc = s.DispLimitCalc;
  // A chart without limits must not report the method of the chart built before it.
  s.SigmaMethodUsed = 0;
  if ((locCalc == 0 && dispCalc == 0) || P < 1) return;
  const int locType = s.LocChartType, dispType = s.DispChartType;
  const double SM = s.SigmaMultiplier;
  const int k = s.MRSpan;
  const bool locUser = locCalc == LimitCalc::UserDefined && locType != ChartType::None;
  const bool dispUser = dispCalc == LimitCalc::UserDefined && dispType != ChartType::None;
  if (locUser)
    UserLines(t, P, s.LocUserUCL, s.LocUserCL, s.LocUserLCL, SM, Row::LocLCL, Row::LocCL, Row::LocUCL, Row::LocSE);
  if (dispUser)
    UserLines(t, P, s.DispUserUCL, s.DispUserCL, s.DispUserLCL, SM, Row::DispLCL, Row::DispCL, Row::DispUCL,
              Row::DispSE);
  if (locCalc == LimitCalc::UserDefined && dispCalc == LimitCalc::UserDefined) return;

  // The sets in ascending order of their numbers, each with its points in plotting order.
  // Grouping (instead of walking every integer between the smallest and largest set
  // number) keeps sparse or far-apart set numbers cheap; one set needs no sorting.
  auto setOf = [&](int i) {
    const double v = t[Row::Set][i];
    return Present(v) ? Whole(v) : -HUGE_VAL;
  };
  bool oneSet = true;
  for (int i = 2; i <= P && oneSet; ++i) oneSet = setOf(i) == setOf(1);
  std::vector<std::pair<double, int>> keyed;
  std::vector<int> order;
  if (!oneSet) {
    keyed.resize(P);
    for (int i = 1; i <= P; ++i) keyed[i - 1] = {setOf(i), i};
    std::sort(keyed.begin(), keyed.end());
    order.resize(P);
    for (int j = 0; j < P; ++j) order[j] = keyed[j].second;
  }

  Constants K;
  const bool subgroups = IsSubgroupLayout(s.LayoutKind);
  const double alpha = static_cast<double>(NormalTail(1, SM));
  const double knownSigma = s.KnownSigmaUsed ? s.KnownSigma : Missing;
  int sigmaMethod = 0;
  bool anyPoint = false;

  for (int from = 0; from < P;) {
    PointRange pts;
    if (oneSet) {
      pts.count = P;
      from = P;
    } else {
      int to = from;
      while (to < P && keyed[to].first == keyed[from].first) ++to;
      pts.list = order.data() + from;
      pts.count = to - from;
      from = to;
    }

    auto n = [&](int i) { return SizeOf(t[Row::N][i]); };
    // Points with a usable sigma of their own: one-value subgroups have no range or s.
    auto ownSigma = [&](int i) { return n(i) >= 0 && (!subgroups || n(i) >= 2); };

    // 1. Grand mean over the points with a mean and a size.
    long double sumN = 0, sumNX = 0;
    for (int i : pts)
      if (Present(t[Row::Mean][i]) && n(i) >= 0) {
        sumN += n(i);
        sumNX += n(i) * static_cast<long double>(t[Row::Mean][i]);
      }
    const double GM = sumN >= 1 ? static_cast<double>(sumNX / sumN) : Missing;

    // Set quantities, each computed on first use.
    auto column = [&](int row, bool (*keep)(double)) {
      std::vector<double> v;
      v.reserve(pts.size());
      for (int i : pts)
        if (keep(t[row][i])) v.push_back(t[row][i]);
      return v;
    };
    auto presentValues = [&](int row) { return column(row, [](double v) { return Present(v); }); };
    std::optional<double> A, M, Sbar, Smed, Vp, MRbarL, MRmedL, SDL, o18, o19, o20;
    auto rowNine = [&] {
      std::vector<double> v;
      for (int i : pts)
        if (Present(t[Row::PointSigma][i]) && ownSigma(i)) v.push_back(t[Row::PointSigma][i]);
      return v;
    };
    auto getA = [&] {
      if (!A) {
        long double sum = 0;
        long count = 0;
        for (int i : pts)
          if (Present(t[Row::PointSigma][i]) && ownSigma(i)) {
            sum += t[Row::PointSigma][i];
            ++count;
          }
        A = count > 0 ? static_cast<double>(sum / count) : Missing;
      }
      return *A;
    };
    auto getM = [&] { if (!M) M = Median(rowNine()); return *M; };
    auto getSbar = [&] {
      if (!Sbar) {
        long double num = 0, den = 0;
        for (int i : pts)
          if (Present(t[Row::S][i]) && n(i) >= 2) {
            num += n(i) * t[Row::S][i] / K.C4(n(i));
            den += n(i);
          }
        Sbar = den > 0 ? static_cast<double>(num / den) : Missing;
      }
      return *Sbar;
    };
    auto getSmed = [&] {
      if (!Smed) {
        std::vector<double> v;
        for (int i : pts)
          if (Present(t[Row::S][i]) && n(i) >= 2) v.push_back(t[Row::S][i]);
        Smed = Median(std::move(v));
      }
      return *Smed;
    };
    auto getVp = [&] {
      if (!Vp) {
        long double num = 0, den = 0;
        for (int i : pts)
          if (Present(t[Row::S][i]) && n(i) >= 1) {
            num += static_cast<long double>(t[Row::S][i]) * t[Row::S][i] * (n(i) - 1);
            den += n(i) - 1;
          }
        Vp = den > 0 ? static_cast<double>(num / den) : Missing;
      }
      return *Vp;
    };
    auto locMR = [&] {
      if (!MRbarL) {
        const auto r = MovingRanges(presentValues(Row::Loc), k);
        MRbarL = Mean(r);
        MRmedL = Median(r);
      }
    };
    auto getMRbarL = [&] { locMR(); return *MRbarL; };
    auto getMRmedL = [&] { locMR(); return *MRmedL; };
    auto getSDL = [&] { if (!SDL) SDL = StdDev(presentValues(Row::Loc)); return *SDL; };
    auto dispSpread = [&](int calc) {
      if (!o18) {
        const auto d = presentValues(Row::Disp);
        const auto r = MovingRanges(d, k);
        o18 = Div(Mean(r), K.D2(k));
        o19 = Div(Median(r), K.D2m(k));
        o20 = StdDev(d);
      }
      return calc == LimitCalc::AverageMRofDisp ? *o18 : calc == LimitCalc::MedianMRofDisp ? *o19 : *o20;
    };

    // 2. Location centre value.
    double g = Missing;
    if (locType != ChartType::None) {
      if (s.KnownMeanUsed) g = s.KnownMean;
      else if (s.LocCenter == Center::Median) g = Median(presentValues(Row::Loc));
      else g = GM;
    }

    // 4. Centre line and grand mean.
    for (int i : pts) {
      if (locCalc != LimitCalc::UserDefined) t[Row::LocCL][i] = locCalc == 0 ? Missing : g;
      t[Row::GrandMean][i] = GM;
    }

    // 5. Dispersion centre line.
    if (dispCalc != 0 && dispCalc != LimitCalc::UserDefined && dispType != ChartType::None && s.DispCenter != 0) {
      for (int i : pts) {
        const int ni = n(i);
        if (ni < 0) continue;
        double c = Missing;
        const int kn = dispType == ChartType::MovingRange ? k : ni;
        switch (dispType) {
          case ChartType::Range:
          case ChartType::MovingRange:
            if (s.DispCenter == Center::DispAverage) c = Mul(getA(), K.D2(kn));
            else if (s.DispCenter == Center::DispMedian) c = Mul(getM(), K.D2(kn));
            else c = Mul(knownSigma, K.D2(kn));
            break;
          case ChartType::StdDev:
            if (s.DispCenter == Center::DispAverage) c = Mul(getSbar(), K.C4(ni));
            else if (s.DispCenter == Center::DispMedian) c = getSmed();
            else c = knownSigma;
            break;
          case ChartType::Variance:
            if (s.DispCenter == Center::DispAverage) c = getVp();
            else if (s.DispCenter == Center::DispMedian) c = Mul(getSmed(), getSmed());
            else c = Mul(knownSigma, knownSigma);
            break;
        }
        t[Row::DispCL][i] = c;
      }
    }

    // 6. Location standard error and limits.
    if (locCalc != LimitCalc::UserDefined) {
      for (int i : pts) {
        const int ni = n(i);
        if (ni < 0) continue;
        const long double rn = std::sqrt(static_cast<long double>(ni));
        const bool isX = locType == ChartType::X, isMean = locType == ChartType::Mean,
                   isMedian = locType == ChartType::Median;
        // The sigma of one value and how it becomes the standard error of this chart's
        // statistic.
        auto fromSigma = [&](double sigma) {
          if (isX) return sigma;
          if (isMean) return Div(sigma, rn);
          if (isMedian) return K.MedSE(ni, sigma);
          return Missing;
        };
        double Q = Missing;
        switch (locCalc) {
          case LimitCalc::KnownStdDev: Q = fromSigma(knownSigma); break;
          case LimitCalc::AverageMR:
          case LimitCalc::AverageRange: Q = fromSigma(getA()); break;
          case LimitCalc::MedianMR:
          case LimitCalc::MedianRange:
            if (isX) Q = Div(Mul(getM(), K.D2(k)), K.D2m(k));
            else Q = fromSigma(Div(Mul(getM(), K.D2(ni)), K.D2m(ni)));
            break;
          case LimitCalc::StdDev:
          case LimitCalc::AverageStdDev: Q = isX ? getSDL() : fromSigma(getSbar()); break;
          case LimitCalc::MedianStdDev:
            if (!isX) Q = fromSigma(K.MedS(ni, getSmed()));
            break;
          case LimitCalc::AverageVariance:
            if (!isX && Present(getVp())) Q = fromSigma(std::sqrt(getVp()));
            break;
          case LimitCalc::AverageMRofMeans:
          case LimitCalc::AverageMRofMedians:
            if (locType != ChartType::None) Q = Div(getMRbarL(), K.D2(k));
            break;
          case LimitCalc::MedianMRofMeans:
          case LimitCalc::MedianMRofMedians:
            if (locType != ChartType::None) Q = Div(getMRmedL(), K.D2m(k));
            break;
          case LimitCalc::StdDevOfMeans:
          case LimitCalc::StdDevOfMedians:
            if (locType != ChartType::None) Q = getSDL();
            break;
          default: break;
        }
        t[Row::LocSE][i] = Q;
        const double gi = t[Row::LocCL][i];
        if (Present(Q) && Present(gi)) {
          const double V = Q * SM;
          const double lower = gi - V;
          t[Row::LocLCL][i] = s.PositiveLimitsOnly && lower < 0 ? Missing : lower;
          t[Row::LocUCL][i] = gi + V;
        }
      }
    }

    // 7. Dispersion limits.
    double sigmaHat = Missing;
    if (dispType != ChartType::None && dispCalc >= LimitCalc::KnownStdDev) {
      int b = -1;
      if (dispCalc == LimitCalc::MedianRange || dispCalc == LimitCalc::MedianStdDev) {
        std::vector<double> ns;
        for (int i : pts)
          if (n(i) >= 0) ns.push_back(n(i));
        const double med = Median(std::move(ns));
        b = Present(med) ? static_cast<int>(std::nearbyint(med)) : -1;
      }
      switch (dispCalc) {
        case LimitCalc::KnownStdDev: sigmaHat = knownSigma; break;
        case LimitCalc::AverageMR:
        case LimitCalc::AverageRange: sigmaHat = getA(); break;
        case LimitCalc::MedianMR: sigmaHat = Div(Mul(getM(), K.D2(k)), K.D2m(k)); break;
        case LimitCalc::StdDev: sigmaHat = getSDL(); break;
        case LimitCalc::MedianRange: sigmaHat = b >= 2 ? Div(Mul(getM(), K.D2(b)), K.D2m(b)) : Missing; break;
        case LimitCalc::AverageStdDev: sigmaHat = getSbar(); break;
        case LimitCalc::MedianStdDev: sigmaHat = b >= 2 ? K.MedS(b, getSmed()) : Missing; break;
        case LimitCalc::AverageVariance: sigmaHat = Present(getVp()) ? std::sqrt(getVp()) : Missing; break;
        default: break;
      }
      const bool spreadOfDisp = dispCalc >= LimitCalc::AverageMRofDisp && dispCalc <= LimitCalc::StdDevOfDisp;
      const double o = spreadOfDisp ? dispSpread(dispCalc) : Missing;
      for (int i : pts) {
        const int ni = n(i);
        if (ni < 0) continue;
        const double cl = t[Row::DispCL][i];
        if (spreadOfDisp) {
          if (!Present(o) || !Present(cl)) continue;
          t[Row::DispUCL][i] = cl + SM * o;
          const double lo = cl - SM * o;
          t[Row::DispLCL][i] = lo > 0 ? lo : Missing;
          t[Row::DispSE][i] = o;
          continue;
        }
        if (!Present(sigmaHat)) continue;
        if (dispType == ChartType::Variance) {
          // No variance from fewer than two values, so no limits for such a point.
          if (ni < 2) continue;
          const double var = sigmaHat * sigmaHat;
          const double ucl = var * K.Chi2(ni - 1, alpha, 0) / (ni - 1);
          const double lcl = var * K.Chi2(ni - 1, 1 - alpha, 1) / (ni - 1);
          t[Row::DispUCL][i] = ucl;
          t[Row::DispLCL][i] = lcl > 0 ? lcl : Missing;
          t[Row::DispSE][i] = Present(cl) ? (ucl - cl) / SM : Missing;
          continue;
        }
        long double m = 0, e = 0;
        if (dispType == ChartType::MovingRange) {
          m = K.D2(k) * sigmaHat;
          e = K.D3(k) * sigmaHat;
        } else if (dispType == ChartType::Range) {
          m = K.D2(ni) * sigmaHat;
          e = K.D3(ni) * sigmaHat;
        } else if (dispType == ChartType::StdDev) {
          const long double c = K.C4(ni);
          m = c * sigmaHat;
          e = sigmaHat * std::sqrt(std::max(0.0L, 1 - c * c));
        }
        t[Row::DispUCL][i] = static_cast<double>(m + SM * e);
        const double lo = static_cast<double>(m - SM * e);
        t[Row::DispLCL][i] = lo > 0 ? lo : Missing;
        t[Row::DispSE][i] = static_cast<double>(e);
      }
    }

    // 8. Process sigma.
    for (int i : pts) {
      const int ni = n(i);
      if (ni < 0) continue;
      anyPoint = true;
      if (dispType != ChartType::None && dispCalc >= 3 && dispCalc <= 17) {
        t[Row::Sigma][i] = sigmaHat;
        sigmaMethod = dispCalc;
      } else if (Present(t[Row::LocSE][i])) {
        const double se = t[Row::LocSE][i];
        // The sigma of one value whose statistic has this standard error.
        if (locType == ChartType::Median) t[Row::Sigma][i] = K.SigmaFromMedSE(ni, se);
        else if (locType == ChartType::Mean) t[Row::Sigma][i] = se * std::sqrt(static_cast<double>(ni));
        else t[Row::Sigma][i] = se;
        sigmaMethod = locCalc;
      } else {
        t[Row::Sigma][i] = Missing;
        sigmaMethod = 0;
      }
    }
  }
  if (anyPoint) s.SigmaMethodUsed = sigmaMethod;
}

}  // namespace dorove
