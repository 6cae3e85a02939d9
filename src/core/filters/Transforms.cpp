// The value transforms of the case filters and their formula texts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/common/UserPrompts.h"
#include "core/filters/CaseFilters.h"
#include "core/stats/SampleStats.h"
#include "core/stats/StatFunctions.h"

namespace dorove {

namespace {

bool Fail(TransformRec& t, const char* reason) {
  t.Error = true;
  t.ErrorString = std::string("Error: ") + reason;
  return false;
}

}  // namespace

bool TransformValue(TransformRec& t, double& x) {
  if (t.no == 0) return true;
  long double xv = x;
  if (t.NORMFirst) xv = NormalRandomMS(10.0L, 1.0L);
  const long double A = t.A, B = t.B, C = t.C;
  const long double u = A * xv + B;
  long double y = 0.0L;
  switch (t.no) {
    case 1:
      y = u;
      break;
    case 2:
      if (u < 0) return Fail(t, "X < 0");
      if (u == 0 && C < 0) return Fail(t, "Result Not Finite");
      y = RealPower(u, C);
      break;
    case 3:
      if (u < 0) return Fail(t, "X < 0");
      if (C == 0) return Fail(t, "Result Not Finite");
      y = RealPower(u, 1.0L / C);
      break;
    case 4:
      // The test is on the raw value, not on A·x.
      if (xv <= 0) return Fail(t, "X <= 0");
      y = B / RealPower(A * xv, C);
      break;
    case 5:
      if (u <= 0) return Fail(t, "X <= 0");
      y = std::log(u);
      break;
    case 6:
      y = std::exp(u);
      break;
    case 7:
      if (u >= 1 || u <= -1) return Fail(t, "ABS(X) >= 1");
      y = std::atan(u / std::sqrt(1.0L - u * u));
      break;
    case 8:
      y = std::sin(u);
      break;
    case 9:
      y = std::fmin(A, B) + UniformRandom() * std::fabs(A - B);
      break;
    case 10:
      y = NormalRandomMS(A, B);
      break;
    case 11:
      if (A >= B) return Fail(t, "B <= A");
      y = A - std::log(UniformRandom()) * (B - A);
      break;
    case 12:
      y = ChiSquareQuantile(1, A, UniformRandom()) * B + C;
      break;
    default:
      return true;
  }
  // A result that a double cannot hold (1/0, overflow, 0^-1, ...) is as much a domain
  // failure as a negative logarithm: it must never reach the data.
  const double out = static_cast<double>(y);
  if (!std::isfinite(out)) return Fail(t, "Result Not Finite");
  x = out;
  return true;
}

bool TransformArray(TransformRec& t, SampleStats& sample) {
  t.Error = false;
  // All or nothing: a failure part-way must not leave a mix of transformed and raw values
  // for the analysis to compute on.
  const auto first = sample.A_Array.begin() + 1;
  std::vector<double> out(first, first + sample.N);
  for (double& x : out)
    if (!TransformValue(t, x)) return false;
  std::copy(out.begin(), out.end(), first);
  return true;
}

void TransformErrorOff(TransformRec& t) {
  Prompts().ErrorBox("Transform Error - Turning Off Transform!\nTransform: " + TransformText(t) + "\n" +
                     t.ErrorString);
  t.no = 0;
}

std::string TransformText(const TransformRec& t) {
  const std::string a = t.astr == "1" ? std::string() : t.astr;
  std::string b;
  if (t.B != 0) b = t.B >= 0 ? " + " + t.Bstr : " " + t.Bstr;
  switch (t.no) {
    case 1: return a + "X" + b;
    case 2: return "(" + a + "X" + b + ")^" + t.Cstr;
    case 3: return "(" + a + "X" + b + ")^(1/" + t.Cstr + ")";
    case 4: return t.Bstr + "/(" + a + "X)^" + t.Cstr;
    case 5: return "LN(" + a + "X" + b + ")";
    case 6: return "EXP(" + a + "X" + b + ")";
    case 7: return "ARCSIN(" + a + "X" + b + ")";
    case 8: return "SIN(" + a + "X" + b + ")";
    case 9: return "Uniform(" + t.astr + "," + t.Bstr + ")";
    case 10: return "Normal(" + t.astr + "," + t.Bstr + ")";
    case 11: return "Exponential(" + t.astr + "," + t.Bstr + ")";
    case 12: return "Chi-Square(" + t.astr + "," + t.Bstr + "," + t.Cstr + ")";
    default: return "None";
  }
}

}  // namespace dorove
