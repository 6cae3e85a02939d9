/*
 * Turns the case-filter command-line options into edits on the workspace's filter state.
 * ApplyFilterOptions first sets the random seed and the blank-commas answer, then edits the
 * missing-value rules, the Process If conditions and the transform. Each filter is edited in the
 * same order: begin the edit, fill its slots, then apply it with the value texts. The helpers in
 * the anonymous namespace each parse one option's text, and FindVariable resolves a variable by
 * name or by column number. The first bad value stops everything with a one-line reason in error.
 */
#include "cli/CliFilters.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "cli/CliText.h"
#include "core/app/Workspace.h"
#include "core/common/NumberText.h"
#include "core/common/TextUtils.h"
#include "core/filters/FilterEdits.h"
#include "core/stats/RandomNumbers.h"

namespace dorove::cli {

namespace {


// A symbol relation at the start of s ("=", ">", ">=", "<", "<=", "<>") and its length,
// or None.
Relation SymbolRelation(const std::string& s, size_t at, size_t& len) {
  // The two-character symbols come before the one-character ones, and the first match wins, so
  // ">=" is never read as ">" followed by "=". For example, "<=5" matches "<=" with len 2.
  static const std::pair<const char*, Relation> kRel[] = {
      {">=", Relation::GreaterOrEqual}, {"<=", Relation::LessOrEqual}, {"<>", Relation::NotEqual},
      {"=", Relation::Equal},           {">", Relation::Greater},      {"<", Relation::Less}};
  for (const auto& [text, code] : kRel) {
    const size_t n = std::char_traits<char>::length(text);
    // compare with a count that runs past the end compares only what remains, so a lone trailing
    // ">" fails against ">=" and then matches ">".
    if (s.compare(at, n, text) == 0) {
      len = n;
      return code;
    }
  }
  return Relation::None;
}

// The relation must lead the text, and "<>" is refused along with no relation at all. For example,
// "> 100" gives sign Greater and value "100".
bool ParseMissing(const std::string& arg, Relation& sign, std::string& value, std::string& error) {
  const std::string s = TrimSpaces(arg);
  size_t len = 0;
  sign = SymbolRelation(s, 0, len);
  if (sign == Relation::None || sign == Relation::NotEqual) {
    error = "--missing needs a relation = > >= < <= and a value: '" + arg + "'";
    return false;
  }
  // The value is the trimmed remainder after the symbol, so "=0" and "= 0" read alike.
  value = TrimSpaces(s.substr(len));
  if (!IsNumberText(value)) {
    error = "unreadable number in --missing: '" + value + "'";
    return false;
  }
  return true;
}

// One parsed --process-if: a 1-based column, its relation, and the value text, which is a comma
// list for in and Not in.
struct Condition {
  int col = 0;
  Relation sign = Relation::None;
  std::string value;
};

// A symbol anywhere in the text decides the relation; only without one are the word relations
// looked for.
bool ParseProcessIf(const Workspace& ws, const std::string& arg, Condition& c, std::string& error) {
  const std::string s = TrimSpaces(arg);
  std::string var, rest;
  // The first of '=', '<' or '>' locates the relation, and SymbolRelation reads one or two
  // characters there. For example, "Weight>=2.5" gives sym 6, len 2, var "Weight" and rest "2.5".
  const size_t sym = s.find_first_of("=<>");
  if (sym != std::string::npos) {
    size_t len = 0;
    c.sign = SymbolRelation(s, sym, len);
    var = s.substr(0, sym);
    rest = s.substr(sym + len);
  } else {
    // The lowered copy is only searched; the slices come from s, so the list keeps its case. The
    // offsets agree because LowerAscii keeps the length.
    const std::string low = LowerAscii(s);
    // " not in " is searched before " in " because it contains " in ". Searched the other way,
    // "Lot not in 1,3" would give the variable "Lot not".
    size_t at = low.find(" not in ");
    if (at != std::string::npos) {
      c.sign = Relation::NotIn;
      var = s.substr(0, at);
      // 8 is the length of " not in ", and 4 below is the length of " in ".
      rest = s.substr(at + 8);
    } else if ((at = low.find(" in ")) != std::string::npos) {
      c.sign = Relation::In;
      var = s.substr(0, at);
      rest = s.substr(at + 4);
    }
  }
  if (c.sign == Relation::None) {
    error = "--process-if needs 'VAR REL VALUE' with REL one of = > >= < <= <> in \"Not in\": '" + arg + "'";
    return false;
  }
  var = TrimSpaces(var);
  c.value = TrimSpaces(rest);
  c.col = FindVariable(ws, var);
  if (c.col == 0) {
    error = "unknown variable: " + var;
    return false;
  }
  // A list after in or Not in is passed on as it is; every other relation needs one number.
  if (c.sign != Relation::In && c.sign != Relation::NotIn && !IsNumberText(c.value)) {
    error = "unreadable number in --process-if: '" + c.value + "'";
    return false;
  }
  return true;
}

// Returns the 1-based position in kNames, ignoring case, or 0 when the name is unknown. For
// example, "log" becomes "LOG", which gives 5.
int TransformNumber(const std::string& name) {
  static const char* kNames[] = {"LINEAR", "POWER1", "POWER2", "INV", "LOG", "EXP",
                                 "ARCSIN", "SIN", "UNIFORM", "NORMAL", "EXPONENTIAL", "CHISQUARE"};
  std::string up = name;
  // Casting to unsigned char keeps bytes above 127 from reaching toupper as negative values.
  std::transform(up.begin(), up.end(), up.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  for (int i = 0; i < 12; ++i)
    if (up == kNames[i]) return i + 1;
  return 0;
}

}  // namespace

const std::vector<CliOption>& CaseFilterOptions() {
  static const std::vector<CliOption> options = {
      {.name = "--missing",
       .value = "'REL VALUE'",
       .help = "missing-value rule, up to two: --missing '= 0' --missing '> 100'",
       .repeatable = true},
      {.name = "--process-if",
       .value = "'VAR REL VALUE'",
       .help = "up to two; REL is = > >= < <= <> in \"Not in\";\n"
               "a list for in/Not in: --process-if 'Lot in 1,3,5'",
       .repeatable = true},
      {.name = "--or", .help = "combine two Process If conditions with Or (default And)"},
      {.name = "--transform",
       .value = "NAME",
       .help = "LINEAR POWER1 POWER2 INV LOG EXP ARCSIN SIN\nUNIFORM NORMAL EXPONENTIAL CHISQUARE"},
      {.name = "--a", .value = "A", .help = "transform constant A (default 1)"},
      {.name = "--b", .value = "B", .help = "transform constant B (default 0)"},
      {.name = "--c", .value = "C", .help = "transform constant C (default 1)"},
      {.name = "--normal-first", .help = "\"Apply Random Normal (10=mean,1=std) First\""},
      {.name = "--seed", .value = "N", .help = "seed of the random generator (default: the clock)"},
      {.name = "--blank-commas",
       .value = "yes|no",
       .help = "answer to \"Want blank Commas to indicate missing values?\""},
  };
  return options;
}

// An exact name match over columns 1..MaxCol is tried first, so a column named "3" wins over
// column number 3.
int FindVariable(const Workspace& ws, const std::string& text) {
  const DataDocument& doc = ws.data;
  for (int c = 1; c <= doc.MaxCol(); ++c)
    if (doc.ColumnName(c) == text) return c;
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch); })) {
    // A digits-only text too long for long makes strtol saturate, and that value fails the range
    // test, so the result is 0.
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n >= 1 && n <= doc.MaxCol()) return static_cast<int>(n);
  }
  return 0;
}

bool TransformFailed(const ScriptedPrompts& prompts) {
  // rfind with position 0 is a prefix test on each logged error text.
  for (const auto& text : prompts.Texts("error"))
    if (text.rfind("Transform Error", 0) == 0) return true;
  return false;
}

bool ApplyFilterOptions(const ParsedArgs& args, Workspace& ws, std::string& error) {
  CaseFilterState& f = ws.filters;

  if (auto seed = args.Value("--seed")) {
    // Nineteen decimal digits always fit in unsigned long long, so strtoull cannot saturate here.
    const bool digits = !seed->empty() && seed->size() <= 19 &&
                        std::all_of(seed->begin(), seed->end(), [](unsigned char ch) { return std::isdigit(ch); });
    if (!digits) {
      error = "unreadable number in --seed: '" + *seed + "'";
      return false;
    }
    SeedRandom(std::strtoull(seed->c_str(), nullptr, 10));
  }
  if (auto bc = args.Value("--blank-commas")) {
    const std::string a = LowerAscii(*bc);
    if (a != "yes" && a != "no") {
      error = "--blank-commas takes yes or no";
      return false;
    }
    SetBlankCommasAnswer(a == "yes");
  }

  const std::vector<std::string> missing = args.All("--missing");
  // The missing-value filter has two relation slots, numbered 1 and 2.
  if (missing.size() > 2) {
    error = "at most two --missing relations";
    return false;
  }
  if (!missing.empty()) {
    std::string values[2];
    BeginMissingEdit(f);
    // Slot 2 is cleared first, so with a single --missing it stays None, and values[1] stays
    // empty.
    MissingSetRelation(f, 2, Relation::None);
    for (size_t i = 0; i < missing.size(); ++i) {
      Relation sign = Relation::None;
      if (!ParseMissing(missing[i], sign, values[i], error)) return false;
      MissingSetRelation(f, static_cast<int>(i) + 1, sign);
    }
    ApplyMissingEdit(f, values[0], values[1]);
  }

  const std::vector<std::string> pif = args.All("--process-if");
  if (pif.size() > 2) {
    error = "at most two --process-if conditions";
    return false;
  }
  if (!pif.empty()) {
    std::string values[2];
    BeginProcessIfEdit(f);
    // Earlier conditions are reset before slots 1 and 2 are filled from the options.
    ProcessIfReset(f);
    for (size_t i = 0; i < pif.size(); ++i) {
      Condition c;
      if (!ParseProcessIf(ws, pif[i], c, error)) return false;
      const int which = static_cast<int>(i) + 1;
      ProcessIfTakeVariable(f, which, c.col, ws.data.ColumnName(c.col));
      ProcessIfSetRelation(f, which, c.sign);
      values[i] = c.value;
    }
    int casesChanged = 0;
    // --or passes 1 (Or) and its absence passes 0 (And). The count of cases the apply step reports
    // is added to the data's CasesChangeCount.
    ApplyProcessIfEdit(f, args.Has("--or") ? 1 : 0, values[0], values[1], casesChanged);
    ws.data.CasesChangeCount += static_cast<std::uint32_t>(casesChanged);
  }

  if (auto name = args.Value("--transform")) {
    const int no = TransformNumber(*name);
    if (no == 0) {
      error = "unknown transform: " + *name;
      return false;
    }
    // The defaults A=1, B=0 and C=1 are texts, as the help states, and any given --a, --b or --c
    // replaces its slot.
    std::string texts[3] = {"1", "0", "1"};
    const char* opts[3] = {"--a", "--b", "--c"};
    for (int i = 0; i < 3; ++i) {
      if (auto v = args.Value(opts[i])) {
        if (!IsNumberText(*v)) {
          error = std::string("unreadable number in ") + opts[i] + ": '" + *v + "'";
          return false;
        }
        texts[i] = *v;
      }
    }
    // The transform is begun, set by number with its constants and the normal-first flag, and only
    // then are its parameters read.
    BeginTransformEdit(f);
    SetTransform(f, no, texts[0], texts[1], texts[2], args.Has("--normal-first"));
    ReadTransformParameters(f);
  }
  return true;
}

}  // namespace dorove::cli
