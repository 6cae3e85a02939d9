#include "core/common/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace dorove {

namespace fs = std::filesystem;

namespace {

// Writes all bytes to fd, going on after short writes and signals; 0 or an errno.
int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno ? errno : EIO;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int WriteAll(int fd, const std::vector<std::string_view>& pieces) {
  for (std::string_view piece : pieces)
    if (const int code = WriteAll(fd, piece)) return code;
  return 0;
}

// Removes a regular file named path (never a link, directory or anything else).
void RemoveStaleTemporary(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
}

// Flushes the directory entry of a rename to disk; a file system that cannot sync
// directories is no reason to fail a save that has already happened.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int WriteIntoDevice(const fs::path& target, const std::vector<std::string_view>& pieces) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno ? errno : EIO;
  int code = WriteAll(fd, pieces);
  if (::close(fd) != 0 && code == 0) code = errno ? errno : EIO;
  return code;
}

}  // namespace

std::string WriteFailureText(const std::string& path, const std::string& reason) {
  std::string text = "Error Writing File";
  if (!path.empty()) text += ": " + path;
  if (!reason.empty()) text += ": " + reason;
  return text;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error,
                        int* errorCode, const std::string& dataFile) {
  return WriteFileReplacing(path, std::vector<std::string_view>{bytes}, error, errorCode, dataFile);
}

bool WriteFileReplacing(const std::string& path, const std::vector<std::string_view>& pieces, std::string& error,
                        int* errorCode, const std::string& dataFile) {
  auto fail = [&](int code) {
    error = std::strerror(code);
    if (errorCode) *errorCode = code;
    return false;
  };
  if (path.empty()) return fail(ENOENT);
  if (SameFile(path, dataFile)) {
    fail(EPERM);
    error = DataFileIsNotAnOutput;
    return false;
  }
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    // Follow the whole chain; a dangling link is itself replaced.
    fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return fail(EISDIR);
  // A device, pipe or socket is written into, never replaced: renaming over it would put
  // a plain file where the device node was.
  if (exists && !S_ISREG(st.st_mode)) {
    const int code = WriteIntoDevice(target, pieces);
    return code == 0 ? true : fail(code);
  }
  // The rename needs only the directory's permission; the file's own must be asked.
  if (exists && ::access(target.c_str(), W_OK) != 0) return fail(errno ? errno : EACCES);

  // A predictable name beside the target, so that the next save finds what a killed one
  // left behind. Earlier versions numbered theirs .dorove-tmp0, .dorove-tmp1, ...
  const std::string temp = target.string() + ".dorove-tmp";
  RemoveStaleTemporary(temp);
  for (int i = 0; i < 100; ++i) {
    const std::string old = temp + std::to_string(i);
    struct stat ost {};
    if (::lstat(old.c_str(), &ost) != 0) break;
    RemoveStaleTemporary(old);
  }
  // A new file gets the usual bits less the umask; a replaced one keeps its own.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
  if (fd < 0) return fail(errno ? errno : EIO);
  int code = WriteAll(fd, pieces);
  // The data must be on disk before the name points at it, or a crash after the rename
  // leaves an empty file where the old one was.
  if (code == 0 && ::fsync(fd) != 0) code = errno ? errno : EIO;
  if (code == 0 && exists && ::fchmod(fd, st.st_mode & 07777) != 0) code = errno ? errno : EIO;
  if (::close(fd) != 0 && code == 0) code = errno ? errno : EIO;
  if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0) code = errno ? errno : EIO;
  if (code != 0) {
    ::unlink(temp.c_str());
    return fail(code);
  }
  SyncDirectory(target.parent_path());
  return true;
}

}  // namespace dorove
