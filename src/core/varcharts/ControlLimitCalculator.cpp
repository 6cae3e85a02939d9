/*
 * Builds the calculator's page definitions once, maps kinds and choices to labels and field
 * visibility, and runs the Action button. RunCalculator reads the text entries into a
 * ControlLimitCalc, stops with an error box and a focus target when the statistic or n reads as 0,
 * and otherwise clears the report, calls CalcControlLimits and writes the result through
 * WriteOutput. The method passed on is the choice index plus one, so each page's choice order must
 * match the methods of its kind.
 */
#include "core/varcharts/ControlLimitCalculator.h"

#include <cmath>

#include "core/common/NumberFormat.h"
#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"

namespace dorove {

namespace {

// The X-Bar and Median pages share these nine choices; only the moving-range and
// standard-deviation wording follows the plotted statistic.
std::vector<std::string> LocationChoices(const std::string& plotted, const std::string& mrAvg,
                                         const std::string& mrMedian) {
  return {"Average Range", "Median Range", "Average Std Dev", "Median Std Dev", "Average Variance",
          mrAvg,           mrMedian,       "Std Dev of " + plotted, "Known Std Dev"};
}

// Pages are listed in kind order because CalculatorPageOf indexes this vector by KindNumber(kind)
// - 1; the two flags are hasCenter and hasN.
std::vector<CalculatorPage> BuildPages() {
  const std::vector<std::string> dispersion = {"Average Range",  "Median Range",     "Average Std Dev",
                                               "Median Std Dev", "Average Variance", "Known Std Dev"};
  const std::vector<std::string> binomial = {"Approximate", "Exact Binomial"};
  const std::vector<std::string> poisson = {"Approximate", "Exact Poisson"};
  return {
      {KindXBar, "X-Bar", "Statistic Used", LocationChoices("X-bars", "Avg MR of X-bars", "Median MR of X-bars"),
       true, true, "&Statistic:"},
      {KindMedian, "Median", "Statistic Used",
       LocationChoices("Medians", "Avg MR of Medians", "Med MR of Medians"), true, true, "&Statistic:"},
      {KindX, "X", "Statistic Used", {"Average MR", "Median MR", "Std Dev (k values)", "Known Std Dev"}, true,
       true, "&Statistic:"},
      {KindR, "R", "Statistic Used", dispersion, false, true, "&Statistic:"},
      {KindS, "s", "Statistic Used", dispersion, false, true, "&Statistic:"},
      {KindS2, "s²", "Statistic Used", dispersion, false, true, "&Statistic:"},
      {KindP, "p", "Method", binomial, false, true, "&p:"},
      {KindNp, "np", "Method", binomial, false, true, "&np:"},
      {KindC, "c", "Method", poisson, false, false, "&c:"},
      {KindU, "u", "Method", poisson, false, true, "&u:"},
  };
}

// Entries are checked by the key filters as they are typed; what is left (an empty text,
// a lone sign or point) reads as 0.
double EntryValue(const std::string& text) {
  double v = 0.0;
  // Any result of ScanNumber other than 0 gives 0 instead of a partial value.
  return ScanNumber(TrimSpaces(text), v) == 0 ? v : 0.0;
}

std::string Choice(const CalculatorPage& page, int choice) {
  // A choice outside the page's list prints as empty text rather than indexing past the end.
  return choice >= 0 && choice < static_cast<int>(page.choices.size()) ? page.choices[choice] : std::string();
}

void WriteOutput(const CalculatorEntries& e, const CalculatorPage& page, const ControlLimitCalc& c,
                 double n, int status, ReportWriter& out, UserPrompts& prompts) {
  // Font sizes 10 and 8 follow the zoom, rounded: with the default rounding mode a factor of 1.25
  // gives 12.5, printed at 12.
  out.TitleStyle(std::nearbyint(10.0 * e.sizeFactor));
  out.Line("Control Limit Calculations:  " + page.caption + " Chart");
  out.BlankLine();
  out.BodyStyle(std::nearbyint(8.0 * e.sizeFactor));
  // Relies on the kind order: the kinds up to KindS2 report the statistic and its entered text,
  // the attribute kinds only their method.
  if (page.kind <= KindS2) out.Line("Statistic used: " + Choice(page, e.choice) + " = " + e.statistic);
  else out.Line("Method used: " + Choice(page, e.choice));
  out.Line("Standard Errors = " + e.stdErr);
  out.BlankLine();
  // The header lines are already written; a status above 0 replaces only the limit lines.
  if (status > 0) {
    prompts.Beep();
    out.Line(CalculatorStatusText(status));
    return;
  }
  const int d = e.decimals;
  const std::string ucl = c.noUpper ? "none" : FormatDecimals(c.ucl, d);
  // Padding 15 plus the five-character label and padding 19 plus "n " both place " = " 34
  // characters in, so the two lines align.
  out.Line("       UCL = " + PadRight(ucl, 15) + (page.kind <= KindS2 ? "sigma" : "   SE") + " = " +
             FormatDecimals(c.sigma, d));
  // n gets decimals only on the u page; elsewhere it prints as a whole number.
  out.Line("Centerline = " + PadRight(FormatDecimals(c.center, d), 19) + "n = " +
             FormatDecimals(n, page.kind == KindU ? d : 0));
  out.Line("       LCL = " + (c.noLower ? std::string("none") : FormatDecimals(c.lcl, d)));
}

}  // namespace

const std::vector<CalculatorPage>& CalculatorPages() {
  static const std::vector<CalculatorPage> pages = BuildPages();
  return pages;
}

const CalculatorPage& CalculatorPageOf(ControlLimitKind kind) {
  const auto& pages = CalculatorPages();
  // A kind outside X-Bar..u falls back to X-Bar so the index stays within the ten pages.
  return pages[static_cast<size_t>(KindNumber(kind >= KindXBar && kind <= KindU ? kind : KindXBar) - 1)];
}

std::string CalculatorNLabel(ControlLimitKind kind, int choice) {
  if (kind != KindX) return "&n:";
  // On the X page choice 2 is "Std Dev (k values)".
  return choice == 2 ? "&k (values):" : "&n (range):";
}

// On the X page choice 3 is "Known Std Dev", which needs no n.
bool CalculatorShowsN(ControlLimitKind kind, int choice) { return kind != KindC && !(kind == KindX && choice == 3); }

std::string CalculatorStatusText(int status) {
  switch (status) {
    case LimitsSampleSizeOutOfRange: return "Sample size outside table range";
    case LimitsZeroSampleSize: return "Zero sample size";
    case LimitsSampleSizeOne: return "Sample size must be larger than 1";
    case LimitsZeroStatistic: return "Statistic = 0";
    // Any other status, listed or not, gets the generic text.
    default: return " Error";
  }
}

CalculatorResult RunCalculator(const CalculatorEntries& e, ReportWriter& out, UserPrompts& prompts) {
  const CalculatorPage& page = CalculatorPageOf(e.kind);
  CalculatorResult result;
  ControlLimitCalc& c = result.calc;
  c.kind = page.kind;
  c.method = e.choice + 1;
  // The number of standard errors for the limits comes from the stdErr entry.
  c.k = EntryValue(e.stdErr);
  // Pages without a centerline leave center at the ControlLimitCalc default.
  if (page.hasCenter) c.center = EntryValue(e.center);
  c.statistic = EntryValue(e.statistic);
  // Only an exact 0 is refused, which also catches empty and malformed entries; a negative value
  // passes.
  if (c.statistic == 0.0) {
    prompts.ErrorBox("Statistic must be greater then 0!");
    result.focus = CalculatorFocus::Statistic;
    return result;
  }
  // The c page hides n and always calculates with n = 1.
  c.n = page.kind == KindC ? 1.0 : EntryValue(e.n);
  const bool knownSigmaOfX = page.kind == KindX && e.choice == 3;
  // With Known Std Dev on the X page the n field is hidden, so a zero n is accepted.
  if (c.n == 0.0 && !knownSigmaOfX) {
    prompts.ErrorBox("n must be greater then 0!");
    result.focus = CalculatorFocus::N;
    return result;
  }
  // The report is cleared only after the entries pass, so an entry error leaves the previous
  // output.
  out.Target().Clear();
  result.status = CalcControlLimits(c);
  result.ran = true;
  WriteOutput(e, page, c, c.n, result.status, out, prompts);
  return result;
}

}  // namespace dorove
