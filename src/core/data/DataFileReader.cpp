#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/common/FieldSplit.h"
#include "core/common/NumberText.h"
#include "core/common/StatusCode.h"
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/data/DataFile.h"
#include "core/data/Workbook.h"

namespace dorove {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxFields = DataTable::MaxColumns;
constexpr size_t kChunk = size_t{1} << 20;
constexpr char kCtrlZ = 0x1A;

bool EqualsUpper(std::string_view s, std::string_view upper) {
  if (s.size() != upper.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// Length in bytes of the UTF-8 character starting at s[i] (1 for a stray byte).
size_t CharLength(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(len, s.size() - i);
}

// The line-by-line state of one load.
class Loader {
 public:
  Loader(DataDocument& doc, long long fileSize) : doc_(doc), t_(doc.table), fileSize_(fileSize) {
    t_.Resize(1, 0);
    fields_.reserve(kMaxFields);
  }

  // The text up to an LF (or the end of the file). CR LF ends a line, and so does a CR
  // alone: old Mac exports end their lines with CR only.
  void Line(std::string_view raw) {
    bytesRead_ += static_cast<long long>(raw.size()) + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    for (size_t start = 0;;) {
      const size_t cr = raw.find('\r', start);
      OneLine(raw.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start));
      if (cr == std::string_view::npos) break;
      start = cr + 1;
    }
  }

  void Finish() {
    ReportProgress();
    // A case cut short (memory ran out part-way) is dropped from every column.
    for (int c = 1; c <= t_.VariableCount(); ++c) t_.MutableColumnTexts(c).resize(static_cast<size_t>(lineCount_));
    t_.SetCaseCountUnchecked(lineCount_);
    // Descriptions of positions beyond the last column belong to no variable.
    for (int c = 1; c <= t_.VariableCount() && c <= static_cast<int>(desc_.size()); ++c)
      for (int r = 0; r < 4; ++r) t_.SetDesc(c, r + 1, std::move(desc_[static_cast<size_t>(c - 1)][r]));
    doc_.LineCount = lineCount_;
    doc_.WantVarNames = wantNames_;
    doc_.WantDescriptions = wantDesc_;
  }

  bool truncated() const { return truncated_; }

 private:
  void OneLine(std::string_view line) {
    if (!IsAscii(line)) {
      decoded_ = DecodeUtf8OrWindows1252(line);
      line = decoded_;
    }
    ++lineNumber_;
    if (!line.empty() && line[0] != '*') Process(line);
    if (++linesSinceProgress_ >= 4096 || Percent() != lastPercent_) ReportProgress();
  }

  // Decoded wide text may count more bytes than the file holds.
  long long Done() const { return std::min(bytesRead_, std::max(fileSize_, 0LL)); }
  int Percent() const { return fileSize_ > 0 ? static_cast<int>(Done() * 100 / fileSize_) : 100; }
  void ReportProgress() {
    linesSinceProgress_ = 0;
    lastPercent_ = Percent();
    if (doc_.hooks.progress) doc_.hooks.progress(Done(), fileSize_);
  }

  void Process(std::string_view line) {
    if (int row = DescriptionLineRow(line)) {
      Description(line, row);
      return;
    }
    if (lineNumber_ == 1 && IsTextValue(line) && Names(line)) return;
    Data(line);
  }

  void Description(std::string_view line, int row) {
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

  bool Names(std::string_view line) {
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
    return true;
  }

  void Data(std::string_view line) {
    size_t count = SplitDataLineViews(line, fields_, kMaxFields);
    if (count == 0) return;
    if (count > kMaxFields) truncated_ = true;
    const int nf = static_cast<int>(fields_.size());
    if (nf > colCount_) {
      t_.Resize(nf, lineCount_);
      colCount_ = nf;
    }
    if (lineCount_ == 1024) ReserveRows();
    for (int c = 1; c <= colCount_; ++c) {
      auto& cells = t_.MutableColumnTexts(c);
      if (c <= nf)
        cells.emplace_back(fields_[static_cast<size_t>(c - 1)]);
      else
        cells.emplace_back();
    }
    ++lineCount_;
    t_.SetCaseCountUnchecked(lineCount_);
  }

  // Sizes the columns once for the cases the file probably holds, from the length of
  // the lines read so far, so that large files do not copy their cells while growing.
  void ReserveRows() {
    if (fileSize_ <= 0 || bytesRead_ <= 0) return;
    const long long estimate = fileSize_ / std::max(1LL, bytesRead_ / lineCount_) * 21 / 20 + 16;
    // Never more than the cells of lines as short as those read so far could need.
    const long long cellBytes = estimate * colCount_ * static_cast<long long>(sizeof(CellString));
    if (estimate > (1LL << 31) || cellBytes > 16 * fileSize_ + (64LL << 20)) return;
    for (int c = 1; c <= colCount_; ++c) t_.MutableColumnTexts(c).reserve(static_cast<size_t>(estimate));
  }

  DataDocument& doc_;
  DataTable& t_;
  const long long fileSize_;
  long long bytesRead_ = 0;
  int lineNumber_ = 0;
  int lineCount_ = 0;
  int colCount_ = 1;
  bool truncated_ = false;
  bool wantNames_ = false;
  bool wantDesc_ = false;
  int lastPercent_ = -1;
  int linesSinceProgress_ = 0;
  std::vector<std::array<std::string, 4>> desc_;
  std::vector<std::string_view> fields_;
  std::string decoded_;
};

// The first piece of the file: the whole first line, or its first FirstLineSample bytes,
// whatever the size of the reads (the byte-order mark and the NUL test look at it).
long long ReadFirstLine(const ReadBytes& read, char* buffer, size_t size) {
  size_t have = 0;
  while (have < FirstLineSample && !std::memchr(buffer, '\n', have)) {
    const long long got = read(buffer + have, size - have);
    if (got < 0) return have > 0 ? static_cast<long long>(have) : got;
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  return static_cast<long long>(have);
}

}  // namespace

int DescriptionLineRow(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon > 6) return 0;
  std::string_view key = line.substr(0, colon + 1);
  if (EqualsUpper(key, "TITLE:")) return DescTitle;
  if (EqualsUpper(key, "USL:")) return DescUSL;
  if (EqualsUpper(key, "TARGET:")) return DescTarget;
  if (EqualsUpper(key, "LSL:")) return DescLSL;
  return 0;
}

bool ReadsAsNamesLine(std::string_view line) {
  if (line.empty() || line[0] == '*' || DescriptionLineRow(line) != 0 || !IsTextValue(line)) return false;
  std::vector<std::string> names =
      SplitFieldLine(line, true, line.find('\t') != std::string_view::npos, nullptr, kMaxFields);
  if (names.empty()) return false;
  for (const auto& n : names) {
    double v;
    if (ScanNumber(n, v) == 0) return false;
  }
  return true;
}

long long GetFileLength(const std::string& path, int* error) {
  auto fail = [error](int e) {
    if (error) *error = e;
    return -1LL;
  };
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec) return fail(ec.value() ? ec.value() : ENOENT);
  if (fs::is_directory(st)) return fail(EISDIR);
  if (!fs::is_regular_file(st)) return fail(EINVAL);
  // Opened read-only, so that a file without read access fails here.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return fail(errno ? errno : EACCES);
  std::fclose(f);
  auto size = fs::file_size(path, ec);
  if (ec) return fail(ec.value());
  if (error) *error = 0;
  return static_cast<long long>(size);
}

LoadReport LoadDataStream(DataDocument& doc, const ReadBytes& read, long long fileSize,
                          const std::string& path) {
  LoadReport report;
  int readErrno = 0;
  {
    Loader loader(doc, fileSize);
    // A small file gets a small buffer: a fresh megabyte per load is most of the cost of
    // opening a short file (and of every run of the reader's fuzz target).
    const size_t chunkSize = fileSize > 0 ? std::clamp(static_cast<size_t>(fileSize) + 1,
                                                       std::max<size_t>(FirstLineSample, 4096), kChunk)
                                          : kChunk;
    std::unique_ptr<char[]> buffer(new char[chunkSize]);
    std::string carry;  // a line that runs over chunk ends
    bool ended = false;
    bool first = true;
    std::optional<Utf16Decoder> wide;  // the file is UTF-16 (it has the mark)
    std::string decoded;
    // Memory running out on a huge file ends the reading like a read error.
    try {
      while (!ended) {
        errno = 0;
        // The first piece holds at least the byte-order mark when the file has one.
        long long got = first ? ReadFirstLine(read, buffer.get(), chunkSize) : read(buffer.get(), chunkSize);
        if (got < 0) {
          readErrno = errno ? errno : EIO;
          report.readError = true;
          break;
        }
        if (got == 0) break;
        std::string_view chunk(buffer.get(), static_cast<size_t>(got));
        if (first) {
          const ByteOrderMark mark = DetectByteOrderMark(chunk);
          // Wide text without a mark (or no text at all) would read as garbage.
          if (mark == ByteOrderMark::None && FirstLineMostlyNul(chunk)) {
            report.notText = true;
            break;
          }
          // The mark is no part of the text.
          chunk.remove_prefix(ByteOrderMarkLength(mark));
          if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE)
            wide.emplace(mark == ByteOrderMark::Utf16BE);
          first = false;
        }
        if (wide) {
          decoded.clear();
          wide->Decode(chunk, decoded);
          chunk = decoded;
        }
        // Ctrl+Z ends the file.
        if (const void* z = std::memchr(chunk.data(), kCtrlZ, chunk.size())) {
          chunk = chunk.substr(0, static_cast<size_t>(static_cast<const char*>(z) - chunk.data()));
          ended = true;
        }
        size_t pos = 0;
        while (pos < chunk.size()) {
          const void* lf = std::memchr(chunk.data() + pos, '\n', chunk.size() - pos);
          if (!lf) {
            carry.append(chunk.substr(pos));
            break;
          }
          const size_t end = static_cast<size_t>(static_cast<const char*>(lf) - chunk.data());
          if (carry.empty()) {
            loader.Line(chunk.substr(pos, end - pos));
          } else {
            carry.append(chunk.substr(pos, end - pos));
            loader.Line(carry);
            carry.clear();
          }
          pos = end + 1;
        }
      }
      if (wide && !ended && !report.readError) {
        decoded.clear();
        wide->Finish(decoded);
        carry += decoded;
      }
      // The last line needs no line end; after a read error it may be cut short and is
      // dropped.
      if (!report.readError && !report.notText && !carry.empty()) loader.Line(carry);
    } catch (const std::bad_alloc&) {
      readErrno = ENOMEM;
      report.readError = true;
    }
    loader.Finish();
    report.loaded = !report.notText;
    report.truncated = loader.truncated();
  }
  if (report.notText) {
    Prompts().ErrorBox("File Error");
    doc.DataFilename.clear();
    doc.UpdateData();
    StatusCode = EILSEQ;
    return report;
  }

  if (report.truncated) Prompts().Warning(std::string(TooManyColumnsWarning));
  if (report.readError) Prompts().ErrorBox("File Error!");
  doc.list.Ncount = doc.LineCount;
  // Only a whole, untruncated load makes the file the table's own: otherwise the next
  // Save would overwrite the file with less than it holds.
  doc.DataFilename = report.truncated || report.readError ? std::string() : path;
  doc.SetFileModified(false);
  doc.DataPageActive = true;
  try {
    doc.UpdateData();
  } catch (const std::bad_alloc&) {
    // No memory for the numeric copy: give the memory back and keep an empty table.
    doc.table.Clear();
    doc.list.Cleardata();
    doc.LineCount = 0;
    doc.DataFilename.clear();
    doc.UpdateData();
    if (!report.readError) Prompts().ErrorBox("File Error!");
    report.readError = true;
    readErrno = ENOMEM;
  }
  doc.MarkVariablesChanged();
  RearmBlankCommasQuestion();
  if (!report.readError && doc.hooks.addRecentFile) doc.hooks.addRecentFile(path);
  StatusCode = report.readError ? readErrno : 0;
  return report;
}

LoadReport FileToDataGrid(DataDocument& doc, const std::string& path) {
  if (const DataFileKind kind = DataFileKindOf(path); kind != DataFileKind::Text) return OpenWorkbookFile(doc, path, kind);
  if (!doc.New()) return {};  // StatusCode 1: the user kept the old table
  int err = 0;
  const long long size = GetFileLength(path, &err);
  if (size < 0) {
    StatusCode = err;
    Prompts().ErrorBox("File Error");
    return {};
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    StatusCode = errno ? errno : EIO;
    Prompts().ErrorBox("File Error!");
    return {};
  }
  auto read = [f](char* buf, size_t n) -> long long {
    size_t got = std::fread(buf, 1, n, f);
    if (got == 0 && std::ferror(f)) return -1;
    return static_cast<long long>(got);
  };
  LoadReport report = LoadDataStream(doc, read, size, path);
  std::fclose(f);
  return report;
}

}  // namespace dorove
