#pragma once
// The chart analysis report: limits, control test findings, capability and performance,
// the correlation of the two charts and a one-way analysis of variance between the
// subgroups of the chart last built, written through a report writer.
#include <string>

namespace dorove {

class ReportWriter;
class VarChartSession;
struct SpecLimits;
class TCorr;
class TConfI;

// What the report reads and writes beyond the session's own records: the chart column's
// USL, target and LSL (set here), the correlation accumulator and the confidence level of
// the analysis of variance.
struct VarReportRecords {
  SpecLimits& spec;
  TCorr& corr;
  const TConfI& confI;
};

// The report's appearance: report decimals (0..9) and the three style sizes in points.
struct VarReportStyle {
  int Decimals = 2;
  double TitleSize = 12;
  double HeadingSize = 10;
  double BodySize = 9;
};

// The report's first line (also the title of the printed point information grid).
std::string VarReportTitle(const VarChartSession& session);

// Writes the report of the session's current chart (built by BuildPointTable) through
// `out`. Sets rec.spec from the chart column's USL, target and LSL and leaves the last set's
// individual values in the session's sample statistics.
void BuildVarReport(const VarReportRecords& rec, const VarChartSession& session, const VarReportStyle& style,
                    ReportWriter& out);

}  // namespace dorove
