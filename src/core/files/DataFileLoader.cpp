#include "core/files/DataFileLoader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/common/FieldSplit.h"
#include "core/common/LargeArrays.h"
#include "core/common/NumberText.h"
#include "core/common/Parallel.h"
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/files/PlainDecimal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dorove {

namespace {

constexpr size_t kMaxFields = DataTable::MaxColumns;

// Length in bytes of the UTF-8 character starting at s[i] (1 for a stray byte).
size_t CharLength(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(len, s.size() - i);
}

// Calls line(piece) for every line of text: a line ends at an LF, a CR LF or a CR alone
// (old Mac exports end their lines with CR only).
// The lines of raw, the text of one line up to its LF (or the end of the file).
template <class F>
void ForEachPiece(std::string_view raw, F&& line) {
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  for (size_t start = 0;;) {
    const size_t cr = raw.find('\r', start);
    line(raw.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start));
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
}

// Every line that may become a case (or a description) is not empty, before and after
// decoding: this bounds the rows a range can add. A line that is not empty is exactly a
// run of characters other than CR and LF, so the runs' first characters are counted,
// 16 bytes at a time.
size_t CountCandidateLines(std::string_view range) {
  size_t n = 0;
  const char* const s = range.data();
  size_t i = 0;
  bool afterBreak = true;  // the range starts a line
#if defined(__SSE2__)
  // Per 16 bytes: the break bytes (0xFF), shifted one place on with the last break flag of
  // the block before; a run starts where a byte is no break and the one before is. The
  // starts (as 1s) are summed by psadbw, so no bit count is needed.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), one = _mm_set1_epi8(1);
  __m128i carry = _mm_cvtsi32_si128(0xFF);  // the range starts a line
  __m128i sums = _mm_setzero_si128();
  for (; i + 16 <= range.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
    const __m128i before = _mm_or_si128(_mm_slli_si128(breaks, 1), carry);
    const __m128i starts = _mm_and_si128(_mm_andnot_si128(breaks, before), one);
    sums = _mm_add_epi64(sums, _mm_sad_epu8(starts, _mm_setzero_si128()));
    carry = _mm_srli_si128(breaks, 15);
  }
  n = static_cast<size_t>(_mm_cvtsi128_si64(sums)) + static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  afterBreak = _mm_cvtsi128_si32(carry) != 0;
#endif
  for (; i < range.size(); ++i) {
    const bool isBreak = s[i] == '\n' || s[i] == '\r';
    n += !isBreak && afterBreak;
    afterBreak = isBreak;
  }
  return n;
}

}  // namespace

// What one thread found in its range of lines.
struct alignas(64) DataFileLoader::RangeResult {
  size_t rows = 0;       // cases written, from the range's first row on
  size_t maxFields = 0;  // fields of the widest case (at most 512)
  bool truncated = false;
  std::vector<std::string> descriptions;  // description lines, in order
  std::vector<ReadColumn> columns;        // extremes and text flags (no values)
};

DataFileLoader::DataFileLoader(DataDocument& doc, long long fileSize, const LoadOptions& options)
    : doc_(doc),
      t_(doc.table),
      fileSize_(fileSize),
      threads_(options.threads > 0 ? options.threads : DefaultThreadCount()),
      team_(static_cast<size_t>(threads_)),
      minRange_(options.minRangeBytes > 0 ? options.minRangeBytes : size_t{64} << 10) {
  t_.Resize(1, 0);
  values_.resize(1);
  values_[0].values.assign(1, MissingValue);
  fields_.reserve(kMaxFields);
}

void DataFileLoader::Lines(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && lineCount_ == 0) {
    const size_t lf = text.find('\n', pos);
    Line(text.substr(pos, lf - pos));
    pos = lf + 1;
  }
  if (pos < text.size()) Block(text.substr(pos));
}

void DataFileLoader::Line(std::string_view raw) {
  bytesRead_ += static_cast<long long>(raw.size()) + 1;
  ForEachPiece(raw, [this](std::string_view line) { OneLine(line); });
}

std::vector<ReadColumn> DataFileLoader::Finish() {
  ReportProgress();
  // A case cut short (memory ran out part-way) is dropped from every column.
  SetRows(static_cast<size_t>(lineCount_));
  t_.SetCaseCountUnchecked(lineCount_);
  // Descriptions of positions beyond the last column belong to no variable.
  for (int c = 1; c <= t_.VariableCount() && c <= static_cast<int>(desc_.size()); ++c)
    for (int r = 0; r < 4; ++r) t_.SetDesc(c, r + 1, std::move(desc_[static_cast<size_t>(c - 1)][r]));
  doc_.LineCount = lineCount_;
  doc_.WantVarNames = wantNames_;
  doc_.WantDescriptions = wantDesc_;
  return std::move(values_);
}

void DataFileLoader::OneLine(std::string_view line) {
  if (!IsAscii(line)) {
    decoded_ = DecodeUtf8OrWindows1252(line);
    line = decoded_;
  }
  ++lineNumber_;
  if (!line.empty() && line[0] != '*') Process(line);
  if (++linesSinceProgress_ >= 4096 || Percent() != lastPercent_) ReportProgress();
}

// Decoded wide text may count more bytes than the file holds.
long long DataFileLoader::Done() const { return std::min(bytesRead_, std::max(fileSize_, 0LL)); }
int DataFileLoader::Percent() const { return fileSize_ > 0 ? static_cast<int>(Done() * 100 / fileSize_) : 100; }
void DataFileLoader::ReportProgress() {
  linesSinceProgress_ = 0;
  lastPercent_ = Percent();
  if (doc_.hooks.progress) doc_.hooks.progress(Done(), fileSize_);
}

void DataFileLoader::Process(std::string_view line) {
  if (int row = DescriptionLineRow(line)) {
    Description(line, row);
    return;
  }
  if (lineNumber_ == 1 && IsTextValue(line) && Names(line)) return;
  Data(line);
}

void DataFileLoader::Description(std::string_view line, int row) {
  // The keyword, its colon, then one separator character (whatever it is).
  size_t start = line.find(':') + 1;
  if (start < line.size()) start += CharLength(line, start);
  bool trunc = false;
  std::vector<std::string> values = SplitFieldLine(line.substr(start), false, true, &trunc, kMaxFields);
  truncated_ |= trunc;
  if (desc_.size() < values.size()) desc_.resize(values.size());
  for (size_t k = 0; k < values.size(); ++k) desc_[k][static_cast<size_t>(row - 1)] = std::move(values[k]);
  wantDesc_ = true;
}

bool DataFileLoader::Names(std::string_view line) {
  const bool tabsOnly = line.find('\t') != std::string_view::npos;
  bool trunc = false;
  std::vector<std::string> names = SplitFieldLine(line, true, tabsOnly, &trunc, kMaxFields);
  if (names.empty()) return false;
  for (const auto& n : names) {
    double v;
    if (ScanNumber(n, v) == 0) return false;
  }
  truncated_ |= trunc;
  wantNames_ = true;
  t_.Resize(static_cast<int>(names.size()), 0);
  for (size_t k = 0; k < names.size(); ++k) t_.SetName(static_cast<int>(k) + 1, std::move(names[k]));
  colCount_ = static_cast<int>(names.size());
  values_.resize(names.size());
  for (auto& v : values_) v.values.assign(1, MissingValue);
  return true;
}

void DataFileLoader::Data(std::string_view line) {
  size_t count = SplitDataLineViews(line, fields_, kMaxFields);
  if (count == 0) return;
  if (count > kMaxFields) truncated_ = true;
  const int nf = static_cast<int>(fields_.size());
  if (nf > colCount_) GrowColumns(nf, static_cast<size_t>(lineCount_));
  for (int c = 1; c <= colCount_; ++c) {
    auto& cells = t_.MutableColumnTexts(c);
    ReadColumn& col = values_[static_cast<size_t>(c - 1)];
    if (c > nf) {
      cells.emplace_back();
      col.values.push_back(MissingValue);
      continue;
    }
    const std::string_view field = fields_[static_cast<size_t>(c - 1)];
    cells.emplace_back(field);
    bool isText = false;
    const double v = col.text ? MissingValue : CellTextValue(field, isText);
    col.text |= isText;
    col.values.push_back(isText ? MissingValue : v);
    col.Fold(isText ? MissingValue : v);
  }
  ++lineCount_;
  t_.SetCaseCountUnchecked(lineCount_);
}

// New columns "Col" + number for a line wider than all before it; their cells in the
// rows so far are empty, their values missing.
void DataFileLoader::GrowColumns(int columns, size_t rows) {
  t_.Resize(columns, static_cast<int>(rows));
  values_.resize(static_cast<size_t>(columns));
  for (int c = colCount_ + 1; c <= columns; ++c) {
    std::vector<double>& v = values_[static_cast<size_t>(c - 1)].values;
    if (reserved_ > 0) {
      ReserveLarge(t_.MutableColumnTexts(c), reserved_);
      ReserveLarge(v, reserved_ + 1);
    }
    v.assign(rows + 1, MissingValue);
  }
  colCount_ = columns;
}

// Makes the memory of rows [first, end) present, cells and numeric copy, before the
// threads write it: the pages no earlier row touched, shared round-robin among the threads.
void DataFileLoader::PrefaultRows(size_t first, size_t end, size_t threads) {
  std::vector<MemorySpan> fresh;
  for (int c = 1; c <= colCount_; ++c) {
    const CellColumn& cells = t_.MutableColumnTexts(c);
    if (end <= cells.capacity())
      AddFreshRegions(cells.data(), cells.capacity() * sizeof(CellString), first * sizeof(CellString),
                      end * sizeof(CellString), fresh);
    const auto& v = values_[static_cast<size_t>(c - 1)].values;  // entry 0 is row 0
    if (end + 1 <= v.capacity())
      AddFreshRegions(v.data(), v.capacity() * sizeof(double), (first + 1) * sizeof(double),
                      (end + 1) * sizeof(double), fresh);
  }
  team_.Run(std::min(threads, fresh.size()), [&](size_t i) {
    for (size_t k = i; k < fresh.size(); k += threads) PrefaultPages(fresh[k].data, fresh[k].bytes);
  });
}

// Room for rows up to `end` in every column: the cells' capacity (their rows are built in
// place by the parse) and the numeric copy's entries, written missing column by column,
// the columns shared among the threads.
void DataFileLoader::MakeRoom(size_t end, size_t threads) {
  for (int c = 1; c <= colCount_; ++c) {
    CellColumn& cells = t_.MutableColumnTexts(c);
    if (cells.capacity() < end) ReserveLarge(cells, std::max(end, 2 * cells.capacity()));
  }
  PrefaultRows(static_cast<size_t>(lineCount_), end, threads);
  team_.Run(std::min(threads, static_cast<size_t>(colCount_)), [&](size_t i) {
    for (size_t c = i; c < static_cast<size_t>(colCount_); c += threads) values_[c].values.resize(end + 1, MissingValue);
  });
}

// Ends the cells the ranges built past the columns' ends (a parse that is done again,
// or one that failed).
void DataFileLoader::DropParsed(const std::vector<size_t>& bases, const std::vector<RangeResult>& results) {
  for (int c = 1; c <= colCount_; ++c) {
    CellString* cells = t_.MutableColumnTexts(c).data();
    for (size_t i = 0; i < results.size(); ++i) std::destroy_n(cells + bases[i], results[i].rows);
  }
}

void DataFileLoader::SetRows(size_t rows) {
  for (int c = 1; c <= t_.VariableCount(); ++c) t_.MutableColumnTexts(c).resize(rows);
  for (auto& col : values_) col.values.resize(rows + 1, MissingValue);
}

// Sizes the columns once for the cases the file probably holds, from the length of the
// lines read so far, so that large files do not copy their cells while growing. Memory
// reserved beyond the cases read is never touched, so it costs address space only.
void DataFileLoader::ReserveRows(size_t linesSoFar, long long bytesSoFar) {
  if (fileSize_ <= 0 || bytesSoFar <= 0 || linesSoFar == 0) return;
  const long long perLine = std::max(1LL, bytesSoFar / static_cast<long long>(linesSoFar));
  const long long estimate = fileSize_ / perLine * 21 / 20 + 16;
  // Never more than the cells of lines as short as those read so far could need.
  const long long cellBytes = estimate * colCount_ * static_cast<long long>(sizeof(CellString));
  if (estimate > (1LL << 31) || cellBytes > 16 * fileSize_ + (64LL << 20)) return;
  reserved_ = static_cast<size_t>(estimate);
  for (int c = 1; c <= colCount_; ++c) {
    ReserveLarge(t_.MutableColumnTexts(c), reserved_);
    ReserveLarge(values_[static_cast<size_t>(c - 1)].values, reserved_ + 1);
  }
}

std::vector<std::string_view> DataFileLoader::SplitRanges(std::string_view text) const {
  const size_t n = std::clamp<size_t>(text.size() / minRange_, 1, static_cast<size_t>(threads_));
  std::vector<std::string_view> ranges;
  size_t start = 0;
  for (size_t i = 1; i <= n && start < text.size(); ++i) {
    size_t end = text.size();
    if (i < n) {
      const size_t lf = text.find('\n', std::max(start, text.size() / n * i));
      end = lf == std::string_view::npos ? text.size() : lf + 1;
    }
    ranges.push_back(text.substr(start, end - start));
    start = end;
  }
  return ranges;
}

void DataFileLoader::Block(std::string_view text) {
  const std::vector<std::string_view> ranges = SplitRanges(text);
  const size_t n = ranges.size();
  std::vector<size_t> counts(n);
  team_.Run(n, [&](size_t i) { counts[i] = CountCandidateLines(ranges[i]); });
  std::vector<size_t> bases(n);
  const size_t base = static_cast<size_t>(lineCount_);
  size_t end = base;
  for (size_t i = 0; i < n; ++i) {
    bases[i] = end;
    end += counts[i];
  }
  if (reserved_ == 0) ReserveRows(end, bytesRead_ + static_cast<long long>(text.size()));
  MakeRoom(end, n);
  std::vector<RangeResult> results(n);
  // A case wider than the columns so far: the columns grow and the block is parsed
  // again (rarely more than once in a file: the widest line usually comes first).
  for (;;) {
    try {
      team_.Run(n, [&](size_t i) { ParseRange(ranges[i], bases[i], results[i]); });
    } catch (...) {
      DropParsed(bases, results);
      throw;
    }
    size_t widest = 0;
    for (const auto& r : results) widest = std::max(widest, r.maxFields);
    if (widest <= static_cast<size_t>(colCount_)) break;
    DropParsed(bases, results);
    GrowColumns(static_cast<int>(widest), base);
    MakeRoom(end, n);
  }
  JoinRanges(base, bases, results);
  bytesRead_ += static_cast<long long>(text.size());
  ReportProgress();
}

void DataFileLoader::ParseRange(std::string_view range, size_t rowBase, RangeResult& out) {
  out = RangeResult();
  const size_t cols = static_cast<size_t>(colCount_);
  out.columns.resize(cols);
  std::vector<CellString*> cells(cols);
  std::vector<double*> values(cols);
  for (size_t c = 0; c < cols; ++c) {
    cells[c] = t_.MutableColumnTexts(static_cast<int>(c) + 1).data();
    values[c] = values_[c].values.data() + 1;  // entry 0 is row 0
  }
  std::vector<std::string_view> fields;
  fields.reserve(kMaxFields);
  std::vector<PlainField> plain;
  plain.reserve(cols);
  std::string decoded;
  const char* const rangeEnd = range.data() + range.size();
  size_t row = rowBase;
  size_t built = 0;  // cells of the current row constructed so far
  // One field of the current row: its cell built in place past the column's end, and
  // its value when already read (known), else the reading of CellTextValue.
  auto store = [&](size_t c, std::string_view text, bool known, double value) {
    ::new (static_cast<void*>(cells[c] + row)) CellString(text);
    built = c + 1;
    ReadColumn& col = out.columns[c];
    if (col.text) return;  // the values of a text column are read again as levels
    bool isText = false;
    const double v = known ? value : CellTextValue(text, isText);
    if (isText) {
      col.text = true;
      return;
    }
    values[c][row] = v;
    col.Fold(v);
  };
  // The fields past a short case's last are empty cells.
  auto endRow = [&](size_t fieldCount) {
    for (size_t c = fieldCount; c < cols; ++c) ::new (static_cast<void*>(cells[c] + row)) CellString();
    built = 0;
    ++row;
  };
  try {
    ParseLines(range, rangeEnd, cols, out, plain, fields, decoded, store, endRow);
  } catch (...) {
    // Nothing built here may outlive the failure: the cells past the columns' ends are
    // not the columns' own.
    for (size_t c = 0; c < cols; ++c) std::destroy(cells[c] + rowBase, cells[c] + row);
    for (size_t c = 0; c < built; ++c) cells[c][row].~CellString();
    out.rows = 0;
    throw;
  }
  out.rows = row - rowBase;
}

template <class Store, class EndRow>
void DataFileLoader::ParseLines(std::string_view range, const char* rangeEnd, size_t cols, RangeResult& out,
                                std::vector<PlainField>& plain, std::vector<std::string_view>& fields,
                                std::string& decoded, Store& store, EndRow& endRow) {
  auto plainCase = [&] {
    for (size_t c = 0; c < plain.size(); ++c) store(c, plain[c].text, plain[c].number, plain[c].value);
    out.maxFields = std::max(out.maxFields, plain.size());
    endRow(plain.size());
  };
  auto piece = [&](std::string_view line) {
    if (line.empty() || line[0] == '*') return;
    // Numbers between tabs, the usual case: split and read in one pass.
    if (SplitPlainTabLine(line, cols, plain, rangeEnd)) {
      plainCase();
      return;
    }
    if (!IsAscii(line)) {
      decoded = DecodeUtf8OrWindows1252(line);
      line = decoded;
    }
    if (DescriptionLineRow(line) != 0) {
      out.descriptions.emplace_back(line);
      return;
    }
    const size_t count = SplitDataLineViews(line, fields, kMaxFields);
    if (count == 0) return;
    out.truncated |= count > kMaxFields;
    out.maxFields = std::max(out.maxFields, fields.size());
    const size_t nf = std::min(fields.size(), cols);
    for (size_t c = 0; c < nf; ++c) store(c, fields[c], false, 0.0);
    endRow(nf);
  };
  // A plain line is found, split and read in one go; any other line is cut into its
  // pieces and each piece read as above.
  const char* p = range.data();
  while (p < rangeEnd) {
    if (const size_t used = ReadPlainLine(p, rangeEnd, cols, plain)) {
      plainCase();
      p += used;
      continue;
    }
    const void* lf = std::memchr(p, '\n', static_cast<size_t>(rangeEnd - p));
    const size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - p) : static_cast<size_t>(rangeEnd - p);
    ForEachPiece(std::string_view(p, length), piece);
    p += length + 1;
  }
}

// Closes the gaps that comment, description and blank lines left between the ranges'
// cases, folds the ranges' extremes in case order and stores their descriptions.
void DataFileLoader::JoinRanges(size_t base, const std::vector<size_t>& bases, std::vector<RangeResult>& results) {
  size_t next = base;
  for (size_t i = 0; i < results.size(); ++i) {
    const RangeResult& r = results[i];
    if (bases[i] != next && r.rows > 0) {
      for (int c = 1; c <= colCount_; ++c) {
        CellString* cells = t_.MutableColumnTexts(c).data();
        RelocateCells(cells + bases[i], r.rows, cells + next);
        auto& v = values_[static_cast<size_t>(c - 1)].values;
        auto vfirst = v.begin() + static_cast<std::ptrdiff_t>(bases[i] + 1);
        std::copy(vfirst, vfirst + static_cast<std::ptrdiff_t>(r.rows), v.begin() + static_cast<std::ptrdiff_t>(next + 1));
      }
    }
    next += r.rows;
  }
  // The cells are the columns' own from here on, whatever fails after.
  for (int c = 1; c <= colCount_; ++c) t_.MutableColumnTexts(c).Adopt(next - base);
  for (const RangeResult& r : results) {
    truncated_ |= r.truncated;
    for (size_t c = 0; c < r.columns.size(); ++c) values_[c].Fold(r.columns[c]);
    for (const std::string& line : r.descriptions) Description(line, DescriptionLineRow(line));
  }
  SetRows(next);
  lineCount_ = static_cast<int>(next);
  t_.SetCaseCountUnchecked(lineCount_);
}

}  // namespace dorove
