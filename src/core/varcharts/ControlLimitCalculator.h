#pragma once
#include <string>
#include <vector>

#include "core/charts/ControlLimits.h"

namespace dorove {

class ReportWriter;
class UserPrompts;

// One page of the control limit calculator (one per chart kind, in kind order).
struct CalculatorPage {
  ControlLimitKind kind;
  std::string caption;          // "X-Bar", "Median", "X", "R", "s", "s²", "p", "np", "c", "u"
  std::string choiceGroup;      // "Statistic Used" or "Method"
  std::vector<std::string> choices;
  bool hasCenter;               // pages X-Bar, Median, X
  bool hasN;                    // every page but c
  std::string statisticLabel;   // "&Statistic:", "&p:", ...
};

const std::vector<CalculatorPage>& CalculatorPages();
// The page of a kind (X-Bar's for a number outside the kinds).
const CalculatorPage& CalculatorPageOf(ControlLimitKind kind);
// The n label of the X page for a choice: "&k (values):" for "Std Dev (k values)",
// otherwise "&n (range):"; "&n:" on every other page.
std::string CalculatorNLabel(ControlLimitKind kind, int choice);
// Whether the n field shows: not on the c page, nor on the X page with "Known Std Dev".
bool CalculatorShowsN(ControlLimitKind kind, int choice);

// The entries of the calculator window as the user left them.
struct CalculatorEntries {
  ControlLimitKind kind = KindXBar;
  int choice = 0;  // index in the page's list
  std::string center = "0";
  std::string statistic = "0";
  std::string n = "0";
  std::string stdErr = "3";
  int decimals = 4;
  double sizeFactor = 1.0;  // the window's zoom: output font sizes are scaled by it
};

enum class CalculatorFocus { None, Statistic, N };

struct CalculatorResult {
  // False when an entry error was shown (the output is then left as it was).
  bool ran = false;
  CalculatorFocus focus = CalculatorFocus::None;
  int status = 0;
  ControlLimitCalc calc;
};

// The text shown instead of the limits for a status above 0.
std::string CalculatorStatusText(int status);

// The Action button: reads the entries (an empty or malformed number reads as 0), shows
// "Statistic must be greater then 0!" or "n must be greater then 0!" through `prompts`
// when they fail, otherwise clears the writer's report, runs CalcControlLimits and writes
// the output there (a beep with a status above 0).
CalculatorResult RunCalculator(const CalculatorEntries& entries, ReportWriter& out, UserPrompts& prompts);

}  // namespace dorove
