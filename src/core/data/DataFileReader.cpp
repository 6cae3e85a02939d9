#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "core/common/FieldSplit.h"
#include "core/common/NumberText.h"
#include "core/common/StatusCode.h"
#include "core/common/TextEncoding.h"
#include "core/common/TextUtils.h"
#include "core/common/UserPrompts.h"
#include "core/data/DataFile.h"
#include "core/data/DataFileLoader.h"
#include "core/data/Workbook.h"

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
    Reserve(block_);
    errno = 0;
    // The first piece holds at least the byte-order mark when the file has one.
    const long long got = ReadFirstLine(read_, buf_.get(), block_);
    if (got < 0) {
      report.readError = true;
      return errno ? errno : EIO;
    }
    if (got > 0) {
      size_t added = static_cast<size_t>(got);
      if (!Start(added)) {
        report.notText = true;
        return 0;
      }
      CutAtCtrlZ(buf_.get() + have_, added);
      Deliver(loader, added);
      if (!ended_) {
        const int error = wide_ || loader.threads() == 1 ? ReadPlain(loader) : ReadAhead(loader);
        if (error != 0) {
          report.readError = true;
          return error;
        }
      }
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

  // Ctrl+Z ends the file: the n bytes at text are cut before it.
  void CutAtCtrlZ(const char* text, size_t& n) {
    if (const void* z = std::memchr(text, kCtrlZ, n)) {
      n = static_cast<size_t>(static_cast<const char*>(z) - text);
      ended_ = true;
    }
  }

  // Block by block on the calling thread: UTF-16 text (each block decoded after the
  // waiting line), or any text when the load runs on one thread.
  int ReadPlain(DataFileLoader& loader) {
    while (!ended_) {
      long long got;
      errno = 0;
      if (wide_) {
        raw_.resize(block_);
        got = read_(raw_.data(), block_);
      } else {
        Reserve(have_ + block_);
        got = read_(buf_.get() + have_, block_);
      }
      if (got < 0) return errno ? errno : EIO;
      if (got == 0) break;
      size_t added = wide_ ? Decode(static_cast<size_t>(got)) : static_cast<size_t>(got);
      CutAtCtrlZ(buf_.get() + have_, added);
      Deliver(loader, added);
    }
    return 0;
  }

  // One block read ahead: its bytes, the read's errno, and where a Ctrl+Z cuts it.
  struct AheadBlock {
    long long got = 0;
    int error = 0;
    size_t length = 0;
    bool ctrlZ = false;
  };

  // Bytes that need no decoding: while the loader parses one block, the next is read
  // into a second buffer on a thread of its own, so that neither the read's copy nor the
  // search for a Ctrl+Z keeps the parsing threads waiting. Each buffer has room in front
  // of its block for the line that waits from the block before, so that the two join
  // without copying the block.
  int ReadAhead(DataFileLoader& loader) {
    constexpr size_t kFront = size_t{64} << 10;
    std::array<std::unique_ptr<char[]>, 2> buffers = {std::make_unique<char[]>(kFront + block_),
                                                       std::make_unique<char[]>(kFront + block_)};
    auto readInto = [this](char* at) {
      AheadBlock b;
      errno = 0;
      b.got = read_(at, block_);
      if (b.got < 0) {
        b.error = errno ? errno : EIO;
        return b;
      }
      b.length = static_cast<size_t>(b.got);
      if (const void* z = std::memchr(at, kCtrlZ, b.length)) {
        b.length = static_cast<size_t>(static_cast<const char*>(z) - at);
        b.ctrlZ = true;
      }
      return b;
    };
    // Declared after the buffers: a read still running when the loader throws is waited
    // for before the buffers go.
    // Without a thread to spare, the read waits for the loader.
    auto start = [&](char* at) {
      try {
        return std::async(std::launch::async, readInto, at);
      } catch (const std::system_error&) {
        return std::async(std::launch::deferred, readInto, at);
      }
    };
    std::future<AheadBlock> next = start(buffers[0].get() + kFront);
    for (size_t k = 0;; k ^= 1) {
      const AheadBlock b = next.get();
      if (b.got < 0) return b.error;
      if (b.got == 0) break;
      ended_ = b.ctrlZ;
      if (!ended_) next = start(buffers[k ^ 1].get() + kFront);
      char* block = buffers[k].get() + kFront;
      if (have_ > kFront) {  // a line longer than the room in front: joined in buf_
        Reserve(have_ + b.length);
        std::memcpy(buf_.get() + have_, block, b.length);
        Deliver(loader, b.length);
      } else {
        DeliverAfterWaitingLine(loader, block, b.length);
      }
      if (ended_) break;
    }
    return 0;
  }

  // Hands the waiting line and the complete lines of the n bytes at block (which have
  // room in front for the waiting line) to the loader and keeps the rest waiting.
  void DeliverAfterWaitingLine(DataFileLoader& loader, char* block, size_t n) {
    const size_t lf = std::string_view(block, n).rfind('\n');
    if (lf == std::string_view::npos) {
      Append(std::string_view(block, n));
      return;
    }
    char* text = block - have_;
    std::memcpy(text, buf_.get(), have_);
    const size_t end = have_ + lf + 1;
    have_ = 0;
    loader.Lines(std::string_view(text, end));
    Append(std::string_view(block + lf + 1, n - lf - 1));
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
  StatusCode = report.readError ? readErrno : 0;
  return report;
}

LoadReport FileToDataGrid(DataDocument& doc, const std::string& path, const LoadOptions& options) {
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
  LoadReport report = LoadDataStream(doc, read, size, path, options);
  std::fclose(f);
  return report;
}

}  // namespace dorove
