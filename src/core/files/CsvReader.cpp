// CSV as RFC 4180 has it: fields in double quotes may hold separators, line breaks and
// doubled quotes. The separator is "," unless the first record holds more ";" (what
// spreadsheets write in locales with a decimal comma; their decimal commas are read as
// decimal points) or more tabs. Lines end at LF, CR LF or CR; an empty line is no record.
#include <array>
#include <cstdio>
#include <memory>

#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/files/WorkbookReaders.h"

namespace dorove {

namespace {

// Only the first record is counted, and quoted text is skipped. A doubled quote toggles twice, so
// the state is unchanged. Example: 1 ",", 2 ";" and 2 tabs gives ";", because semicolons win ties
// with tabs; a tie involving commas gives ",".
char DetectSeparator(std::string_view text) {
  long comma = 0, semi = 0, tab = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '\n' || c == '\r') break;
    else if (c == ',') ++comma;
    else if (c == ';') ++semi;
    else if (c == '\t') ++tab;
  }
  if (semi > comma && semi >= tab) return ';';
  if (tab > comma && tab > semi) return '\t';
  return ',';
}

// "-1,25" or "3,5e-2": a number written with a decimal comma.
bool DecimalCommaNumber(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  // Digits before the comma are optional, so ",5" passes. At least one digit must follow the
  // comma, so "1," fails.
  if (i >= s.size() || s[i] != ',') return false;
  ++i;
  size_t after = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++after;
  if (after == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
    if (exp == 0) return false;
  }
  // The whole text must match: "1,234,5" stops at the second comma and is rejected.
  return i == s.size();
}

class CsvParser {
 public:
  CsvParser(SheetTableBuilder& out, char sep) : out_(out), sep_(sep), cells_(SheetCellLimit) {
    // special_ marks the bytes that end the fast scan of an unquoted field in Feed.
    for (char c : {sep, '\n', '\r', '"'}) special_[static_cast<unsigned char>(c)] = true;
  }

  void Feed(std::string_view chunk) {
    for (size_t i = 0; i < chunk.size(); ++i) {
      const char c = chunk[i];
      // This flag survives between chunks, so a CR LF split across two chunks ends only one
      // record.
      if (skipLf_) {
        skipLf_ = false;
        if (c == '\n') continue;
      }
      // A quote inside quotes waits for the next character, even in the next chunk: a second quote
      // adds one literal quote, anything else closes the field.
      if (quoteSeen_) {
        quoteSeen_ = false;
        if (c == '"') {
          field_ += '"';
          continue;
        }
        inQuotes_ = false;  // the closing quote; c is read as outside
      }
      if (inQuotes_) {
        if (c == '"') quoteSeen_ = true;
        else if (c == '\r') field_ += '\n', skipLfInQuotes_ = true;
        else if (c == '\n' && skipLfInQuotes_) skipLfInQuotes_ = false;
        else field_ += c, skipLfInQuotes_ = false;
        continue;
      }
      if (c == sep_) {
        EndField();
      } else if (c == '\n' || c == '\r') {
        EndRecord();
        skipLf_ = c == '\r';
      } else if (c == '"' && !quoted_ && TrimBlanks(field_).empty()) {
        field_.clear();
        inQuotes_ = quoted_ = true;
      } else {
        // The rest of an unquoted field up to the next separator, line end or quote.
        size_t j = i + 1;
        while (j < chunk.size() && !special_[static_cast<unsigned char>(chunk[j])]) ++j;
        field_.append(chunk.data() + i, j - i);
        // The loop's ++i then continues at the special byte at j.
        i = j - 1;
      }
    }
  }

  void Finish() {
    quoteSeen_ = false;
    // A quoted field still open at the end of the file is emitted with what it holds.
    EndRecord();
  }

 private:
  void EndField() {
    // Fields past SheetCellLimit are counted but not stored.
    if (n_ < SheetCellLimit) {
      SheetCell& cell = cells_[static_cast<size_t>(n_)];
      // Quoted fields keep their blanks and unquoted ones are trimmed. Empty text leaves the cell
      // as cleared.
      std::string_view text = quoted_ ? std::string_view(field_) : TrimBlanks(field_);
      if (!text.empty()) {
        cell.kind = SheetCell::Text;
        cell.text = IsAscii(text) ? std::string(text) : DecodeUtf8OrWindows1252(text);
        // Only unquoted fields with ";" as separator are converted: "-1,25" becomes "-1.25".
        if (sep_ == ';' && !quoted_ && DecimalCommaNumber(cell.text)) cell.text[cell.text.find(',')] = '.';
      }
    }
    ++n_;
    field_.clear();
    quoted_ = false;
  }

  void EndRecord() {
    // A line holding only "" is not empty: quoted_ is set, so it gives a record with one empty
    // cell.
    if (n_ == 0 && field_.empty() && !quoted_) return;  // an empty line
    EndField();
    const int count = n_ < SheetCellLimit ? n_ : SheetCellLimit;
    out_.Row(++row_, cells_, count);
    // Only the cells this record used are cleared, because the others are still clear.
    for (int k = 0; k < count; ++k) cells_[static_cast<size_t>(k)].Clear();
    n_ = 0;
  }

  SheetTableBuilder& out_;
  const char sep_;
  std::vector<SheetCell> cells_;
  std::array<bool, 256> special_{};
  std::string field_;
  int n_ = 0;
  long long row_ = 0;
  bool inQuotes_ = false, quoted_ = false, quoteSeen_ = false, skipLf_ = false, skipLfInQuotes_ = false;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool ReadCsvFile(const std::string& path, SheetTableBuilder& out, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    error = "File Error!";
    return false;
  }
  std::fseek(f.get(), 0, SEEK_END);
  // The size only feeds the progress report.
  const long long size = std::ftell(f.get());
  std::fseek(f.get(), 0, SEEK_SET);
  constexpr size_t kChunk = size_t{1} << 20;
  std::unique_ptr<char[]> buf(new char[kChunk]);
  std::unique_ptr<CsvParser> parser;
  long long done = 0;
  for (;;) {
    const size_t got = std::fread(buf.get(), 1, kChunk, f.get());
    if (got == 0) {
      if (std::ferror(f.get())) {
        error = "File Error!";
        return false;
      }
      break;
    }
    std::string_view chunk(buf.get(), got);
    if (!parser) {
      // The byte-order mark is stripped only from the first chunk, and the separator is detected
      // from that chunk alone.
      if (chunk.starts_with("\xEF\xBB\xBF")) chunk.remove_prefix(3);
      parser = std::make_unique<CsvParser>(out, DetectSeparator(chunk));
    }
    parser->Feed(chunk);
    done += static_cast<long long>(got);
    // A true from Progress returns at once without calling Finish, so a record not yet ended by a
    // line break is not emitted.
    if (out.Progress(done, size)) return true;
  }
  // An empty file creates no parser and gives no rows.
  if (parser) parser->Finish();
  return true;
}

}  // namespace dorove
