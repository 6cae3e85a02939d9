#include "core/attrcharts/AttrSummary.h"

#include "core/common/NumberFormat.h"

namespace dorove {

namespace {

std::string Value(double x) {
  std::string text = x == MissingValue ? std::string("none") : FormatSignificant(x, 4);
  if (text.size() < 15) text.append(15 - text.size(), ' ');
  return text;
}

std::string Method(const AttrChartSettings& s) {
  const bool binomial = s.ChartType == AttrType::P || s.ChartType == AttrType::Np;
  switch (s.LimitCalc) {
    case AttrCalc::Exact: return binomial ? "Exact Binomial Limits" : "Exact Poisson Limits";
    case AttrCalc::NormalApprox: return "Normal Approximation Limits";
    case AttrCalc::AverageMR: return "Std Error from Avg MR";
    case AttrCalc::MedianMR: return "Std Error from Median MR";
    case AttrCalc::StdDev: return "Std Error from Std Dev";
    case AttrCalc::UserDefined: return "User Defined Limits";
    default: return "";
  }
}

}  // namespace

std::vector<std::string> AttrSummaryLines(const AttrChartSettings& s, const ChartArrayType& t, int N) {
  if (s.LimitCalc == AttrCalc::None) return {"No Limits Requested"};
  // The limits of the last point that has a statistic: a trailing point without a sample
  // size has no limits of its own, though the chart draws those before it.
  int last = N;
  while (last >= 1 && t[AttrRow::Stat][last] == MissingValue) --last;
  if (last < 1) last = N;
  const auto at = [&](int row) { return last >= 1 ? t[row][last] : MissingValue; };
  const bool limits = s.LimitCalc != AttrCalc::CenterlineOnly;
  std::vector<std::string> lines;
  if (limits) lines.push_back("       UCL = " + Value(at(AttrRow::UCL)) + Method(s));
  if (at(AttrRow::CL) != MissingValue) {
    std::string line = "Centerline = " + Value(at(AttrRow::CL));
    if (s.LimitCalc != AttrCalc::UserDefined) {
      line += "Centerline from " + s.CenterText;
      // The mean defects per unit is total defects over total units; units of inspection
      // (hours, square metres) enter that sum as measured, since rounding each sample's
      // size would bias the rate.
      if (s.ChartType == AttrType::U && !s.CenterMedian && !s.CenterKnown)
        line += ". Fractional sample sizes are summed unrounded.";
    }
    lines.push_back(line);
  }
  if (limits) lines.push_back("       LCL = " + Value(at(AttrRow::LCL)) + "(" + s.SigmaMultiplierText + ") Sigma Limits");
  return lines;
}

std::vector<std::string> AttrFootLines(const std::vector<std::string>& summary, bool addLimitInfo,
                                       bool addFileMods, const std::string& modRecord) {
  std::vector<std::string> foot;
  if (addLimitInfo) foot.assign(summary.rbegin(), summary.rend());
  if (addFileMods && !modRecord.empty()) {
    if (!foot.empty()) foot.push_back("");
    std::string line = modRecord;
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    foot.push_back(line);
  }
  return foot;
}

}  // namespace dorove
