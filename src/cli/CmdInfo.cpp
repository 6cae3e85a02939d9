/*
 * Describes a data file: RunInfo loads it, Describe builds one VariableInfo per column 1..MaxCol,
 * and WriteText or WriteJson prints these with the case count and the loader's truncation flag.
 * Each column's name, title, spec limits, type and low/high come from per-column fields of the
 * document. Only the count of present values reads every cell, so that work is shared among
 * threads by column before the per-column records are assembled. The order is load, then describe,
 * then write.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliData.h"
#include "cli/CliOptions.h"
#include "cli/JsonWriter.h"
#include "core/common/Constants.h"
#include "core/common/Parallel.h"
#include "core/common/TextUtils.h"

namespace dorove::cli {

namespace {

struct VariableInfo {
  int column;
  std::string name, title;
  double usl, target, lsl;
  bool text;
  int count;
  double low, high;  // MissingValue when the column has no value
};

// Values present in rows 1..Ncount of column c (rows past the stored entries are
// missing). MissingValue is an ordinary nonzero number, so a value equals it exactly when
// its bits do: the integer comparison is vectorised, the floating one is not.
int PresentCount(const TDataList& list, int c) {
  const std::vector<double>& v = list.CellValues[static_cast<size_t>(c)];
  // Row 0 is skipped, and the end is clamped to the stored length. For example, with Ncount 5 and
  // a vector of size 4, end is min(4, 6) = 4, so only rows 1..3 are counted.
  const size_t end = std::min(v.size(), static_cast<size_t>(list.Ncount) + 1);
  const auto missing = std::bit_cast<std::uint64_t>(MissingValue);
  long long n = 0;
  // The comparison yields 0 or 1, which is added straight to the tally with no branch.
  for (size_t r = 1; r < end; ++r) n += std::bit_cast<std::uint64_t>(v[r]) != missing;
  return static_cast<int>(n);
}

std::vector<VariableInfo> Describe(const DataDocument& doc) {
  std::vector<VariableInfo> out;
  const TDataList& list = doc.list;
  // The counts read every value of the table: the columns are shared among the cores.
  std::vector<int> counts(static_cast<size_t>(doc.MaxCol()) + 1);
  // There is at least one thread and no more threads than columns. For example, with 8 cores and 3
  // columns, 3 workers run. Worker i takes columns i+1, i+1+threads and so on, so with 3 threads
  // worker 0 counts columns 1, 4 and 7. No two workers write the same element.
  const size_t threads = static_cast<size_t>(std::min(DefaultThreadCount(), std::max(doc.MaxCol(), 1)));
  RunParallel(threads, [&](size_t i) {
    for (size_t c = i + 1; c < counts.size(); c += threads) counts[c] = PresentCount(list, static_cast<int>(c));
  });
  for (int c = 1; c <= doc.MaxCol(); ++c) {
    VariableInfo v;
    v.column = c;
    v.name = doc.ColumnName(c);
    v.title = doc.table.Desc(c, DescTitle);
    v.usl = doc.ColumnUSL(c);
    v.target = doc.ColumnTarget(c);
    v.lsl = doc.ColumnLSL(c);
    v.text = list.StringVar[c];
    v.count = counts[static_cast<size_t>(c)];
    // Low and high are reported only when the column's Highlow flag is set; otherwise both are
    // MissingValue and print as "-".
    v.low = list.Highlow[c] ? list.ColumnLow[c] : MissingValue;
    v.high = list.Highlow[c] ? list.ColumnHigh[c] : MissingValue;
    out.push_back(std::move(v));
  }
  return out;
}

// The shortest text that reads back as the same double; "-" when missing.
std::string Shortest(double x) {
  if (IsMissing(x)) return "-";
  char buf[64];
  // With no precision argument, to_chars gives the shortest text that reads back as the same
  // double. 64 bytes covers any double's text.
  auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

// The header row takes part in the width pass, so every column is as wide as its longest cell. The
// last column is left unpadded, so lines carry no trailing spaces. The truncation line appears
// only when the flag is set.
void WriteText(const std::string& file, const DataDocument& doc, const std::vector<VariableInfo>& vars,
               bool truncated) {
  std::cout << "File: " << file << "\n";
  std::cout << "Cases: " << doc.list.Ncount << "\n";
  std::cout << "Variables: " << vars.size() << "\n";
  if (truncated) std::cout << "Truncated: yes\n";
  std::vector<std::vector<std::string>> rows = {
      {"Column", "Name", "Title", "USL", "Target", "LSL", "Type", "Count", "Low", "High"}};
  for (const auto& v : vars)
    rows.push_back({std::to_string(v.column), v.name, v.title, Shortest(v.usl), Shortest(v.target),
                    Shortest(v.lsl), v.text ? "text" : "number", std::to_string(v.count), Shortest(v.low),
                    Shortest(v.high)});
  std::vector<int> width(rows[0].size(), 0);
  for (const auto& r : rows)
    for (size_t i = 0; i < r.size(); ++i) width[i] = std::max(width[i], Utf8Length(r[i]));
  std::cout << "\n";
  for (const auto& r : rows) {
    std::string line;
    for (size_t i = 0; i < r.size(); ++i) line += (i + 1 < r.size() ? PadRight(r[i], width[i] + 2) : r[i]);
    std::cout << line << "\n";
  }
}

// Unlike the text form, "truncated" is always written, as true or false. Numbers go out as raw
// doubles, not as the "-" used in the text table.
void WriteJson(const std::string& file, const DataDocument& doc, const std::vector<VariableInfo>& vars,
               bool truncated) {
  JsonWriter j(std::cout);
  j.BeginObject();
  j.Field("file", file);
  j.Field("cases", doc.list.Ncount);
  j.Key("variables");
  j.BeginArray();
  for (const auto& v : vars) {
    j.BeginObject();
    j.Field("column", v.column);
    j.Field("name", v.name);
    j.Field("title", v.title);
    j.Field("usl", v.usl);
    j.Field("target", v.target);
    j.Field("lsl", v.lsl);
    j.Field("text", v.text);
    j.Field("count", v.count);
    j.Field("low", v.low);
    j.Field("high", v.high);
    j.EndObject();
  }
  j.EndArray();
  j.Field("truncated", truncated);
  j.EndObject();
}

}  // namespace

const CommandOptions& InfoOptions() {
  static const CommandOptions table{
      .command = "info",
      .usage = "usage: dorove-cli info [--json] FILE\n"
               "\n"
               "The variables of a data file (name, title, USL, target, LSL, text or number, count of\n"
               "values, low, high) and the number of cases.\n"
               "\n",
      .options = {},
      .caseFilters = false};
  return table;
}

int RunInfo(const std::vector<std::string>& words) {
  int status = ExitOk;
  const auto args = ReadCommandLine(InfoOptions(), words, status);
  if (!args) return status;
  if (args->positional.size() != 1) {
    std::cerr << "dorove-cli info: one data file is needed\n";
    return ExitBadCommandLine;
  }
  const std::string& file = args->positional[0];
  DataDocument& doc = KeptUntilExit<DataDocument>();
  LoadReport report;
  if (const int rc = LoadDataFile(doc, file, args->Value("--sheet"), &report); rc != ExitOk) return rc;
  const std::vector<VariableInfo> vars = Describe(doc);
  if (args->Has("--json"))
    WriteJson(file, doc, vars, report.truncated);
  else
    WriteText(file, doc, vars, report.truncated);
  return ExitOk;
}

}  // namespace dorove::cli
