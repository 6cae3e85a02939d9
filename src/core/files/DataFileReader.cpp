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
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/files/DataFile.h"
#include "core/files/DataFileLoader.h"
#include "core/files/Workbook.h"

namespace dorove {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxFields = DataTable::MaxColumns;
constexpr size_t kBlock = size_t{4} << 20;

bool EqualsUpper(std::string_view s, std::string_view upper) {
  if (s.size() != upper.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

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
  // The longest keyword is "TARGET:": a colon further on cannot end one.
  const size_t colon = line.substr(0, 7).find(':');
  if (colon == std::string_view::npos) return 0;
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

namespace {

// The bytes of the file in blocks, as text: the byte-order mark removed, UTF-16 decoded,
// cut at a Ctrl+Z. Each block goes to the loader as its complete lines; the line that
// runs over the block's end waits at the front of the buffer for the next block.
class BlockReader {
 public:
  BlockReader(const ReadBytes& read, size_t block) : read_(read), block_(block) {}

  // Reads the whole stream into the loader. Returns 0, or the errno of a read error.
  int Run(DataFileLoader& loader, LoadReport& report) {
    bool first = true;
    while (!ended_) {
      Reserve(have_ + block_);
      errno = 0;
      // The first piece holds at least the byte-order mark when the file has one.
      long long got = first ? ReadFirstLine(read_, buf_.get() + have_, block_) : ReadInto(buf_.get() + have_, block_);
      if (got < 0) {
        report.readError = true;
        return errno ? errno : EIO;
      }
      if (got == 0) break;
      size_t added = static_cast<size_t>(got);
      if (first) {
        first = false;
        if (!Start(added)) {
          report.notText = true;
          return 0;
        }
      } else if (wide_) {
        added = Decode(added);
      }
      // Ctrl+Z ends the file.
      if (const void* z = std::memchr(buf_.get() + have_, kCtrlZ, added)) {
        added = static_cast<size_t>(static_cast<const char*>(z) - (buf_.get() + have_));
        ended_ = true;
      }
      Deliver(loader, added);
    }
    if (wide_ && !ended_) {
      std::string rest;
      wide_->Finish(rest);
      Append(rest);
    }
    // The last line needs no line end.
    if (have_ > 0) loader.Line(std::string_view(buf_.get(), have_));
    return 0;
  }

 private:
  static constexpr char kCtrlZ = 0x1A;

  long long ReadInto(char* at, size_t n) {
    if (!wide_) return read_(at, n);
    raw_.resize(n);
    return read_(raw_.data(), n);
  }

  // The first piece: the byte-order mark, and the test for text that is not text. The
  // piece is at the front of the buffer; its text replaces it there.
  bool Start(size_t& added) {
    std::string_view chunk(buf_.get(), added);
    const ByteOrderMark mark = DetectByteOrderMark(chunk);
    // Wide text without a mark (or no text at all) would read as garbage.
    if (mark == ByteOrderMark::None && FirstLineMostlyNul(chunk)) return false;
    const size_t skip = ByteOrderMarkLength(mark);
    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) {
      wide_.emplace(mark == ByteOrderMark::Utf16BE);
      raw_.assign(chunk.substr(skip));
      added = Decode(raw_.size());
    } else {
      std::memmove(buf_.get(), buf_.get() + skip, added - skip);
      added -= skip;
    }
    return true;
  }

  // Decodes the n wide bytes in raw_ after the waiting line; returns the text's length.
  size_t Decode(size_t n) {
    std::string text;
    wide_->Decode(std::string_view(raw_.data(), n), text);
    Reserve(have_ + text.size());
    std::memcpy(buf_.get() + have_, text.data(), text.size());
    return text.size();
  }

  void Append(std::string_view text) {
    Reserve(have_ + text.size());
    std::memcpy(buf_.get() + have_, text.data(), text.size());
    have_ += text.size();
  }

  // Hands the complete lines to the loader and keeps the rest.
  void Deliver(DataFileLoader& loader, size_t added) {
    const size_t total = have_ + added;
    const size_t lf = std::string_view(buf_.get() + have_, added).rfind('\n');
    if (lf == std::string_view::npos) {
      have_ = total;
      return;
    }
    const size_t end = have_ + lf + 1;
    loader.Lines(std::string_view(buf_.get(), end));
    have_ = total - end;
    std::memmove(buf_.get(), buf_.get() + end, have_);
  }

  // Room for n bytes; the waiting line is kept (lines have no length limit).
  void Reserve(size_t n) {
    if (n <= size_) return;
    const size_t size = std::max(n, size_ * 2);
    std::unique_ptr<char[]> bigger(new char[size]);
    if (have_ > 0) std::memcpy(bigger.get(), buf_.get(), have_);
    buf_ = std::move(bigger);
    size_ = size;
  }

  const ReadBytes& read_;
  const size_t block_;
  std::unique_ptr<char[]> buf_;
  size_t size_ = 0;
  size_t have_ = 0;  // bytes of the line waiting for its end
  bool ended_ = false;
  std::optional<Utf16Decoder> wide_;
  std::string raw_;  // wide bytes before decoding
};

}  // namespace

LoadReport LoadDataStream(DataDocument& doc, const ReadBytes& read, long long fileSize,
                          const std::string& path, const LoadOptions& options) {
  LoadReport report;
  int readErrno = 0;
  std::vector<ReadColumn> values;
  {
    DataFileLoader loader(doc, fileSize, options);
    // Memory running out on a huge file ends the reading like a read error.
    try {
      // A small file needs no block larger than itself (a file that grew while it is
      // read only takes more blocks).
      size_t block = options.blockBytes > 0 ? options.blockBytes : kBlock;
      if (fileSize >= 0) block = std::min(block, static_cast<size_t>(fileSize) + 1);
      BlockReader reader(read, std::max(block, FirstLineSample));
      readErrno = reader.Run(loader, report);
    } catch (const std::bad_alloc&) {
      readErrno = ENOMEM;
      report.readError = true;
    }
    values = loader.Finish();
    report.loaded = !report.notText;
    report.truncated = loader.truncated();
  }
  if (report.notText) {
    Prompts().ErrorBox("File Error");
    doc.DataFilename.clear();
    doc.UpdateData();
    report.status = EILSEQ;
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
    doc.UpdateData(std::move(values));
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
  report.status = report.readError ? readErrno : 0;
  return report;
}

LoadReport FileToDataGrid(DataDocument& doc, const std::string& path, const LoadOptions& options) {
  if (const DataFileKind kind = DataFileKindOf(path); kind != DataFileKind::Text) return OpenWorkbookFile(doc, path, kind);
  if (!doc.New()) return {.status = 1};  // the user kept the old table
  int err = 0;
  const long long size = GetFileLength(path, &err);
  if (size < 0) {
    Prompts().ErrorBox("File Error");
    return {.status = err};
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const int openErr = errno ? errno : EIO;
    Prompts().ErrorBox("File Error!");
    return {.status = openErr};
  }
  auto read = [f](char* buf, size_t n) -> long long {
    size_t got = std::fread(buf, 1, n, f);
    if (got == 0 && std::ferror(f)) return -1;
    return static_cast<long long>(got);
  };
  LoadReport report = LoadDataStream(doc, read, size, path, options);
  std::fclose(f);
  return report;
}

}  // namespace dorove
